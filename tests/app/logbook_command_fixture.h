#pragma once

// What the logbook's command-line tests share: in-process runs, the real
// binary, a job file and a folder to keep the logbook in.

#include "test_server.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace korvane::logbook_command_test {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// RunCommandLine in this process, "korvane" put in front.
Outcome InProcess(const QStringList& arguments);

// Command lines refused in this process as wrong usage: exit 2, nothing on
// standard output, "korvane: <message>" and the hint on standard error (only
// the hint checked where the message is none), and nothing made at `database`.
struct UsageCase {
    QStringList arguments;
    const char* message;
};
void ExpectUsageRefusals(const std::vector<UsageCase>& cases, const QString& database);

// The installed-to-be binary, waited for; its environment as this one's.
Outcome Binary(const QStringList& arguments, int timeoutMilliseconds = 60000);

// A one-cylinder Yamaha job with a valve out of tolerance, as the window saves it.
QByteArray JobBytes();

// A one-cylinder Honda 7.48 job: exhaust I 0.25 over 125 needs a 130
// (1.300 mm), which the box holds; its 1.250 is left over.
QByteArray HondaJob(bool withBox);

// A logbook file in a temporary folder; OnBothBackends runs the same tests
// once with a file and once on the test server.
class LogbookCommandTest : public ::testing::Test {
protected:
    void SetUp() override;
    virtual Backend backend() const { return Backend::Sqlite; }
    QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
    // A logbook's location: the file `name` in the folder, or a database of
    // this test's own on the server, one per name.
    QString Database(const char* name) const
    {
        return backend() == Backend::Postgres ? databases_.Url(QString::fromLatin1(name)) : Path(name);
    }
    QString database() const { return Database("logbook.sqlite"); }
    QString job() const { return Path("job.korvane"); }
    // --log of job() into database().
    QStringList Log(const char* engine, const char* odometer, const char* date) const;

    QTemporaryDir folder_;
    mutable ServerDatabases databases_;
};

using LogbookCommandBackendTest = OnBothBackends<LogbookCommandTest>;

} // namespace korvane::logbook_command_test

#pragma once

// What the logbook's command-line tests share: in-process runs, the real
// binary, a job file and a folder to keep the logbook in.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace korvane::logbook_command_test {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// RunCommandLine in this process, "korvane" put in front.
Outcome InProcess(const QStringList& arguments);

// The installed-to-be binary, waited for; its environment as this one's.
Outcome Binary(const QStringList& arguments, int timeoutMilliseconds = 60000);

// A one-cylinder Yamaha job with a valve out of tolerance, as the window saves it.
QByteArray JobBytes();

class LogbookCommandTest : public ::testing::Test {
protected:
    void SetUp() override;
    QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
    QString database() const { return Path("logbook.sqlite"); }
    QString job() const { return Path("job.korvane"); }
    // --log of job() into database().
    QStringList Log(const char* engine, const char* odometer, const char* date) const;

    QTemporaryDir folder_;
};

} // namespace korvane::logbook_command_test

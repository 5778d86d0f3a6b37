#pragma once

// A logbook in a temporary folder or on the test server, and the jobs and
// checks the tests record.

#include "job/job.h"
#include "logbook/logbook.h"
#include "test_server.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <variant>

namespace korvane::logbook_test {

// The value of a result the test expects to succeed; a failure is reported
// with the error's text.
template <class T>
T Expect(LogbookResult<T> result)
{
    if (const auto* error = std::get_if<LogbookError>(&result)) {
        ADD_FAILURE() << "refused: " << LogbookErrorText(*error, UiLanguage::English);
        return T{};
    }
    return std::get<T>(std::move(result));
}

// The error of a result the test expects to be refused.
template <class T>
LogbookError Refused(const LogbookResult<T>& result)
{
    if (!std::holds_alternative<LogbookError>(result)) {
        ADD_FAILURE() << "accepted";
        return {};
    }
    return std::get<LogbookError>(result);
}

// A one-cylinder Honda job: exhaust I measured 0.25 over shim 125, the
// other three valves in tolerance.
Job OneCylinderJob();

// A check of `name` at `date` (YYYY-MM-DD) and `odometer`, of OneCylinderJob.
CheckToRecord CheckOf(const QString& name, const char* date, std::int64_t odometer);

// The bytes of a file, or empty when it cannot be read.
QByteArray FileBytes(const QString& path);

// A logbook file in a temporary folder; LogbookBackendTest runs the same
// tests once with a file and once on the test server.
class LogbookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (backend() == Backend::Postgres && !TestServer())
            GTEST_SKIP() << kNoTestServer;
    }
    virtual Backend backend() const { return Backend::Sqlite; }

    // The logbook's location: a file in the folder, or a database of this
    // test's own on the server, one per name.
    QString Path(const char* name = "logbook.sqlite") const
    {
        if (backend() == Backend::Postgres)
            return databases_.Url(QString::fromLatin1(name));
        return folder_.filePath(QString::fromLatin1(name));
    }
    std::unique_ptr<Logbook> OpenForWriting(const QString& path);

    QTemporaryDir folder_;
    mutable ServerDatabases databases_;
};

using LogbookBackendTest = OnBothBackends<LogbookTest>;

} // namespace korvane::logbook_test

#pragma once

// The logbook tests' two back ends: an SQLite file, and a database of its own
// on the throwaway PostgreSQL server whose URL the test command puts in
// KORVANE_TEST_POSTGRES (tools/with_postgres.sh). Without it, a test's
// PostgreSQL half is skipped.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <string>

namespace korvane {

enum class Backend { Sqlite, Postgres };

inline constexpr const char* kTestServerVariable = "KORVANE_TEST_POSTGRES";

// The test server's URL, or none.
std::optional<QString> TestServer();

// The message of a skipped PostgreSQL half.
inline constexpr const char* kNoTestServer =
    "KORVANE_TEST_POSTGRES is not set: no PostgreSQL server to test against (tools/with_postgres.sh starts one)";

// "Sqlite" or "Postgres", for the names of the tests.
std::string BackendName(const ::testing::TestParamInfo<Backend>& info);

// Databases made on the test server for one test, each empty, and dropped
// (with whatever is connected) when this goes.
class ServerDatabases {
public:
    ServerDatabases() = default;
    ~ServerDatabases();
    ServerDatabases(const ServerDatabases&) = delete;
    ServerDatabases& operator=(const ServerDatabases&) = delete;

    // The URL of the database `name` stands for, made on first use; empty
    // (and a failure reported) when it cannot be made.
    QString Url(const QString& name);

private:
    std::map<QString, QString> urls_; // name -> URL
    QStringList made_;                // the databases' names on the server
};

// Runs `sql` on the database at `url` as another program would; the error's
// text, empty on success.
QString RunOnTestServer(const QString& url, const QString& sql);
// The first column of what `sql` selects there, as text; a failure is
// reported.
QStringList ColumnOnTestServer(const QString& url, const QString& sql);

// A fixture `F` (with a virtual backend()) run once per back end.
template <class F>
class OnBothBackends : public F, public ::testing::WithParamInterface<Backend> {
protected:
    Backend backend() const override { return GetParam(); }
};

#define KORVANE_ON_BOTH_BACKENDS(Fixture)                                                                              \
    INSTANTIATE_TEST_SUITE_P(Backends, Fixture, ::testing::Values(::korvane::Backend::Sqlite,                          \
                                                                  ::korvane::Backend::Postgres),                       \
                             ::korvane::BackendName)

} // namespace korvane

#include "logbook/internal/logbook_sql.h"

namespace korvane {

const SqlDialect& SqliteDialect()
{
    static const SqlDialect dialect{
        SqlEngine::Sqlite,
        QStringLiteral("QSQLITE"),
        // AUTOINCREMENT: a deleted check's number is never given again.
        QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"),
        QStringLiteral("BLOB"),
        // Takes the write lock at once, so that two writers wait in turn
        // (the busy timeout) instead of one failing when it upgrades.
        QStringLiteral("BEGIN IMMEDIATE"),
        {QStringLiteral("BEGIN IMMEDIATE")},
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"),
        false,
    };
    return dialect;
}

const SqlDialect& PostgresDialect()
{
    static const SqlDialect dialect{
        SqlEngine::Postgres,
        QStringLiteral("QPSQL"),
        // A sequence never gives a number twice.
        QStringLiteral("INTEGER GENERATED ALWAYS AS IDENTITY PRIMARY KEY"),
        QStringLiteral("BYTEA"),
        // Two benches reading a tray count and both taking from it cannot both
        // commit: the second fails with a serialisation failure and is retried.
        QStringLiteral("BEGIN ISOLATION LEVEL SERIALIZABLE"),
        // Read committed, so that each statement after the lock sees what an
        // earlier holder made; the lock is the transaction's, freed at its end.
        {QStringLiteral("BEGIN ISOLATION LEVEL READ COMMITTED"),
         QStringLiteral("SELECT pg_advisory_xact_lock(4702217, 1)")},
        QStringLiteral("SELECT table_name FROM information_schema.tables "
                       "WHERE table_schema = current_schema() AND table_type = 'BASE TABLE'"),
        true,
    };
    return dialect;
}

const SqlDialect& DialectOfDriver(const QString& driver)
{
    return driver == PostgresDialect().driver ? PostgresDialect() : SqliteDialect();
}

} // namespace korvane

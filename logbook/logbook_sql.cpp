#include "logbook/logbook_sql.h"

namespace korvane {

const SqlDialect& SqliteDialect()
{
    static const SqlDialect dialect{
        QStringLiteral("QSQLITE"),
        // AUTOINCREMENT: a deleted check's number is never given again.
        QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"),
        QStringLiteral("BLOB"),
        // Takes the write lock at once, so that two writers wait in turn
        // (the busy timeout) instead of one failing when it upgrades.
        QStringLiteral("BEGIN IMMEDIATE"),
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"),
    };
    return dialect;
}

} // namespace korvane

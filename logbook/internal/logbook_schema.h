#pragma once

// The logbook's schema: its version and the migrations that bring a database
// of any earlier version to it. Migrations go forward only; each runs in one
// transaction. The statements are portable SQL; the few words the engines
// spell differently come from the dialect (logbook_sql.h).

#include "logbook/internal/logbook_sql.h"

#include <QStringList>

namespace korvane {

// The schema this program writes. Version 0 is an empty database.
inline constexpr int kSchemaVersion = 3;

// The word in the logbook's identifying table that marks a Korvane logbook.
inline constexpr const char* kLogbookFormat = "korvane-logbook";

// The statements that take a database from version `to - 1` to `to`
// (1..kSchemaVersion); the caller then sets the version row to `to`.
QStringList MigrationStatements(const SqlDialect& dialect, int to);

} // namespace korvane

#pragma once

// What opening any logbook shares, file or server: telling a Korvane logbook
// from anything else, and bringing an older one forward.

#include "logbook/internal/logbook_query.h"

#include <QString>

namespace korvane {

// A Qt SQL connection name no other Logbook has.
QString NewConnectionName();

// What the database holds: a Korvane logbook of some version, nothing at
// all, or something else.
struct Identity {
    bool empty = false;
    bool logbook = false;
    int version = 0;
};

Identity Identify(const Statements& statements, const SqlDialect& dialect);

// Refuses a logbook of a newer schema than this program's.
void RefuseNewer(const Identity& identity, const QString& location);

// Brings the logbook to kSchemaVersion one version at a time, each in its
// own transaction; creates it in an empty database when `mayCreate`. Another
// process may be doing the same at once: each step looks again once it holds
// the lock.
void Migrate(const Statements& statements, const SqlDialect& dialect, bool mayCreate);

} // namespace korvane

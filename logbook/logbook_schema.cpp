#include "logbook/logbook_schema.h"

#include <stdexcept>

namespace korvane {

namespace {

// Version 1: the identifying table, engines, checks and their valves.
// Clearances and thicknesses in whole micrometres; dates as YYYY-MM-DD text,
// which sorts as the dates do; an engine's name_key is its name trimmed and
// case-folded, so that the database itself keeps names unique.
QStringList ToVersion1(const SqlDialect& d)
{
    return {
        QStringLiteral("CREATE TABLE korvane_logbook (format TEXT NOT NULL, schema_version INTEGER NOT NULL)"),
        QStringLiteral("INSERT INTO korvane_logbook (format, schema_version) VALUES ('%1', 1)")
            .arg(QLatin1String(kLogbookFormat)),
        QStringLiteral("CREATE TABLE engine ("
                       "id %1, "
                       "name TEXT NOT NULL, "
                       "name_key TEXT NOT NULL UNIQUE, "
                       "maker TEXT NOT NULL, "
                       "model TEXT NOT NULL, "
                       "vin TEXT, "
                       "unit TEXT NOT NULL CHECK (unit IN ('km', 'mi', 'h')), "
                       "service_interval INTEGER CHECK (service_interval > 0), "
                       "note TEXT NOT NULL)")
            .arg(d.identityColumn),
        QStringLiteral("CREATE TABLE engine_check ("
                       "id %1, "
                       "engine_id INTEGER NOT NULL REFERENCES engine (id) ON DELETE CASCADE, "
                       "check_date TEXT NOT NULL, "
                       "odometer INTEGER NOT NULL CHECK (odometer >= 0), "
                       "job %2 NOT NULL, "
                       "note TEXT NOT NULL)")
            .arg(d.identityColumn, d.bytesType),
        QStringLiteral("CREATE INDEX engine_check_by_engine ON engine_check (engine_id, check_date, odometer)"),
        QStringLiteral("CREATE TABLE check_valve ("
                       "check_id INTEGER NOT NULL REFERENCES engine_check (id) ON DELETE CASCADE, "
                       "slot INTEGER NOT NULL CHECK (slot BETWEEN 1 AND 16), "
                       "measured INTEGER NOT NULL, "
                       "installed_shim INTEGER NOT NULL, "
                       "installed_thickness INTEGER NOT NULL, "
                       "fitted_shim INTEGER NOT NULL, "
                       "fitted_thickness INTEGER NOT NULL, "
                       "clearance_after INTEGER, "
                       "note TEXT NOT NULL, "
                       "PRIMARY KEY (check_id, slot))"),
    };
}

// Version 2: the shim tray, counted per diameter and thickness (micrometres).
QStringList ToVersion2()
{
    return {
        QStringLiteral("CREATE TABLE tray_shim ("
                       "diameter TEXT NOT NULL, "
                       "thickness INTEGER NOT NULL CHECK (thickness > 0), "
                       "shim_count INTEGER NOT NULL CHECK (shim_count >= 0), "
                       "PRIMARY KEY (diameter, thickness))"),
    };
}

} // namespace

QStringList MigrationStatements(const SqlDialect& dialect, int to)
{
    switch (to) {
    case 1:
        return ToVersion1(dialect);
    case 2:
        return ToVersion2();
    default:
        break;
    }
    throw std::out_of_range("no migration to logbook schema " + std::to_string(to));
}

} // namespace korvane

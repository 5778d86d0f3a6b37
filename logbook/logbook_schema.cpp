#include "logbook/internal/logbook_schema.h"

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

// Version 3: a diameter is stored once, as a number written shortest
// (CanonicalTrayDiameter): "7.480" and "07.48" are "7.48", "13.00" is "13",
// "29.50" is "29.5". Rows an earlier program kept of one shim under two
// spellings become one, holding both counts. Only digits and at most one
// point ever reached the column, so trimming zeros (and a point left last)
// is the whole rule.
QStringList ToVersion3()
{
    // Trailing zeros after a point, then the point if nothing follows it,
    // then leading zeros; "0" again for nothing left, before a bare point.
    const QString trimmed = QStringLiteral(
        "ltrim(CASE WHEN diameter LIKE '%.%' THEN rtrim(rtrim(diameter, '0'), '.') ELSE diameter END, '0')");
    return {
        QStringLiteral("CREATE TABLE tray_shim_merged ("
                       "diameter TEXT NOT NULL, thickness INTEGER NOT NULL, shim_count INTEGER NOT NULL)"),
        QStringLiteral("INSERT INTO tray_shim_merged (diameter, thickness, shim_count) "
                       "SELECT canonical, thickness, SUM(shim_count) FROM ("
                       "SELECT CASE WHEN digits = '' THEN '0' WHEN digits LIKE '.%' THEN '0' || digits "
                       "ELSE digits END AS canonical, thickness, shim_count "
                       "FROM (SELECT %1 AS digits, thickness, shim_count FROM tray_shim) AS trimmed"
                       ") AS canonical_rows GROUP BY canonical, thickness")
            .arg(trimmed),
        QStringLiteral("DELETE FROM tray_shim"),
        QStringLiteral("INSERT INTO tray_shim (diameter, thickness, shim_count) "
                       "SELECT diameter, thickness, shim_count FROM tray_shim_merged"),
        QStringLiteral("DROP TABLE tray_shim_merged"),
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
    case 3:
        return ToVersion3();
    default:
        break;
    }
    throw std::out_of_range("no migration to logbook schema " + std::to_string(to));
}

} // namespace korvane

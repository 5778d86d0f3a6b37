#pragma once

// Every SQL statement of the logbook, in one place. They are portable SQL;
// what the database engines spell differently is the dialect's.

#include <QString>
#include <QStringList>

namespace korvane {

// The database engines the logbook speaks to.
enum class SqlEngine { Sqlite, Postgres };

struct SqlDialect {
    SqlEngine engine;
    QString driver;         // the Qt SQL driver
    QString identityColumn; // an integer key the database numbers, never reusing a number
    QString bytesType;      // a column of bytes
    // Starts a transaction that writes. It either sees the rows it read
    // unchanged until it commits, or fails as a conflict and is tried again.
    QString beginWrite;
    // Starts the transaction that makes or brings forward the schema, one
    // process at a time, each seeing what the one before it did.
    QStringList beginSchemaChange;
    // Lists the tables of the database, one name per row.
    QString tableNames;
    // Whether a statement goes with its values written into its text, as the
    // driver quotes them, rather than prepared with the values bound: Qt's
    // PostgreSQL driver prepares on the server (PREPARE, EXECUTE, DEALLOCATE),
    // three round trips for every statement instead of one.
    bool inlinesValues = false;
};

// SQLite through Qt's QSQLITE driver.
const SqlDialect& SqliteDialect();
// PostgreSQL through Qt's QPSQL driver.
const SqlDialect& PostgresDialect();
// The dialect of a connection's driver (QSqlDatabase::driverName()): the
// one place that tells the engines apart by their drivers' names. SQLite's
// for any driver but PostgreSQL's.
const SqlDialect& DialectOfDriver(const QString& driver);

namespace logbook_sql {

// The identifying table.
inline constexpr const char* kReadFormat = "SELECT format, schema_version FROM korvane_logbook";
inline constexpr const char* kSetVersion = "UPDATE korvane_logbook SET schema_version = :version";
inline constexpr const char* kIdentifyingTable = "korvane_logbook";

inline constexpr const char* kCommit = "COMMIT";
inline constexpr const char* kRollback = "ROLLBACK";

// Engines.
inline constexpr const char* kEngineSummaries =
    "SELECT engine.id, engine.name, engine.maker, engine.model, engine.vin, engine.unit, "
    "engine.service_interval, engine.note, COUNT(engine_check.id), MAX(engine_check.odometer) "
    "FROM engine LEFT JOIN engine_check ON engine_check.engine_id = engine.id "
    "GROUP BY engine.id, engine.name, engine.maker, engine.model, engine.vin, engine.unit, "
    "engine.service_interval, engine.note ORDER BY engine.name_key, engine.id";
inline constexpr const char* kEngineByKey =
    "SELECT id, name, maker, model, vin, unit, service_interval, note FROM engine WHERE name_key = :key";
inline constexpr const char* kEngineById =
    "SELECT id, name, maker, model, vin, unit, service_interval, note FROM engine WHERE id = :id";
inline constexpr const char* kInsertEngine =
    "INSERT INTO engine (name, name_key, maker, model, vin, unit, service_interval, note) "
    "VALUES (:name, :key, :maker, :model, :vin, :unit, :interval, :note) RETURNING id";
inline constexpr const char* kUpdateEngine =
    "UPDATE engine SET name = :name, name_key = :key, maker = :maker, model = :model, vin = :vin, "
    "unit = :unit, service_interval = :interval, note = :note WHERE id = :id";
inline constexpr const char* kEngineCheckCount = "SELECT COUNT(*) FROM engine_check WHERE engine_id = :id";
inline constexpr const char* kDeleteEngine = "DELETE FROM engine WHERE id = :id";

// Checks, oldest first: by date, then odometer, then number.
inline constexpr const char* kChecksOfEngine =
    "SELECT id, engine_id, check_date, odometer, note, job FROM engine_check WHERE engine_id = :engine "
    "ORDER BY check_date, odometer, id";
inline constexpr const char* kChecksOfEngineWithoutJobs =
    "SELECT id, engine_id, check_date, odometer, note FROM engine_check WHERE engine_id = :engine "
    "ORDER BY check_date, odometer, id";
// In the order of the valves' own key, which needs no sorting. An empty
// note, as nearly every valve's is, comes as NULL: no text for the driver to
// convert and copy for each of an engine's hundreds of thousands of valves.
inline constexpr const char* kValvesOfEngine =
    "SELECT check_id, slot, measured, installed_shim, installed_thickness, fitted_shim, fitted_thickness, "
    "clearance_after, NULLIF(note, '') FROM check_valve "
    "WHERE check_id IN (SELECT id FROM engine_check WHERE engine_id = :engine) "
    "ORDER BY check_id, slot";
inline constexpr const char* kCheckById =
    "SELECT id, engine_id, check_date, odometer, note FROM engine_check WHERE id = :id";
inline constexpr const char* kCheckJob = "SELECT job FROM engine_check WHERE id = :id";
// The first check of the engine whose date and odometer run the other way.
inline constexpr const char* kContradictingCheck =
    "SELECT id, check_date, odometer FROM engine_check WHERE engine_id = :engine AND "
    "((check_date < :date AND odometer > :odometer) OR (check_date > :date2 AND odometer < :odometer2)) "
    "ORDER BY check_date, odometer, id";
// The first check of the engine with the same date and odometer.
inline constexpr const char* kSameCheck =
    "SELECT id FROM engine_check WHERE engine_id = :engine AND check_date = :date AND odometer = :odometer "
    "ORDER BY id";
inline constexpr const char* kInsertCheck =
    "INSERT INTO engine_check (engine_id, check_date, odometer, job, note) "
    "VALUES (:engine, :date, :odometer, :job, :note) RETURNING id";
inline constexpr const char* kInsertValve =
    "INSERT INTO check_valve (check_id, slot, measured, installed_shim, installed_thickness, fitted_shim, "
    "fitted_thickness, clearance_after, note) VALUES (:check, :slot, :measured, :installedShim, "
    ":installedThickness, :fittedShim, :fittedThickness, :clearanceAfter, :note)";
inline constexpr const char* kDeleteCheck = "DELETE FROM engine_check WHERE id = :id";

// The shim tray, by diameter (as a number) then thickness; a diameter is
// bound as CanonicalTrayDiameter writes it, so that one shim is one row. A
// row with no shims left is deleted. Taking is guarded by the count itself, so that two
// benches taking the last shim at once cannot both have it.
inline constexpr const char* kTrayShims =
    "SELECT diameter, thickness, shim_count FROM tray_shim "
    "ORDER BY CAST(diameter AS DOUBLE PRECISION), diameter, thickness";
inline constexpr const char* kTrayCount =
    "SELECT shim_count FROM tray_shim WHERE diameter = :diameter AND thickness = :thickness";
inline constexpr const char* kTrayPut =
    "UPDATE tray_shim SET shim_count = shim_count + :count WHERE diameter = :diameter AND thickness = :thickness";
inline constexpr const char* kTrayTake =
    "UPDATE tray_shim SET shim_count = shim_count - :count WHERE diameter = :diameter AND thickness = :thickness "
    "AND shim_count >= :count2";
inline constexpr const char* kTraySet =
    "UPDATE tray_shim SET shim_count = :count WHERE diameter = :diameter AND thickness = :thickness";
inline constexpr const char* kTrayInsert =
    "INSERT INTO tray_shim (diameter, thickness, shim_count) VALUES (:diameter, :thickness, :count)";
inline constexpr const char* kTrayDropEmpty = "DELETE FROM tray_shim WHERE shim_count = 0";

} // namespace logbook_sql

} // namespace korvane

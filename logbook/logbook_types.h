#pragma once

// What the logbook keeps: engines and their checks. Plain data; the database
// that holds them is Logbook (logbook.h). Clearances and thicknesses are
// whole micrometres, odometers whole units of the engine's own.

#include "core/odometer.h"
#include "core/slots.h"
#include "logbook/tray_types.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace korvane {

enum class OdometerUnit { Kilometres, Miles, Hours };

// The unit's word on the command line, in the database and in exports,
// indexed by OdometerUnit.
inline constexpr std::array<std::string_view, 3> kOdometerUnitNames{"km", "mi", "h"};

std::optional<OdometerUnit> OdometerUnitNamed(std::string_view name);
std::string_view OdometerUnitName(OdometerUnit unit);

inline constexpr int kMaxEngineNameLength = 100; // characters, after trimming

// An engine as the user describes it.
struct EngineFields {
    QString name;  // unique in the logbook, compared without case and surrounding blanks
    QString maker; // free text
    QString model; // free text
    std::optional<QString> vin; // frame number or VIN
    OdometerUnit unit = OdometerUnit::Kilometres;
    std::optional<std::int64_t> serviceInterval; // in `unit`, more than 0
    QString note;

    friend bool operator==(const EngineFields&, const EngineFields&) = default;
};

struct Engine {
    std::int64_t id = 0;
    EngineFields fields;
};

// An engine as the engine list shows it.
struct EngineSummary {
    Engine engine;
    int checkCount = 0;
    std::optional<std::int64_t> lastOdometer; // none before the first check
};

// One valve of a check.
struct CheckValve {
    int slot = 1;
    std::int64_t measured = 0; // before any change
    ShimNumber installedShim = 0;
    std::int64_t installedThickness = 0; // the typed thickness, else the number's
    ShimNumber fittedShim = 0;           // from the job's plan in force
    std::int64_t fittedThickness = 0;    // the number's; the installed shim's own when it stays or moves
    std::optional<std::int64_t> clearanceAfter; // measured after fitting, when it was
    QString note;

    friend bool operator==(const CheckValve&, const CheckValve&) = default;
};

struct Check {
    std::int64_t id = 0; // the check's number, never used again in its logbook
    std::int64_t engineId = 0;
    QDate date;
    std::int64_t odometer = 0;
    QByteArray jobText;             // the job file's bytes, as recorded
    QString note;
    std::vector<CheckValve> valves; // the valves in use, in slot order
};

// What recording a check takes. The engine is named; it is created when the
// logbook has no engine of that name, with `newEngine`'s other fields and the
// unit and interval below.
struct CheckToRecord {
    QString engineName;
    // Given: the engine's unit / interval. A new engine takes them (km and
    // no interval when left out); for an existing engine they must equal
    // its own.
    std::optional<OdometerUnit> unit;
    std::optional<std::int64_t> serviceInterval;
    QDate date;
    std::int64_t odometer = 0;
    QByteArray jobText;
    QString note;
    std::vector<CheckValve> valves;
    // Applied to the shim tray in the check's own transaction (see
    // Logbook::ChangeTray); a shim the tray no longer holds refuses the check.
    std::vector<TrayChange> trayChanges;
};

} // namespace korvane

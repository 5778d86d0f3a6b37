#pragma once

// The drift of one valve over an engine's checks. A valve sinking into its
// seat lowers its stack (installed shim thickness + measured clearance); a
// shim change does not move it. Whole micrometres throughout; odometers in
// the engine's own unit (km, mi or engine hours).

#include <cstdint>
#include <optional>
#include <vector>

namespace korvane {

// A fall of the stack beyond this between the first and the last check is
// taken for a valve sinking into its seat.
inline constexpr std::int64_t kSeatDropMicrometres = 100;

// The odometer span the slope is given for.
inline constexpr std::int64_t kSlopeSpan = 10000;

// One check of one valve.
struct DriftReading {
    std::int64_t odometer = 0;
    std::int64_t measured = 0;           // the clearance measured before any change
    std::int64_t installedThickness = 0; // the shim that was in
    std::int64_t fittedThickness = 0;    // the shim the plan put in (the same one when kept)
    std::optional<std::int64_t> clearanceAfter; // measured after fitting, when it was

    std::int64_t Stack() const { return installedThickness + measured; }
};

struct ValveDrift {
    int checks = 0;
    // The first check's stack minus the last one's: positive when it fell.
    std::int64_t stackDrop = 0;
    // Least-squares slope of the stack against the odometer, per kSlopeSpan
    // units, rounded to whole micrometres; none with fewer than two distinct
    // odometers.
    std::optional<std::int64_t> slopePer10000;
    // The clearance after the last check: measured after fitting if it was,
    // else the last stack minus the fitted thickness.
    std::int64_t clearanceNow = 0;
    std::int64_t limit = 0; // the lower tolerance limit, as given
    // Where the clearance, falling at the slope, reaches the limit (rounded
    // to a whole unit; the last odometer when it is there already); none
    // when the slope is not negative.
    std::optional<std::int64_t> limitAt;
    bool seatWarning = false;     // stackDrop > kSeatDropMicrometres
    bool intervalWarning = false; // limitAt < last odometer + service interval

    friend bool operator==(const ValveDrift&, const ValveDrift&) = default;
};

// The drift of a valve from its readings, oldest first (at least one), the
// lower limit of its clearance and the engine's service interval, if it has
// one. Throws std::invalid_argument for no readings.
ValveDrift ComputeValveDrift(const std::vector<DriftReading>& readings, std::int64_t limit,
                             std::optional<std::int64_t> serviceInterval);

// nominal - digit * 10 micrometres: the lower tolerance limit.
constexpr std::int64_t LowerLimit(std::int64_t nominal, int toleranceDigit) { return nominal - 10 * toleranceDigit; }

} // namespace korvane

#pragma once

// The drift of one valve over an engine's checks. A valve sinking into its
// seat lowers its stack (installed shim thickness + measured clearance); a
// shim change does not move it. Whole micrometres throughout; odometers in
// the engine's own unit (km, mi or engine hours).

#include "calc/exact_slope.h"
#include "core/odometer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace korvane {

// A fall of the stack beyond this between the first and the last check is
// taken for a valve sinking into its seat.
inline constexpr std::int64_t kSeatDropMicrometres = 100;

// The odometer span the slope is given for.
inline constexpr std::int64_t kSlopeSpan = 10000;

// What the drift is computed for: clearances, thicknesses and the limit
// within this many micrometres of 0 (a metre, far beyond any valve), at most
// this many checks of a valve, odometers from 0 to kMaxOdometer. Within it
// every sum and product of the exact arithmetic fits in 128 bits.
inline constexpr std::int64_t kMaxDriftMicrometres = 1'000'000;
inline constexpr std::size_t kMaxDriftReadings = 1'000'000;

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
    // units, computed exactly and rounded to the nearest whole micrometre
    // (halves away from 0); none with fewer than two distinct odometers.
    std::optional<std::int64_t> slopePer10000;
    // The clearance after the last check: measured after fitting if it was,
    // else the last stack minus the fitted thickness.
    std::int64_t clearanceNow = 0;
    std::int64_t limit = 0; // the lower tolerance limit, as given
    // Where the clearance, falling at the exact slope, reaches the limit,
    // rounded to the nearest whole unit (halves up); the last odometer when
    // it is there already. None when the slope is not negative (0 exactly
    // included), or when that odometer is beyond kMaxOdometer.
    std::optional<std::int64_t> limitAt;
    bool seatWarning = false; // stackDrop > kSeatDropMicrometres
    // The limit, reached where limitAt says (beyond kMaxOdometer too), comes
    // before the last odometer + the service interval.
    bool intervalWarning = false;

    friend bool operator==(const ValveDrift&, const ValveDrift&) = default;
};

// The drift of a valve from its readings, oldest first (at least one), the
// lower limit of its clearance and the engine's service interval, if it has
// one. Throws std::invalid_argument for no readings, std::out_of_range for
// readings or a limit outside what the drift is computed for (see
// kMaxDriftMicrometres), naming the value.
ValveDrift ComputeValveDrift(const std::vector<DriftReading>& readings, std::int64_t limit,
                             std::optional<std::int64_t> serviceInterval);

// Throws as ComputeValveDrift does for readings or a limit outside what the
// drift is computed for; its exact sums rely on these bounds.
void RequireDriftBounds(const std::vector<DriftReading>& readings, std::int64_t limit);

// A valve's drift as its checks come, oldest first, one at a time: after each
// Add, Drift gives what ComputeValveDrift gives for the readings added so far,
// without going over them again.
class RunningDrift {
public:
    // Throws as RequireDriftBounds does for a reading outside the drift's
    // bounds, or one reading too many; the drift is then as before the call.
    void Add(const DriftReading& reading);
    bool Empty() const { return count_ == 0; }
    // At least one reading added (std::invalid_argument otherwise); throws
    // std::out_of_range for a limit outside the drift's bounds.
    ValveDrift Drift(std::int64_t limit, std::optional<std::int64_t> serviceInterval) const;

private:
    DriftReading first_;
    DriftReading last_;
    std::size_t count_ = 0;
    // Sums of the odometer x and the stack y, exact in 128 bits within the bounds.
    WideInteger sumX_ = 0;
    WideInteger sumY_ = 0;
    WideInteger sumXX_ = 0;
    WideInteger sumXY_ = 0;
};

// nominal - digit * 10 micrometres: the lower tolerance limit.
constexpr std::int64_t LowerLimit(std::int64_t nominal, int toleranceDigit) { return nominal - 10 * toleranceDigit; }

} // namespace korvane

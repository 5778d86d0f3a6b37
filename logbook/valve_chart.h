#pragma once

// What the logbook window's chart draws of one valve, worked out from the
// engine's history without a widget: the clearance per check as the sawtooth
// it is (measured, then after fitting at the same odometer), the tolerance
// band in force at each check, the lower limit, the projection along the
// valve's sinking to the limit and the odometer where it gets there, the
// next service, and axes on round ticks. Odometers in the engine's unit,
// clearances in whole micrometres.

#include "logbook/engine_history.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace korvane {

struct ChartPoint {
    std::int64_t odometer = 0;
    std::int64_t micrometres = 0;

    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// An axis from `low` to `high`, both whole multiples of `step`, which is 1,
// 2 or 5 times a power of ten and at least the smallest step asked for.
struct ChartAxis {
    std::int64_t low = 0;
    std::int64_t high = 0;
    std::int64_t step = 1;

    friend bool operator==(const ChartAxis&, const ChartAxis&) = default;
};

// The roundest axis holding `low` to `high` in at most `maxSteps` steps of
// 1, 2 or 5 times a power of ten, none smaller than `smallestStep` (itself
// one of them). A span of nothing gets one step around it.
ChartAxis RoundAxis(std::int64_t low, std::int64_t high, std::int64_t smallestStep, int maxSteps);

// The steps the axes take: clearances in 0.05 mm and up, odometers in whole
// units and up, at most this many steps on each.
inline constexpr std::int64_t kClearanceStepMicrometres = 50;
inline constexpr int kMaxAxisSteps = 8;

// Why a valve has no projection.
enum class NoProjection {
    None,       // it has one
    OneCheck,   // fewer than two odometers: no slope yet
    NotSinking, // its stack did not fall measurably (see MeasurableSinking)
    NoLimit,    // its last check's job no longer gives a limit
    Beyond,     // it reaches the limit past any odometer the logbook takes
};

struct ValveChart {
    int slot = 1;
    // Per check holding the valve, oldest first.
    std::vector<ChartPoint> measured;
    std::vector<ChartPoint> afterFitting; // measured after fitting, else the stack minus the fitted shim
    std::vector<ChartPoint> stack;        // installed shim + measured clearance
    // measured → after fitting at each check, → the next check's measured.
    std::vector<ChartPoint> sawtooth;
    // The tolerance in force from each check to the next, from the axis's
    // left edge to its right one: a band that shows from one check on.
    std::vector<ChartPoint> bandLow;
    std::vector<ChartPoint> bandHigh;
    std::optional<std::int64_t> limit; // the lower limit of the last check's job
    // From the last clearance along the valve's own sinking: to the limit at
    // dueAt, or to the axis's right edge when dueAt lies far beyond it.
    std::vector<ChartPoint> projection;
    std::optional<std::int64_t> dueAt; // DueOdometer of the last clearance, when projected
    NoProjection noProjection = NoProjection::OneCheck;
    std::optional<std::int64_t> nextService; // the last odometer + the engine's interval
    ChartAxis odometerAxis;
    ChartAxis clearanceAxis;
    ChartAxis stackAxis;
};

// The chart of the valve in `slot` (one the history recorded, else an empty
// chart on axes that still read). Throws as MeasurableSinking for readings
// outside the drift's bounds, which HistoryOfEngine has refused already.
ValveChart ChartOfValve(const EngineHistory& history, int slot);

} // namespace korvane

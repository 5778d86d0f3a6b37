#pragma once

// How fast each valve of an engine sinks into its seat, read from its checks,
// and when a valve fitted today will be due: what the plan for the longest
// interval works from. Whole micrometres and odometer units, exact.

#include "calc/exact_slope.h"
#include "core/slots.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace korvane {

struct DriftReading;

// Clearances are read in feeler-gauge steps of 0.01 mm, and over one service
// interval a healthy valve often moves less than a step: a fall of the stack
// counts as sinking only beyond two steps.
inline constexpr std::int64_t kMeasurableDropMicrometres = 20;

// A valve's own sinking: its least-squares stack slope where that is negative
// and its stack fell by more than kMeasurableDropMicrometres from its first
// check to its last; none otherwise (fewer than two odometers included).
// Readings oldest first; throws as RequireDriftBounds for readings outside
// the drift's bounds.
std::optional<ExactSlope> MeasurableSinking(const std::vector<DriftReading>& readings);

enum class SinkingOrigin {
    None,         // nothing measurable on the whole engine
    Own,          // the valve's own
    EngineMedian, // the median of the engine's other valves
};

struct ValveSinking {
    std::optional<ExactSlope> slope; // negative, micrometres per unit
    SinkingOrigin origin = SinkingOrigin::None;

    friend bool operator==(const ValveSinking&, const ValveSinking&) = default;
};

// Every slot in use gets its own measurable sinking, else the median of the
// measurable ones of the engine's other valves (of an even number of them,
// the steeper of the two in the middle: the cautious one), else none.
SlotArray<ValveSinking> EngineSinking(const SlotArray<std::optional<ExactSlope>>& measurable, int slotCount);

// The odometer at which a clearance `margin` micrometres above the lower
// limit at odometer `from`, falling at `slope` (negative), reaches the limit:
// the last whole unit before it passes it (rounded down); `from` itself when
// the margin is not positive. Saturates at kDueBeyond past kMaxOdometer.
std::int64_t DueOdometer(std::int64_t from, std::int64_t margin, const ExactSlope& slope);

// A due odometer past any the logbook takes.
inline constexpr std::int64_t kDueBeyond = 100'000'000;

} // namespace korvane

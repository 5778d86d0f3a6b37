#include "calc/valve_sinking.h"

#include "calc/valve_drift.h"
#include "core/odometer.h"

#include <algorithm>
#include <stdexcept>

namespace korvane {

static_assert(kDueBeyond == kMaxOdometer + 1);

std::optional<ExactSlope> MeasurableSinking(const std::vector<DriftReading>& readings)
{
    RequireDriftBounds(readings, 0);
    if (readings.size() < 2)
        return std::nullopt;
    const ExactSlope slope = SlopeOf(readings);
    const std::int64_t drop = readings.front().Stack() - readings.back().Stack();
    if (slope.denominator == 0 || slope.numerator >= 0 || drop <= kMeasurableDropMicrometres)
        return std::nullopt;
    return slope;
}

SlotArray<ValveSinking> EngineSinking(const SlotArray<std::optional<ExactSlope>>& measurable, int slotCount)
{
    std::vector<ExactSlope> known;
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (measurable[slot])
            known.push_back(*measurable[slot]);
    }
    std::sort(known.begin(), known.end(),
              [](const ExactSlope& a, const ExactSlope& b) { return CompareSlopes(a, b) < 0; });
    // A valve without a measurable slope of its own is not among `known`, so
    // the others' median is the median of all of them. Sorted ascending, the
    // steeper of two middle ones is the lower.
    std::optional<ExactSlope> median;
    if (!known.empty())
        median = known[(known.size() - 1) / 2];

    SlotArray<ValveSinking> sinking;
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (measurable[slot])
            sinking[slot] = {measurable[slot], SinkingOrigin::Own};
        else if (median)
            sinking[slot] = {median, SinkingOrigin::EngineMedian};
    }
    return sinking;
}

std::int64_t DueOdometer(std::int64_t from, std::int64_t margin, const ExactSlope& slope)
{
    if (slope.numerator >= 0 || slope.denominator <= 0)
        throw std::invalid_argument("a due odometer needs a falling slope");
    if (margin <= 0)
        return from;
    // margin · denominator stays inside 128 bits for margins within a metre
    // and the drift's bounds on the denominator (below 2^94).
    const WideInteger units = static_cast<WideInteger>(margin) * slope.denominator / -slope.numerator;
    const WideInteger due = static_cast<WideInteger>(from) + units;
    return due > kMaxOdometer ? kDueBeyond : static_cast<std::int64_t>(due);
}

} // namespace korvane

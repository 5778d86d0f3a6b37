/*
 * Builds the ValveChart of one valve slot from an EngineHistory. It walks the checks holding the
 * slot to collect the measured, after-fitting and stack points and the sawtooth between them, then
 * decides whether a projection to the drift limit can be drawn. It then sizes the odometer axis
 * around the checks, the next service and a due odometer that is near enough. The tolerance band
 * and the projection are laid out against that odometer axis, so it must be settled before them.
 * The clearance and stack axes come last, widened over every series already built, each rounded by
 * RoundAxis to a step of 1, 2 or 5 times a power of ten.
 */
#include "logbook/valve_chart.h"

#include "calc/valve_sinking.h"
#include "core/slots.h"

#include <algorithm>
#include <initializer_list>

namespace korvane {

namespace {

// Rounds down to a multiple of step, toward negative infinity: C++ division truncates toward zero,
// so a negative value with a remainder takes one quotient less. Example: FloorTo(-7, 5) has
// quotient -1 and a remainder, giving -2 * 5 = -10; FloorTo(7, 5) gives 5.
std::int64_t FloorTo(std::int64_t value, std::int64_t step)
{
    const std::int64_t quotient = value / step;
    return (value % step != 0 && value < 0 ? quotient - 1 : quotient) * step;
}

// Rounds up to a multiple of step: only a positive value with a remainder takes one quotient more,
// since truncation already rounds negatives up. Example: CeilTo(7, 5) = 10, CeilTo(-7, 5) = -5.
std::int64_t CeilTo(std::int64_t value, std::int64_t step)
{
    const std::int64_t quotient = value / step;
    return (value % step != 0 && value > 0 ? quotient + 1 : quotient) * step;
}

// The step after `step` in 1, 2, 5, 10, 20, 50, …
std::int64_t NextStep(std::int64_t step)
{
    // Strips the step to its leading digit to find its place in the cycle: after a 2 comes a 5 (20
    // becomes 50), otherwise doubling turns 1 into 2 and 5 into 10. This holds only for steps of
    // that 1, 2, 5 form.
    std::int64_t leading = step;
    while (leading >= 10)
        leading /= 10;
    return leading == 2 ? step / 2 * 5 : step * 2;
}

// Every value of `points` into [low, high].
void Widen(std::int64_t& low, std::int64_t& high, const std::vector<ChartPoint>& points)
{
    for (const ChartPoint& point : points) {
        low = std::min(low, point.micrometres);
        high = std::max(high, point.micrometres);
    }
}

// Room on both sides, so that a mark on the axis's edge shows whole.
ChartAxis ClearanceAxisOf(std::int64_t low, std::int64_t high)
{
    // Ten micrometres of room on each side before rounding to 50-micrometre steps, so a value of
    // exactly 300 does not sit on the axis's top edge.
    constexpr std::int64_t room = 10;
    return RoundAxis(low - room, high + room, kClearanceStepMicrometres, kMaxAxisSteps);
}

} // namespace

ChartAxis RoundAxis(std::int64_t low, std::int64_t high, std::int64_t smallestStep, int maxSteps)
{
    if (high < low)
        std::swap(low, high);
    // Tries steps from the smallest asked for (at least 1) upward until the rounded span fits in
    // maxSteps; the loop has no other exit. Example: low 90, high 310 and step 50 round to
    // 50..350, which is 6 steps, so that axis is taken.
    for (std::int64_t step = std::max<std::int64_t>(smallestStep, 1);; step = NextStep(step)) {
        ChartAxis axis{FloorTo(low, step), CeilTo(high, step), step};
        // When low and high round to the same multiple, one step is added on each side so the axis
        // still spans something; 0..0 with step 1 becomes -1..1.
        if (axis.low == axis.high) {
            axis.low -= step;
            axis.high += step;
        }
        if ((axis.high - axis.low) / step <= maxSteps)
            return axis;
    }
}

ValveChart ChartOfValve(const EngineHistory& history, int slot)
{
    ValveChart chart;
    chart.slot = slot;
    const auto row = std::find_if(history.drift.begin(), history.drift.end(),
                                  [slot](const ValveDriftRow& valve) { return valve.slot == slot; });
    // A slot with no drift row gets a chart with no series, on fixed axes. The odometer axis
    // 0..10000 grows its step until it fits in 8 steps, ending at a step of 2000. The clearance
    // axis 90..310 rounds to 50..350, and the stack axis reuses it.
    if (row == history.drift.end()) {
        chart.odometerAxis = RoundAxis(0, 10000, 1, kMaxAxisSteps);
        chart.clearanceAxis = ClearanceAxisOf(100, 300);
        chart.stackAxis = chart.clearanceAxis;
        return chart;
    }
    const ValveDrift& drift = row->drift;

    // The checks holding the valve, and the tolerance of each one's job.
    std::vector<std::int64_t> odometers;
    std::vector<std::optional<CheckFacts::Band>> tolerances;
    for (std::size_t i = 0; i < history.checks.size(); ++i) {
        const Check& check = history.checks[i];
        const auto valve = std::find_if(check.valves.begin(), check.valves.end(),
                                        [slot](const CheckValve& held) { return held.slot == slot; });
        if (valve == check.valves.end())
            continue;
        // The stack is the installed shim plus the clearance measured over it. When no clearance
        // after fitting was recorded, that clearance is taken as the stack less the fitted shim.
        // Example: installed 2500 and measured 180 give a stack of 2680; with 2450 fitted, after
        // is 230.
        const std::int64_t stack = valve->installedThickness + valve->measured;
        const std::int64_t after = valve->clearanceAfter.value_or(stack - valve->fittedThickness);
        chart.measured.push_back({check.odometer, valve->measured});
        chart.afterFitting.push_back({check.odometer, after});
        chart.stack.push_back({check.odometer, stack});
        chart.sawtooth.push_back({check.odometer, valve->measured});
        // The sawtooth drops from the measured clearance to the after-fitting one at the same
        // odometer. A second point is added only when fitting changed the clearance, so an
        // unchanged valve gives one point.
        if (after != valve->measured)
            chart.sawtooth.push_back({check.odometer, after});
        odometers.push_back(check.odometer);
        // history.facts is read at the same index as history.checks, so each tolerance lines up
        // with its odometer; exhaust slots take the exhaust band.
        tolerances.push_back(IsExhaustSlot(slot) ? history.facts[i].exhaust : history.facts[i].intake);
    }
    // front() and back() need at least one check holding the slot. Odometers follow the checks'
    // order, so first and last are the first and last checks that hold the valve.
    const std::int64_t first = odometers.front();
    const std::int64_t last = odometers.back();
    if (drift.limit > 0)
        chart.limit = drift.limit;
    if (history.engine.fields.serviceInterval)
        chart.nextService = last + *history.engine.fields.serviceInterval;

    // The valve's own sinking carried from its last clearance to its limit.
    const std::optional<ExactSlope> sinking = MeasurableSinking(DriftReadingsOf(history.checks, slot));
    // The reasons are tried in this order, so a single check reports OneCheck even when no limit
    // exists. DueOdometer is given how far the clearance may still fall: the current clearance
    // minus the limit.
    if (first == last)
        chart.noProjection = NoProjection::OneCheck;
    else if (!sinking)
        chart.noProjection = NoProjection::NotSinking;
    else if (!chart.limit)
        chart.noProjection = NoProjection::NoLimit;
    else if (const std::int64_t due = DueOdometer(last, drift.clearanceNow - *chart.limit, *sinking);
             due == kDueBeyond)
        chart.noProjection = NoProjection::Beyond;
    else {
        chart.noProjection = NoProjection::None;
        chart.dueAt = due;
    }

    // The odometers: the checks, the next service and the due odometer,
    // unless it lies so far on that the checks would shrink to a corner.
    const std::int64_t reach = std::max({last - first, history.engine.fields.serviceInterval.value_or(0),
                                         std::int64_t{1000}});
    std::int64_t right = std::max(last, chart.nextService.value_or(last));
    if (chart.dueAt && *chart.dueAt <= last + 3 * reach)
        right = std::max(right, *chart.dueAt);
    // Padding is a twentieth of the span or of the right edge, whichever is larger, and at least
    // 10. The left edge is never taken below 0.
    const std::int64_t room = std::max({(right - first) / 20, right / 20, std::int64_t{10}});
    chart.odometerAxis = RoundAxis(std::max<std::int64_t>(0, first - room), right + room, 1, kMaxAxisSteps);
    const ChartAxis& odometer = chart.odometerAxis;

    if (chart.dueAt) {
        chart.projection.push_back({last, drift.clearanceNow});
        if (*chart.dueAt <= odometer.high) {
            chart.projection.push_back({*chart.dueAt, *chart.limit});
        } else {
            // Cut at the axis's edge, where the line stands then.
            const WideInteger fall = sinking->numerator * (odometer.high - last) / sinking->denominator;
            chart.projection.push_back({odometer.high, drift.clearanceNow + static_cast<std::int64_t>(fall)});
        }
    }

    // Each check's tolerance holds until the next check; the first one from
    // the axis's left edge, the last one to its right edge.
    std::optional<CheckFacts::Band> held;
    for (std::size_t i = 0; i < odometers.size(); ++i) {
        if (!tolerances[i])
            continue;
        // A check without a tolerance is skipped, and the band in force carries over it. The first
        // band starts at the axis's left edge; each later check closes the held band at its
        // odometer and opens its own there, so the edges draw as steps.
        const std::int64_t x = held ? odometers[i] : odometer.low;
        if (held) {
            chart.bandLow.push_back({x, held->low});
            chart.bandHigh.push_back({x, held->high});
        }
        chart.bandLow.push_back({x, tolerances[i]->low});
        chart.bandHigh.push_back({x, tolerances[i]->high});
        held = tolerances[i];
    }
    // The last band held runs on to the axis's right edge.
    if (held) {
        chart.bandLow.push_back({odometer.high, held->low});
        chart.bandHigh.push_back({odometer.high, held->high});
    }

    // The clearance axis covers the measured and after-fitting points, both band edges, the
    // projection and the limit. The stack gets its own axis, since its values are shim thickness
    // plus clearance.
    std::int64_t low = chart.measured.front().micrometres;
    std::int64_t high = low;
    for (const std::vector<ChartPoint>* points :
         {&chart.measured, &chart.afterFitting, &chart.bandLow, &chart.bandHigh, &chart.projection})
        Widen(low, high, *points);
    if (chart.limit) {
        low = std::min(low, *chart.limit);
        high = std::max(high, *chart.limit);
    }
    chart.clearanceAxis = ClearanceAxisOf(low, high);
    std::int64_t stackLow = chart.stack.front().micrometres;
    std::int64_t stackHigh = stackLow;
    Widen(stackLow, stackHigh, chart.stack);
    chart.stackAxis = ClearanceAxisOf(stackLow, stackHigh);
    return chart;
}

} // namespace korvane

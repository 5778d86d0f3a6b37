/*
 * Works out when each fitted valve is due again. A slot whose sinking slope is known gets the
 * odometer at which its margin above the lower clearance limit runs out, and the plan takes the
 * earliest of these. DueScore gives the longest-interval strategy the same figure, or the bare
 * margin when no slot has a slope.
 */
#include "calc/shim_plan_job.h"

#include <algorithm>

namespace korvane {

bool DueBasis::Known(int slotCount) const
{
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (sinking[slot].slope)
            return true;
    }
    return false;
}

// For example, a deviation of -30 with a tolerance of 50 leaves a margin of 20 micrometres.
std::int64_t MarginAbove(std::int64_t deviation, std::int64_t tolerance)
{
    // The clearance after the change is nominal + deviation; the limit is
    // nominal - tolerance.
    return deviation + tolerance;
}

std::int64_t DueScore(const DueBasis& basis, bool known, int slot, std::int64_t margin)
{
    if (!known)
        return margin;
    const std::optional<ExactSlope>& slope = basis.sinking[slot].slope;
    // Once any slot has a slope, a slot without one scores kDueBeyond rather than its margin, so
    // margins and odometers are never compared.
    return slope ? DueOdometer(basis.fromOdometer, margin, *slope) : kDueBeyond;
}

void SetDueOdometers(FittingPlan& plan, const ShimPlanJob& job, const DueBasis& basis)
{
    plan.sinkingKnown = basis.Known(plan.slotCount);
    if (!plan.sinkingKnown)
        return;
    std::int64_t earliest = kDueBeyond;
    for (int slot = 1; slot <= plan.slotCount; ++slot) {
        FittedShim& fitted = plan.fitted[slot];
        const std::optional<ExactSlope>& slope = basis.sinking[slot].slope;
        if (!slope)
            continue;
        const std::int64_t due = DueOdometer(
            basis.fromOdometer, MarginAbove(fitted.deviationAfterMicrometres, job.ToleranceOf(slot)), *slope);
        // A due of kDueBeyond is not stored, so the slot keeps the dueAt it already had.
        if (due != kDueBeyond)
            fitted.dueAt = due;
        earliest = std::min(earliest, due);
    }
    if (earliest != kDueBeyond)
        plan.dueAt = earliest;
}

} // namespace korvane

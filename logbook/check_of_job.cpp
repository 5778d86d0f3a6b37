/*
 * Builds a check's per-valve record from a job and its plan. Measured and installed values come
 * from the plan's slot results and the fitted shim from the plan's fitting, with every thickness
 * and clearance turned into micrometres.
 */
#include "logbook/check_of_job.h"

#include "core/micrometres.h"
#include "core/number_text.h"

namespace korvane {

std::vector<CheckValve> CheckValvesOfJob(const Job& job, const JobPlan& planned)
{
    const FittingPlan& plan = planned.plan;
    const auto& results = planned.valveSet.results.slotResults;
    std::vector<CheckValve> valves;
    // Slots run from 1 to the plan's slotCount, so results and plan.fitted are indexed by slot
    // number, not from 0.
    for (int slot = 1; slot <= plan.slotCount; ++slot) {
        const SlotResult& result = results[slot];
        const FittedShim& fitted = plan.fitted[slot];
        CheckValve valve;
        valve.slot = slot;
        valve.measured = Micrometres(result.measuredClearance);
        valve.installedShim = result.installedShim;
        valve.installedThickness = Micrometres(result.installedThickness);
        valve.fittedShim = fitted.shim;
        switch (fitted.source) {
        case ShimSource::Kept:
            valve.fittedThickness = valve.installedThickness;
            break;
        // A shim moved from another valve carries the installed thickness recorded at the slot it
        // came from, fitted.fromSlot.
        case ShimSource::Removed:
            valve.fittedThickness = Micrometres(results[fitted.fromSlot].installedThickness);
            break;
        case ShimSource::New:
        case ShimSource::Box:
            valve.fittedThickness = Micrometres(planned.catalogue.ThicknessOf(fitted.shim));
            break;
        }
        // An empty after-clearance text leaves clearanceAfter unset instead of being parsed.
        if (!job.clearanceAfterTexts[slot].empty())
            valve.clearanceAfter = Micrometres(ParseDecimal(job.clearanceAfterTexts[slot]));
        valves.push_back(valve);
    }
    return valves;
}

std::vector<CheckValve> CheckValvesOfJob(const Job& job) { return CheckValvesOfJob(job, PlanJob(job)); }

} // namespace korvane

#include "logbook/check_of_job.h"

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "calc/shim_plan.h"
#include "core/catalogue_in_force.h"
#include "core/number_text.h"
#include "job/job_valve_set.h"

#include <cmath>

namespace korvane {

std::int64_t Micrometres(long double millimetres) { return std::llround(millimetres * 1000); }

std::vector<CheckValve> CheckValvesOfJob(const Job& job)
{
    ValveSet valveSet = ValveSetFromJob(job);
    Recalculate(valveSet, [](int, const std::string&) {});
    HandOffSelection(valveSet);
    const FittingPlan plan = PlanShims(valveSet, SpareBox{job.spares}, job.plan);
    const CatalogueInForce catalogue = CatalogueInForce::Of(valveSet.settings);

    const auto& results = valveSet.results.slotResults;
    std::vector<CheckValve> valves;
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
        case ShimSource::Removed:
            valve.fittedThickness = Micrometres(results[fitted.fromSlot].installedThickness);
            break;
        case ShimSource::New:
        case ShimSource::Box:
            valve.fittedThickness = Micrometres(catalogue.ThicknessOf(fitted.shim));
            break;
        }
        if (!job.clearanceAfterTexts[slot].empty())
            valve.clearanceAfter = Micrometres(ParseDecimal(job.clearanceAfterTexts[slot]));
        valves.push_back(valve);
    }
    return valves;
}

} // namespace korvane

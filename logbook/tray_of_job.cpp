#include "logbook/tray_of_job.h"

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "calc/shim_plan.h"
#include "core/shim_catalogue.h"
#include "core/shim_numbers.h"
#include "job/job_valve_set.h"
#include "logbook/check_of_job.h"

#include <algorithm>
#include <map>
#include <set>

namespace korvane {

QString TrayDiameterOf(Brand brand, int shimSize)
{
    return QString::fromStdString(CatalogueFor(brand, shimSize).diameterText);
}

SpareBox SpareBoxFromTray(const std::vector<TrayShim>& tray, Brand brand, int shimSize)
{
    const QString diameter = TrayDiameterOf(brand, shimSize);
    std::map<std::int64_t, int> counts; // by thickness
    for (const TrayShim& shim : tray) {
        if (shim.diameter == diameter && shim.count > 0)
            counts[shim.thickness] += shim.count;
    }
    SpareBox box;
    for (const ShimNumber number : CatalogueFor(brand, shimSize).selectorNumbers) {
        const auto found = counts.find(Micrometres(ShimNumberToThickness(number, brand)));
        if (found == counts.end() || !InCatalogue(number, brand, shimSize))
            continue;
        box.entries.push_back({number, std::min(found->second, kMaxSpareCount)});
        counts.erase(found); // two numbers of one thickness share the shims
    }
    return box;
}

std::vector<TrayChange> TrayChangesOfJob(const Job& job)
{
    ValveSet valveSet = ValveSetFromJob(job);
    Recalculate(valveSet, [](int, const std::string&) {});
    HandOffSelection(valveSet);
    const FittingPlan plan = PlanShims(valveSet, SpareBox{job.spares}, job.plan);
    const auto& results = valveSet.results.slotResults;

    std::map<std::int64_t, int> taken;
    std::map<std::int64_t, int> put;
    std::set<int> reused;
    for (int slot = 1; slot <= plan.slotCount; ++slot) {
        const FittedShim& fitted = plan.fitted[slot];
        if (fitted.source == ShimSource::Box)
            ++taken[Micrometres(ShimNumberToThickness(fitted.shim, job.brand))];
        else if (fitted.source == ShimSource::Removed)
            reused.insert(fitted.fromSlot);
    }
    for (int slot = 1; slot <= plan.slotCount; ++slot) {
        if (plan.fitted[slot].source != ShimSource::Kept && !reused.contains(slot))
            ++put[Micrometres(results[slot].installedThickness)];
    }
    const QString diameter = TrayDiameterOf(job.brand, job.shimSize);
    std::vector<TrayChange> changes;
    for (const auto& [thickness, count] : taken)
        changes.push_back({diameter, thickness, -count});
    for (const auto& [thickness, count] : put)
        changes.push_back({diameter, thickness, count});
    return changes;
}

} // namespace korvane

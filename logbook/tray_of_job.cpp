/*
 * Links the shim tray to a job. Tray shims are matched to the job's catalogue by the canonical
 * tray diameter and by thickness in micrometres (Micrometres of the catalogue's thickness).
 * SpareBoxFromTray fills a spare box from the tray, and SpareBoxInTray checks a box against it.
 * TrayChangesOfJob walks the fitting plan's slots twice: first to count shims taken from the box
 * and to note which removed shims are fitted again, then to count what goes into the tray.
 */
#include "logbook/tray_of_job.h"

#include "core/catalogue_in_force.h"
#include "core/micrometres.h"
#include "job/job_valve_set.h"

#include <algorithm>
#include <map>
#include <set>

namespace korvane {

QString TrayDiameterOf(const CatalogueInForce& catalogue)
{
    return CanonicalTrayDiameter(QString::fromStdString(catalogue.DiameterText()));
}

SpareBox SpareBoxFromTray(const std::vector<TrayShim>& tray, const CatalogueInForce& catalogue)
{
    const QString diameter = TrayDiameterOf(catalogue);
    std::map<std::int64_t, int> counts; // by thickness
    for (const TrayShim& shim : tray) {
        // Diameters are compared in canonical form, and counts of one thickness are added
        // together. Entries with a count of zero or less add nothing.
        if (CanonicalTrayDiameter(shim.diameter) == diameter && shim.count > 0)
            counts[shim.thickness] += shim.count;
    }
    SpareBox box;
    // The first number in SelectorNumbers order whose thickness the tray holds gets all of those
    // shims, up to kMaxSpareCount. Any surplus over that cap is dropped.
    for (const ShimNumber number : catalogue.SelectorNumbers()) {
        if (!catalogue.Has(number))
            continue;
        const auto found = counts.find(Micrometres(catalogue.ThicknessOf(number)));
        if (found == counts.end())
            continue;
        box.entries.push_back({number, std::min(found->second, kMaxSpareCount)});
        counts.erase(found); // two numbers of one thickness share the shims
    }
    // The entries are sorted by shim number ascending, whatever order SelectorNumbers gave.
    std::sort(box.entries.begin(), box.entries.end(),
              [](const SpareBoxEntry& a, const SpareBoxEntry& b) { return a.shim < b.shim; });
    return box;
}

SpareBox SpareBoxFromTray(const std::vector<TrayShim>& tray, Brand brand, int shimSize)
{
    return SpareBoxFromTray(tray, CatalogueInForce(brand, shimSize));
}

bool SpareBoxInTray(const Job& job, const std::vector<TrayShim>& tray)
{
    if (job.spares.empty())
        return false;
    const CatalogueInForce catalogue = CatalogueOfJob(job);
    std::map<std::int64_t, int> wanted; // by thickness
    for (const SpareBoxEntry& entry : job.spares) {
        if (!catalogue.Has(entry.shim))
            return false;
        // Counts are added up by thickness: two numbers of one thickness wanting 2 and 1 need a
        // single tray entry of that thickness holding at least 3.
        wanted[Micrometres(catalogue.ThicknessOf(entry.shim))] += entry.count;
    }
    const QString diameter = TrayDiameterOf(catalogue);
    return std::all_of(wanted.begin(), wanted.end(), [&](const auto& want) {
        return std::any_of(tray.begin(), tray.end(), [&](const TrayShim& shim) {
            return CanonicalTrayDiameter(shim.diameter) == diameter && shim.thickness == want.first
                   && shim.count >= want.second;
        });
    });
}

std::vector<TrayChange> TrayChangesOfJob(const JobPlan& planned)
{
    const FittingPlan& plan = planned.plan;
    const auto& results = planned.valveSet.results.slotResults;
    const CatalogueInForce& catalogue = planned.catalogue;

    std::map<std::int64_t, int> taken;
    std::map<std::int64_t, int> put;
    std::set<int> reused;
    // Slots run from 1 to slotCount. A Box slot takes one shim of its number's thickness, and a
    // Removed slot marks its fromSlot's shim as fitted again.
    for (int slot = 1; slot <= plan.slotCount; ++slot) {
        const FittedShim& fitted = plan.fitted[slot];
        if (fitted.source == ShimSource::Box)
            ++taken[Micrometres(catalogue.ThicknessOf(fitted.shim))];
        else if (fitted.source == ShimSource::Removed)
            reused.insert(fitted.fromSlot);
    }
    // Every slot that is not Kept gives up its shim, which goes into the tray at its installed
    // thickness unless another slot reuses it. For example, slot 1 gets slot 2's shim and slot 2
    // gets one from the box: that is one take, plus one put of slot 1's old shim.
    for (int slot = 1; slot <= plan.slotCount; ++slot) {
        if (plan.fitted[slot].source != ShimSource::Kept && !reused.contains(slot))
            ++put[Micrometres(results[slot].installedThickness)];
    }
    const QString diameter = TrayDiameterOf(catalogue);
    std::vector<TrayChange> changes;
    // Takes come before puts, each ascending by thickness. ApplyTrayChanges works in this order,
    // so every take meets the tray as it was before this job's puts.
    for (const auto& [thickness, count] : taken)
        changes.push_back({diameter, thickness, -count});
    for (const auto& [thickness, count] : put)
        changes.push_back({diameter, thickness, count});
    return changes;
}

std::vector<TrayChange> TrayChangesOfJob(const Job& job) { return TrayChangesOfJob(PlanJob(job)); }

} // namespace korvane

/*
 * Decides whether a job's spare box could have come from the shim tray by summing the box's counts
 * per thickness and matching each sum against a single tray entry of the catalogue's diameter.
 */
#include "ui/logbook/spare_box_in_tray.h"

#include "calc/spare_box.h"
#include "logbook/check_of_job.h"
#include "logbook/tray_of_job.h"

#include <algorithm>
#include <map>

namespace korvane {

bool SpareBoxInTray(const Job& job, const std::vector<TrayShim>& tray)
{
    if (job.spares.empty())
        return false;
    const CatalogueInForce catalogue = CatalogueOfJob(job);
    std::map<std::int64_t, int> wanted; // by thickness
    for (const SpareBoxEntry& entry : job.spares) {
        if (!catalogue.Has(entry.shim))
            return false;
        // Shim numbers of equal thickness add up, e.g. 2 and 1 of 2.500 mm make a want of 3, met
        // only by one tray entry holding 3 or more.
        wanted[Micrometres(catalogue.ThicknessOf(entry.shim))] += entry.count;
    }
    const QString diameter = TrayDiameterOf(catalogue);
    return std::all_of(wanted.begin(), wanted.end(), [&](const auto& want) {
        return std::any_of(tray.begin(), tray.end(), [&](const TrayShim& shim) {
            return shim.diameter == diameter && shim.thickness == want.first && shim.count >= want.second;
        });
    });
}

} // namespace korvane

#include "ui/logbook/spare_box_in_tray.h"

#include "calc/spare_box.h"
#include "core/shim_numbers.h"
#include "logbook/check_of_job.h"
#include "logbook/tray_of_job.h"

#include <algorithm>
#include <map>

namespace korvane {

bool SpareBoxInTray(const Job& job, const std::vector<TrayShim>& tray)
{
    if (job.spares.empty())
        return false;
    std::map<std::int64_t, int> wanted; // by thickness
    for (const SpareBoxEntry& entry : job.spares) {
        if (!InCatalogue(entry.shim, job.brand, job.shimSize))
            return false;
        wanted[Micrometres(ShimNumberToThickness(entry.shim, job.brand))] += entry.count;
    }
    const QString diameter = TrayDiameterOf(job.brand, job.shimSize);
    return std::all_of(wanted.begin(), wanted.end(), [&](const auto& want) {
        return std::any_of(tray.begin(), tray.end(), [&](const TrayShim& shim) {
            return shim.diameter == diameter && shim.thickness == want.first && shim.count >= want.second;
        });
    });
}

} // namespace korvane

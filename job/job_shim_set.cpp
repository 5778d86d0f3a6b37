#include "job/job_shim_set.h"

#include "core/catalogue_fit.h"
#include "core/catalogue_in_force.h"
#include "core/field_rules.h"
#include "core/number_text.h"
#include "job/job_valve_set.h"

#include <cmath>
#include <memory>

namespace korvane {

Job JobWithShimSet(Job job, const ShimSet& set)
{
    const CatalogueInForce before = CatalogueOfJob(job);
    const CatalogueInForce after(std::make_shared<const ShimSet>(set));
    for (int slot = 1; slot <= kSlots; ++slot) {
        SlotInputs& valve = job.valves[slot];
        // The valves of hidden cylinders are brought in line with the set, as
        // the window does on a change of catalogue.
        if (slot > SlotCount(job.cylinderCount)) {
            valve = FitToCatalogue(valve, after);
            continue;
        }
        if (valve.shimNumberText == kBlankItem)
            continue;
        const ShimNumber number = ParseInteger(valve.shimNumberText);
        const long double thickness = before.ThicknessOf(number);
        const std::optional<long double> inSet = SetShimThickness(set, number);
        if (inSet && std::llround(*inSet * 1000.0L) == std::llround(thickness * 1000.0L)) {
            valve.thicknessText = ThicknessText(*inSet);
        } else {
            valve.shimNumberText = kBlankItem;
            valve.thicknessText = BlankRepair(ThicknessText(thickness), 5);
        }
    }
    job.shimSet = set;
    return job;
}

} // namespace korvane

/*
 * Moves a job onto another shim set slot by slot with CarryToCatalogue. It reports which valves of
 * the job's cylinders are now given by thickness, each with the number and thickness it had before
 * the move.
 */
#include "job/job_shim_set.h"

#include "core/catalogue_fit.h"
#include "core/catalogue_in_force.h"
#include "core/number_text.h"
#include "job/job_valve_set.h"

#include <memory>
#include <utility>

namespace korvane {

JobOnShimSet CarryJobToShimSet(Job job, const ShimSet& set)
{
    const CatalogueInForce before = CatalogueOfJob(job);
    const CatalogueInForce after(std::make_shared<const ShimSet>(set));
    JobOnShimSet carried;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const CarriedShim valve = CarryToCatalogue(job.valves[slot], before, after);
        // The valves of hidden cylinders are carried alike but are no part of the job.
        if (valve.byThickness && slot <= SlotCount(job.cylinderCount)) {
            // Read from the old inputs before they are overwritten below, so the reported number
            // and thickness are those of the job's own catalogue.
            const ShimNumber number = ParseInteger(job.valves[slot].shimNumberText);
            carried.byThickness.push_back({slot, number, before.ThicknessOf(number)});
        }
        job.valves[slot] = valve.inputs;
    }
    job.shimSet = set;
    carried.job = std::move(job);
    return carried;
}

} // namespace korvane

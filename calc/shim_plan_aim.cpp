// The exact plan's targets aimed at a clearance other than the nominal.

#include "calc/shim_plan.h"

#include "core/catalogue_in_force.h"

namespace korvane {

ValveSet AimedValveSet(const ValveSet& valveSet, const PlanAim& aim)
{
    ValveSet aimed = valveSet;
    const CatalogueInForce catalogue = CatalogueInForce::Of(valveSet.settings);
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::optional<long double>& side = IsExhaustSlot(slot) ? aim.exhaust : aim.intake;
        ShimSelection& selection = aimed.selection[slot];
        if (!side || selection.removedShim == 0)
            continue;
        const SlotResult& result = valveSet.results.slotResults[slot];
        // As the recalculation works out the ideal thickness, with the aim in
        // place of the nominal clearance.
        const long double ideal = (result.installedThickness + result.measuredClearance) - *side;
        selection.targetShim = catalogue.NumberFor(ideal, ConversionPurpose::Recommended);
    }
    return aimed;
}

} // namespace korvane

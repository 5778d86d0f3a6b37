/*
 * Copies the handed-off selection, then gives each slot in use its fitted shim as target and the
 * button-face colour where that shim is kept.
 */
#include "calc/map_selection.h"

namespace korvane {

SlotArray<ShimSelection> MapSelection(const SlotArray<ShimSelection>& handedOff, const FittingPlan& plan)
{
    SlotArray<ShimSelection> shown = handedOff;
    for (int slot = 1; slot <= plan.slotCount; ++slot) {
        shown[slot].targetShim = plan.fitted[slot].shim;
        // A slot fitted from any other source keeps the colour it was handed off with.
        if (plan.fitted[slot].source == ShimSource::Kept)
            shown[slot].slotColour = SlotColour::ButtonFace();
    }
    return shown;
}

} // namespace korvane

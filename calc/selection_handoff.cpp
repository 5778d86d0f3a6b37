#include "calc/selection_handoff.h"

#include "core/catalogue_in_force.h"
#include "core/micrometres.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace korvane {

namespace {

constexpr std::array<Rgb, kSlots> kSlotRgb{{
    {255, 68, 68},   {255, 255, 68}, {255, 68, 255}, {68, 255, 255},
    {68, 68, 255},   {68, 255, 68},  {68, 68, 170},  {170, 68, 68},
    {68, 170, 68},   {170, 68, 170}, {68, 170, 170}, {170, 170, 68},
    {119, 68, 119},  {68, 119, 68},  {119, 68, 68},  {238, 119, 170},
}};

// Whether the valve keeps the shim it has for its target. A shim picked by
// number is its number. A typed shim is the thickness the mechanic measured,
// whatever number that reads as: the valve keeps it only where it fits as a
// moved shim does (ShimPlanJob::Fits) - the valve strictly inside its
// tolerance on it, or the shim as thick as the target's number. Otherwise it
// comes out, and the valve gets a shim of the number it reads as.
bool KeepsItsShim(const ValveSet& valveSet, int slot, ShimNumber target, const CatalogueInForce& catalogue)
{
    const SlotResult& result = valveSet.results.slotResults[slot];
    if (result.installedShim != target)
        return false;
    if (valveSet.inputs[slot].shimNumberText != kBlankItem || result.inTolerance)
        return true;
    return Micrometres(result.installedThickness) == Micrometres(catalogue.ThicknessOf(target));
}

} // namespace

Rgb SlotRgb(int slot) { return kSlotRgb.at(static_cast<std::size_t>(slot - 1)); }

// Every slot is handed off, in use or not; the planning picks the slots it needs.
void HandOffSelection(ValveSet& valveSet)
{
    const bool fullSelection = valveSet.settings.selectionMode == SelectionMode::Full;
    const CatalogueInForce catalogue = CatalogueInForce::Of(valveSet.settings);
    for (int slot = 1; slot <= kSlots; ++slot) {
        const SlotResult& result = valveSet.results.slotResults[slot];
        ShimSelection& selection = valveSet.selection[slot];

        // The same rule that chose the text to install, read with the mode in force now.
        selection.targetShim = (!result.inTolerance || fullSelection) ? result.recommendedShim
                                                                      : result.installedShim;
        if (KeepsItsShim(valveSet, slot, selection.targetShim, catalogue)) {
            selection.removedShim = 0;
            selection.removedAvailable = 0;
            selection.slotColour = SlotColour::ButtonFace();
        } else {
            selection.removedShim = result.installedShim;
            selection.removedAvailable = valveSet.settings.allNew ? 0 : 1;
            selection.slotColour = SlotColour::Of(SlotRgb(slot));
        }
    }
}

} // namespace korvane

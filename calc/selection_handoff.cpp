#include "calc/selection_handoff.h"

#include <array>
#include <cstddef>

namespace korvane {

namespace {

constexpr std::array<Rgb, kSlots> kSlotRgb{{
    {255, 68, 68},   {255, 255, 68}, {255, 68, 255}, {68, 255, 255},
    {68, 68, 255},   {68, 255, 68},  {68, 68, 170},  {170, 68, 68},
    {68, 170, 68},   {170, 68, 170}, {68, 170, 170}, {170, 170, 68},
    {119, 68, 119},  {68, 119, 68},  {119, 68, 68},  {238, 119, 170},
}};

} // namespace

Rgb SlotRgb(int slot) { return kSlotRgb.at(static_cast<std::size_t>(slot - 1)); }

// Every slot is handed off, in use or not; the planning picks the slots it needs.
void HandOffSelection(ValveSet& valveSet)
{
    const bool fullSelection = valveSet.settings.selectionMode == SelectionMode::Full;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const SlotResult& result = valveSet.results.slotResults[slot];
        ShimSelection& selection = valveSet.selection[slot];

        // The same rule that chose the text to install, read with the mode in force now.
        selection.targetShim = (!result.inTolerance || fullSelection) ? result.recommendedShim
                                                                      : result.installedShim;
        if (result.installedShim == selection.targetShim) {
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

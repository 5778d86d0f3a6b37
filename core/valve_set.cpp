/*
 * Gives a new valve set its starting measured-clearance texts, one per slot.
 */
#include "core/valve_set.h"

namespace korvane {

ValveSet::ValveSet()
{
    // Counts from 1 through kSlots because SlotArray is indexed by slot number, not from zero.
    for (int slot = 1; slot <= kSlots; ++slot)
        inputs[slot].measuredText = IsExhaustSlot(slot) ? "0.20" : "0.15";
}

} // namespace korvane

#pragma once

#include "core/colour.h"
#include "core/valve_set.h"

namespace korvane {

// The fixed mark of a slot whose shim changes.
Rgb SlotRgb(int slot);

// Builds the selection of all sixteen slots from the last recalculation,
// reading the selection mode and the all-new setting as they stand now. A
// slot keeps its shim when its target is the installed number; a shim whose
// thickness was typed only where that thickness fits the valve as a moved
// shim would (strictly inside its tolerance, or as thick as the target), and
// otherwise comes out with the target's number, for a shim of its thickness.
void HandOffSelection(ValveSet& valveSet);

} // namespace korvane

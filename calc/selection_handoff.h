#pragma once

#include "core/colour.h"
#include "core/valve_set.h"

namespace korvane {

// The fixed mark of a slot whose shim changes.
Rgb SlotRgb(int slot);

// Builds the selection of all sixteen slots from the last recalculation,
// reading the selection mode and the all-new setting as they stand now.
void HandOffSelection(ValveSet& valveSet);

} // namespace korvane

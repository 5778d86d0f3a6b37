#pragma once

#include "calc/shim_plan.h"
#include "core/valve_set.h"

namespace korvane {

// The engine map of a plan: each valve in use numbered with the shim the plan
// fits, and a valve the plan leaves its own shim unmarked, as one that keeps
// its shim. Slots past the plan's are as handed off.
SlotArray<ShimSelection> MapSelection(const SlotArray<ShimSelection>& handedOff, const FittingPlan& plan);

} // namespace korvane

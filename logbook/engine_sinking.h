#pragma once

// What the plan for the longest interval reads from an engine's checks: how
// fast each valve sinks, and the odometer its clearances start falling from.

#include "calc/shim_plan.h"
#include "logbook/logbook_types.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace korvane {

// Each slot in use gets its measurable sinking (MeasurableSinking over its
// checks) or the engine's median (EngineSinking); the clearances fall from
// the job's odometer when it gives one, else from the last check's (0 with
// no check). Checks oldest first, as Logbook::Checks gives them; throws
// std::out_of_range, naming the valve, for values the drift is not computed for.
DueBasis EngineDueBasis(const std::vector<Check>& checks, int slotCount, std::optional<std::int64_t> jobOdometer);

} // namespace korvane

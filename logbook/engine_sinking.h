#pragma once

// What the plan for the longest interval reads from an engine's checks: how
// fast each valve sinks, and the odometer its clearances start falling from.

#include "calc/shim_plan.h"
#include "logbook/logbook.h"
#include "logbook/logbook_error.h"
#include "logbook/logbook_types.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

// Each slot in use gets its measurable sinking (MeasurableSinking over its
// checks) or the engine's median (EngineSinking); the clearances fall from
// the job's odometer when it gives one, else from the last check's (0 with
// no check). Checks oldest first, as Logbook::Checks gives them; throws
// std::out_of_range, naming the valve, for values the drift is not computed for.
DueBasis EngineDueBasis(const std::vector<Check>& checks, int slotCount, std::optional<std::int64_t> jobOdometer);

// What an engine of the logbook gives a plan: its valves' sinking and
// where it starts, and the engine's unit ("km", "mi", "h").
struct EngineDue {
    DueBasis basis;
    std::string unit;
};

// The engine `name` and its checks read from `logbook` (two statements on
// one opening), worked out by EngineDueBasis: an UnknownEngine or reading
// error as the logbook gives it. Throws as EngineDueBasis does.
LogbookResult<EngineDue> ReadEngineDue(const Logbook& logbook, const QString& name, int slotCount,
                                       std::optional<std::int64_t> jobOdometer);

} // namespace korvane

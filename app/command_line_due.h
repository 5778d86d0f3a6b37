#pragma once

// Where --plan and --report date a plan's next check: the logbook's engine
// whose valves' sinking they read.

#include "app/command_line_request.h"
#include "calc/shim_plan.h"

#include <optional>
#include <ostream>
#include <string>

namespace korvane {

// What the due odometers start from, with the engine's unit.
struct DueFacts {
    DueBasis basis;
    std::string unit;
};

// From --engine, else, for the longest-interval plan only, the job's
// "engine"; nothing known without an engine; none, with the message on
// `err`, when the logbook or the engine cannot be read.
std::optional<DueFacts> DueFactsOf(const CommandLineRequest& request, const CalculatedJob& calculated,
                                   PlanStrategy strategy, std::ostream& err);

} // namespace korvane

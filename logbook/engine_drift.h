#pragma once

// The drift of every valve of an engine from its checks.

#include "calc/valve_drift.h"
#include "logbook/logbook_types.h"

#include <vector>

namespace korvane {

struct ValveDriftRow {
    int slot = 1;
    ValveDrift drift;
};

// Per valve any check recorded, in slot order: ComputeValveDrift over the
// checks of that valve (`checks` oldest first, as Logbook::Checks gives
// them), the limit from the last such check's job (nominal - tolerance digit
// x 0.01 mm of the valve's side) and the engine's service interval. A check
// whose job no longer reads gives no limit (0). Throws std::out_of_range,
// naming the valve and the value, for values the drift is not computed for
// (see kMaxDriftMicrometres), which no check this program records holds.
std::vector<ValveDriftRow> EngineDrift(const Engine& engine, const std::vector<Check>& checks);

// One valve's readings over the checks (oldest first), as the drift reads them.
std::vector<DriftReading> DriftReadingsOf(const std::vector<Check>& checks, int slot);

} // namespace korvane

#pragma once

// Pieces the listings of the logbook share, for their files only.

#include "calc/valve_drift.h"

#include <string>
#include <vector>

namespace korvane {

// The warning words of a valve's drift: "seat", "interval".
std::vector<std::string> DriftWarnings(const ValveDrift& drift);

} // namespace korvane

#pragma once

#include "job/job.h"
#include "logbook/tray_types.h"

#include <vector>

namespace korvane {

// Whether the job's spare box looks filled from the tray: it is not empty,
// every entry is of the catalogue in force, and the tray holds at least as
// many shims of each thickness as the box counts (two numbers of one
// thickness sharing the tray's shims).
bool SpareBoxInTray(const Job& job, const std::vector<TrayShim>& tray);

} // namespace korvane

#pragma once

// Changing the shim tray inside a write transaction the caller holds, for
// the logbook's own files.

#include "logbook/internal/logbook_query.h"
#include "logbook/tray_types.h"

#include <vector>

namespace korvane {

// Puts and takes the shims in order, each diameter as the tray keeps it
// (CanonicalTrayDiameter). The whole change is checked first: a bad shim or
// count is refused (BadTrayShim); taking more of a shim than the tray holds
// at that point (TrayShort) or putting more than kMaxTrayCount into it
// (TrayFull) is refused with all the change takes or puts of that shim and
// what the tray holds, the caller's transaction then rolling back
// everything.
void ApplyTrayChanges(const Statements& statements, const std::vector<TrayChange>& changes);

} // namespace korvane

#pragma once

// Changing the shim tray inside a write transaction the caller holds, for
// the logbook's own files.

#include "logbook/logbook_query.h"
#include "logbook/tray_types.h"

#include <vector>

namespace korvane {

// Puts and takes the shims in order, each diameter as the tray keeps it
// (CanonicalTrayDiameter). A bad shim or count is refused
// (BadTrayShim); taking more of a shim than the tray holds at that moment is
// refused (TrayShort, with what it held), the caller's transaction then
// rolling back everything.
void ApplyTrayChanges(const Statements& statements, const std::vector<TrayChange>& changes);

} // namespace korvane

#pragma once

// What the placement window's plan must give every valve, worked out of the
// inputs handed off and what the window shows (its map and its two lists),
// without the planner: the real thickness of the shim each valve ends with,
// and the clearance that thickness leaves.

#include "core/settings.h"
#include "core/valve_set.h"

#include <QString>

class QWidget;

namespace korvane::testing {

// Every valve in use that the map marks as changing is named by exactly one
// row of the lists, of the shim the map numbers it with, and ends strictly
// inside its tolerance by the real thickness of that shim: the catalogue's
// thickness of a new shim or one from the spare box, the thickness typed or
// the number's of a shim taken out of another valve. Every valve left
// unmarked keeps its own shim, numbered as its installed shim reads, and is
// already strictly inside its tolerance by its real thickness. Where no such
// shim exists, a valve may end with exactly the thickness of the shim the
// catalogue recommends for it. Empty when all this holds, else the first
// valve found wrong.
QString CheckPlanFitsEveryValve(const QWidget& placementWindow, const ValveSet& handedOff, UiLanguage language);

} // namespace korvane::testing

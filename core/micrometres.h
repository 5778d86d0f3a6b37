#pragma once

// Millimetres as the logbook, the tray, shim sets and the plan keep them:
// whole micrometres, and their text with three decimals.

#include <cstdint>
#include <string>

namespace korvane {

// Whole micrometres of a millimetre value, rounded to the nearest.
std::int64_t Micrometres(long double millimetres);

// "0.200", "-0.050", "12.345": whole micrometres as millimetres with three
// decimals, whatever the locale.
std::string MillimetreText(std::int64_t micrometres);

} // namespace korvane

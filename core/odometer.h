#pragma once

// Odometers: whole units of an engine's own (km, mi or engine hours).

#include <cstdint>

namespace korvane {

// Odometers and intervals are whole units from 0 to this (a margin far beyond
// any engine); the logbook takes no other, and a drift projects no further.
inline constexpr std::int64_t kMaxOdometer = 99'999'999;

} // namespace korvane

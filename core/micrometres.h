#pragma once

// Millimetres as the logbook, the tray, shim sets and the plan keep them:
// whole micrometres, and their text with three decimals.

#include <cstddef>
#include <cstdint>
#include <string>

namespace korvane {

// Whole micrometres of a millimetre value, rounded to the nearest.
std::int64_t Micrometres(long double millimetres);

// "0.200", "-0.050", "12.345": whole micrometres as millimetres with three
// decimals, whatever the locale.
std::string MillimetreText(std::int64_t micrometres);

// MillimetreText's text added to the end of `text`, with no text of its own
// made on the way: for listings of hundreds of thousands of values.
void AppendMillimetreText(std::string& text, std::int64_t micrometres);

// The most characters MillimetreText writes: a sign, 16 digits, the point
// and 3 decimals.
inline constexpr std::size_t kMillimetreTextMost = 21;

// MillimetreText's text written backwards from `end`, into the
// kMillimetreTextMost characters before it at most; returns its first.
char* MillimetreTextBefore(char* end, std::int64_t micrometres);

} // namespace korvane

#pragma once

// The logbook as text for a person, JSON and CSV: an engine's history with
// its drift, and the engine list. The command line prints them; the logbook
// window exports the same. Millimetres as texts with three decimals
// ("0.200", "-0.050"), missing values null in JSON and empty in CSV.

#include "core/micrometres.h" // MillimetreText, the listings' millimetres
#include "logbook/engine_drift.h"
#include "logbook/logbook_types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// {"engine": {...}, "checks": [{..., "valves": [...]}], "drift": [...]}:
// checks oldest first, as given; two-space indent, each valve and drift row
// one object on one line, ending with a newline.
std::string HistoryJson(const Engine& engine, const std::vector<Check>& checks,
                        const std::vector<ValveDriftRow>& drift);

// HistoryJson's text handed to `write` piece by piece, in order, each piece
// about `pieceSize` bytes or more and ending at a line's end (the last one
// shorter), so that a history of tens of megabytes is never held whole. Stops
// at the first piece `write` refuses (returns false) and returns false.
bool WriteHistoryJson(const Engine& engine, const std::vector<Check>& checks,
                      const std::vector<ValveDriftRow>& drift,
                      const std::function<bool(std::string_view piece)>& write, std::size_t pieceSize = 256 * 1024);

// One record per check and valve under a header of the JSON valve keys,
// preceded by check, date and odometer (RFC 4180, CR LF line ends). The
// drift is in the JSON and the text.
std::string HistoryCsv(const std::vector<Check>& checks);

// The engine, each check's valves and the drift table, in English.
std::string HistoryText(const Engine& engine, const std::vector<Check>& checks,
                        const std::vector<ValveDriftRow>& drift);

// [{"name", "maker", "model", "vin", "unit", "interval", "checks",
// "lastOdometer"}], one engine to a line.
std::string EnginesJson(const std::vector<EngineSummary>& engines);
std::string EnginesText(const std::vector<EngineSummary>& engines);

} // namespace korvane

#pragma once

// The workshop's shim tray: shims taken out of engines and kept, counted per
// diameter and thickness, to be fitted again on the next engine. A tray shim
// fits any catalogue of its diameter that has its thickness.

#include "core/shim_set.h"
#include "logbook/logbook_error.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace korvane {

// Counts of one shim in the tray, and how many one change may move.
inline constexpr int kMaxTrayCount = 9999;
// Thicknesses in whole micrometres, those a shim set may hold: 0.500 to
// 9.999 mm, room around every bucket and under-bucket shim of an engine.
inline constexpr std::int64_t kMinTrayThickness = kShimSetMinThickness;
inline constexpr std::int64_t kMaxTrayThickness = kShimSetMaxThickness;

// So many shims of one diameter ("7.48", "9.48", "25", a user set's own) and
// thickness lying in the tray.
struct TrayShim {
    QString diameter;
    std::int64_t thickness = 0; // micrometres
    int count = 0;

    friend bool operator==(const TrayShim&, const TrayShim&) = default;
};

// Shims put into the tray (count > 0) or taken out of it (count < 0).
struct TrayChange {
    QString diameter;
    std::int64_t thickness = 0;
    int count = 0;

    friend bool operator==(const TrayChange&, const TrayChange&) = default;
};

// Whether the text is a diameter as the tray reads it: digits, optionally a
// point and more digits, at most 8 characters ("7.48", "25", "13.00").
bool IsTrayDiameter(const QString& diameter);

// A diameter is a number: the tray keeps each once, written shortest, with
// no leading zeros and no trailing zeros after the point ("7.480" and
// "07.48" are "7.48", "13.00" is "13", "29.50" is "29.5"). A text that is no
// diameter is given back as it is.
QString CanonicalTrayDiameter(const QString& diameter);

// Whether the diameter `a` is the smaller number (both as
// CanonicalTrayDiameter writes them): 7.48 < 9.48 < 13 < 25 < 29.5.
bool TrayDiameterLess(const QString& a, const QString& b);

// "7.48:1.500": a shim as the command line and the refusals name it.
QString TrayShimText(const QString& diameter, std::int64_t thickness);
// "1.500": MillimetreText for the windows and the tray's messages.
QString ThicknessText(std::int64_t micrometres);

// A logbook not yet made holds no tray: the refusal of the first change that
// takes (TrayShort, the tray holding 0, with all the changes take of that
// shim), so that no logbook is made only to refuse it; nothing when the
// changes only put.
std::optional<LogbookError> RefusalWithoutTray(const QString& location, const std::vector<TrayChange>& changes);

// Micrometres of "d", "d.d", "d.dd" or "d.ddd" millimetres, exactly, from
// kMinTrayThickness to kMaxTrayThickness; none for anything else.
std::optional<std::int64_t> ParseTrayThickness(QStringView text);

// A shim as the command line gives it, "D:T" or "D:TxN" (7.48:1.500x2,
// T with up to three decimals, N 1..kMaxTrayCount, 1 when left out), with
// its diameter as the tray keeps it; else why not, in English, echoing what
// was typed ("a shim's thickness is 0.500 to 9.999 mm, not 0.001 in
// '7.48:0.001'").
std::variant<TrayChange, std::string> ReadTrayShim(const QString& text);
// The same, none when the text is not a shim.
std::optional<TrayChange> ParseTrayShim(const QString& text);

} // namespace korvane

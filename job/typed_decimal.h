#pragma once

// A decimal typed by hand, in a cell or on the phone, as the main window's
// d.dd or d.ddd field makes it when typed there and left.

#include <QString>

#include <optional>
#include <string>

namespace korvane {

// Blanks trimmed, a comma read as the point, a leading point given its zero:
// " ,25" -> "0.25".
QString NormalisedDecimal(const QString& typed);

// The typed text laid into d with `decimals` places, every place filled:
// "0,2", ".2" -> "0.20"; "0" -> "0.00"; "2,668" -> "2.668" (3 places). None
// when the normalised text is no d, d. or d.d... of up to `decimals` places:
// letters, a sign, a second digit before the point or a place too many are
// refused, not guessed at. No limits are applied.
std::optional<std::string> LaidDecimal(const QString& typed, int decimals);

} // namespace korvane

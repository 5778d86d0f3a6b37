#pragma once

#include "core/valve_set.h"

#include <functional>
#include <string>

namespace korvane {

// Title of the installed-thickness warnings (Russian in every interface language).
inline constexpr const char* kInputWarningTitle = "Ошибка ввода";

// Receives the warnings of the installed-thickness check one at a time; the
// recalculation goes on after each call returns.
using WarningSink = std::function<void(int slot, const std::string& text)>;

// The warning text for a slot whose typed thickness lies below the catalogue.
std::string InstalledThicknessWarning(int slot);

// Recomputes every result of all sixteen slots from the input texts.
// All or nothing: the results are built aside and put in place only when every
// phase completes. A text that does not parse throws ParseError and leaves
// the previous results untouched (warnings already given stay given).
void Recalculate(ValveSet& valveSet, const WarningSink& warn);

} // namespace korvane

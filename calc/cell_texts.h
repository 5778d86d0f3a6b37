#pragma once

#include "core/character_count.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

// Fixed-width texts of the report columns. Inputs are UTF-8; lengths count
// characters, as the report's single-byte code page does.

// A deviation before the work, as GeneralNumberText wrote it: 5 characters.
std::string TwoDecimalText(std::string_view text);

// A thickness or a deviation after the work: 6 characters.
std::string ThreeDecimalText(std::string_view text);

// The text followed by blanks up to 20 characters.
std::string PadCell(std::string_view text);

} // namespace korvane

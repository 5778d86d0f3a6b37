#pragma once

// JSON string literals for the program's own JSON texts (standard library).

#include <string>
#include <string_view>

namespace korvane {

// The text as a JSON string literal, quotes included: '"' and '\' escaped,
// control characters below U+0020 as \n, \r, \t, \b, \f or \u00XX, every
// other byte copied as it is (the text is UTF-8 and stays so).
std::string JsonString(std::string_view text);

} // namespace korvane

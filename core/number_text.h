#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane {

// A text that does not read as a number. The message is the one the user sees:
// "'<text>' is not a valid floating point value" or "... integer value".
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a decimal with "." as separator, whatever the process locale says.
// Blanks before the first and after the last character are skipped; a blank
// between digits, or a text without a digit, throws ParseError.
long double ParseDecimal(std::string_view text);

// Reads a signed 32-bit decimal integer under the same blank rules.
std::int32_t ParseInteger(std::string_view text);

// The text of every printed thickness and deviation: at most 15 significant
// digits, shortest form, "." separator, "0" for zero (never "-0").
std::string GeneralNumberText(long double value);

} // namespace korvane

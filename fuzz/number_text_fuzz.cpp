// Any text either parses or fails with ParseError carrying that text; a parsed
// decimal printed by GeneralNumberText reads back within 15 digits.

#include "core/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    try {
        const long double value = ParseDecimal(text);
        if (!std::isfinite(value))
            return 0; // an exponent beyond range: nothing the fields can hold
        const std::string printed = GeneralNumberText(value);
        const long double back = ParseDecimal(printed);
        const long double scale = std::fabs(value) > 1 ? std::fabs(value) : 1;
        if (std::fabs(back - value) > scale * 1e-14L)
            std::abort();
        if (printed == "-0")
            std::abort();
    } catch (const ParseError& error) {
        // what() is a C string: compare up to the first NUL of the text.
        const std::string shown = "'" + text.substr(0, text.find('\0'));
        if (std::string(error.what()).rfind(shown, 0) != 0)
            std::abort();
    }

    try {
        const std::int32_t number = ParseInteger(text);
        if (ParseInteger(std::to_string(number)) != number)
            std::abort();
    } catch (const ParseError&) {
    }
    return 0;
}

#pragma once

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

// Characters, not bytes, of a UTF-8 text: slot names carry Cyrillic, two
// bytes each, and every character is one byte in the report's code page.
constexpr std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char byte : text) {
        if ((static_cast<unsigned char>(byte) & 0xC0U) != 0x80U)
            ++count;
    }
    return count;
}

// The text followed by blanks up to 20 characters.
std::string PadCell(std::string_view text);

} // namespace korvane

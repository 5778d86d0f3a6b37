#pragma once

#include <cstddef>
#include <string_view>

namespace korvane {

// Characters, not bytes, of a UTF-8 text: slot names and shim set names
// carry Cyrillic, two bytes each, and every character is one byte in the
// report's code page.
constexpr std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char byte : text) {
        if ((static_cast<unsigned char>(byte) & 0xC0U) != 0x80U)
            ++count;
    }
    return count;
}

} // namespace korvane

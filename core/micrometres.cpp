#include "core/micrometres.h"

#include <cmath>

namespace korvane {

std::int64_t Micrometres(long double millimetres) { return std::llround(millimetres * 1000.0L); }

std::string MillimetreText(std::int64_t micrometres)
{
    std::string text;
    AppendMillimetreText(text, micrometres);
    return text;
}

void AppendMillimetreText(std::string& text, std::int64_t micrometres)
{
    char digits[kMillimetreTextMost];
    char* const end = digits + sizeof digits;
    const char* first = MillimetreTextBefore(end, micrometres);
    text.append(first, static_cast<std::size_t>(end - first));
}

char* MillimetreTextBefore(char* end, std::int64_t micrometres)
{
    // The magnitude's digits, unsigned so that the most negative value has one.
    const std::uint64_t magnitude =
        micrometres < 0 ? 0 - static_cast<std::uint64_t>(micrometres) : static_cast<std::uint64_t>(micrometres);
    // Three decimals, the point, the whole millimetres (at least one digit),
    // the sign.
    char* first = end;
    std::uint64_t rest = magnitude;
    for (int decimal = 0; decimal < 3; ++decimal) {
        *--first = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    *--first = '.';
    do {
        *--first = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (micrometres < 0)
        *--first = '-';
    return first;
}

} // namespace korvane

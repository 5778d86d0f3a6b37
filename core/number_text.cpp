#include "core/number_text.h"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace korvane {

namespace {

// Only spaces count as blanks, and only around the number, never inside it.
std::string_view TrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Counts the digits from position i on and moves i past them.
std::size_t SkipDigits(std::string_view s, std::size_t& i)
{
    const std::size_t start = i;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
    }
    return i - start;
}

bool SkipSign(std::string_view s, std::size_t& i)
{
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
        return true;
    }
    return false;
}

// Sign, digits with an optional "." fraction (one digit at least), optional
// exponent. Anything else - "inf", "nan", a "," separator, hex - is refused
// here, so from_chars only ever sees plain decimals.
bool IsDecimalSyntax(std::string_view s)
{
    std::size_t i = 0;
    SkipSign(s, i);
    std::size_t digits = SkipDigits(s, i);
    if (i < s.size() && s[i] == '.') {
        ++i;
        digits += SkipDigits(s, i);
    }
    if (digits == 0) {
        return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        SkipSign(s, i);
        if (SkipDigits(s, i) == 0) {
            return false;
        }
    }
    return i == s.size();
}

// from_chars takes "-" but not "+".
std::string_view DropPlus(std::string_view s)
{
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
    }
    return s;
}

} // namespace

long double ParseDecimal(std::string_view text)
{
    const std::string_view trimmed = TrimBlanks(text);
    if (IsDecimalSyntax(trimmed)) {
        const std::string_view number = DropPlus(trimmed);
        long double value = 0;
        // Locale-independent and correctly rounded, so "0.23" is exactly 0.23L.
        // A value beyond the range of long double comes back as an error.
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                               std::chars_format::general);
        if (ec == std::errc{} && end == number.data() + number.size()) {
            return value;
        }
    }
    throw ParseError("'" + std::string(text) + "' is not a valid floating point value");
}

std::int32_t ParseInteger(std::string_view text)
{
    const std::string_view trimmed = TrimBlanks(text);
    std::size_t i = 0;
    SkipSign(trimmed, i);
    const bool digitsOnly = SkipDigits(trimmed, i) > 0 && i == trimmed.size();
    if (digitsOnly) {
        const std::string_view number = DropPlus(trimmed);
        std::int32_t value = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (ec == std::errc{} && end == number.data() + number.size()) {
            return value;
        }
    }
    throw ParseError("'" + std::string(text) + "' is not a valid integer value");
}

std::string GeneralNumberText(long double value)
{
    // Negative zero (e.g. -0.2 + 0.2 rounded) must not print as "-0".
    if (value == 0) {
        return "0";
    }
    // %.15Lg in the "C" locale: shortest form, fixed notation for the
    // magnitudes of millimetres, "." whatever the process locale is.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                         std::chars_format::general, 15);
    if (ec != std::errc{}) {
        return {}; // cannot happen: 15 digits and an exponent fit in the buffer
    }
    return std::string(buffer, end);
}

} // namespace korvane

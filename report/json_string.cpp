#include "report/json_string.h"

namespace korvane {

std::string JsonString(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string literal;
    literal.reserve(text.size() + 2);
    literal += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            literal += "\\\"";
            break;
        case '\\':
            literal += "\\\\";
            break;
        case '\n':
            literal += "\\n";
            break;
        case '\r':
            literal += "\\r";
            break;
        case '\t':
            literal += "\\t";
            break;
        case '\b':
            literal += "\\b";
            break;
        case '\f':
            literal += "\\f";
            break;
        default:
            if (const auto byte = static_cast<unsigned char>(c); byte < 0x20) {
                literal += "\\u00";
                literal += kHex[byte >> 4];
                literal += kHex[byte & 0xF];
            } else {
                literal += c;
            }
        }
    }
    literal += '"';
    return literal;
}

} // namespace korvane

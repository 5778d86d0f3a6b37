#include "calc/cell_texts.h"

#include <cstddef>

namespace korvane {

namespace {

std::string Joined(std::string_view before, std::string_view text, std::string_view after)
{
    std::string joined;
    joined.reserve(before.size() + text.size() + after.size());
    joined.append(before).append(text).append(after);
    return joined;
}

} // namespace

// The input is a deviation to hundredths as GeneralNumberText wrote it, so its
// length tells how many decimals are missing. A single decimal after a minus
// sign stays single ("-0.1" becomes " -0.1").
std::string TwoDecimalText(std::string_view text)
{
    switch (CharacterCount(text)) {
    case 1: return Joined(" ", text, ".00");
    case 2: return Joined("", text, ".00");
    case 3: return Joined(" ", text, "0");
    case 4: return Joined(" ", text, "");
    case 5: return std::string(text);
    default: return {};
    }
}

std::string ThreeDecimalText(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    switch (CharacterCount(text)) {
    case 1: return Joined(" ", text, ".000");
    case 2: return Joined("", text, ".000");
    case 3: return Joined(" ", text, "00");
    case 4: return negative ? Joined("", text, "00") : Joined(" ", text, "0");
    case 5: return negative ? Joined("", text, "0") : Joined(" ", text, "");
    case 6: return std::string(text);
    default: return {};
    }
}

// A text of 20 characters or more is left as it is rather than cut.
std::string PadCell(std::string_view text)
{
    constexpr std::size_t kCellWidth = 20;
    const std::size_t length = CharacterCount(text);
    std::string cell(text);
    if (length < kCellWidth)
        cell.append(kCellWidth - length, ' ');
    return cell;
}

} // namespace korvane

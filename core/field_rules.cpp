/*
 * Text rules for the pattern fields. The clearance and thickness rules first turn blanks in the
 * field's leading positions into "0", but only when the text holds a blank at all. They then read
 * the value with ParseDecimal and keep the repaired text, swap in a fixed or reset text, or write
 * a limit through ThicknessText. ToleranceRule only swaps two whole texts. A text ParseDecimal
 * cannot read makes it throw ParseError, which none of these rules catch.
 */
#include "core/field_rules.h"

#include "core/number_text.h"

#include <algorithm>

namespace korvane {

namespace {

constexpr std::size_t ClearancePositions = 4; // d.dd
constexpr std::size_t ThicknessPositions = 5; // d.ddd
constexpr int ThicknessDecimals = 3;

// The rules repair only a text that has a blank; any other text is written
// back as it stands.
std::string RepairIfBlank(const std::string& text, std::size_t positions)
{
    if (text.find(' ') == std::string::npos) {
        return text;
    }
    return BlankRepair(text, positions);
}

} // namespace

std::string BlankRepair(std::string text, std::size_t positions)
{
    // Clamped to the text's length: "1 " with 4 positions repairs only its two characters, giving
    // "10".
    const std::size_t end = std::min(positions, text.size());
    std::replace(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), ' ', '0');
    return text;
}

std::string LayIntoPattern(const std::string& numberText, int decimals)
{
    const std::size_t point = numberText.find('.');
    std::string laid = numberText.substr(0, point);
    if (decimals <= 0) {
        return laid;
    }
    std::string fraction = point == std::string::npos ? std::string() : numberText.substr(point + 1);
    // Pads missing decimals with blanks or cuts extra ones: "2.9" with 3 gives "9  ", and "1.2755"
    // gives "275".
    fraction.resize(static_cast<std::size_t>(decimals), ' ');
    return laid + '.' + fraction;
}

std::string NominalRule(const std::string& text, const std::string& resetText)
{
    const std::string repaired = RepairIfBlank(text, ClearancePositions);
    const long double value = ParseDecimal(repaired);
    // A field of blanks repairs to zeros, " .  " becoming "0.00", which reads 0 and so also falls
    // back to resetText.
    if (value == 0 || value > 0.6L) {
        return resetText;
    }
    return repaired;
}

std::string ToleranceRule(const std::string& text)
{
    std::string result = text;
    // Only a field that is exactly one blank counts as cleared; two blanks pass unchanged.
    if (result == " ") {
        result = "3";
    }
    if (result == "0") {
        result = "1";
    }
    return result;
}

std::string MeasuredRule(const std::string& text)
{
    const std::string repaired = RepairIfBlank(text, ClearancePositions);
    if (ParseDecimal(repaired) > 0.9L) {
        return "0.90";
    }
    return repaired;
}

std::string ThicknessRule(const std::string& text, long double minThickness,
                          long double maxThickness)
{
    std::string result = RepairIfBlank(text, ThicknessPositions);
    // With limits 1.2 and 2.9, "3.500" becomes "2.9  ", which ParseDecimal reads as 2.9 because
    // trailing blanks are skipped.
    if (ParseDecimal(result) > maxThickness) {
        result = ThicknessText(maxThickness);
    }
    // Read again: the upper limit just written is what is compared now.
    if (ParseDecimal(result) < minThickness) {
        // When minThickness lies above maxThickness, the lower limit is written last and wins.
        result = ThicknessText(minThickness);
    }
    return result;
}

std::string ThicknessText(long double thickness)
{
    return LayIntoPattern(GeneralNumberText(thickness), ThicknessDecimals);
}

} // namespace korvane

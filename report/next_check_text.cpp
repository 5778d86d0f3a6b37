/*
 * Words the next-check sentence in English or Russian from two word tables. NextCheckWordsFor
 * picks the table, and UnitText and GroupedOdometer format each odometer with its unit.
 * NextCheckText joins the near-due clause with the exact plan's clause, using kMaxOdometer when
 * either odometer is absent.
 */
#include "report/next_check_text.h"

#include "core/odometer.h"

#include <optional>

namespace korvane {

namespace {

constexpr NextCheckWords kEnglish{
    .dueNear = "Next check due near ",
    .exactPlan = "exact plan: ",
    .beyond = "No valve reaches its limit before ",
    .beyondExact = "beyond ",
    .noDrift = "No sinking known for this engine: every valve is fitted as loose as its tolerance allows.",
    .kilometres = "km",
    .miles = "mi",
    .hours = "h",
    .thousandsSeparator = ",",
};

constexpr NextCheckWords kRussian{
    .dueNear = "Следующая проверка около ",
    .exactPlan = "точный план: ",
    .beyond = "Ни один клапан не дойдёт до границы допуска раньше ",
    .beyondExact = "после ",
    .noDrift = "Скорость проседания клапанов неизвестна: каждый клапан поставлен как можно свободнее в допуске.",
    .kilometres = "км",
    .miles = "миль",
    .hours = "ч",
    .thousandsSeparator = " ",
};

// The unit as the engine names it ("km", "mi", "h"), in the language of the
// text.
std::string UnitText(std::string_view unit, UiLanguage language)
{
    const NextCheckWords& words = NextCheckWordsFor(language);
    if (unit == "mi")
        return std::string(words.miles);
    if (unit == "h")
        return std::string(words.hours);
    // Any unit other than "mi" or "h" is named as kilometres, an unknown one included.
    return std::string(words.kilometres);
}

std::string Odometer(std::int64_t odometer, const std::string& unit, UiLanguage language)
{
    return GroupedOdometer(odometer, language) + " " + unit;
}

} // namespace

const NextCheckWords& NextCheckWordsFor(UiLanguage language)
{
    // Every language but English gets the Russian table.
    return language == UiLanguage::English ? kEnglish : kRussian;
}

std::string GroupedOdometer(std::int64_t odometer, UiLanguage language)
{
    // Only the magnitude's digits are grouped, and the sign goes back in front afterwards, so
    // -1234 reads "-1,234" rather than "-,1234".
    const std::string digits = std::to_string(odometer < 0 ? -odometer : odometer);
    const std::string separator(NextCheckWordsFor(language).thousandsSeparator);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before a digit that has a multiple of three digits after it: for 54000
        // that is before index 2, with three left, giving "54,000".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += separator;
        text += digits[i];
    }
    return (odometer < 0 ? "-" : "") + text;
}

std::string NextCheckText(bool sinkingKnown, std::optional<std::int64_t> dueAt,
                          std::optional<std::int64_t> dueAtExactPlan, PlanStrategy strategy, std::string_view unit,
                          UiLanguage language)
{
    const NextCheckWords& words = NextCheckWordsFor(language);
    if (!sinkingKnown)
        return strategy == PlanStrategy::LongestInterval ? std::string(words.noDrift) : std::string();
    const std::string unitText = UnitText(unit.empty() ? "km" : unit, language);
    // Integer division rounds toward zero, so 54,321 becomes 54,300; with no due odometer the
    // sentence says instead that no valve reaches its limit before kMaxOdometer.
    const std::string first = dueAt
        ? std::string(words.dueNear) + Odometer(*dueAt / 100 * 100, unitText, language)
        : std::string(words.beyond) + Odometer(kMaxOdometer, unitText, language);
    const std::string exact = dueAtExactPlan
        ? Odometer(*dueAtExactPlan / 100 * 100, unitText, language)
        : std::string(words.beyondExact) + Odometer(kMaxOdometer, unitText, language);
    // In English, due 54,321 and exact 48,050 km give "Next check due near 54,300 km (exact plan:
    // 48,000 km)".
    return first + " (" + std::string(words.exactPlan) + exact + ")";
}

} // namespace korvane

/*
 * Reads and judges the exact plan's aim clearances, working in whole hundredths. An aim text must
 * be exactly d.dd, the nominal is rounded to the nearest hundredth, and the tolerance digit counts
 * hundredths either side. The check and the range shown in messages both use these conversions, so
 * they always agree.
 */
#include "job/job_aim.h"

#include "core/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace korvane {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "0.23" as 23 hundredths; none for anything but d.dd.
std::optional<std::int64_t> Hundredths(const std::string& text)
{
    // Anything but the four characters digit, point, digit, digit is refused, so "0.2", " 0.23"
    // and "-0.23" give none.
    if (text.size() != 4 || !IsDigit(text[0]) || text[1] != '.' || !IsDigit(text[2]) || !IsDigit(text[3]))
        return std::nullopt;
    return (text[0] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0');
}

std::string HundredthsText(std::int64_t hundredths)
{
    const std::int64_t size = std::llabs(hundredths);
    // Adding 100 before dropping the first digit keeps the leading zero: 7 hundredths gives "107",
    // then "07".
    const std::string decimals = std::to_string(100 + size % 100).substr(1);
    return (hundredths < 0 ? "-" : "") + std::to_string(size / 100) + "." + decimals;
}

std::int64_t NominalHundredths(const std::string& nominalText)
{
    return std::llround(ParseDecimal(nominalText) * 100.0L);
}

std::optional<long double> AimOf(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    return ParseDecimal(text);
}

} // namespace

bool AimInsideTolerance(const std::string& aimText, const std::string& nominalText, const std::string& digitText)
{
    const std::optional<std::int64_t> aim = Hundredths(aimText);
    if (!aim)
        return false;
    // The comparison is strict: nominal 0.20 with digit 3 accepts 0.18 to 0.22, but not 0.17,
    // whose difference of 3 is not below 3.
    return std::llabs(*aim - NominalHundredths(nominalText)) < ParseInteger(digitText);
}

std::string AimRangeText(const std::string& nominalText, const std::string& digitText)
{
    const std::int64_t nominal = NominalHundredths(nominalText);
    const std::int64_t tolerance = ParseInteger(digitText);
    // Each end lies one hundredth inside nominal ± tolerance, matching the strict check: "0.20"
    // with "3" gives "0.18–0.22".
    return HundredthsText(nominal - tolerance + 1) + "–" + HundredthsText(nominal + tolerance - 1);
}

PlanAim PlanAimOfJob(const Job& job) { return {AimOf(job.aimExhaustText), AimOf(job.aimIntakeText)}; }

} // namespace korvane

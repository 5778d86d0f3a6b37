#pragma once

// The sentence that says when a plan's next check is due: the command line's
// listing, the placement window's memo, the report and the plan sheet all
// word it here.

#include "calc/shim_plan.h"
#include "core/settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The words of the sentence in one language.
struct NextCheckWords {
    std::string_view dueNear;
    std::string_view exactPlan;
    std::string_view beyond;
    std::string_view beyondExact;
    std::string_view noDrift;
    std::string_view kilometres; // the units after an odometer
    std::string_view miles;
    std::string_view hours;
    std::string_view thousandsSeparator;
};

const NextCheckWords& NextCheckWordsFor(UiLanguage language);

// An odometer with its thousands grouped: "54,000" in English, "54 000" in
// Russian.
std::string GroupedOdometer(std::int64_t odometer, UiLanguage language);

// "Next check due near 54,000 km (exact plan: 48,000 km)", the odometers
// rounded down to a whole hundred (a projection is no more precise, and
// earlier is the safe side); "km", "mi" or "h" as `unit` names it. With no
// sinking known: that the plan aimed every valve loose instead. Empty for a
// plan that knows no sinking and is not the longest-interval plan.
std::string NextCheckText(bool sinkingKnown, std::optional<std::int64_t> dueAt,
                          std::optional<std::int64_t> dueAtExactPlan, PlanStrategy strategy, std::string_view unit,
                          UiLanguage language);
inline std::string NextCheckText(const FittingPlan& plan, PlanStrategy strategy, std::string_view unit,
                                 UiLanguage language)
{
    return NextCheckText(plan.sinkingKnown, plan.dueAt, plan.dueAtExactPlan, strategy, unit, language);
}

} // namespace korvane

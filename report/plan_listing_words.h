#pragma once

// The words the plan listing's JSON and CSV use for settings, valves and
// sources. Those it shares with the job file are the job file's own words;
// app/ checks at compile time that the two tables agree.

#include <array>
#include <string_view>

namespace korvane::plan_listing_words {

inline constexpr std::array<std::string_view, 2> kSelectionModeNames{"beyond-limits", "full"};
inline constexpr std::array<std::string_view, 4> kBrandNames{"Honda", "Yamaha", "Kawasaki", "Suzuki"};
inline constexpr std::array<std::string_view, 3> kShimSizeNames{"7.48", "9.48", "25"};
inline constexpr std::array<std::string_view, 2> kSideNames{"exhaust", "intake"};
inline constexpr std::array<std::string_view, 2> kValveNames{"I", "II"};
inline constexpr std::array<std::string_view, 3> kPlanNames{"exact", "fewer-purchases", "longest-interval"};

// By ShimSource: Kept, New, Removed, Box.
inline constexpr std::array<std::string_view, 4> kSourceNames{"kept", "new", "removed", "box"};

// Where a box shim comes from in an interchange row.
inline constexpr std::string_view kSpareBoxName = "box";

// The valve keys in the order JSON writes them and CSV heads its columns.
inline constexpr std::array<std::string_view, 14> kValveKeys{
    "cylinder",       "side",           "valve",         "measured",
    "deviation",      "inTolerance",    "installedShim", "installedThickness",
    "recommendedShim", "shimToInstall", "deviationAfter", "shimFitted",
    "source",         "deviationAfterPlan",
};
// After them, where the listing is dated (Dated): when the valve is due.
inline constexpr std::string_view kDueAtKey = "dueAt";

} // namespace korvane::plan_listing_words

#pragma once

// The words of the job file, shared by its reader, its writer and the error
// texts, so that the three never disagree. Other programs read these files:
// none of the words may change.

#include <array>
#include <string_view>

namespace korvane::job_file_words {

inline constexpr std::string_view kFormatName = "korvane-job";
inline constexpr int kVersionNumber = 1;

// Keys of the job object, in the order the writer writes them.
inline constexpr std::string_view kFormat = "format";
inline constexpr std::string_view kVersion = "version";
inline constexpr std::string_view kNominalExhaust = "nominalExhaust";
inline constexpr std::string_view kNominalIntake = "nominalIntake";
inline constexpr std::string_view kToleranceExhaust = "toleranceExhaust";
inline constexpr std::string_view kToleranceIntake = "toleranceIntake";
inline constexpr std::string_view kSelectionMode = "selectionMode";
inline constexpr std::string_view kAllNew = "allNew";
inline constexpr std::string_view kCylinders = "cylinders";
inline constexpr std::string_view kBrand = "brand";
inline constexpr std::string_view kShimSize = "shimSize";
inline constexpr std::string_view kValves = "valves";
inline constexpr std::string_view kPlan = "plan";
inline constexpr std::string_view kSpares = "spares";
// In place of kBrand and kShimSize: the shim set the job was made with.
inline constexpr std::string_view kShimSet = "shimSet";
// The engine of the logbook the job is for, and its odometer at this check
// (both optional): the plan for the longest interval reads the engine's drift.
inline constexpr std::string_view kEngine = "engine";
inline constexpr std::string_view kOdometer = "odometer";
// The clearances the exact plan aims at in place of the nominal ones (optional).
inline constexpr std::string_view kAimExhaust = "aimExhaust";
inline constexpr std::string_view kAimIntake = "aimIntake";

// Keys of a valve object, in the writer's order.
inline constexpr std::string_view kCylinder = "cylinder";
inline constexpr std::string_view kSide = "side";
inline constexpr std::string_view kValve = "valve";
inline constexpr std::string_view kMeasured = "measured";
inline constexpr std::string_view kShim = "shim";
inline constexpr std::string_view kThickness = "thickness";
inline constexpr std::string_view kClearanceAfter = "clearanceAfter"; // optional

// Keys of a spare-shims object.
inline constexpr std::string_view kCount = "count";

// Values, each table indexed by the program's enumeration.
inline constexpr std::array<std::string_view, 2> kSelectionModeNames{"beyond-limits", "full"};
inline constexpr std::array<int, 3> kCylinderCounts{1, 2, 4};
inline constexpr std::array<std::string_view, 4> kBrandNames{"Honda", "Yamaha", "Kawasaki", "Suzuki"};
// The third size is "25" for every brand, whatever its diameter.
inline constexpr std::array<std::string_view, 3> kShimSizeNames{"7.48", "9.48", "25"};
inline constexpr std::array<std::string_view, 2> kSideNames{"exhaust", "intake"};
inline constexpr std::array<std::string_view, 2> kValveNames{"I", "II"};
inline constexpr std::array<std::string_view, 3> kPlanNames{"exact", "fewer-purchases", "longest-interval"};

} // namespace korvane::job_file_words

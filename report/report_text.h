#pragma once

#include "core/settings.h"
#include "core/shim_set.h"
#include "core/slots.h"
#include "core/valve_set.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

// One line of a list section as the placement window's grid shows it:
// column 1 (valve name or part number), column 2 (shim number), column 4.
struct ReportListRow {
    std::string firstText;
    std::string shimNumberText;
    std::string toSlotText;
    bool fromSpareBox = false; // an interchange row of a shim from the spare box
    // The measured thickness of a moved shim whose thickness was typed; else
    // the thickness is the shim number's.
    std::optional<long double> measuredThickness = std::nullopt;
};

// The plan the report shows. The exact plan without a spare box is the
// report as it has always been; the others name themselves under the title.
enum class ReportPlan {
    Exact,
    ExactWithSpareBox,
    FewerPurchases,
    LongestInterval,
    ExactAimed, // the exact plan aimed at a clearance other than the nominal
};

// Everything the report prints, read at the moment it is written.
struct ReportData {
    UiLanguage language = UiLanguage::Russian;
    ReportPlan plan = ReportPlan::Exact;
    // Under the plan's line: when the longest-interval plan's next check is
    // due (NextCheckText); empty for every other plan.
    std::string nextCheckLine;
    std::string dateText;
    std::string timeText;

    std::string nominalExhaustText;
    std::string toleranceDigitExhaustText;
    std::string nominalIntakeText;
    std::string toleranceDigitIntakeText;

    // What the brand selector and the size group show now; no brand when the
    // selector holds a text that names none.
    std::optional<Brand> shownBrand;
    int shownShimSize = 0;
    Brand brandInForce = Brand::Honda; // for the thicknesses of the list lines
    // The mechanic's shim set in force: named in place of the brand lines, and
    // the thicknesses of the list lines are its own.
    std::shared_ptr<const ShimSet> shimSet;

    int cylinderCount = 4;
    SelectionMode selectionMode = SelectionMode::OutOfToleranceOnly;
    bool allNew = false;

    SlotArray<std::string> measuredTexts;
    SlotArray<long double> deviations;
    SlotArray<std::string> installedTexts;
    // The table after the work: the shim to install and the deviation after,
    // as the main window shows them or as the plan fits them.
    SlotArray<std::string> recommendedTexts;
    SlotArray<std::string> deviationAfterTexts;

    std::vector<ReportListRow> interchangeRows;
    std::vector<ReportListRow> newShimRows;
};

// Fills the settings, inputs and results parts from the valve set; the caller
// adds the date, time, shown brand and size, and the list rows.
ReportData ReportDataFrom(const ValveSet& valveSet);

// The report's lines in order, UTF-8, without line ends.
std::vector<std::string> ResultsReportLines(const ReportData& data);

// The line under the report's title that names the plan; empty for the
// default report (the exact plan without a spare box), which names none.
std::string ReportPlanLine(ReportPlan plan, UiLanguage language);

} // namespace korvane

#pragma once

#include "core/settings.h"

#include <array>

namespace korvane {

// Every text of the printed sheets in one language: the plan sheet, the
// blank measuring sheet, the engine map they share and the commands that
// print them.
struct SheetTexts {
    // The engine map.
    const char* cylinder; // %1 the cylinder's number
    const char* exhaustRow;
    const char* intakeRow;
    const char* keepLegend;
    const char* changeLegend;

    // The plan sheet.
    const char* planTitle;
    const char* dateLine;    // %1 the date, %2 the time
    const char* jobLine;     // %1 the job file's name
    const char* noJobFile;   // when the job has no file yet
    const char* engineLine;  // %1 brand, %2 shim diameter, %3 cylinders
    const char* shimSetLine; // the same with a shim set: %1 the set's name
    const char* nominalLine; // %1 exhaust, %2 its tolerance, %3 intake, %4 its tolerance
    const char* exactPlan;   // the plan named when the report names none
    const char* toBuyLine;   // %1 shims to buy
    std::array<const char*, 8> valveHeaders;
    std::array<const char*, 4> sources; // by ShimSource; Removed is followed by the valve
    const char* newShimsTitle;
    std::array<const char*, 4> newShimHeaders;
    const char* shoppingTitle;
    std::array<const char*, 4> shoppingHeaders;
    const char* none;
    const char* measuredBy;
    const char* checkedBy;

    // The blank measuring sheet.
    const char* blankTitle;
    const char* dateLabel;
    const char* engineLabel;
    const char* odometerLabel;
    const char* nominalExhaust; // %1 clearance, %2 tolerance
    const char* nominalIntake;
    const char* nominalExhaustBlank; // no job: lines to write in
    const char* nominalIntakeBlank;
    const char* clearanceBox;
    const char* shimBox;
    const char* notes;

    // The commands.
    const char* printButton;   // the placement window's PrintButton
    const char* printHint;
    const char* blankSheetFile;   // the name a saved blank sheet is offered
    const char* printAction;
    const char* pdfAction;
    const char* pdfFilter;
    const char* pdfDialogTitle;
    const char* printDialogTitle;
};

const SheetTexts& SheetTextsFor(UiLanguage language);

} // namespace korvane

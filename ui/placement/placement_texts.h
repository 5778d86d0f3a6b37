#pragma once

#include "core/settings.h"

#include <array>

namespace korvane {

// Every text of the placement window in one language, so that relabelling
// the window at an opening is one lookup.
struct PlacementTexts {
    const char* windowCaption;
    const char* resultsGroup;                  // GroupBox1
    std::array<const char*, 4> cylinderGroups; // GroupBox2..GroupBox5
    const char* exhaustRow;                    // Label36
    const char* intakeRow;                     // Label37
    const char* newShimsCaption;               // Label38
    const char* interchangeCaption;            // Label39
    const char* keepLegend;                    // Label40
    const char* keepLegendNote;                // Label43
    const char* changeLegend;                  // Label41
    const char* changeLegendNote;              // Label42
    const char* saveButton;                    // Button2
    std::array<const char*, 4> newShimHeaders;     // StringGrid1, columns 1..4
    std::array<const char*, 4> interchangeHeaders; // StringGrid2, columns 1..4
    const char* warningLines;                      // Memo1, '\n' between its lines
    // The report was saved but the desktop has no program to show it; %1 is
    // the report's full path.
    const char* reportSavedUnopened;
    // Memo1, first lines: the main window's inputs changed after the opening;
    // where the last report was saved (%1 its full path).
    const char* inputsChanged;
    const char* reportSavedAt;

    // PlanChoice: its items in the order of the strategies, each with its
    // hint, and the hint of the whole control.
    std::array<const char*, 3> planChoices;
    std::array<const char*, 3> planChoiceHints;
    const char* planChoiceHint;
    const char* spareShimsButton;   // SpareShimsButton
    const char* spareShimsHint;

    // Memo1 with the fewer-purchases plan. %1 the shims it buys, %2 those the
    // exact plan would buy.
    const char* planNewShims;
    const char* planOtherShimsHead;  // above the valves given another shim
    const char* planNoOtherShims;    // when every valve gets its own target
    // A valve given another shim: %1 the valve, %2 the shim number, %3 the
    // clearance after the change in millimetres.
    const char* planOtherShim;

    // The aim points beside their fields (exhaust, intake), their hint, and
    // a refused aim: %1 the field's label, %2 what was typed, %3 the range.
    std::array<const char*, 2> aimLabels;
    const char* aimHint;
    const char* aimRefused;

    // Memo1 with the longest-interval plan: the engine (%1 its name), or
    // none known; a logbook that could not be read (%1 why).
    const char* engineLine;
    const char* noEngine;
    const char* logbookUnread;
};

const PlacementTexts& PlacementTextsFor(UiLanguage language);

} // namespace korvane

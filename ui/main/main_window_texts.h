#pragma once

#include "core/settings.h"

#include <array>
#include <vector>

namespace korvane {

// Every text of the main window in one language (UTF-8). Most elements repeat
// in the four cylinder groups and carry the same text there.
struct MainWindowTexts {
    // Captions and titles.
    const char* settingsTitle;         // GroupBox1
    const char* exhaustNominal;        // Label1
    const char* intakeNominal;         // Label2
    const char* selectionTitle;        // RadioGroup1
    const char* allNew;                // CheckBox1
    const char* brand;                 // Label181
    const char* cylindersTitle;        // RadioGroup2
    const char* diameterTitle;         // RadioGroup3
    const char* cylinder1Title;        // the input groups of cylinders 1 to 4
    const char* cylinder2Title;
    const char* cylinder3Title;
    const char* cylinder4Title;
    const char* exhaustRow;
    const char* intakeRow;
    const char* actualClearance;
    const char* installedShim;
    const char* orThickness;
    const char* resultsTitle;
    const char* exhaustDeviation;
    const char* resultInstalledShim;
    const char* shimToInstall;
    const char* exhaustDeviationAfter;
    const char* intakeDeviation;
    const char* intakeDeviationAfter;
    const char* recalculateButton;     // Button1
    const char* selectionButton;       // Button2
    const char* openJobButton;
    const char* saveJobButton;
    const char* blankSheetButton;
    const char* logbookButton;
    const char* phoneButton;
    const char* shimSetsButton;
    std::array<const char*, 2> selectionModeItems; // RadioGroup1's items, by SelectionMode

    // Hover hints.
    const char* exhaustNominalHint;    // MaskEdit1
    const char* intakeNominalHint;     // MaskEdit2
    const char* selectionHint;         // RadioGroup1
    const char* allNewHint;            // CheckBox1
    const char* diameterHint;          // RadioGroup3
    const char* clearanceHint;         // the sixteen clearance fields
    const char* thicknessHint;         // the sixteen thickness fields
    const char* shimNumberHint;        // the sixteen shim number lists
    const char* exhaustDeviationHint;
    const char* intakeDeviationHint;
    const char* shimToInstallHint;
    const char* deviationAfterHint;
    const char* recalculateHint;
    const char* selectionButtonHint;
    const char* openJobHint;
    const char* saveJobHint;
    const char* aboutHint;             // the four pictures Image1 to Image4
    const char* russianHint;           // Image5
    const char* englishHint;           // Image6
    const char* blankSheetHint;
    const char* shimSetsHint;
    const char* logbookHint;
    const char* phoneHint;
};

const MainWindowTexts& MainWindowTextsFor(UiLanguage language);

// One text of the main window in both languages, addressed by objectName.
struct LanguageText {
    const char* objectName;
    const char* russian;  // UTF-8
    const char* english;  // UTF-8
    const char* text(UiLanguage language) const { return language == UiLanguage::English ? english : russian; }
};

// Captions and titles in the order they are applied: group box titles, labels,
// the check box, radio-group titles and the buttons (not the selection-mode items).
const std::vector<LanguageText>& MainWindowCaptions();

// The hover hints, in order.
const std::vector<LanguageText>& MainWindowHints();

// The two items of the selection-mode group (RadioGroup1).
std::array<const char*, 2> SelectionModeItems(UiLanguage language);

} // namespace korvane

#pragma once

#include "core/settings.h"

#include <array>
#include <vector>

namespace korvane {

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

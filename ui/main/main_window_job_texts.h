#pragma once

#include "core/settings.h"

namespace korvane {

// The main window's texts about job files, in one language.
struct MainWindowJobTexts {
    const char* openTitle;        // the open dialog's title
    const char* saveTitle;        // the save dialog's title
    const char* filter;           // the dialogs' file filter
    const char* untitledName;     // the name offered for a job never saved
    const char* saveHintWithFile; // SaveJobButton's hint once the job has a file; %1 the file
    const char* closeQuestion;    // asked when closing with unsaved changes
    // Saved without the spare shims the catalogue in force does not sell
    // (a job file holds only numbers of its own catalogue); %1 the file,
    // %2 the numbers.
    const char* sparesLeftOut;
};

const MainWindowJobTexts& MainWindowJobTextsFor(UiLanguage language);

} // namespace korvane

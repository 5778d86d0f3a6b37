#pragma once

#include "core/settings.h"

namespace korvane {

// The shim sets dialog's texts, in one language.
struct ShimSetsDialogTexts {
    const char* title;
    const char* setsLabel;
    const char* nameLabel;
    const char* diameterLabel;
    const char* numberColumn;
    const char* thicknessColumn;
    const char* partNumberColumn;
    const char* newButton;
    const char* addShimButton;
    const char* removeShimButton;
    const char* saveButton;
    const char* deleteButton;
    const char* importButton;
    const char* exportButton;
    const char* closeButton;
    const char* shippedMark;      // after a shipped kit's name in the list
    const char* shippedHint;      // why a shipped kit cannot be changed
    const char* newTitle;         // the range-and-step dialog
    const char* firstLabel;
    const char* lastLabel;
    const char* stepLabel;
    const char* newName;          // the name a new set is offered
    const char* deleteQuestion;   // %1 the set's name
    const char* nameTaken;        // %1 the name
    const char* saved;            // %1 the file
    const char* importedAs;       // %1 the file's set name, %2 the name it is stored under
    const char* fileFilter;
    const char* importTitle;
    const char* exportTitle;
    const char* unsavedQuestion;  // leaving a set with changes not saved
    const char* rowProblem;       // %1 the row (from 1), %2 the column's name, %3 the reason
    const char* shimsPlace;       // a problem of the shims as a whole (their count)
    // Asked of the main window when a job's set differs from the stored set
    // of its name: %1 the name, %2 the name offered.
    const char* jobSetDiffers;
};

const ShimSetsDialogTexts& ShimSetsDialogTextsFor(UiLanguage language);

} // namespace korvane

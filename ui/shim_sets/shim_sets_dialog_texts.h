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

    // Why a set is refused, after the place ("Row 3, Thickness, mm: "): the
    // values of the reason (ShimSetReason) in its order.
    const char* notMillimetres;     // a field of the new-set dialog that is not d.ddd
    const char* nameMissing;
    const char* nameTooLong;        // %1 characters
    const char* controlCharacter;
    const char* nameBlankAtEnd;
    const char* makerName;          // %1 the name
    const char* diameterForm;       // %1 the text
    const char* diameterRange;      // %1 the text
    const char* shimCount;          // %1 shims
    const char* numberRange;        // %1 the number
    const char* numberRepeated;     // %1 the number, %2 the other row (from 1)
    const char* thicknessRange;     // %1 the thickness
    const char* thicknessNotAbove;  // %1 the row above's thickness, %2 this row's
    const char* partNumberTooLong;  // %1 characters
    const char* stepTooSmall;       // %1 the step
    const char* lastNotAboveFirst;  // %1 the first, %2 the last
    const char* tooManyShims;       // %1 shims
    const char* oneShimOnly;
    const char* numbersCollide;     // %1 and %2 the thicknesses, %3 the number
};

const ShimSetsDialogTexts& ShimSetsDialogTextsFor(UiLanguage language);

} // namespace korvane

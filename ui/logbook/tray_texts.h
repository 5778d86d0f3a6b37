#pragma once

#include "core/settings.h"

namespace korvane {

// The words of the shim tray in the logbook window: its page, and the
// record dialog's choice to update it, in one language.
struct TrayTexts {
    const char* logbookTab;
    const char* trayTab;
    const char* trayTabHint;
    const char* columns; // '|' between
    const char* diameterItem; // a diameter in the list: %1 its millimetres
    // Field labels, '&' before the letter that with Alt goes to the field.
    const char* diameter;
    const char* thickness;
    const char* count;
    const char* add;
    const char* remove;
    const char* setCount;
    // Hints.
    const char* tableHint;
    const char* diameterHint;
    const char* thicknessHint;
    const char* countHint;
    const char* addHint;
    const char* removeHint;
    const char* setCountHint;
    // Errors.
    const char* badThickness; // %1 the text typed, %2 and %3 the thinnest and thickest shim
    // Record dialog.
    const char* updateTray;
    const char* updateTrayHint;
};

const TrayTexts& TrayTextsFor(UiLanguage language);

} // namespace korvane

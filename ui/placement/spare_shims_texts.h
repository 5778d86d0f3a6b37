#pragma once

#include "core/settings.h"

namespace korvane {

// Every text of the spare-shims dialog in one language.
struct SpareShimsTexts {
    const char* caption;        // Form4
    const char* listLabel;      // above SpareList
    const char* numberLabel;    // above SpareNumberBox
    const char* countLabel;     // above SpareCountBox
    const char* addButton;      // AddSpareButton
    const char* removeButton;   // RemoveSpareButton
    const char* okButton;       // OkButton
    const char* cancelButton;   // CancelButton
    const char* entry;          // a list item: %1 the shim number, %2 how many
    const char* notInCatalogue; // after the item of a number the catalogue lacks
    const char* listHint;
    const char* fromTrayButton; // FromTrayButton
    const char* fromTrayHint;
};

const SpareShimsTexts& SpareShimsTextsFor(UiLanguage language);

} // namespace korvane

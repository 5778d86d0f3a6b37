#pragma once

// The texts the desk sends to the phone, in both languages.

#include "calc/shim_plan.h"
#include "core/settings.h"

#include <QString>

namespace korvane {

struct PhoneDeskTexts {
    const char* badMeasured; // %1: the text typed
    const char* badShim;     // %1: the text typed
    const char* noSuchShim;  // %1: the number, %2: the catalogue's first and last
    const char* notSaved;    // %1: the path, %2: the reason
    const char* notPlanned;  // %1: the reason
    const char* valveName;   // %1 cylinder, %2 side, %3 I or II
    const char* exhaust;
    const char* intake;
    const char* kept;
    const char* fresh;
    const char* removed; // %1: the valve's name
    const char* box;
};

const PhoneDeskTexts& PhoneDeskTextsFor(UiLanguage language);

// "exhaust II of cylinder 1"
QString PhoneValveName(int slot, UiLanguage language);

// Where the plan takes a valve's fitted shim from.
QString PhoneSourceText(const FittedShim& fitted, UiLanguage language);

} // namespace korvane

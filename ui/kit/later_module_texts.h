#pragma once

#include "core/settings.h"

namespace korvane {

// The texts of a separately loaded module that could not be loaded, in one
// language.
struct LaterModuleTexts {
    const char* missing; // %1 the module's file name, %2 the folders looked in, %3 the loader's reason
};

const LaterModuleTexts& LaterModuleTextsFor(UiLanguage language);

} // namespace korvane

#pragma once

#include "core/settings.h"

namespace korvane {

// The texts of opening the logbook where the windows keep it, in one
// language.
struct DatabaseTexts {
    const char* passwordTitle;
    const char* passwordPrompt; // %1 the server (user@host:port/dbname)
};

const DatabaseTexts& DatabaseTextsFor(UiLanguage language);

} // namespace korvane

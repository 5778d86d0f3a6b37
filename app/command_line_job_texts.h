#pragma once

#include "core/settings.h"

namespace korvane {

// The command line's words about the job it reads, in one language (UTF-8).
struct CommandLineJobTexts {
    const char* exhaust;
    const char* intake;
    const char* valve;            // %1 the cylinder, %2 exhaust or intake, %3 I or II
    const char* catalogue;        // %1 the brand, %2 the shim diameter
    const char* valveByThickness; // %1 the valve, %2 the shim number, %3 its thickness
    // The valves a shim set lacks the shims of: %1 the set, %2 the catalogue
    // they were numbered in, %3 the valves.
    const char* byThickness;
    // The recalculation's warning: %1 the cylinder, %2 exhaust or intake,
    // %3 I or II. The Russian one is the window's own.
    const char* installedThickness;
};

const CommandLineJobTexts& CommandLineJobTextsFor(UiLanguage language);

} // namespace korvane

#pragma once

#include "core/settings.h"

namespace korvane {

// The words of the logbook window's status line and of its connection to a
// server, in one language ('&' before the letter that with Alt presses the
// button).
struct ReachTexts {
    const char* location;     // %1 the file's path or user@host:port/dbname
    const char* locationHint;
    const char* reaching;     // %1 the server
    const char* cancel;
    const char* cancelHint;
    const char* unreachable;  // %1 the server, %2 libpq's reason
    const char* cancelled;    // the reason when the mechanic stopped waiting
    const char* retry;
    const char* retryHint;
    const char* useFile;
    const char* useFileHint;  // %1 the file
    const char* notKept;      // %1 the server, %2 the reason
};

const ReachTexts& ReachTextsFor(UiLanguage language);

} // namespace korvane

#pragma once

#include "core/settings.h"

namespace korvane {

// The logbook window's database setting dialog, in one language.
struct DatabaseSettingTexts {
    const char* button;
    const char* buttonHint;
    const char* title;
    const char* file;
    const char* fileHint;
    const char* chooseFile;
    const char* chooseFileHint;
    const char* fileDialogTitle;
    const char* fileFilter;
    const char* notTaken; // %1 why the file chosen cannot be the logbook
    const char* server;
    const char* serverHint;
    const char* host;
    const char* hostHint;
    const char* port;
    const char* portHint;
    const char* database;
    const char* databaseHint;
    const char* user;
    const char* userHint;
    const char* tls;
    const char* tlsHint;
    const char* passwordNote;
    const char* missing;
    const char* namedAtStart; // %1 the logbook named when Korvane started
};

const DatabaseSettingTexts& DatabaseSettingTextsFor(UiLanguage language);

} // namespace korvane

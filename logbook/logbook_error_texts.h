#pragma once

// The words of the logbook's refusals in one language (UTF-8): the place is
// the logbook's file or server, a reason the system's or the database's.

#include "core/settings.h"

namespace korvane {

struct LogbookErrorTexts {
    const char* noDriverPostgres;
    const char* noDriverSqlite;
    const char* badLocation;  // %1 the location, %2 why
    const char* missing;  // %1 the place
    const char* notALogbook;  // %1 the place
    const char* newerSchema;  // %1 the place, %2 its schema, %3 this program's
    const char* cannotOpen;  // %1 the place, %2 the reason
    const char* readOnly;  // %1 the place, %2 the reason
    const char* unfinishedWrite;  // %1 the place, %2 the file left, %3 the reason
    const char* walUnread;  // %1 the place, %2 the -wal file, %3 the reason
    const char* walUnreadOwner;  // the reason when the system gave none
    const char* failed;  // %1 the place, %2 the reason
    const char* unknownEngine;  // %1 the engine
    const char* engineExists;  // %1 the engine
    const char* badEngineName;  // %1 the longest name, %2 the name
    const char* badDate;  // %1 the text
    const char* badOdometer;  // %1 the largest odometer, %2 the text
    const char* badInterval;  // %1 the largest interval, %2 the text
    const char* badEngineCharacter;  // %1 the name shown, %2 the character, %3 its place
    const char* noValves;
    const char* contradiction;  // %1 the check, %2 the engine, %3 its date, %4 its odometer
    const char* duplicateCheck;  // %1 the check, %2 the engine, %3 its date, %4 its odometer
    const char* unitDiffers;  // %1 the engine, %2 its unit
    const char* intervalDiffers;  // %1 the engine, %2 its interval
    const char* unknownCheck;  // %1 the check
    const char* badTrayShim;  // %1 and %2 the thinnest and thickest, %3 the largest count, %4 the text
    const char* trayShort;  // %1 held, %2 the shim, %3 taken
    const char* trayFull;  // %1 held, %2 the shim, %3 put in, %4 the sum, %5 the most kept
    const char* serverLost;  // %1 the place, %2 the reason
    const char* conflict;  // %1 the place, %2 the tries
};

const LogbookErrorTexts& LogbookErrorTextsFor(UiLanguage language);

} // namespace korvane

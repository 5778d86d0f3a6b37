#pragma once

#include "core/settings.h"
#include "logbook/engine_history.h"
#include "logbook/logbook_types.h"

#include <QString>

#include <vector>

namespace korvane {

// The logbook window's and its dialogs' texts in one language.
struct LogbookTexts {
    const char* title;
    const char* engines;
    const char* addEngine;
    const char* editEngine;
    const char* deleteEngine;
    const char* checks;
    const char* record;
    const char* openCheck;
    const char* deleteCheck;
    const char* exportCsv;
    const char* exportJson;
    const char* valves;
    const char* drift;
    // Hints.
    const char* addEngineHint;
    const char* editEngineHint;
    const char* deleteEngineHint;
    const char* recordHint;
    const char* openCheckHint;
    const char* deleteCheckHint;
    const char* exportCsvHint;
    const char* exportJsonHint;
    const char* valvesHint;
    // Table headers, '|' between columns; %1 the unit as a column names
    // it, and in the drift's %2 the unit after a number.
    const char* checkColumns;
    const char* driftColumns;
    // Chart of the valve in focus.
    const char* odometerAxis; // %1 the unit (unitAxis)
    const char* clearanceAxis;
    const char* stackAxis;
    const char* measuredSeries;
    const char* afterSeries;
    const char* stackSeries;
    const char* bandSeries;
    const char* limitSeries;
    const char* projectionSeries;
    const char* chartTitle;   // %1 the valve, %2 what its projection says
    const char* dueAt;        // %1 the odometer with its unit
    const char* nextService;  // %1 the odometer with its unit
    const char* oneCheck;     // no projection: fewer than two odometers
    const char* notSinking;   // no projection: the stack did not fall measurably
    const char* noLimit;      // no projection: the job gives no limit
    const char* beyond;       // %1 the largest odometer with its unit
    // The engine's unit, '|' between km, mi and h: as an axis or a column
    // names it, and after a number.
    const char* unitAxis;
    const char* unitAfterNumber;
    const char* valveName;       // %1 cylinder, %2 exhaust/intake word, %3 valve 1/2
    const char* exhaust;
    const char* intake;
    const char* seatWarning;
    const char* intervalWarning;
    // Questions and errors.
    const char* deleteEngineQuestion; // %1 the engine, %2 checks
    const char* deleteCheckQuestion;  // %1 the check's number
    const char* logbookError;         // %1 the location, %2 the error
    const char* exportError;          // %1 the file
    const char* exported;             // %1 the engine, %2 the file
    const char* noJob;                // the main window's job has no valve to record
    // Engine dialog.
    const char* engineDialogTitle;
    const char* name;
    const char* maker;
    const char* model;
    const char* vin;
    const char* unit;
    const char* interval;
    const char* note;
    const char* unitNames; // km|mi|h, '|' between
    // Record dialog.
    const char* recordTitle;
    const char* engine;
    const char* newEngine;
    const char* date;
    const char* odometer;
    const char* fittedColumns; // '|' between
    const char* afterHint;
    const char* badClearance; // %1 the valve
    const char* newEngineName;
    const char* newEngineNameHint;
    const char* sources;      // kept|new|removed from |spare box, '|' between; the valve follows "removed from "
    const char* trayChanges;  // %1 the diameter, %2 the shims taken out, %3 the shims put in
    const char* trayNothing;  // the plan neither takes from the tray nor puts into it
    const char* trayNone;     // in place of an empty list of shims
};

const LogbookTexts& LogbookTextsFor(UiLanguage language);

// "Cylinder 2, exhaust 1": the valve of a slot.
QString ValveName(int slot, UiLanguage language);

// The engine's unit as an axis or a column names it ("km", "мили"), or after
// a number ("km", "миль").
QString UnitWord(OdometerUnit unit, UiLanguage language, bool afterNumber);

// "48,000 km", "48 000 км": an odometer with its thousands grouped and its unit.
QString OdometerText(std::int64_t odometer, OdometerUnit unit, UiLanguage language);

// The warnings in force after a check, per valve and kind, as the checks
// table shows them: "seat: Cylinder 1, exhaust 1; interval: …".
QString WarningsText(const std::vector<ValveWarning>& warnings, UiLanguage language);

} // namespace korvane

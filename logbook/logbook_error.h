#pragma once

// Why the logbook refused something, as facts; the words for the user come
// from LogbookErrorText in either interface language.

#include "core/settings.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <string>
#include <variant>

namespace korvane {

enum class LogbookErrorKind {
    NoDriver,        // Qt's driver for the database is not installed (`detail` QSQLITE or QPSQL)
    BadLocation,     // `location` (without its password) is not a server's URL: `detail` says why
    Missing,         // reading: no logbook at `location` yet
    NotALogbook,     // the file is not a Korvane logbook; left as it was
    NewerSchema,     // made by a newer Korvane (`version` its schema); left as it was
    CannotOpen,      // `detail` the system's or database's reason
    ReadOnly,        // the logbook cannot be written; `detail` the reason
    UnfinishedWrite, // reading: a write was cut off and must be undone first (`detail` the file it left), which
                     // this user may not do (`reason`)
    WalUnread,       // reading: the newest changes wait in `detail` (the -wal file), which this user cannot read
                     // without making files beside the logbook (`reason` the system's, or none: they would be
                     // this user's, which the owner could not write)
    Failed,          // a statement failed (disk full, I/O error): `detail`
    UnknownEngine,   // no engine named `engineName`
    EngineExists,    // another engine is already named `engineName`
    BadEngineName,   // empty, or longer than kMaxEngineNameLength characters
    BadEngineCharacter, // `engineName` holds `detail` (U+XXXX) at character `position`: a control or invisible one
    BadDate,         // `detail` is not a real date YYYY-MM-DD
    BadOdometer,     // `detail` is not a whole number 0..kMaxOdometer
    BadInterval,     // `detail` is not a whole number 1..kMaxOdometer
    NoValves,        // a check without a valve
    Contradiction,   // the date and odometer contradict check `checkId` (`checkDate`, `checkOdometer`)
    DuplicateCheck,  // check `checkId` of `engineName` has the same date and odometer (`checkDate`, `checkOdometer`)
    UnitDiffers,     // the engine counts in `detail`, another unit was given
    IntervalDiffers, // the engine's interval is `detail`, another was given
    UnknownCheck,    // no check numbered `checkId`
    BadTrayShim,     // `detail` is not a tray shim D:T[xN] (a thickness or count outside the tray's)
    TrayShort,       // the tray holds `trayCount` of the shim `detail` (D:T), fewer than the `trayAsked` taken
    TrayFull,        // putting `trayAsked` of the shim `detail` (D:T) into a tray holding `trayCount`
                     // would make `trayAfter`, more than kMaxTrayCount
    ServerLost,      // the server went away in the middle (`detail`); the change is there whole or not at all
    Conflict,        // other writers kept changing the same rows: refused `version` times; nothing changed
};

struct LogbookError {
    LogbookErrorKind kind = LogbookErrorKind::Failed;
    QString location; // the database, for errors about it
    QString detail;
    QString engineName;
    std::int64_t checkId = 0;
    QDate checkDate;
    std::int64_t checkOdometer = 0;
    int version = 0;
    int trayCount = 0;
    std::int64_t trayAsked = 0;
    std::int64_t trayAfter = 0;
    int position = 0;  // a character's place in `engineName`, from 1
    QString reason;    // the system's reason (strerror) behind the refusal, where `detail` is something else
};

// Whether a server refused the login for want of the right password (libpq's
// reason, in English or in the language of its messages): a password asked
// for may open it.
bool RefusedForPassword(const LogbookError& error);

// A value, or why there is none.
template <class T>
using LogbookResult = std::variant<T, LogbookError>;

// A result with nothing in it but success.
struct Done {};

// "the logbook /x/logbook.sqlite was made by a newer Korvane (schema 3);
// this one reads schema 1": one line, without the program's name.
std::string LogbookErrorText(const LogbookError& error, UiLanguage language);

} // namespace korvane

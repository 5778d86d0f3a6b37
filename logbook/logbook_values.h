#pragma once

// The rules for what the user gives the logbook: engine names, dates,
// odometers and intervals. Checked before anything is written.

#include "logbook/logbook_error.h"
#include "logbook/logbook_types.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

namespace korvane {

// The name as kept: without surrounding blanks.
QString EngineName(const QString& name);

// What names are compared by: trimmed and case-folded ("  Honda CB 500 " and
// "honda cb 500" are one engine).
QString EngineNameKey(const QString& name);

// A character a name may not hold, and where: its place among the kept
// name's characters, from 1.
struct NameCharacter {
    char32_t character = 0;
    int position = 0;
};

// The first character of the kept name that it may not hold, or none:
// control characters (newline, tab), line and paragraph separators,
// invisible formatting characters (Unicode's format characters and the
// other default-ignorable code points: zero-width spaces and joiners,
// direction marks, variation selectors, fillers), lone surrogates and
// noncharacters. A name holding one would split the listings' lines or
// look like another engine's name.
std::optional<NameCharacter> ForbiddenNameCharacter(const QString& name);

// "U+000A": a character as Unicode writes it.
QString CodePointText(char32_t character);

// The name with every character ForbiddenNameCharacter refuses written as
// <U+XXXX>, so that it can be shown on one line.
QString VisibleName(const QString& name);

// The engine's fields as kept (name, maker, model, VIN and note trimmed; an
// empty VIN is none), or the first problem: a name that is empty, too long or
// holds a character ForbiddenNameCharacter refuses (BadEngineCharacter), an
// interval out of range.
LogbookResult<EngineFields> CheckedEngineFields(const EngineFields& fields);

// A date written YYYY-MM-DD that exists in the calendar; none otherwise.
std::optional<QDate> CheckDate(const QString& text);

// A whole number from `low` to kMaxOdometer, digits only; none otherwise.
std::optional<std::int64_t> CheckedUnits(const QString& text, std::int64_t low);

} // namespace korvane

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

// The engine's fields as kept (name, maker, model, VIN and note trimmed; an
// empty VIN is none), or the first problem: a name that is empty or too long,
// an interval out of range.
LogbookResult<EngineFields> CheckedEngineFields(const EngineFields& fields);

// A date written YYYY-MM-DD that exists in the calendar; none otherwise.
std::optional<QDate> CheckDate(const QString& text);

// A whole number from `low` to kMaxOdometer, digits only; none otherwise.
std::optional<std::int64_t> CheckedUnits(const QString& text, std::int64_t low);

} // namespace korvane

#pragma once

// Pieces the listings of the logbook share, for their files only.

#include "calc/valve_drift.h"

#include <QDate>

#include <string>
#include <vector>

namespace korvane {

// The warning words of a valve's drift: "seat", "interval".
std::vector<std::string> DriftWarnings(const ValveDrift& drift);

// The date as QDate::toString(Qt::ISODate) writes it ("2026-04-01"; empty
// for a date with no such text), without Qt's general formatting: a history
// writes one for each of thousands of checks.
std::string IsoDateText(const QDate& date);

} // namespace korvane

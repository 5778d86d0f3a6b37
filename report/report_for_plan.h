#pragma once

// The whole report of a planned job, as the placement window saves it and the
// command line writes it: one assembly for both, so their files are the same.

#include "calc/interchange_plan.h"
#include "core/settings.h"
#include "core/valve_set.h"
#include "report/report_text.h"

#include <QDateTime>
#include <QLocale>

#include <optional>

namespace korvane {

// The report of the valve set (settings, inputs, the last recalculation's
// results) in its interface language, with the brand and size the main
// window shows, the plan's two lists - their thicknesses from `planBrand`,
// their valves named in the report's language - and the date and time of
// `moment` in the locale's formats (ReportDateText, ReportTimeText).
ReportData ReportDataForPlan(const ValveSet& valveSet, const ShimPlan& rows, Brand planBrand,
                             std::optional<Brand> shownBrand, int shownShimSize,
                             const QDateTime& moment, const QLocale& locale);

} // namespace korvane

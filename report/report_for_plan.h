#pragma once

// The whole report of a planned job, as the placement window saves it and the
// command line writes it: one assembly for both, so their files are the same.

#include "calc/shim_plan.h"
#include "calc/spare_box.h"
#include "core/settings.h"
#include "core/valve_set.h"
#include "report/report_text.h"

#include <QDateTime>
#include <QLocale>

#include <optional>
#include <string_view>
#include <vector>

namespace korvane {

// The plan a report names: the exact plan with an empty box and no aim is the
// default report; a box that holds anything, even numbers the catalogue in
// force lacks, is named, and so is an exact plan `aimed` at clearances other
// than the nominal.
ReportPlan ReportPlanOf(PlanStrategy strategy, const std::vector<SpareBoxEntry>& spares, bool aimed = false);

// The report of the valve set (settings, inputs, the last recalculation's
// results) in its interface language, with the brand and size the main
// window shows, the plan's two lists - their thicknesses from `planBrand`,
// their valves named in the report's language - and the date and time of
// `moment` in the locale's formats (ReportDateText, ReportTimeText).
//
// With the default `reportPlan` the table after the work shows what the main
// window shows; otherwise each valve of the plan shows the shim it fits and
// the deviation that shim leaves. The longest-interval plan's report says
// when its next check is due, in the engine's `odometerUnit` ("km" when
// empty), or that no sinking was known.
ReportData ReportDataForPlan(const ValveSet& valveSet, const FittingPlan& plan, ReportPlan reportPlan,
                             Brand planBrand, std::optional<Brand> shownBrand, int shownShimSize,
                             const QDateTime& moment, const QLocale& locale, std::string_view odometerUnit = {});

} // namespace korvane

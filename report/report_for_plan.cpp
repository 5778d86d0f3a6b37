/*
 * Builds the ReportData of a planned job: ReportPlanOf names the plan from strategy, spare box and
 * aim, and ReportDataForPlan starts from the valve set's report, then adds that plan, the shown
 * brand and size, date and time, the plan's two lists and, except for the default plan, each
 * valve's fitted shim and remaining deviation.
 */
#include "report/report_for_plan.h"

#include "core/catalogue_in_force.h"
#include "core/number_text.h"
#include "report/next_check_text.h"
#include "report/report_file.h"

#include <string>

namespace korvane {

namespace {

// A list line: valve or part number, shim number and the receiving valve.
ReportListRow ReportRow(const RowTexts& texts) { return {texts[0], texts[1], texts[3]}; }

} // namespace

// The aim counts only for the exact plan and the box only for the unaimed exact one, so an exact,
// aimed plan with a full spare box is ExactAimed.
ReportPlan ReportPlanOf(PlanStrategy strategy, const std::vector<SpareBoxEntry>& spares, bool aimed)
{
    if (strategy == PlanStrategy::Exact && aimed)
        return ReportPlan::ExactAimed;
    if (strategy == PlanStrategy::FewerPurchases)
        return ReportPlan::FewerPurchases;
    if (strategy == PlanStrategy::LongestInterval)
        return ReportPlan::LongestInterval;
    return spares.empty() ? ReportPlan::Exact : ReportPlan::ExactWithSpareBox;
}

ReportData ReportDataForPlan(const ValveSet& valveSet, const FittingPlan& plan, ReportPlan reportPlan,
                             Brand planBrand, std::optional<Brand> shownBrand, int shownShimSize,
                             const QDateTime& moment, const QLocale& locale, std::string_view odometerUnit)
{
    // Comes first because data.language and data.shimSet, read below, are filled by it.
    ReportData data = ReportDataFrom(valveSet);
    data.plan = reportPlan;
    if (reportPlan == ReportPlan::LongestInterval)
        data.nextCheckLine = NextCheckText(plan, PlanStrategy::LongestInterval, odometerUnit, data.language);
    data.shownBrand = shownBrand;
    data.shownShimSize = shownShimSize;
    // With a shim set in force the set gives every thickness; a maker's
    // catalogue is the plan's brand.
    const CatalogueInForce catalogue = data.shimSet ? CatalogueInForce(data.shimSet)
                                                    : CatalogueInForce(planBrand, shownShimSize);
    data.dateText = ReportDateText(moment.date(), locale).toStdString();
    data.timeText = ReportTimeText(moment.time(), locale).toStdString();
    // ReportRow keeps texts 0, 1 and 3 of each row and drops text 2.
    for (const NewShimRow& newShim : plan.rows.newShims)
        data.newShimRows.push_back(ReportRow(NewShimRowTexts(newShim, catalogue, data.language)));
    for (const InterchangeRow& interchange : plan.rows.interchanges) {
        ReportListRow row = ReportRow(InterchangeRowTexts(interchange, catalogue, data.language));
        row.fromSpareBox = IsFromSpareBox(interchange);
        row.measuredThickness = interchange.measuredThickness;
        data.interchangeRows.push_back(row);
    }
    // Slots are numbered 1 to slotCount, so index 0 is never written here; the default exact plan
    // leaves these texts as ReportDataFrom set them.
    if (reportPlan != ReportPlan::Exact) {
        for (int slot = 1; slot <= plan.slotCount; ++slot) {
            const FittedShim& fitted = plan.fitted[slot];
            data.recommendedTexts[slot] = std::to_string(fitted.shim);
            data.deviationAfterTexts[slot] = GeneralNumberText(fitted.deviationAfter);
        }
    }
    return data;
}

} // namespace korvane

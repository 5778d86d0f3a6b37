#include "report/report_for_plan.h"

#include "report/report_file.h"

namespace korvane {

namespace {

// A list line: valve or part number, shim number and the receiving valve.
ReportListRow ReportRow(const RowTexts& texts) { return {texts[0], texts[1], texts[3]}; }

} // namespace

ReportData ReportDataForPlan(const ValveSet& valveSet, const ShimPlan& rows, Brand planBrand,
                             std::optional<Brand> shownBrand, int shownShimSize,
                             const QDateTime& moment, const QLocale& locale)
{
    ReportData data = ReportDataFrom(valveSet);
    data.shownBrand = shownBrand;
    data.shownShimSize = shownShimSize;
    data.dateText = ReportDateText(moment.date(), locale).toStdString();
    data.timeText = ReportTimeText(moment.time(), locale).toStdString();
    for (const NewShimRow& newShim : rows.newShims)
        data.newShimRows.push_back(ReportRow(NewShimRowTexts(newShim, planBrand, data.language)));
    for (const InterchangeRow& interchange : rows.interchanges)
        data.interchangeRows.push_back(
            ReportRow(InterchangeRowTexts(interchange, planBrand, data.language)));
    return data;
}

} // namespace korvane

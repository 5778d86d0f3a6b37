// The report and the command line's listing of a job planned with a shim set
// of the mechanic's: the set named in place of the brand, its thicknesses and
// part numbers in the lists.

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "calc/shim_plan.h"
#include "core/shim_set.h"
#include "report/plan_listing.h"
#include "report/report_for_plan.h"
#include "report/report_text.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace korvane {
namespace {

// Exhaust I at 0.30 on shim 7 (2.000) wants 2.100, shim 12; exhaust II at
// 0.25 on 3 (2.050) wants 12 too; the intake valves sit at nominal. Shim 12
// has the part number NK-12, so both are bought as NK-12.
ValveSet NumberedKitJob(UiLanguage language)
{
    ValveSet valveSet;
    valveSet.settings.uiLanguage = language;
    valveSet.settings.cylinderCount = 1;
    valveSet.settings.shimSet = std::make_shared<const ShimSet>(ShimSet{
        "Numbered kit", "13.00", {{7, 2000, "NK-7"}, {3, 2050, ""}, {12, 2100, "NK-12"}, {5, 2150, ""}}});
    for (SlotInputs& inputs : valveSet.inputs)
        inputs = {"0.15", "7", "2.000"};
    valveSet.inputs[1] = {"0.30", "7", "2.000"};
    valveSet.inputs[2] = {"0.25", "3", "2.050"};
    Recalculate(valveSet, {});
    HandOffSelection(valveSet);
    return valveSet;
}

std::vector<std::string> ReportLines(UiLanguage language)
{
    const ValveSet valveSet = NumberedKitJob(language);
    const FittingPlan plan = PlanShims(valveSet, {}, PlanStrategy::Exact);
    const QDateTime moment(QDate(2026, 1, 1), QTime(10, 0), Qt::UTC);
    return ResultsReportLines(ReportDataForPlan(valveSet, plan, ReportPlan::Exact, Brand::Honda,
                                                Brand::Honda, 0, moment, QLocale::c()));
}

bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A list line: part number, shim and thickness, the receiving valve, each
// cell 20 characters wide, as the makers' lines are.
std::string ListLine(const std::string& first, const std::string& shim, const std::string& thickness,
                     const std::string& to)
{
    const auto pad = [](const std::string& text, std::size_t characters) {
        return text + std::string(20 - characters, ' ');
    };
    return pad(first, first.size()) + "     " + pad(shim, shim.size()) + thickness + "       "
           + pad(to, to.size());
}

TEST(ShimSetReport, NamesTheSetAndListsItsShimsInEnglish)
{
    const std::vector<std::string> lines = ReportLines(UiLanguage::English);
    EXPECT_TRUE(Has(lines, "Shim set: Numbered kit"));
    EXPECT_TRUE(Has(lines, "Shims from 2mm to 2.15mm, 4 in the set"));
    EXPECT_TRUE(Has(lines, "Shim diameter is 13.00mm"));
    EXPECT_FALSE(Has(lines, "Brand: Honda"));
    EXPECT_TRUE(Has(lines, ListLine("NK-12", "12", " 2.100", "Cylinder 1 ex. I")));
    EXPECT_TRUE(Has(lines, ListLine("NK-12", "12", " 2.100", "Cylinder 1 ex. II")));
}

TEST(ShimSetReport, NamesTheSetInRussian)
{
    const std::vector<std::string> lines = ReportLines(UiLanguage::Russian);
    EXPECT_TRUE(Has(lines, "Набор шайб: Numbered kit"));
    EXPECT_TRUE(Has(lines, "Шайбы в диапазоне от 2мм до 2.15мм, 4 шт. в наборе"));
    EXPECT_TRUE(Has(lines, "Диаметр шайб 13.00мм"));
}

TEST(ShimSetListing, JsonNamesTheSetInPlaceOfBrandAndSize)
{
    const ValveSet valveSet = NumberedKitJob(UiLanguage::English);
    const FittingPlan plan = PlanShims(valveSet, {}, PlanStrategy::Exact);
    const std::string json = PlanListingJson(PlanListingFor(valveSet, plan, PlanStrategy::Exact));
    EXPECT_EQ(json.rfind("{\n  \"shimSet\": \"Numbered kit\",\n  \"diameter\": \"13.00\",\n  \"cylinders\": 1,\n", 0), 0U)
        << json;
    EXPECT_EQ(json.find("\"brand\""), std::string::npos);
    EXPECT_NE(json.find("{\"partNumber\": \"NK-12\", \"shim\": 12, \"thickness\": \"2.100\", \"quantity\": 2}"),
              std::string::npos)
        << json;
}

TEST(ShimSetListing, TextHeadingNamesTheSet)
{
    const ValveSet valveSet = NumberedKitJob(UiLanguage::English);
    const FittingPlan plan = PlanShims(valveSet, {}, PlanStrategy::Exact);
    const PlanListing listing = PlanListingFor(valveSet, plan, PlanStrategy::Exact);
    EXPECT_EQ(PlanListingText(listing, UiLanguage::English).rfind(
                  "Shim set: Numbered kit, shim diameter 13.00 mm, cylinders: 1\n", 0),
              0U);
    EXPECT_EQ(PlanListingText(listing, UiLanguage::Russian).rfind(
                  "Набор шайб: Numbered kit, диаметр шайб 13.00 мм, цилиндров: 1\n", 0),
              0U)
        << PlanListingText(listing, UiLanguage::Russian);
}

} // namespace
} // namespace korvane

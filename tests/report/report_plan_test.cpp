// The report of a plan other than the default one: the plan named under the
// title, the table after the work from the shims the plan fits, and the
// shims from the spare box in the interchange list. The expected lines are
// written out by hand from the job below.

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "calc/shim_plan.h"
#include "calc/spare_box.h"
#include "report/report_for_plan.h"
#include "report/report_text.h"
#include "tests/calc/plan_jobs.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace korvane {
namespace {

// One cylinder of a Honda 7.48 mm engine, nominal 0.20 and 0.15, both
// ±0.03, valves beyond limits only:
//   exhaust I   125 (1.250) at 0.25: +0.05, wants 130 (1.300)
//   exhaust II  120 at 0.20: on the nominal
//   intake I    120 (1.200) at 0.20: +0.05, wants 125 (1.250)
//   intake II   120 at 0.17: +0.02, in tolerance, keeps 120; the catalogue's
//               nearest, 122 (1.225), would leave -0.005, which the main
//               window shows as its deviation after.
// Box shim 128 (1.275) leaves exhaust I at +0.025, inside the tolerance.
ValveSet OneCylinderJob(UiLanguage language, bool allNew)
{
    ValveSet valveSet;
    valveSet.settings.uiLanguage = language;
    valveSet.settings.cylinderCount = 1;
    valveSet.settings.allNew = allNew;
    valveSet.inputs[1] = {"0.25", "125", ""};
    valveSet.inputs[2] = {"0.20", "120", ""};
    valveSet.inputs[3] = {"0.20", "120", ""};
    valveSet.inputs[4] = {"0.17", "120", ""};
    Recalculate(valveSet, {});
    HandOffSelection(valveSet);
    return valveSet;
}

std::vector<std::string> ReportLines(const ValveSet& valveSet, PlanStrategy strategy,
                                     const std::vector<SpareBoxEntry>& spares)
{
    const FittingPlan plan = PlanShims(valveSet, SpareBox{spares}, strategy);
    const QDateTime moment(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC);
    const ReportData data =
        ReportDataForPlan(valveSet, plan, ReportPlanOf(strategy, spares), Brand::Honda, Brand::Honda,
                          0, moment, QLocale(QLocale::Russian, QLocale::Russia));
    return ResultsReportLines(data);
}

// Whether the excerpt stands in the lines, line after line.
::testing::AssertionResult HasExcerpt(const std::vector<std::string>& lines,
                                      const std::vector<std::string>& excerpt)
{
    if (std::search(lines.begin(), lines.end(), excerpt.begin(), excerpt.end()) != lines.end())
        return ::testing::AssertionSuccess();
    std::string text;
    for (const std::string& line : lines)
        text += "|" + line + "|\n";
    return ::testing::AssertionFailure() << "excerpt starting |" << excerpt.front()
                                         << "| not found in:\n" << text;
}

TEST(ReportPlanOf, OnlyTheExactPlanWithAnEmptyBoxIsTheDefault)
{
    const std::vector<SpareBoxEntry> none;
    const std::vector<SpareBoxEntry> outOfCatalogue{{307, 1}};
    EXPECT_EQ(ReportPlanOf(PlanStrategy::Exact, none), ReportPlan::Exact);
    EXPECT_EQ(ReportPlanOf(PlanStrategy::Exact, outOfCatalogue), ReportPlan::ExactWithSpareBox);
    EXPECT_EQ(ReportPlanOf(PlanStrategy::FewerPurchases, none), ReportPlan::FewerPurchases);
    EXPECT_EQ(ReportPlanOf(PlanStrategy::FewerPurchases, outOfCatalogue), ReportPlan::FewerPurchases);
    EXPECT_EQ(ReportPlanOf(PlanStrategy::Exact, none, true), ReportPlan::ExactAimed);
    EXPECT_EQ(ReportPlanOf(PlanStrategy::Exact, outOfCatalogue, true), ReportPlan::ExactAimed);
    EXPECT_EQ(ReportPlanOf(PlanStrategy::FewerPurchases, none, true), ReportPlan::FewerPurchases);
}

// An exact plan aimed elsewhere than the nominal names itself and shows the
// shims it fits: exhaust I aimed at 0.22 gets 128 (+0.025 from the nominal),
// not the main window's 130.
TEST(ReportForPlan, AnAimedExactPlanShowsItsOwnShims)
{
    const ValveSet valveSet = OneCylinderJob(UiLanguage::English, false);
    const FittingPlan plan = PlanShims(valveSet, {}, PlanStrategy::Exact, {}, PlanAim{0.22L, std::nullopt});
    const QDateTime moment(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC);
    const std::vector<std::string> lines = ResultsReportLines(
        ReportDataForPlan(valveSet, plan, ReportPlanOf(PlanStrategy::Exact, {}, true), Brand::Honda, Brand::Honda, 0,
                          moment, QLocale(QLocale::Russian, QLocale::Russia)));
    ASSERT_GT(lines.size(), 2U);
    EXPECT_EQ(lines[1], "Plan: exact, aimed at the job's clearances inside the tolerance");
    bool found = false;
    for (const std::string& line : lines)
        found = found || (line.find("128") != std::string::npos && line.find("120") != std::string::npos);
    EXPECT_TRUE(found);
}

// Without a plan of its own the report keeps the main window's values, also
// where the plan's differ (intake II), and names no plan.
TEST(ReportForPlan, ExactPlanWithoutBoxShowsTheMainWindowsValues)
{
    const std::vector<std::string> lines =
        ReportLines(OneCylinderJob(UiLanguage::Russian, false), PlanStrategy::Exact, {});
    ASSERT_GT(lines.size(), 2U);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Дата: 14.11.2023");
    EXPECT_TRUE(HasExcerpt(lines, {
                                      "Выпуск              I       II   ",
                                      "Установить шайбу:  130     120",
                                      "  Отклонение мм*:  0.000   0.000",
                                      "",
                                      "Впуск               I       II         ",
                                      "Установить шайбу:  125     120",
                                      "  Отклонение мм*:  0.000  -0.005",
                                  }));
}

TEST(ReportForPlan, FewerPurchasesFitsABoxShimAndNamesThePlan)
{
    const std::vector<std::string> lines = ReportLines(OneCylinderJob(UiLanguage::Russian, false),
                                                       PlanStrategy::FewerPurchases, {{128, 1}});
    ASSERT_GT(lines.size(), 3U);
    EXPECT_EQ(lines[0], "                     Файл отчета работы программы Korvane ");
    EXPECT_EQ(lines[1], "План: меньше покупок (перестановка в пределах допуска)");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "Дата: 14.11.2023");
    EXPECT_TRUE(HasExcerpt(lines, {
                                      "Выпуск              I       II   ",
                                      "Установить шайбу:  128     120",
                                      "  Отклонение мм*:  0.025   0.000",
                                      "",
                                      "Впуск               I       II         ",
                                      "Установить шайбу:  125     120",
                                      "  Отклонение мм*:  0.000   0.020",
                                  }));
    EXPECT_TRUE(HasExcerpt(
        lines, {
                   "Список возможных замен снятыми шайбами",
                   std::string(76, '_'),
                   "Откуда снимать         Номер шайбы          Толщина        Куда ставить",
                   "",
                   "Запас                    128                  1.275       Цилиндр 1 вып. I    ",
                   "Цилиндр 1 вып. I         125                  1.250       Цилиндр 1 вп.  I    ",
                   "",
                   "",
               }));
    EXPECT_TRUE(HasExcerpt(lines, {
                                      "Шайбы покупать не нужно, либо все в пределах нормы,",
                                      "либо достаточно внутренних перестановок",
                                  }));
}

// The longest-interval plan's report names the plan and, under it, when its
// next check is due in the engine's unit, or that no sinking was known.
// Exhaust I sinks 1 µm per 100 units from 40 000 (the other valves not
// measurably). The exact plan's 130 leaves it on the nominal, 30 µm above the
// lower limit: due at 43 000. The longest-interval plan fits the loosest shim
// inside the tolerance, 128 (+0.025, 55 µm): due at 45 500.
TEST(ReportForPlan, TheLongestIntervalPlanSaysWhenTheNextCheckIsDue)
{
    DueBasis basis;
    basis.fromOdometer = 40000;
    basis.sinking[1] = ValveSinking{ExactSlope{-1, 100}, SinkingOrigin::Own};
    const QDateTime moment(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC);
    struct Case {
        UiLanguage language;
        bool sinking;
        const char* unit;
        const char* planLine;
        const char* dueLine;
    };
    const Case cases[] = {
        {UiLanguage::Russian, true, "km", "План: дольше до проверки (каждый клапан в допуске, свободнее там, где он проседает)",
         "Следующая проверка около 45 500 км (точный план: 43 000 км)"},
        {UiLanguage::English, true, "mi",
         "Plan: longest to next check (every valve inside its tolerance, as loose as the sinking asks)",
         "Next check due near 45,500 mi (exact plan: 43,000 mi)"},
        {UiLanguage::English, false, "",
         "Plan: longest to next check (every valve inside its tolerance, as loose as the sinking asks)",
         "No sinking known for this engine: every valve is fitted as loose as its tolerance allows."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dueLine);
        const ValveSet valveSet = OneCylinderJob(c.language, false);
        const FittingPlan plan =
            PlanShims(valveSet, {}, PlanStrategy::LongestInterval, c.sinking ? basis : DueBasis{});
        const std::vector<std::string> lines = ResultsReportLines(
            ReportDataForPlan(valveSet, plan, ReportPlan::LongestInterval, Brand::Honda, Brand::Honda, 0, moment,
                              QLocale(QLocale::Russian, QLocale::Russia), c.unit));
        ASSERT_GT(lines.size(), 4U);
        EXPECT_EQ(lines[1], c.planLine);
        EXPECT_EQ(lines[2], c.dueLine);
        EXPECT_EQ(lines[3], "");
    }
    // No other plan gains a line.
    const std::vector<std::string> fewer = ReportLines(OneCylinderJob(UiLanguage::Russian, false),
                                                       PlanStrategy::FewerPurchases, {});
    EXPECT_EQ(fewer[2], "");
}

// All shims new: no removed shim is reused, but a box shim still is, and
// the interchange list keeps it. The box entry of another catalogue is left
// aside.
TEST(ReportForPlan, ExactPlanWithBoxKeepsBoxRowsWhenAllShimsAreNew)
{
    const std::vector<std::string> lines = ReportLines(OneCylinderJob(UiLanguage::English, true),
                                                       PlanStrategy::Exact, {{307, 2}, {125, 1}});
    ASSERT_GT(lines.size(), 1U);
    EXPECT_EQ(lines[1], "Plan: exact, with spare shims");
    EXPECT_TRUE(HasExcerpt(lines, {
                                      "Exhaust             I       II   ",
                                      "Install new shim:  130     120",
                                      "  Deviation  mm*:  0.000   0.000",
                                  }));
    EXPECT_TRUE(HasExcerpt(
        lines, {
                   "List of possible interchange with old shims",
                   std::string(76, '_'),
                   "Where from             Shim number          Thickness      Where to install",
                   "",
                   "Spare box                125                  1.250       Cylinder 1 in. I    ",
                   "",
                   "",
               }));
    EXPECT_TRUE(HasExcerpt(
        lines, {
                   "",
                   "14905-KT7-013            130                  1.300       Cylinder 1 ex. I    ",
                   "",
               }));
}

// The measured-shim job at ±0.02: the shim measured 2.619 mm fits exhaust
// II, the one measured 2.624 mm does not.
std::vector<std::string> MeasuredShimReport(const char* thickness, PlanStrategy strategy)
{
    const ValveSet valveSet =
        testing::HandedOff(testing::MeasuredShimInputs("2", thickness, UiLanguage::English));
    const FittingPlan plan = PlanShims(valveSet, {}, strategy);
    const QDateTime moment(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC);
    return ResultsReportLines(ReportDataForPlan(valveSet, plan, ReportPlanOf(strategy, {}),
                                                Brand::Kawasaki, Brand::Kawasaki, 0, moment,
                                                QLocale(QLocale::English, QLocale::UnitedKingdom)));
}

// A measured shim that fits moves with its measured thickness; one that
// would leave the valve outside its tolerance stays out, and a new shim is
// bought instead.
TEST(ReportForPlan, AMeasuredShimMovesWithItsMeasuredThickness)
{
    for (const PlanStrategy strategy : {PlanStrategy::Exact, PlanStrategy::FewerPurchases}) {
        SCOPED_TRACE(strategy == PlanStrategy::Exact ? "exact" : "fewer purchases");
        EXPECT_TRUE(HasExcerpt(
            MeasuredShimReport("2.619", strategy),
            {
                "",
                "Cylinder 1 ex. II        250                  2.500       Cylinder 1 ex. I    ",
                "Cylinder 1 ex. I         260                  2.619       Cylinder 1 ex. II   ",
                "",
            }));
        const std::vector<std::string> outside = MeasuredShimReport("2.624", strategy);
        EXPECT_TRUE(HasExcerpt(
            outside,
            {
                "",
                "Cylinder 1 ex. II        250                  2.500       Cylinder 1 ex. I    ",
                "",
            }));
        EXPECT_TRUE(HasExcerpt(
            outside,
            {
                "",
                "92180-1018               260                  2.600       Cylinder 1 ex. II   ",
                "",
            }));
    }
}

// Exhaust I of the own-shim job keeps its 200 in the fewer-purchases plan:
// the table after the work shows 200, no list shows it.
TEST(ReportForPlan, AValveKeepingItsShimIsInNoList)
{
    const ValveSet valveSet = testing::HandedOff(testing::OwnShimInputs());
    const std::vector<std::string> lines = ReportLines(valveSet, PlanStrategy::FewerPurchases, {});
    EXPECT_TRUE(HasExcerpt(lines, {
                                      "Выпуск              I       II   ",
                                      "Установить шайбу:  200     200",
                                      "  Отклонение мм*:  0.040   0.000",
                                  }));
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Список возможных замен снятыми шайбами"),
              lines.end());
    EXPECT_TRUE(HasExcerpt(lines, {
                                      "Шайбы покупать не нужно, либо все в пределах нормы,",
                                      "либо достаточно внутренних перестановок",
                                  }));
}

} // namespace
} // namespace korvane

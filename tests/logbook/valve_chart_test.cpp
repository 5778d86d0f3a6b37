// What the logbook window's chart draws of one valve, worked out without a
// window: round axes, the sawtooth, the band from one check on, and the
// projection to the limit with its due odometer, worked out here by hand.

#include "logbook_fixture.h"

#include "calc/valve_sinking.h"
#include "job/job_writer.h"
#include "logbook/valve_chart.h"

#include <string>

namespace korvane::logbook_test {
namespace {

// Exhaust I (0.20 ± 0.03: limit 0.170) at `odometer`, measured over a shim
// `installed`, fitted `fitted`.
Check CheckAt(std::int64_t id, std::int64_t odometer, std::int64_t measured, std::int64_t installed,
              std::int64_t fitted)
{
    Check check;
    check.id = id;
    check.date = QDate(2024, 1, 1).addDays(id);
    check.odometer = odometer;
    check.jobText = WriteJob(OneCylinderJob());
    check.valves = {{1, measured, 200, installed, 200, fitted, std::nullopt, {}}};
    return check;
}

EngineHistory HistoryOf(std::vector<Check> checks, std::optional<std::int64_t> interval = 12000)
{
    Engine engine;
    engine.id = 1;
    engine.fields.name = QStringLiteral("CB 500");
    engine.fields.serviceInterval = interval;
    return HistoryOfEngine(engine, std::move(checks));
}

bool IsRoundStep(std::int64_t step)
{
    while (step % 10 == 0)
        step /= 10;
    return step == 1 || step == 2 || step == 5;
}

TEST(ValveChart, AxesFallOnRoundValuesForAwkwardRanges)
{
    const struct {
        const char* name;
        std::int64_t low, high, smallest;
        ChartAxis want;
    } cases[]{
        {"clearances 0.13 to 0.38", 130, 380, 50, {100, 400, 50}},
        {"stacks 2.71 to 2.76", 2710, 2760, 50, {2700, 2800, 50}},
        {"a tight valve below zero", -30, 210, 50, {-50, 250, 50}},
        {"one clearance", 100, 100, 50, {50, 150, 50}},
        {"wide clearances", 0, 900, 50, {0, 1000, 200}},
        {"four checks to 48,000 and a projection", 9400, 50600, 1, {0, 60000, 10000}},
        {"one check at 12,000", 11400, 12600, 1, {11400, 12600, 200}},
        {"engine hours", 37, 412, 1, {0, 500, 100}},
        {"the whole odometer", 0, 99'999'999, 1, {0, 100'000'000, 20'000'000}},
        {"given the wrong way round", 380, 130, 50, {100, 400, 50}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        const ChartAxis axis = RoundAxis(entry.low, entry.high, entry.smallest, kMaxAxisSteps);
        EXPECT_EQ(axis, entry.want);
        EXPECT_TRUE(IsRoundStep(axis.step));
        EXPECT_EQ(axis.low % axis.step, 0);
        EXPECT_EQ(axis.high % axis.step, 0);
        EXPECT_LE((axis.high - axis.low) / axis.step, kMaxAxisSteps);
    }
}

// Four checks 12,000 apart; the stack falls 0.030 each time (2.220, 2.190,
// 2.160, 2.130: 1 µm per 400 km), and at the last check 0.13 measured over
// 2.000 gets a 1.900 (0.23 after). From 0.23 to the limit 0.17 is 60 µm:
// 24,000 km on, at 72,000; the next service at 48,000 + 12,000.
TEST(ValveChart, ProjectsTheLastClearanceToTheLimitAtTheDueOdometer)
{
    const EngineHistory history = HistoryOf({CheckAt(1, 12000, 220, 2000, 2000), CheckAt(2, 24000, 190, 2000, 2000),
                                             CheckAt(3, 36000, 160, 2000, 2000), CheckAt(4, 48000, 130, 2000, 1900)});
    const ValveChart chart = ChartOfValve(history, 1);
    EXPECT_EQ(chart.noProjection, NoProjection::None);
    ASSERT_TRUE(chart.dueAt.has_value());
    EXPECT_EQ(*chart.dueAt, 72000);
    const auto sinking = MeasurableSinking(DriftReadingsOf(history.checks, 1));
    ASSERT_TRUE(sinking.has_value());
    EXPECT_EQ(*chart.dueAt, DueOdometer(48000, 230 - 170, *sinking));
    EXPECT_EQ(chart.projection, (std::vector<ChartPoint>{{48000, 230}, {72000, 170}}));
    EXPECT_EQ(chart.limit, std::optional<std::int64_t>(170));
    EXPECT_EQ(chart.nextService, std::optional<std::int64_t>(60000));
    // Measured, then after fitting where a shim changed: the sawtooth.
    EXPECT_EQ(chart.sawtooth,
              (std::vector<ChartPoint>{{12000, 220}, {24000, 190}, {36000, 160}, {48000, 130}, {48000, 230}}));
    EXPECT_EQ(chart.stack, (std::vector<ChartPoint>{{12000, 2220}, {24000, 2190}, {36000, 2160}, {48000, 2130}}));
    // The axes hold the checks, the service and the due odometer, on round ticks.
    EXPECT_EQ(chart.odometerAxis, (ChartAxis{0, 80000, 10000}));
    EXPECT_EQ(chart.clearanceAxis, (ChartAxis{100, 250, 50}));
    EXPECT_EQ(chart.stackAxis, (ChartAxis{2100, 2250, 50}));
}

// A valve that sinks 21 µm over 100,000 km from a clearance of 0.40 reaches
// 0.17 only 230 × 100,000 / 21 = 1,095,238.09… km on: the label keeps that
// odometer, the line is cut at the axis's edge so the checks stay readable.
TEST(ValveChart, CutsAFarProjectionAtTheAxisEdgeKeepingItsDueOdometer)
{
    const EngineHistory history =
        HistoryOf({CheckAt(1, 0, 221, 2000, 2000), CheckAt(2, 100000, 200, 2000, 1800)}, std::nullopt);
    const ValveChart chart = ChartOfValve(history, 1);
    ASSERT_TRUE(chart.dueAt.has_value());
    EXPECT_EQ(*chart.dueAt, 1'195'238);
    EXPECT_EQ(chart.odometerAxis, (ChartAxis{0, 120000, 20000}));
    // 0.400 falling 21 µm per 100,000 over the 20,000 to the edge.
    EXPECT_EQ(chart.projection, (std::vector<ChartPoint>{{100000, 400}, {120000, 396}}));
    EXPECT_FALSE(chart.nextService.has_value());
}

TEST(ValveChart, DrawsNoProjectionWithoutAMeasurableSlopeAndSaysWhy)
{
    const struct {
        const char* name;
        std::vector<Check> checks;
        NoProjection why;
    } cases[]{
        {"one check", {CheckAt(1, 12000, 200, 2000, 2000)}, NoProjection::OneCheck},
        {"two checks at one odometer", {CheckAt(1, 12000, 200, 2000, 2000), CheckAt(2, 12000, 190, 2000, 2000)},
         NoProjection::OneCheck},
        {"a stack that stayed", {CheckAt(1, 12000, 200, 2000, 2000), CheckAt(2, 24000, 200, 2000, 2000)},
         NoProjection::NotSinking},
        {"a fall of two feeler steps", {CheckAt(1, 12000, 200, 2000, 2000), CheckAt(2, 24000, 180, 2000, 2000)},
         NoProjection::NotSinking},
        {"a stack that rose", {CheckAt(1, 12000, 180, 2000, 2000), CheckAt(2, 24000, 220, 2000, 2000)},
         NoProjection::NotSinking},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        const ValveChart chart = ChartOfValve(HistoryOf(entry.checks), 1);
        EXPECT_EQ(chart.noProjection, entry.why);
        EXPECT_FALSE(chart.dueAt.has_value());
        EXPECT_TRUE(chart.projection.empty());
    }
}

// One check: its tolerance spans the whole axis, not a line of no width.
TEST(ValveChart, OneCheckShowsItsBandAcrossTheAxis)
{
    const ValveChart chart = ChartOfValve(HistoryOf({CheckAt(1, 12000, 200, 2000, 2000)}, std::nullopt), 1);
    const ChartAxis& axis = chart.odometerAxis;
    EXPECT_LT(axis.low, 12000);
    EXPECT_GT(axis.high, 12000);
    EXPECT_EQ(chart.bandLow, (std::vector<ChartPoint>{{axis.low, 170}, {axis.high, 170}}));
    EXPECT_EQ(chart.bandHigh, (std::vector<ChartPoint>{{axis.low, 230}, {axis.high, 230}}));
    EXPECT_EQ(chart.clearanceAxis, (ChartAxis{150, 250, 50}));
}

// Each check's job's tolerance holds until the next check: a job whose
// nominal changed steps the band there.
TEST(ValveChart, TheBandStepsWhereAJobsToleranceChanged)
{
    std::vector<Check> checks{CheckAt(1, 10000, 200, 2000, 2000), CheckAt(2, 20000, 200, 2000, 2000)};
    Job wider = OneCylinderJob();
    wider.toleranceDigitExhaustText = "5";
    checks[1].jobText = WriteJob(wider);
    const ValveChart chart = ChartOfValve(HistoryOf(checks, std::nullopt), 1);
    const std::int64_t left = chart.odometerAxis.low;
    const std::int64_t right = chart.odometerAxis.high;
    EXPECT_EQ(chart.bandLow, (std::vector<ChartPoint>{{left, 170}, {20000, 170}, {20000, 150}, {right, 150}}));
    EXPECT_EQ(chart.bandHigh, (std::vector<ChartPoint>{{left, 230}, {20000, 230}, {20000, 250}, {right, 250}}));
    EXPECT_EQ(chart.limit, std::optional<std::int64_t>(150));
}

TEST(ValveChart, OfAValveNeverRecordedIsEmptyOnReadableAxes)
{
    const ValveChart chart = ChartOfValve(HistoryOf({CheckAt(1, 12000, 200, 2000, 2000)}), 5);
    EXPECT_TRUE(chart.measured.empty() && chart.sawtooth.empty() && chart.bandLow.empty() && chart.projection.empty());
    EXPECT_EQ(chart.odometerAxis, (ChartAxis{0, 10000, 2000}));
}

} // namespace
} // namespace korvane::logbook_test

// The drift of a valve against figures worked out by hand: the stack is
// installed thickness + measured clearance, all in micrometres.

#include "calc/valve_drift.h"
#include "core/odometer.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace korvane {
namespace {

struct Case {
    const char* name;
    std::vector<DriftReading> readings;
    std::int64_t limit;
    std::optional<std::int64_t> interval;
    ValveDrift expected;
};

TEST(ComputeValveDrift, MatchesTheHandWorkedTable)
{
    const std::optional<std::int64_t> none;
    const Case cases[] = {
        // h = 2000 + 200 = 2200; now 2200 - 2050.
        {"one check: no slope, nothing to warn of",
         {{12000, 200, 2000, 2050, none}},
         170, 6000, {1, 0, none, 150, 170, none, false, false}},
        // h 2200 then 2150: -50 per 10,000. Now 2150 - 1950 = 200, 30 above
        // the limit, reached after 30 / 0.005 = 6,000 more: at 26,000, the
        // next service exactly, so not before it.
        {"two checks, the limit at the next service",
         {{10000, 200, 2000, 2000, none}, {20000, 100, 2050, 1950, none}},
         170, 6000, {2, 50, -50, 200, 170, 26000, false, false}},
        {"two checks, the limit a unit before the next service",
         {{10000, 200, 2000, 2000, none}, {20000, 100, 2050, 1950, none}},
         170, 6001, {2, 50, -50, 200, 170, 26000, false, true}},
        {"two checks, no interval known",
         {{10000, 200, 2000, 2000, none}, {20000, 100, 2050, 1950, none}},
         170, none, {2, 50, -50, 200, 170, 26000, false, false}},
        // One odometer twice: no slope, so no limitAt even below the limit.
        {"equal odometers",
         {{15000, 200, 2000, 2000, none}, {15000, 150, 2000, 2050, none}},
         170, 1000, {2, 50, none, 100, 170, none, false, false}},
        // h 2150 then 2180 over 8,000: +37.5 per 10,000, rounded away from 0.
        {"a rising stack",
         {{0, 150, 2000, 2000, none}, {8000, 180, 2000, 2000, none}},
         170, 1000, {2, -30, 38, 180, 170, none, false, false}},
        // h 2300, 2250, 2180 at 0, 10,000, 20,000: mean 2243.33; slope
        // (-10000 * 56.67 + 10000 * -63.33) / 2e8 = -0.006 per unit, -60 per
        // 10,000. Fallen 120 > 100: seat. Measured after fitting 160 < 170:
        // at the limit already, so limitAt is the last odometer, before the
        // next service at 25,000.
        {"already past the limit, sinking",
         {{0, 300, 2000, 2000, none}, {10000, 250, 2000, 2000, none}, {20000, 180, 2000, 2020, 160}},
         170, 5000, {3, 120, -60, 160, 170, 20000, true, true}},
        {"exactly at the limit",
         {{0, 300, 2000, 2000, none}, {10000, 250, 2000, 2000, none}, {20000, 180, 2000, 2020, 170}},
         170, none, {3, 120, -60, 170, 170, 20000, true, false}},
        // h 2250 then 2230 over 3,000: -66.67 per 10,000, shown as -67; the
        // limit is reached from the exact slope: 31 / (20 / 3000) = 4,650 on.
        {"a slope that does not divide evenly",
         {{0, 250, 2000, 2000, none}, {3000, 230, 2000, 2000, none}},
         199, none, {2, 20, -67, 230, 199, 7650, false, false}},
        // A fall of exactly 100 is not yet a sinking seat.
        {"a fall of exactly the seat's margin",
         {{0, 300, 2000, 2000, none}, {10000, 200, 2000, 2000, none}},
         100, none, {2, 100, -100, 200, 100, 20000, false, false}},
        // h 1849, 2136, 1972 at 4315, 4727, 8847: mean odometer 17889 / 3 =
        // 5963, dx -1648, -1236, 2884, and Σdx·h = -3047152 - 2640096 +
        // 5687248 = 0: flat, so no projection and no warning, however far
        // above the limit the valve is (1972 - 1700 = 272).
        {"a flat valve over three checks",
         {{4315, 149, 1700, 1700, none}, {4727, 436, 1700, 1700, none}, {8847, 272, 1700, 1700, none}},
         170, 6000, {3, -123, 0, 272, 170, none, false, false}},
        // h 2300, 2290, 2260 at 0, 1000, 3000: mean (4000 / 3, 6850 / 3),
        // Σdx·dy = -190000 / 3, Σdx² = 14000000 / 3: -19 / 1400 per unit,
        // -135.71 per 10,000. Now 2260 - 2100 = 160, 60 above the limit:
        // 60 x 1400 / 19 = 4421.05 on, at 7421.
        {"three checks, a mean that is no whole number",
         {{0, 300, 2000, 2000, none}, {1000, 290, 2000, 2000, none}, {3000, 260, 2000, 2100, none}},
         100, 4422, {3, 40, -136, 160, 100, 7421, false, true}},
        // h 2202 then 2200 over 5 units: -4,000 per 10,000. 1 above the
        // limit: 1 / (2 / 5) = 2.5 on, rounded up to 3: at 108.
        {"the limit half way between two units",
         {{100, 202, 2000, 2000, none}, {105, 200, 2000, 2000, none}},
         199, 9, {2, 2, -4000, 200, 199, 108, false, true}},
        // h 2180 then 2150 over 8,000: -37.5 per 10,000, rounded away from 0.
        // 50 above the limit: 50 x 8000 / 30 = 13333.3 on.
        {"a falling slope of a half micrometre",
         {{0, 180, 2000, 2000, none}, {8000, 150, 2000, 2000, none}},
         100, none, {2, 30, -38, 150, 100, 21333, false, false}},
        // Rising: no projection even below the limit.
        {"a rising stack below the limit",
         {{0, 100, 2000, 2000, none}, {10000, 120, 2000, 2000, none}},
         170, 6000, {2, -20, 20, 120, 170, none, false, false}},
        // h 2001 then 2000 over 1,000,000: -0.01 per 10,000, shown as 0 but
        // falling; 130 above the limit, reached 130,000,000 on, past the
        // largest odometer: none.
        {"a projection past the largest odometer",
         {{0, 301, 1700, 1700, none}, {1000000, 300, 1700, 1700, none}},
         170, 6000, {2, 1, 0, 300, 170, none, false, false}},
        // -2 over 33,333,333 (-0.0006 per 10,000): 4 above the limit is
        // 66,666,666 on, at 99,999,999 exactly; 5 above it 83,333,332.5 on,
        // past it.
        {"a projection at the largest odometer",
         {{0, 202, 2000, 2000, none}, {33333333, 200, 2000, 2000, none}},
         196, none, {2, 2, 0, 200, 196, 99999999, false, false}},
        {"a projection a little past the largest odometer",
         {{0, 202, 2000, 2000, none}, {33333333, 200, 2000, 2000, none}},
         195, none, {2, 2, 0, 200, 195, none, false, false}},
        // -10 over 10,000 near the end of the odometer: 15 above the limit
        // is 15,000 on, past 99,999,999, yet before the next service.
        {"a limit past the largest odometer before the next service",
         {{99980000, 200, 2000, 2000, none}, {99990000, 190, 2000, 2000, none}},
         175, 20000, {2, 10, -10, 190, 175, none, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ValveDrift drift = ComputeValveDrift(c.readings, c.limit, c.interval);
        EXPECT_EQ(drift.checks, c.expected.checks);
        EXPECT_EQ(drift.stackDrop, c.expected.stackDrop);
        EXPECT_EQ(drift.slopePer10000, c.expected.slopePer10000);
        EXPECT_EQ(drift.clearanceNow, c.expected.clearanceNow);
        EXPECT_EQ(drift.limit, c.expected.limit);
        EXPECT_EQ(drift.limitAt, c.expected.limitAt);
        EXPECT_EQ(drift.seatWarning, c.expected.seatWarning);
        EXPECT_EQ(drift.intervalWarning, c.expected.intervalWarning);
        // Read a check at a time, the drift after each is that of the
        // readings so far.
        RunningDrift running;
        for (std::size_t n = 1; n <= c.readings.size(); ++n) {
            running.Add(c.readings[n - 1]);
            const std::vector<DriftReading> sofar(c.readings.begin(), c.readings.begin() + static_cast<long>(n));
            EXPECT_EQ(running.Drift(c.limit, c.interval), ComputeValveDrift(sofar, c.limit, c.interval))
                << "after " << n << " readings";
        }
    }
}

TEST(RunningDrift, RefusesAsTheWholeDriftDoesAndKeepsWhatItHad)
{
    const std::optional<std::int64_t> none;
    RunningDrift running;
    EXPECT_THROW(static_cast<void>(running.Drift(170, none)), std::invalid_argument);
    running.Add({0, 300, 2000, 2000, none});
    running.Add({10000, 250, 2000, 2000, none});
    const ValveDrift before = running.Drift(170, 5000);
    for (const DriftReading& wrong : {DriftReading{-1, 200, 2000, 2000, none},
                                      DriftReading{kMaxOdometer + 1, 200, 2000, 2000, none},
                                      DriftReading{20000, 1'000'001, 2000, 2000, none},
                                      DriftReading{20000, 200, 2000, 2000, -1'000'001}})
        EXPECT_THROW(running.Add(wrong), std::out_of_range);
    EXPECT_EQ(running.Drift(170, 5000), before);
    EXPECT_THROW(static_cast<void>(running.Drift(1'000'001, 5000)), std::out_of_range);
}

TEST(ComputeValveDrift, NeedsACheck)
{
    EXPECT_THROW(ComputeValveDrift({}, 170, std::nullopt), std::invalid_argument);
}

// Values no logbook of this program holds are refused, not wrapped.
TEST(ComputeValveDrift, RefusesValuesOutOfItsRange)
{
    const std::optional<std::int64_t> none;
    struct Refusal {
        const char* name;
        std::vector<DriftReading> readings;
        std::int64_t limit;
    };
    const Refusal cases[] = {
        {"a negative odometer", {{-1, 200, 2000, 2000, none}, {10, 200, 2000, 2000, none}}, 170},
        {"an odometer past the largest", {{0, 200, 2000, 2000, none}, {kMaxOdometer + 1, 200, 2000, 2000, none}}, 170},
        {"a measured clearance of more than a metre", {{0, 1'000'001, 2000, 2000, none}}, 170},
        {"an installed thickness of minus a metre", {{0, 200, -1'000'001, 2000, none}}, 170},
        {"a fitted thickness of the largest integer",
         {{0, 200, 2000, std::numeric_limits<std::int64_t>::max(), none}}, 170},
        {"a clearance after fitting of the smallest integer",
         {{0, 200, 2000, 2000, std::numeric_limits<std::int64_t>::min()}}, 170},
        {"a limit of more than a metre", {{0, 200, 2000, 2000, none}}, 1'000'001},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(ComputeValveDrift(c.readings, c.limit, 6000), std::out_of_range);
    }
    // The edges themselves are taken.
    EXPECT_NO_THROW(ComputeValveDrift({{0, -1'000'000, 1'000'000, -1'000'000, 1'000'000},
                                       {kMaxOdometer, 1'000'000, -1'000'000, 1'000'000, -1'000'000}},
                                      -1'000'000, kMaxOdometer));
}

TEST(LowerLimit, IsTheNominalLessTheToleranceInHundredths)
{
    EXPECT_EQ(LowerLimit(200, 3), 170);
    EXPECT_EQ(LowerLimit(100, 9), 10);
}

} // namespace
} // namespace korvane

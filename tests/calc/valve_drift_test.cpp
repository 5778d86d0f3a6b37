// The drift of a valve against figures worked out by hand: the stack is
// installed thickness + measured clearance, all in micrometres.

#include "calc/valve_drift.h"

#include <gtest/gtest.h>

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
    }
}

TEST(ComputeValveDrift, NeedsACheck)
{
    EXPECT_THROW(ComputeValveDrift({}, 170, std::nullopt), std::invalid_argument);
}

TEST(LowerLimit, IsTheNominalLessTheToleranceInHundredths)
{
    EXPECT_EQ(LowerLimit(200, 3), 170);
    EXPECT_EQ(LowerLimit(100, 9), 10);
}

} // namespace
} // namespace korvane

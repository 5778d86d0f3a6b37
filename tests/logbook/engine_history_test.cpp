// An engine's history as the logbook window draws it, worked out without a
// window: what each check's job says, the drift, the valves and the warned
// ones.

#include "logbook_fixture.h"

#include "job/job_writer.h"
#include "logbook/engine_history.h"

#include <random>

namespace korvane::logbook_test {
namespace {

Engine Cb500()
{
    Engine engine;
    engine.id = 3;
    engine.fields.name = QStringLiteral("CB 500");
    engine.fields.serviceInterval = 6000;
    return engine;
}

// Exhaust I (0.20 ± 0.03) over three checks: 0.21 at 10,000 with shim 2.000
// (stack 2.210), 0.12 at 20,000 (out of tolerance; stack 2.120) and 0.15 at
// 30,000 after a 1.950 was fitted (stack 2.100: 0.110 down, past the seat's
// 0.100). Intake I only at the last check.
std::vector<Check> ThreeChecks()
{
    Check first;
    first.id = 1;
    first.date = QDate(2024, 4, 1);
    first.odometer = 10000;
    first.jobText = WriteJob(OneCylinderJob());
    first.valves = {{1, 210, 200, 2000, 200, 2000, std::nullopt, {}}};
    Check second = first;
    second.id = 2;
    second.date = QDate(2025, 4, 1);
    second.odometer = 20000;
    second.valves = {{1, 120, 200, 2000, 195, 1950, 170, {}}};
    Check third = second;
    third.id = 3;
    third.date = QDate(2026, 4, 1);
    third.odometer = 30000;
    third.valves = {{1, 150, 195, 1950, 195, 1950, std::nullopt, {}}, {3, 150, 200, 2000, 200, 2000, std::nullopt, {}}};
    return {first, second, third};
}

TEST(EngineHistory, HoldsEachChecksFactsTheDriftAndTheValves)
{
    const std::vector<Check> checks = ThreeChecks();
    const EngineHistory history = HistoryOfEngine(Cb500(), checks);
    ASSERT_EQ(history.checks.size(), 3u);
    EXPECT_EQ(history.checks[2].id, 3);
    ASSERT_EQ(history.facts.size(), 3u);
    EXPECT_EQ(history.facts[0].outOfTolerance, 0);
    EXPECT_EQ(history.facts[1].outOfTolerance, 1); // 0.12 against 0.17-0.23
    ASSERT_TRUE(history.facts[0].exhaust.has_value());
    EXPECT_EQ(history.facts[0].exhaust->low, 170);
    EXPECT_EQ(history.facts[0].exhaust->high, 230);
    EXPECT_EQ(history.recordedSlots, (std::vector<int>{1, 3}));
    const std::vector<ValveDriftRow> drift = EngineDrift(Cb500(), checks);
    ASSERT_EQ(history.drift.size(), drift.size());
    for (std::size_t i = 0; i < drift.size(); ++i) {
        EXPECT_EQ(history.drift[i].slot, drift[i].slot);
        EXPECT_EQ(history.drift[i].drift.stackDrop, drift[i].drift.stackDrop);
        EXPECT_EQ(history.drift[i].drift.limitAt, drift[i].drift.limitAt);
    }
    std::vector<int> warned;
    for (const ValveDriftRow& row : drift)
        if (row.drift.seatWarning || row.drift.intervalWarning)
            warned.push_back(row.slot);
    EXPECT_EQ(history.warnedSlots, warned);
    EXPECT_EQ(warned, std::vector<int>{1}); // exhaust I has sunk 0.110 mm
}

// After each check, the warnings the drift of the checks up to it gives:
// none after the first; exhaust I at its limit already after the second
// (fitted to 0.170, the limit, and sinking), so before the next service; and
// after the third its stack has fallen 0.110 mm too, past the seat's 0.100.
TEST(EngineHistory, SaysTheWarningsInForceAfterEachCheck)
{
    const EngineHistory history = HistoryOfEngine(Cb500(), ThreeChecks());
    using Warnings = std::vector<ValveWarning>;
    ASSERT_EQ(history.warningsAfter.size(), 3u);
    EXPECT_EQ(history.warningsAfter[0], Warnings{});
    EXPECT_EQ(history.warningsAfter[1], (Warnings{{1, false, true}}));
    EXPECT_EQ(history.warningsAfter[2], (Warnings{{1, true, true}}));
}

// The warnings after a check, carried on a check at a time, are the drift's
// warnings over the checks up to that one, on histories of every shape:
// valves that come and go, odometers that repeat, jobs whose nominal changes
// (the limit is that of the latest check holding the valve), clearances
// measured after fitting or not.
TEST(EngineHistory, WarningsAfterEachCheckAreTheDriftOfTheChecksSoFar)
{
    std::mt19937 random(20261215);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int history = 0; history < 300; ++history) {
        Engine engine = Cb500();
        if (pick(0, 3) == 0)
            engine.fields.serviceInterval.reset();
        std::vector<Check> checks;
        std::int64_t odometer = pick(0, 5000);
        const int count = pick(1, 7);
        for (int i = 0; i < count; ++i) {
            Check check;
            check.id = i + 1;
            check.date = QDate(2020 + i, 1, 1);
            odometer += pick(0, 2) * 2500;
            check.odometer = odometer;
            Job job = OneCylinderJob();
            job.cylinderCount = 2;
            job.nominalExhaustText = pick(0, 1) ? "0.20" : "0.25";
            check.jobText = pick(0, 9) == 0 ? QByteArray("not a job") : WriteJob(job);
            for (int slot = 1; slot <= 8; ++slot) {
                if (pick(0, 2) == 0)
                    continue;
                const std::int64_t installed = 1900 + 25 * pick(0, 8);
                const std::int64_t measured = 100 + 10 * pick(0, 15);
                std::optional<std::int64_t> after;
                if (pick(0, 1))
                    after = 150 + 10 * pick(0, 8);
                check.valves.push_back({slot, measured, 200, installed, 200, installed - 25 * pick(-1, 1), after, {}});
            }
            checks.push_back(check);
        }
        const EngineHistory whole = HistoryOfEngine(engine, checks);
        ASSERT_EQ(whole.warningsAfter.size(), checks.size());
        for (std::size_t n = 1; n <= checks.size(); ++n) {
            const std::vector<Check> sofar(checks.begin(), checks.begin() + static_cast<long>(n));
            std::vector<ValveWarning> expected;
            for (const ValveDriftRow& row : EngineDrift(engine, sofar))
                if (row.drift.seatWarning || row.drift.intervalWarning)
                    expected.push_back({row.slot, row.drift.seatWarning, row.drift.intervalWarning});
            ASSERT_EQ(whole.warningsAfter[n - 1], expected) << "history " << history << " after check " << n;
        }
        std::vector<int> last;
        for (const ValveWarning& warning : whole.warningsAfter.back())
            last.push_back(warning.slot);
        EXPECT_EQ(last, whole.warnedSlots);
    }
}

TEST(EngineHistory, OfNoCheckIsEmpty)
{
    const EngineHistory history = HistoryOfEngine(Cb500(), {});
    EXPECT_EQ(history.engine.fields.name, QStringLiteral("CB 500"));
    EXPECT_TRUE(history.checks.empty() && history.facts.empty() && history.drift.empty() && history.recordedSlots.empty()
                && history.warnedSlots.empty() && history.warningsAfter.empty());
}

} // namespace
} // namespace korvane::logbook_test

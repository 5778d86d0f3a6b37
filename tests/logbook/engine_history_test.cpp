// An engine's history as the logbook window draws it, worked out without a
// window: what each check's job says, the drift, the valves and the warned
// ones.

#include "logbook_fixture.h"

#include "job/job_writer.h"
#include "logbook/engine_history.h"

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

TEST(EngineHistory, OfNoCheckIsEmpty)
{
    const EngineHistory history = HistoryOfEngine(Cb500(), {});
    EXPECT_EQ(history.engine.fields.name, QStringLiteral("CB 500"));
    EXPECT_TRUE(history.checks.empty() && history.facts.empty() && history.drift.empty() && history.recordedSlots.empty()
                && history.warnedSlots.empty());
}

} // namespace
} // namespace korvane::logbook_test

/*
 * Assembles an engine's history in one pass: the facts of each check, the slots ever recorded, the
 * drift over all checks, and the warnings that stand after each check. HistoryOfEngine takes
 * ownership of the checks and fills the facts first, because WarningsAfterEachCheck reads each
 * valve's limit from those facts' bands.
 */
#include "logbook/engine_history.h"

#include "calc/interchange_plan.h"
#include "core/slots.h"

#include <array>
#include <set>
#include <stdexcept>

namespace korvane {

namespace {

// The warnings after each check, the drift of every valve carried on a check
// at a time. A valve's limit is that of the latest check holding it, as the
// drift takes it from the last one; 0 where that check's job no longer reads.
std::vector<std::vector<ValveWarning>> WarningsAfterEachCheck(const Engine& engine, const std::vector<Check>& checks,
                                                              const std::vector<CheckFacts>& facts)
{
    // One running drift and one limit per slot, indexed slot - 1; a limit stays 0 until a check
    // carries its valve.
    std::array<RunningDrift, kSlots> drift;
    std::array<std::int64_t, kSlots> limit{};
    std::vector<std::vector<ValveWarning>> warnings;
    warnings.reserve(checks.size());
    for (std::size_t i = 0; i < checks.size(); ++i) {
        for (const CheckValve& valve : checks[i].valves) {
            const auto index = static_cast<std::size_t>(valve.slot - 1);
            try {
                // at() throws std::out_of_range for a slot outside 1..kSlots, and that throw lands
                // in the same catch as the drift's own.
                drift.at(index).Add(DriftReading{checks[i].odometer, valve.measured, valve.installedThickness,
                                                 valve.fittedThickness, valve.clearanceAfter});
            } catch (const std::out_of_range& error) {
                throw std::out_of_range(SlotName(valve.slot, UiLanguage::English) + ": " + error.what());
            }
            const std::optional<CheckFacts::Band>& band = IsExhaustSlot(valve.slot) ? facts[i].exhaust : facts[i].intake;
            // Each check holding the valve overwrites its limit, so the band of the latest such
            // check wins; a missing band gives 0.
            limit.at(index) = band ? band->low : 0;
        }
        std::vector<ValveWarning>& after = warnings.emplace_back();
        // Every slot seen so far is evaluated after each check, not only those this check carried,
        // so a valve absent from this check still shows the warning its earlier readings give.
        for (int slot = 1; slot <= kSlots; ++slot) {
            const auto index = static_cast<std::size_t>(slot - 1);
            if (drift[index].Empty())
                continue;
            const ValveDrift valve = drift[index].Drift(limit[index], engine.fields.serviceInterval);
            if (valve.seatWarning || valve.intervalWarning)
                after.push_back({slot, valve.seatWarning, valve.intervalWarning});
        }
    }
    return warnings;
}

} // namespace

EngineHistory HistoryOfEngine(const Engine& engine, std::vector<Check> checks)
{
    EngineHistory history;
    history.engine = engine;
    history.checks = std::move(checks);
    history.facts.reserve(history.checks.size());
    // A std::set drops duplicate slots and keeps them ascending, which gives recordedSlots in slot
    // order.
    std::set<int> recorded;
    for (const Check& check : history.checks) {
        history.facts.push_back(FactsOfCheck(check));
        for (const CheckValve& valve : check.valves)
            recorded.insert(valve.slot);
    }
    history.recordedSlots.assign(recorded.begin(), recorded.end());
    // The drift over all checks gives warnedSlots, which match the warnings after the last check.
    history.drift = EngineDrift(engine, history.checks);
    for (const ValveDriftRow& row : history.drift)
        if (row.drift.seatWarning || row.drift.intervalWarning)
            history.warnedSlots.push_back(row.slot);
    history.warningsAfter = WarningsAfterEachCheck(engine, history.checks, history.facts);
    return history;
}

} // namespace korvane

#include "logbook/engine_history.h"

#include <set>

namespace korvane {

EngineHistory HistoryOfEngine(const Engine& engine, std::vector<Check> checks)
{
    EngineHistory history;
    history.engine = engine;
    history.checks = std::move(checks);
    history.facts.reserve(history.checks.size());
    std::set<int> recorded;
    for (const Check& check : history.checks) {
        history.facts.push_back(FactsOfCheck(check));
        for (const CheckValve& valve : check.valves)
            recorded.insert(valve.slot);
    }
    history.recordedSlots.assign(recorded.begin(), recorded.end());
    history.drift = EngineDrift(engine, history.checks);
    for (const ValveDriftRow& row : history.drift)
        if (row.drift.seatWarning || row.drift.intervalWarning)
            history.warnedSlots.push_back(row.slot);
    return history;
}

} // namespace korvane

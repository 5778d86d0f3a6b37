#pragma once

// An engine's history as the logbook window shows it, worked out once per
// reading of the logbook: the checks, what each check's job says, the drift
// of every valve, and which valves there are and which are warned.

#include "logbook/check_facts.h"
#include "logbook/engine_drift.h"
#include "logbook/logbook_types.h"

#include <vector>

namespace korvane {

// A valve's warnings in force after a check.
struct ValveWarning {
    int slot = 1;
    bool seat = false;     // its stack fell by more than the seat's margin
    bool interval = false; // it reaches its limit before the next service

    friend bool operator==(const ValveWarning&, const ValveWarning&) = default;
};

struct EngineHistory {
    Engine engine;
    std::vector<Check> checks;      // oldest first, as Logbook::Checks gives them
    std::vector<CheckFacts> facts;  // one per check, in the same order
    std::vector<ValveDriftRow> drift;
    std::vector<int> recordedSlots; // every valve a check recorded, in slot order
    std::vector<int> warnedSlots;   // those with a seat or an interval warning
    // Per check (in the same order), the warned valves, in slot order, as the
    // drift over the checks up to that one warns of them; the last one holds
    // the valves of warnedSlots.
    std::vector<std::vector<ValveWarning>> warningsAfter;
};

// The history of `engine` from its checks (oldest first). Throws as
// EngineDrift does, for values no check this program records holds.
EngineHistory HistoryOfEngine(const Engine& engine, std::vector<Check> checks);

} // namespace korvane

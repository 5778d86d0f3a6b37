/*
 * Gathers what a longest-interval plan needs from a logbook engine: per-slot measurable sinking
 * from the drift readings, completed by EngineSinking, and the odometer the clearances fall from.
 * ReadEngineDue finds the engine, reads its checks and hands both to EngineDueBasis.
 */
#include "logbook/engine_sinking.h"

#include "calc/interchange_plan.h"
#include "calc/valve_sinking.h"
#include "logbook/engine_drift.h"

#include <stdexcept>
#include <utility>
#include <variant>
#include <string>

namespace korvane {

DueBasis EngineDueBasis(const std::vector<Check>& checks, int slotCount, std::optional<std::int64_t> jobOdometer)
{
    SlotArray<std::optional<ExactSlope>> measurable;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const std::vector<DriftReading> readings = DriftReadingsOf(checks, slot);
        try {
            // Each slot up to slotCount is asked in turn, even one no check recorded, whose
            // readings are then empty.
            measurable[slot] = MeasurableSinking(readings);
        } catch (const std::out_of_range& error) {
            // Rethrown with the English slot name in front, so the message names the valve.
            throw std::out_of_range(SlotName(slot, UiLanguage::English) + ": " + error.what());
        }
    }
    DueBasis basis;
    basis.sinking = EngineSinking(measurable, slotCount);
    // With no job odometer and checks at 12000 then 18000 the start is 18000; with no checks it is
    // 0.
    basis.fromOdometer = jobOdometer.value_or(checks.empty() ? 0 : checks.back().odometer);
    return basis;
}

LogbookResult<EngineDue> ReadEngineDue(const Logbook& logbook, const QString& name, int slotCount,
                                       std::optional<std::int64_t> jobOdometer)
{
    LogbookResult<Engine> engine = logbook.FindEngine(name);
    // A failure is returned as the logbook's own error, moved out of the result, before anything
    // else is read.
    if (auto* error = std::get_if<LogbookError>(&engine))
        return std::move(*error);
    // The sinking reads the valves' readings alone.
    LogbookResult<std::vector<Check>> checks =
        logbook.Checks(std::get<Engine>(engine).id, Logbook::CheckJobs::LastOfEachValve);
    if (auto* error = std::get_if<LogbookError>(&checks))
        return std::move(*error);
    EngineDue due;
    due.basis = EngineDueBasis(std::get<std::vector<Check>>(checks), slotCount, jobOdometer);
    // The unit is the engine's odometer unit as text.
    due.unit = std::string(OdometerUnitName(std::get<Engine>(engine).fields.unit));
    return due;
}

} // namespace korvane

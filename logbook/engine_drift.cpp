/*
 * Works out per-valve drift over an engine's checks. DriftReadingsOf gathers one slot's readings
 * in check order, LowerLimitOf takes that side's lower limit from a read job, and EngineDrift
 * joins them with the service interval for each slot that any check holds. The job of the last
 * check read is kept across slots, so consecutive slots last seen in the same check share one
 * reading.
 */
#include "logbook/engine_drift.h"

#include "calc/interchange_plan.h"
#include "core/micrometres.h"
#include "core/number_text.h"
#include "job/job_reader.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <variant>

namespace korvane {

namespace {

std::int64_t LowerLimitOf(const JobReading& reading, int slot)
{
    const Job* job = std::get_if<Job>(&reading);
    // A job that no longer reads gives a limit of 0.
    if (!job)
        return 0;
    const bool exhaust = IsExhaustSlot(slot);
    // A nominal or tolerance digit that fails to parse also falls back to a limit of 0 instead of
    // throwing.
    try {
        const long double nominal = ParseDecimal(exhaust ? job->nominalExhaustText : job->nominalIntakeText);
        const int digit = ParseInteger(exhaust ? job->toleranceDigitExhaustText : job->toleranceDigitIntakeText);
        return LowerLimit(Micrometres(nominal), digit);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

std::vector<DriftReading> DriftReadingsOf(const std::vector<Check>& checks, int slot)
{
    std::vector<DriftReading> readings;
    for (const Check& check : checks) {
        for (const CheckValve& valve : check.valves) {
            if (valve.slot == slot)
                readings.push_back({check.odometer, valve.measured, valve.installedThickness, valve.fittedThickness,
                                    valve.clearanceAfter});
        }
    }
    return readings;
}

std::vector<ValveDriftRow> EngineDrift(const Engine& engine, const std::vector<Check>& checks)
{
    std::vector<ValveDriftRow> rows;
    // The job of the check a valve was last seen in, read once for all the
    // valves it holds.
    const Check* jobRead = nullptr;
    JobReading reading;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::vector<DriftReading> readings = DriftReadingsOf(checks, slot);
        // An empty list means no check recorded the slot; otherwise the search below is sure to
        // find a check, so dereferencing its result stays in range, and searching from rbegin
        // gives the latest one.
        if (readings.empty())
            continue;
        // The last check holding the valve: its job gives the limit.
        const Check* last = &*std::find_if(checks.rbegin(), checks.rend(), [slot](const Check& check) {
            return std::any_of(check.valves.begin(), check.valves.end(),
                               [slot](const CheckValve& valve) { return valve.slot == slot; });
        });
        // Only the last check read is kept, so a slot last seen in a different check reads that
        // check's job anew.
        if (last != jobRead) {
            reading = ReadJob(last->jobText);
            jobRead = last;
        }
        try {
            rows.push_back({slot, ComputeValveDrift(readings, LowerLimitOf(reading, slot),
                                                    engine.fields.serviceInterval)});
        } catch (const std::out_of_range& error) {
            // The rethrow keeps the exception type but puts the English slot name in front, so the
            // message names the valve.
            throw std::out_of_range(SlotName(slot, UiLanguage::English) + ": " + error.what());
        }
    }
    return rows;
}

} // namespace korvane

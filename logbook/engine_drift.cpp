#include "logbook/engine_drift.h"

#include "calc/interchange_plan.h"
#include "core/micrometres.h"
#include "core/number_text.h"
#include "job/job_reader.h"

#include <exception>
#include <stdexcept>
#include <variant>

namespace korvane {

namespace {

std::int64_t LowerLimitOf(const JobReading& reading, int slot)
{
    const Job* job = std::get_if<Job>(&reading);
    if (!job)
        return 0;
    const bool exhaust = IsExhaustSlot(slot);
    try {
        const long double nominal = ParseDecimal(exhaust ? job->nominalExhaustText : job->nominalIntakeText);
        const int digit = ParseInteger(exhaust ? job->toleranceDigitExhaustText : job->toleranceDigitIntakeText);
        return LowerLimit(Micrometres(nominal), digit);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

std::vector<ValveDriftRow> EngineDrift(const Engine& engine, const std::vector<Check>& checks)
{
    std::vector<ValveDriftRow> rows;
    // The job of the check a valve was last seen in, read once for all the
    // valves it holds.
    const Check* jobRead = nullptr;
    JobReading reading;
    for (int slot = 1; slot <= kSlots; ++slot) {
        std::vector<DriftReading> readings;
        const Check* last = nullptr;
        for (const Check& check : checks) {
            for (const CheckValve& valve : check.valves) {
                if (valve.slot != slot)
                    continue;
                readings.push_back({check.odometer, valve.measured, valve.installedThickness, valve.fittedThickness,
                                    valve.clearanceAfter});
                last = &check;
            }
        }
        if (readings.empty())
            continue;
        if (last != jobRead) {
            reading = ReadJob(last->jobText);
            jobRead = last;
        }
        try {
            rows.push_back({slot, ComputeValveDrift(readings, LowerLimitOf(reading, slot),
                                                    engine.fields.serviceInterval)});
        } catch (const std::out_of_range& error) {
            throw std::out_of_range(SlotName(slot, UiLanguage::English) + ": " + error.what());
        }
    }
    return rows;
}

} // namespace korvane

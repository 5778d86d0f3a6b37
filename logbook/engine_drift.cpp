#include "logbook/engine_drift.h"

#include "calc/interchange_plan.h"
#include "core/number_text.h"
#include "job/job_reader.h"
#include "logbook/check_of_job.h"

#include <exception>
#include <map>
#include <stdexcept>
#include <variant>

namespace korvane {

namespace {

std::int64_t LowerLimitOf(const Job* job, int slot)
{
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
    // Each check's job is read once, however many valves take their limit from it.
    std::map<const Check*, JobReading> jobs;
    const auto jobOf = [&jobs](const Check& check) {
        auto found = jobs.find(&check);
        if (found == jobs.end())
            found = jobs.emplace(&check, ReadJob(check.jobText)).first;
        return std::get_if<Job>(&found->second);
    };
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
        try {
            rows.push_back({slot, ComputeValveDrift(readings, LowerLimitOf(jobOf(*last), slot),
                                                    engine.fields.serviceInterval)});
        } catch (const std::out_of_range& error) {
            throw std::out_of_range(SlotName(slot, UiLanguage::English) + ": " + error.what());
        }
    }
    return rows;
}

} // namespace korvane

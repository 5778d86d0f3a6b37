#include "logbook/check_facts.h"

#include "core/micrometres.h"
#include "core/number_text.h"
#include "core/slots.h"
#include "job/job_plan.h"
#include "job/job_reader.h"

#include <cstdlib>
#include <exception>
#include <variant>

namespace korvane {

CheckFacts FactsOfCheck(const Check& check)
{
    CheckFacts facts;
    const JobReading reading = ReadJob(check.jobText);
    const Job* job = std::get_if<Job>(&reading);
    if (!job)
        return facts;
    try {
        const auto band = [](const std::string& nominal, const std::string& digit) {
            const std::int64_t centre = Micrometres(ParseDecimal(nominal));
            const std::int64_t half = 10 * static_cast<std::int64_t>(ParseInteger(digit));
            return CheckFacts::Band{centre - half, centre + half};
        };
        facts.exhaust = band(job->nominalExhaustText, job->toleranceDigitExhaustText);
        facts.intake = band(job->nominalIntakeText, job->toleranceDigitIntakeText);
        for (const CheckValve& valve : check.valves) {
            const CheckFacts::Band& side = IsExhaustSlot(valve.slot) ? *facts.exhaust : *facts.intake;
            const std::int64_t centre = (side.low + side.high) / 2;
            // Inside means strictly inside, as the plan fits a shim.
            if (std::llabs(valve.measured - centre) >= side.high - centre)
                ++facts.outOfTolerance;
        }
        facts.shimsBought = PlanJob(*job).plan.newShimCount;
    } catch (const std::exception&) {
        // A job the reader took always plans; should it not, the counts stay as far as they got.
    }
    return facts;
}

} // namespace korvane

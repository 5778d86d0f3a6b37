#include "job_printing.h"

#include "job/job_writer.h"

namespace korvane {

// The file's text, then every valve's field texts between brackets, so that
// blanks and a locked thickness field show.
void PrintTo(const Job& job, std::ostream* os)
{
    *os << WriteJob(job).toStdString() << "fields:";
    for (int slot = 1; slot <= kSlots; ++slot) {
        const SlotInputs& inputs = job.valves[slot];
        *os << " " << slot << "[" << inputs.measuredText << "|" << inputs.shimNumberText << "|"
            << inputs.thicknessText << (job.clearanceAfterTexts[slot].empty() ? "" : "|after ")
            << job.clearanceAfterTexts[slot] << "]";
    }
}

void PrintTo(const JobError& error, std::ostream* os)
{
    *os << JobErrorText(error, UiLanguage::English) << " (kind " << static_cast<int>(error.kind) << ")";
}

void PrintTo(const JobReading& reading, std::ostream* os)
{
    if (const Job* job = std::get_if<Job>(&reading))
        PrintTo(*job, os);
    else
        PrintTo(std::get<JobError>(reading), os);
}

} // namespace korvane

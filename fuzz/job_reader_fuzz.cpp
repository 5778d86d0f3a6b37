// Whatever bytes a job file holds, the reader either refuses them with an
// error that has words in both languages, or gives a job that is written and
// read back unchanged and that the calculation accepts.

#include "calc/recalculation.h"
#include "core/number_text.h"
#include "job/job_reader.h"
#include "job/job_valve_set.h"
#include "job/job_writer.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <variant>

using namespace korvane;

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const JobReading reading = ReadJob(bytes);
    if (const JobError* error = std::get_if<JobError>(&reading)) {
        Check(!error->key.empty());
        Check(JobErrorText(*error, UiLanguage::English).size() > error->key.size() + 2);
        Check(JobErrorText(*error, UiLanguage::Russian).size() > error->key.size() + 2);
        return 0;
    }
    const Job& job = std::get<Job>(reading);

    const QByteArray written = WriteJob(job);
    const JobReading again = ReadJob(written);
    const Job* reread = std::get_if<Job>(&again);
    if (reread == nullptr || !(*reread == job) || WriteJob(*reread) != written)
        std::abort();

    // Every text the reader lets through reads as a number.
    ValveSet valveSet = ValveSetFromJob(job);
    try {
        Recalculate(valveSet, nullptr);
    } catch (const ParseError&) {
        std::abort();
    }
    Check(valveSet.results.computed);
    return 0;
}

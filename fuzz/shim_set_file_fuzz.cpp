// Whatever bytes a shim set file holds, the reader either refuses them with
// an error that has words in both languages, and gives no set at all, or
// gives a set that is written and read back unchanged, alone and inside a
// job made with it.

#include "core/catalogue_fit.h"
#include "core/catalogue_in_force.h"
#include "core/slots.h"
#include "job/job.h"
#include "job/job_reader.h"
#include "job/job_valve_set.h"
#include "job/job_writer.h"
#include "job/shim_set_file.h"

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
    const ShimSetReading reading = ReadShimSet(bytes);
    if (const JobError* error = std::get_if<JobError>(&reading)) {
        Check(!error->key.empty());
        Check(JobErrorText(*error, UiLanguage::English).size() > error->key.size() + 2);
        Check(JobErrorText(*error, UiLanguage::Russian).size() > error->key.size() + 2);
        // The same bytes are refused the same way: nothing was kept between.
        Check(std::get<JobError>(ReadShimSet(bytes)) == *error);
        return 0;
    }
    const ShimSet& set = std::get<ShimSet>(reading);

    const QByteArray written = WriteShimSet(set);
    const ShimSetReading again = ReadShimSet(written);
    const ShimSet* reread = std::get_if<ShimSet>(&again);
    Check(reread != nullptr && *reread == set && WriteShimSet(*reread) == written);

    // A job made with the set, its valves holding the set's shims, carries
    // it whole.
    Job job = StartingJob();
    job.shimSet = set;
    const CatalogueInForce catalogue = CatalogueOfJob(job);
    for (int slot = 1; slot <= kSlots; ++slot)
        job.valves[slot] = FitToCatalogue(job.valves[slot], catalogue);
    const JobReading jobReading = ReadJob(WriteJob(job));
    const Job* jobRead = std::get_if<Job>(&jobReading);
    Check(jobRead != nullptr && jobRead->shimSet == set);
    return 0;
}

#pragma once

// A job planned with another shim set than its own catalogue (korvane --plan
// JOB --shim-set FILE).

#include "core/shim_set.h"
#include "job/job.h"

namespace korvane {

// The job with `set` in place of its catalogue. Every valve keeps the shim
// that is in the engine: a shim chosen by number keeps its number when the set
// has that number at the same thickness, else its thickness stands as typed
// (the number's thickness in the job's catalogue); a typed thickness stays
// as typed. The valves of hidden cylinders are brought in line with the set
// (FitToCatalogue). Only the set's numbers of the spare box can be fitted.
Job JobWithShimSet(Job job, const ShimSet& set);

} // namespace korvane

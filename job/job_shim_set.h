#pragma once

// A job planned with another shim set than its own catalogue (korvane --plan
// JOB --shim-set FILE).

#include "core/shim_set.h"
#include "core/slots.h"
#include "job/job.h"

#include <vector>

namespace korvane {

// A valve in use whose shim, chosen by a number the set lacks at that shim's
// thickness, is now given by that thickness.
struct ValveByThickness {
    int slot = 0;
    ShimNumber number = 0;  // the number it was chosen by
    long double thickness = 0; // the number's thickness in the job's catalogue
};

// A job carried over to a shim set, and the valves in use it gives by
// thickness, in slot order.
struct JobOnShimSet {
    Job job;
    std::vector<ValveByThickness> byThickness;
};

// The job with `set` in place of its catalogue, every valve's installed shim
// carried over as the main window carries it on a change of catalogue
// (CarryToCatalogue): a shim chosen by number keeps its number when the set
// has that number at the same thickness, else it is given by its thickness
// in the job's catalogue; a typed thickness stays as typed. Only the set's
// numbers of the spare box can be fitted.
JobOnShimSet CarryJobToShimSet(Job job, const ShimSet& set);

} // namespace korvane

#pragma once

// What a check records of a job: per valve in use, as the main window and
// --plan calculate the job.

#include "job/job.h"
#include "job/job_plan.h"
#include "logbook/logbook_types.h"

#include <vector>

namespace korvane {

// The valves in use, in slot order: the measured clearance, the installed
// shim (its number, worked out from a typed thickness, and the typed
// thickness or else the number's), the shim the job's plan in force fits
// (`planned`, PlanJob of the job) and the clearance measured after fitting
// when the job holds one. A shim that stays, or moves from another valve,
// keeps the thickness it had there; a new or spare shim has its number's.
std::vector<CheckValve> CheckValvesOfJob(const Job& job, const JobPlan& planned);
// The same, planning the job first. Throws as PlanJob does, which it never
// does for a job ReadJob accepts.
std::vector<CheckValve> CheckValvesOfJob(const Job& job);

} // namespace korvane

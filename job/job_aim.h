#pragma once

// The clearances a job's exact plan aims at (keys "aimExhaust", "aimIntake"):
// d.dd texts strictly inside the side's nominal ± tolerance.

#include "calc/shim_plan.h"
#include "job/job.h"

#include <string>

namespace korvane {

// Whether `aimText` (d.dd) lies strictly inside nominal ± tolerance, the
// nominal a d.dd text and the tolerance a digit of hundredths, all compared
// in whole hundredths as the tolerance is judged everywhere. False for a text
// that does not read as d.dd.
bool AimInsideTolerance(const std::string& aimText, const std::string& nominalText, const std::string& digitText);

// "0.17 to 0.23": the aims a side allows, for the messages that refuse one.
std::string AimRangeText(const std::string& nominalText, const std::string& digitText);

// The job's aims as the plan takes them; none where the job gives none.
PlanAim PlanAimOfJob(const Job& job);

} // namespace korvane

#pragma once

// Readable failure messages for jobs and job errors.

#include "job/job.h"
#include "job/job_error.h"
#include "job/job_reader.h"

#include <ostream>

namespace korvane {

void PrintTo(const Job& job, std::ostream* os);
void PrintTo(const JobError& error, std::ostream* os);
void PrintTo(const JobReading& reading, std::ostream* os);

} // namespace korvane

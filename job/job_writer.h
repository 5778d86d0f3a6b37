#pragma once

#include "job/job.h"
#include "job/job_error.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace korvane {

// The job file's text: UTF-8 JSON indented by two spaces, the keys in the
// format's order, all sixteen valves in slot order one to a line, ending with
// a newline. "plan" and "spares" are written only when they differ from the
// exact plan and an empty box, a valve's "clearanceAfter" only when it is
// set. A valve shows its shim number, or its thickness when the number is the
// blank item. Number texts are written with
// the blanks of their pattern as zeros ("2.5  " as "2.500"), which is the
// value the field's rule reads; every other text as the job holds it, so a
// job whose texts the fields' rules have passed reads back as it was (a
// thickness field locked by a shim number comes back as a pick of that
// number shows it). The job's enumerations must hold named values.
QByteArray WriteJob(const Job& job);

// Writes the bytes to `path` through a temporary file that replaces the file
// only once it is complete: an Unwritable error with the system's reason, or
// nothing.
[[nodiscard]] std::optional<JobError> SaveFileBytes(const QString& path, const QByteArray& bytes);

// Writes the job's text to `path` through a temporary file that replaces the
// file only once it is complete. Returns an Unwritable error with the
// system's reason (the caller puts the path in front), or nothing.
[[nodiscard]] std::optional<JobError> SaveJobFile(const QString& path, const Job& job);

} // namespace korvane

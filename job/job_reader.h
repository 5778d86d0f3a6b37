#pragma once

// Reading a job file: the whole file is checked before anything is taken
// from it, and a file the window's field rules would change is refused, never
// altered.

#include "job/job.h"
#include "job/job_error.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>

#include <variant>

namespace korvane {

// A job file is small; anything larger is refused unread.
inline constexpr qint64 kMaxJobFileBytes = 1024 * 1024;

// The job, or why the file was refused.
using JobReading = std::variant<Job, JobError>;

// Reads a job file's bytes (UTF-8 JSON, a leading byte-order mark allowed).
// Keys the file leaves out take the values of a freshly started window; the
// valves it leaves out are brought in line with the job's catalogue
// (FitToCatalogue). Unknown keys are ignored. Throws nothing but bad_alloc.
JobReading ReadJob(const QByteArray& bytes);

// The JSON object of a file's bytes, checked as a job file's are: at most
// kMaxJobFileBytes, UTF-8, at most one byte-order mark, JSON text, an object,
// no key twice in one object. The shim set file is read on the same ground.
std::variant<QJsonObject, JobError> JsonFileObject(const QByteArray& bytes);

// Reads the file at `path`: a file larger than kMaxJobFileBytes is refused
// before it is read, one that cannot be read is refused with the system's
// reason.
JobReading ReadJobFile(const QString& path);

// The bytes of the file at `path`, refused as ReadJobFile refuses them, but
// not yet read as a job.
std::variant<QByteArray, JobError> ReadJobFileBytes(const QString& path);

} // namespace korvane

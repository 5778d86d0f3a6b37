#pragma once

// The shim set file (.korvane-shims): UTF-8 JSON {"format": "korvane-shims",
// "version": 1, "name", "diameter", "shims": [...]}, read all or nothing with
// the job file's whole-file checks, and written through a temporary file.

#include "core/shim_set.h"
#include "job/job_error.h"
#include "job/job_reader.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

namespace korvane {

inline constexpr const char* kShimSetFileExtension = ".korvane-shims";
inline constexpr const char* kShimSetFormatName = "korvane-shims";
inline constexpr int kShimSetVersionNumber = 1;
// A set file is read under the job file's size limit, and refused over it as
// a set file (JobErrorKind::ShimSetTooLarge).
inline constexpr qint64 kMaxShimSetFileBytes = kMaxJobFileBytes;

// The set, or why the file was refused: the job file's whole-file errors
// (ShimSetTooLarge in place of TooLarge), or
// JobErrorKind::BadShimSet naming the key ("shims[3].thickness", "format").
using ShimSetReading = std::variant<ShimSet, JobError>;

ShimSetReading ReadShimSet(const QByteArray& bytes);
ShimSetReading ReadShimSetFile(const QString& path);

// The file's text: the format and version, then the set's members, each shim
// one object on one line, ending with a newline.
QByteArray WriteShimSet(const ShimSet& set);

// Writes the set to `path` through a temporary file that replaces the file
// only once it is complete; an Unwritable error with the system's reason, or
// nothing.
[[nodiscard]] std::optional<JobError> SaveShimSetFile(const QString& path, const ShimSet& set);

} // namespace korvane

/*
 * Reads and writes shim set files. ReadShimSet runs the bytes through the job reader's whole-file
 * checks (JsonFileObject) and checks the format and version members. It then hands the root object
 * to ShimSetFromJson with an empty path, so a problem's key comes back bare, and every refusal
 * returns as a JobError. WriteShimSet adds the format and version to the text ShimSetJsonText
 * builds, and saving goes through SaveFileBytes.
 */
#include "job/shim_set_file.h"

#include "job/job_reader.h"
#include "job/job_writer.h"
#include "job/json_text.h"
#include "job/shim_set_json.h"
#include "report/json_string.h"

#include <QJsonObject>
#include <QJsonValue>

#include <string>
#include <utility>

namespace korvane {

namespace {

// The whole reason, with its "missing" or "expected … found …" wording, goes into `found`, not
// only the value found.
JobError SetError(std::string key, std::string reason)
{
    JobError error;
    error.kind = JobErrorKind::BadShimSet;
    error.key = std::move(key);
    error.found = std::move(reason);
    return error;
}

// A whole-file refusal as a set file's: its size limit is the set file's.
JobError SetFileError(JobError error)
{
    // Only the size refusal is renamed; every other whole-file error passes through as it is.
    if (error.kind == JobErrorKind::TooLarge)
        error.kind = JobErrorKind::ShimSetTooLarge;
    return error;
}

} // namespace

ShimSetReading ReadShimSet(const QByteArray& bytes)
{
    std::variant<QJsonObject, JobError> object = JsonFileObject(bytes);
    if (auto* error = std::get_if<JobError>(&object))
        return SetFileError(std::move(*error));
    const QJsonObject& root = std::get<QJsonObject>(object);

    const QJsonValue format = root.value(QLatin1String("format"));
    const std::string expectedFormat = std::string("expected \"") + kShimSetFormatName + "\"";
    if (format.isUndefined())
        return SetError("format", "missing, " + expectedFormat);
    // A format that is not a string reads as an empty text here, so a number or null is refused
    // too, and it is shown as the file writes it.
    if (format.toString() != QLatin1String(kShimSetFormatName))
        return SetError("format", expectedFormat + ", found " + FoundJsonText(format, bytes, "format"));
    const QJsonValue version = root.value(QLatin1String("version"));
    const std::string expectedVersion = "expected 1, the version of shim set files this program reads";
    if (version.isUndefined())
        return SetError("version", "missing, " + expectedVersion);
    // A version written as 1.0 is the number 1 and passes; the text "1" or the number 2 does not.
    if (!version.isDouble() || version.toDouble() != kShimSetVersionNumber)
        return SetError("version", expectedVersion + ", found " + FoundJsonText(version, bytes, "version"));

    // An empty path keeps keys such as "shims[3].thickness" bare and names a problem of the whole
    // object "(file)".
    std::variant<ShimSet, ShimSetProblem> set = ShimSetFromJson(root, {}, bytes);
    if (auto* problem = std::get_if<ShimSetProblem>(&set))
        return SetError(problem->key, problem->reason);
    return std::get<ShimSet>(std::move(set));
}

ShimSetReading ReadShimSetFile(const QString& path)
{
    std::variant<QByteArray, JobError> bytes = ReadJobFileBytes(path);
    if (auto* error = std::get_if<JobError>(&bytes))
        return SetFileError(std::move(*error));
    return ReadShimSet(std::get<QByteArray>(bytes));
}

QByteArray WriteShimSet(const ShimSet& set)
{
    // With indent 2 the text starts with "{\n". Those two bytes are replaced by a head that begins
    // the same way, so the set's members follow the version line at the same indent, and the
    // closing brace stays at column 1.
    std::string text = ShimSetJsonText(set, 2);
    // The format and version go first, before the set's own members.
    const std::string head = "{\n  \"format\": " + JsonString(kShimSetFormatName) + ",\n  \"version\": "
                             + std::to_string(kShimSetVersionNumber) + ",\n";
    text.replace(0, 2, head);
    return QByteArray::fromStdString(text + "\n");
}

std::optional<JobError> SaveShimSetFile(const QString& path, const ShimSet& set)
{
    return SaveFileBytes(path, WriteShimSet(set));
}

} // namespace korvane

// Reading and calculating the job of a run without a window, as the main
// window does after opening it.

#include "app/command_line_request.h"

#include "app/command_line.h"

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "job/job_error.h"
#include "job/job_reader.h"
#include "job/job_shim_set.h"
#include "job/shim_set_file.h"
#include "job/job_valve_set.h"
#include "report/own_descriptor.h"

#include <QDir>
#include <QFile>

#include <exception>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include <sys/stat.h>
#include <unistd.h>

namespace korvane {

std::optional<CalculatedJob> CalculateJob(const CommandLineRequest& request, UiLanguage language,
                                          std::ostream& err)
{
    const std::string path = request.jobPath.toStdString();
    // Refusals in English unless Russian is asked for, whatever the mode's
    // own default language.
    const UiLanguage errorLanguage = request.language.value_or(UiLanguage::English);
    JobReading reading = ReadJobFile(request.jobPath);
    if (const auto* error = std::get_if<JobError>(&reading)) {
        err << path << ": " << JobErrorText(*error, errorLanguage) << "\n";
        return std::nullopt;
    }
    CalculatedJob calculated{std::get<Job>(std::move(reading)), {}};
    if (request.shimSetPath) {
        ShimSetReading set = ReadShimSetFile(*request.shimSetPath);
        if (const auto* error = std::get_if<JobError>(&set)) {
            err << request.shimSetPath->toStdString() << ": " << JobErrorText(*error, errorLanguage) << "\n";
            return std::nullopt;
        }
        calculated.job = JobWithShimSet(std::move(calculated.job), std::get<ShimSet>(set));
    }
    calculated.valveSet = ValveSetFromJob(calculated.job);
    calculated.valveSet.settings.uiLanguage = language;
    try {
        Recalculate(calculated.valveSet, [&err](int, const std::string& text) {
            err << "warning: " << text << "\n";
        });
    } catch (const std::exception& error) {
        // A job the reader accepts always calculates; should one not, it is
        // refused like a file the reader turns down.
        err << path << ": " << error.what() << "\n";
        return std::nullopt;
    }
    HandOffSelection(calculated.valveSet);
    return calculated;
}

namespace {

// Whether two names lead to one file, through links and hard links alike.
bool NamesTheSameFile(const QString& first, const QString& second)
{
    struct stat one {};
    struct stat other {};
    return ::stat(QFile::encodeName(first).constData(), &one) == 0
        && ::stat(QFile::encodeName(second).constData(), &other) == 0 && one.st_dev == other.st_dev
        && one.st_ino == other.st_ino;
}

} // namespace

int WriteOutput(const QString& path, const QByteArray& bytes, std::ostream& out, std::ostream& err,
                const QString& jobPath)
{
    // "-", and a name of this process's own standard output, is the stream
    // `out`; a name of another descriptor of its own is written straight
    // into it. Neither is followed by a path: the stream took the report.
    const std::optional<int> descriptor =
        path == QStringLiteral("-") ? std::optional<int>(STDOUT_FILENO) : OwnDescriptorOf(path);
    if (descriptor == STDOUT_FILENO)
        return WriteOut(out, bytes.constData(), static_cast<std::size_t>(bytes.size()), err) ? kExitDone : kExitFailed;
    if (!jobPath.isEmpty() && NamesTheSameFile(path, jobPath)) {
        err << "korvane: " << QDir::toNativeSeparators(path).toStdString()
            << " is the job file, which a report never replaces\n";
        return kExitFailed;
    }
    if (descriptor) {
        out.flush();
        err.flush();
        WriteReportBytes(path, bytes);
        return kExitDone;
    }
    const SavedReport saved = WriteReportBytes(path, bytes);
    const std::string written = QDir::toNativeSeparators(saved.path).toStdString() + "\n";
    if (!saved.earlierPath.isEmpty())
        err << "korvane: the earlier report of that name is now "
            << QDir::toNativeSeparators(saved.earlierPath).toStdString() << "\n";
    return WriteOut(out, written.data(), written.size(), err) ? kExitDone : kExitFailed;
}

bool WriteOut(std::ostream& out, const char* data, std::size_t size, std::ostream& err)
{
    out.write(data, static_cast<std::streamsize>(size));
    out.flush();
    if (!out) {
        err << "korvane: standard output could not be written\n";
        return false;
    }
    return true;
}

} // namespace korvane

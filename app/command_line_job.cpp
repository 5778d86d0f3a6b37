// Reading and calculating the job of a run without a window, as the main
// window does after opening it.

#include "app/command_line_request.h"

#include "app/command_line.h"
#include "app/command_line_job_texts.h"

#include "calc/recalculation.h"
#include "core/catalogue_in_force.h"
#include "core/micrometres.h"
#include "core/shim_catalogue.h"
#include "job/job_error.h"
#include "job/job_plan.h"
#include "job/job_reader.h"
#include "job/job_shim_set.h"
#include "job/job_valve_set.h"
#include "job/shim_set_file.h"
#include "report/own_descriptor.h"
#include "report/plan_listing_words.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <exception>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include <sys/stat.h>
#include <unistd.h>

namespace korvane {

namespace {

// The text with its placeholders filled in one pass, so that a value holding
// "%1" stays as it is.
template <class... Values>
std::string Said(const char* text, const Values&... values)
{
    return QString::fromUtf8(text).arg(QString::fromStdString(values)...).toStdString();
}

// "cylinder 1 exhaust I", "цилиндр 1 выпуск I", or in the wording of `text`.
std::string ValveText(int slot, const CommandLineJobTexts& texts, const char* text)
{
    return Said(text, std::to_string(CylinderOf(slot)), std::string(IsExhaustSlot(slot) ? texts.exhaust : texts.intake),
                std::string(IsValveOne(slot) ? "I" : "II"));
}

// "Honda 9.48 mm", or a set's name.
std::string CatalogueText(const CatalogueInForce& catalogue, const CommandLineJobTexts& texts)
{
    if (catalogue.shimSet())
        return catalogue.shimSet()->name;
    return Said(texts.catalogue,
                std::string(plan_listing_words::kBrandNames.at(static_cast<std::size_t>(catalogue.brand()))),
                std::string(CatalogueFor(catalogue.brand(), catalogue.shimSize()).diameterText));
}

// The valves the set lacks the shims of, now given by their thickness, as
// the window's notice says it on a change of catalogue.
void TellValvesByThickness(const JobOnShimSet& carried, const CatalogueInForce& before, UiLanguage language,
                           std::ostream& err)
{
    if (carried.byThickness.empty())
        return;
    const CommandLineJobTexts& texts = CommandLineJobTextsFor(language);
    std::string valves;
    for (const ValveByThickness& valve : carried.byThickness)
        valves += (valves.empty() ? "" : ", ")
                  + Said(texts.valveByThickness, ValveText(valve.slot, texts, texts.valve),
                         std::to_string(valve.number), MillimetreText(Micrometres(valve.thickness)));
    err << "korvane: "
        << Said(texts.byThickness, carried.job.shimSet->name, CatalogueText(before, texts), valves) << "\n";
}

// The recalculation's warning in the language of the run's messages.
std::string InstalledThicknessWarningText(int slot, UiLanguage language)
{
    const CommandLineJobTexts& texts = CommandLineJobTextsFor(language);
    return ValveText(slot, texts, texts.installedThickness);
}

} // namespace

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
        const CatalogueInForce before = CatalogueOfJob(calculated.job);
        JobOnShimSet carried = CarryJobToShimSet(std::move(calculated.job), std::get<ShimSet>(set));
        TellValvesByThickness(carried, before, errorLanguage, err);
        calculated.job = std::move(carried.job);
    }
    try {
        calculated.valveSet =
            HandedOffValveSet(calculated.job, language, [&err, errorLanguage](int slot, const std::string&) {
                err << "warning: " << InstalledThicknessWarningText(slot, errorLanguage) << "\n";
            });
    } catch (const std::exception& error) {
        // A job the reader accepts always calculates; should one not, it is
        // refused like a file the reader turns down.
        err << path << ": " << error.what() << "\n";
        return std::nullopt;
    }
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

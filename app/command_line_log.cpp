// korvane --log, --engines and --history: the logbook without a window.

#include "app/command_line.h"
#include "app/command_line_logbook_request.h"
#include "app/command_line_request.h"

#include "job/job_error.h"
#include "job/job_plan.h"
#include "job/job_reader.h"
#include "logbook/check_of_job.h"
#include "logbook/engine_drift.h"
#include "logbook/history_listing.h"
#include "logbook/logbook.h"
#include "logbook/logbook_location.h"
#include "logbook/tray_of_job.h"

#include <exception>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

namespace {

// Every logbook refusal is worded in English, whatever language the run asks for, and ends the run
// with kExitFailed.
int Refused(const LogbookError& error, std::ostream& err)
{
    err << "korvane: " << LogbookErrorText(error, UiLanguage::English) << "\n";
    return kExitFailed;
}

// Goes through WriteOut, so standard output that cannot be written turns into kExitFailed with a
// message on `err` instead of passing unnoticed.
int Print(const std::string& text, std::ostream& out, std::ostream& err)
{
    return WriteOut(out, text.data(), text.size(), err) ? kExitDone : kExitFailed;
}

} // namespace

// Records the job file as a new check and prints the check's number on its own line. The file is
// read, parsed and planned before the logbook is opened for writing, so a job that does not read
// or plan never opens or creates the logbook.
int RunLog(const LogbookRequest& request, std::ostream& out, std::ostream& err)
{
    const std::string path = request.jobPath.toStdString();
    std::variant<QByteArray, JobError> bytes = ReadJobFileBytes(request.jobPath);
    if (const auto* error = std::get_if<JobError>(&bytes)) {
        err << path << ": " << JobErrorText(*error, UiLanguage::English) << "\n";
        return kExitFailed;
    }
    // Parsed from the bytes already read rather than from a second read of the file, so the stored
    // jobText and the checked valves come from one content.
    const JobReading reading = ReadJob(std::get<QByteArray>(bytes));
    if (const auto* error = std::get_if<JobError>(&reading)) {
        err << path << ": " << JobErrorText(*error, UiLanguage::English) << "\n";
        return kExitFailed;
    }
    CheckToRecord check;
    check.engineName = request.engineName;
    check.unit = request.unit;
    check.serviceInterval = request.serviceInterval;
    check.date = request.date;
    check.odometer = request.odometer;
    // The job as its file holds it, so that the check reopens as that file.
    check.jobText = std::get<QByteArray>(bytes);
    try {
        // Planned once: the check records, and the tray gives and takes, the same plan.
        const Job& job = std::get<Job>(reading);
        const JobPlan planned = PlanJob(job);
        check.valves = CheckValvesOfJob(job, planned);
        if (request.updateTray)
            check.trayChanges = TrayChangesOfJob(planned);
    } catch (const std::exception& error) {
        err << path << ": " << error.what() << "\n";
        return kExitFailed;
    }

    const QString location = LogbookLocation(request.database);
    // Only the default location gets its folder made; a location from --database is opened as
    // given.
    if (IsDefaultLogbookLocation(location))
        MakeDefaultLogbookFolder();
    auto opened = Logbook::Open(location, LogbookAccess::Write);
    if (const auto* error = std::get_if<LogbookError>(&opened))
        return Refused(*error, err);
    // The id RecordCheck returns is the number printed.
    const LogbookResult<std::int64_t> recorded = std::get<std::unique_ptr<Logbook>>(opened)->RecordCheck(check);
    if (const auto* error = std::get_if<LogbookError>(&recorded))
        return Refused(*error, err);
    return Print(std::to_string(std::get<std::int64_t>(recorded)) + "\n", out, err);
}

// Lists the engines as text or JSON. A logbook that does not exist yet counts as one with no
// engines, so the run prints an empty listing and exits done; any other open error is refused.
int RunEngines(const LogbookRequest& request, std::ostream& out, std::ostream& err)
{
    std::vector<EngineSummary> engines;
    auto opened = Logbook::Open(LogbookLocation(request.database), LogbookAccess::Read);
    if (const auto* error = std::get_if<LogbookError>(&opened)) {
        // Nothing recorded yet: no engines.
        if (error->kind != LogbookErrorKind::Missing)
            return Refused(*error, err);
    } else {
        auto listed = std::get<std::unique_ptr<Logbook>>(opened)->Engines();
        if (const auto* error = std::get_if<LogbookError>(&listed))
            return Refused(*error, err);
        engines = std::get<std::vector<EngineSummary>>(std::move(listed));
    }
    return Print(request.format == LogbookFormat::Json ? EnginesJson(engines) : EnginesText(engines), out, err);
}

// Prints one engine's history. CSV comes straight from the checks; text and JSON also carry each
// valve's drift computed from them. An unknown engine name is refused like any other logbook
// error.
int RunHistory(const LogbookRequest& request, std::ostream& out, std::ostream& err)
{
    auto opened = Logbook::Open(LogbookLocation(request.database), LogbookAccess::Read);
    if (const auto* error = std::get_if<LogbookError>(&opened))
        return Refused(*error, err);
    const Logbook& logbook = *std::get<std::unique_ptr<Logbook>>(opened);
    const LogbookResult<Engine> engine = logbook.FindEngine(request.historyName);
    if (const auto* error = std::get_if<LogbookError>(&engine))
        return Refused(*error, err);
    // The listings and the drift read no job but the last of each valve.
    const LogbookResult<std::vector<Check>> checks =
        logbook.Checks(std::get<Engine>(engine).id, Logbook::CheckJobs::LastOfEachValve);
    if (const auto* error = std::get_if<LogbookError>(&checks))
        return Refused(*error, err);
    const Engine& found = std::get<Engine>(engine);
    const std::vector<Check>& history = std::get<std::vector<Check>>(checks);
    // CSV needs no drift, so a history whose drift cannot be computed still lists as CSV.
    if (request.format == LogbookFormat::Csv)
        return Print(HistoryCsv(history), out, err);
    std::vector<ValveDriftRow> drift;
    try {
        // Only out_of_range from EngineDrift is caught here; any other exception passes to the
        // caller.
        drift = EngineDrift(found, history);
    } catch (const std::out_of_range& error) {
        // Values no check of this program holds.
        err << "korvane: the drift of " << found.fields.name.toStdString() << " cannot be computed: " << error.what()
            << "\n";
        return kExitFailed;
    }
    if (request.format == LogbookFormat::Json) {
        // Written out piece by piece: a long history is tens of megabytes.
        const bool written = WriteHistoryJson(found, history, drift, [&](std::string_view piece) {
            // Each piece is written and flushed as soon as it is made, and WriteOut's result goes
            // back to WriteHistoryJson, whose overall result decides the exit status.
            return WriteOut(out, piece.data(), piece.size(), err);
        });
        return written ? kExitDone : kExitFailed;
    }
    return Print(HistoryText(found, history, drift), out, err);
}

} // namespace korvane

#pragma once

// The parts of a command-line run without a window, shared by its files and
// nothing else.

#include "calc/shim_plan.h"
#include "core/settings.h"
#include "core/valve_set.h"
#include "job/job.h"
#include "report/report_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <iosfwd>
#include <optional>
#include <string_view>

namespace korvane {

enum class PlanFormat { Text, Json, Csv };
enum class ReportFormat { Text, Pdf };

// A checked request for --plan or --report.
struct CommandLineRequest {
    QString jobPath;
    // The --lang given, if any; each mode has its own default.
    std::optional<UiLanguage> language;
    // --plan
    PlanFormat format = PlanFormat::Text;
    std::optional<PlanStrategy> strategy;
    bool sparesFromTray = false;     // --spares tray: the tray is the box
    std::optional<QString> database; // the logbook of the tray and of --engine
    std::optional<QString> engine;   // --engine: whose sinking dates the next check
    std::optional<QString> shimSetPath; // --shim-set: a set file in place of the job's catalogue
    // --report; "-" is standard output
    std::optional<QString> output;
    ReportEncoding encoding = ReportEncoding::CodePage1251;
    ReportFormat reportFormat = ReportFormat::Text;
};

// A checked request for --worksheet.
struct WorksheetRequest {
    std::optional<int> cylinders;
    std::optional<UiLanguage> language;
    std::optional<QString> jobPath;
    std::optional<QString> output; // "-" is standard output
};

// A job read and calculated as the main window does after opening it:
// recalculated and handed off (HandedOffValveSet), in the given interface
// language. Each mode plans it from there with PlanOfValveSet.
struct CalculatedJob {
    Job job;
    ValveSet valveSet;
};

// Reads and calculates the job of the request. The installed-thickness
// warnings go to `err` as "warning: <text>" and the run goes on; a refused
// job gives "<path>: <reason>" on `err` (English unless --lang ru) and
// nothing.
std::optional<CalculatedJob> CalculateJob(const CommandLineRequest& request, UiLanguage language,
                                          std::ostream& err);

// The instant the run's report or sheet is dated (ReportMoment), or nothing
// with the refusal on `err` when SOURCE_DATE_EPOCH is set to anything but a
// number of seconds it takes. --report and --worksheet check it alike,
// before the job is read.
std::optional<QDateTime> RunMoment(std::ostream& err);

// Writes all bytes to `out`; false with a message on `err` when it cannot.
bool WriteOut(std::ostream& out, const char* data, std::size_t size, std::ostream& err);

// Writes a report or sheet to `path` through the report's writer and prints
// the path written on `out` (and where an earlier file of that name went on
// `err`), or to `out` itself for "-" and for a name of this process's own
// standard output ("/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"); a name of
// another descriptor of its own gets the bytes straight, and no path is
// printed. Returns the exit status; throws ReportFileError.
int WriteOutput(const QString& path, const QByteArray& bytes, std::ostream& out, std::ostream& err,
                const QString& jobPath = {});

int RunPlan(const CommandLineRequest& request, std::ostream& out, std::ostream& err);
int RunReport(const CommandLineRequest& request, std::ostream& out, std::ostream& err);
// command_line_sheet.cpp: the report as the plan sheet, and the blank sheet.
// The plan sheet of the job as a PDF; a longest-interval plan's due line in
// the engine's `odometerUnit` ("km" when empty).
QByteArray PlanSheetPdfOfJob(const CalculatedJob& calculated, const FittingPlan& plan, const QDateTime& moment,
                             const QString& jobPath, std::string_view odometerUnit = {});
int RunWorksheet(const WorksheetRequest& request, std::ostream& out, std::ostream& err);

} // namespace korvane

#pragma once

// The parts of a command-line run without a window, shared by its files and
// nothing else.

#include "calc/shim_plan.h"
#include "core/settings.h"
#include "core/valve_set.h"
#include "job/job.h"
#include "report/report_file.h"

#include <QString>

#include <iosfwd>
#include <optional>

namespace korvane {

enum class PlanFormat { Text, Json, Csv };

// A checked request for --plan or --report.
struct CommandLineRequest {
    QString jobPath;
    // The --lang given, if any; each mode has its own default.
    std::optional<UiLanguage> language;
    // --plan
    PlanFormat format = PlanFormat::Text;
    std::optional<PlanStrategy> strategy;
    bool sparesFromTray = false;     // --spares tray: the tray is the box
    std::optional<QString> database; // the tray's logbook
    // --report; "-" is standard output
    std::optional<QString> output;
    ReportEncoding encoding = ReportEncoding::CodePage1251;
};

// A job read and calculated as the main window does after opening it:
// recalculated and handed off, in the given interface language.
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

// Writes all bytes to `out`; false with a message on `err` when it cannot.
bool WriteOut(std::ostream& out, const char* data, std::size_t size, std::ostream& err);

int RunPlan(const CommandLineRequest& request, std::ostream& out, std::ostream& err);
int RunReport(const CommandLineRequest& request, std::ostream& out, std::ostream& err);

} // namespace korvane

#pragma once

// The program's command line. `korvane [JOB]` opens the window (and JOB in
// it); `--plan` and `--report` work on a job without a window, `--help` and
// `--version` print and stop. Those runs never need a display.

#include <QString>
#include <QStringList>

#include <iosfwd>
#include <optional>

namespace korvane {

// Exit statuses of a run.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1; // the job was refused, or the output could not be written
inline constexpr int kExitUsage = 2;  // the command line itself is wrong

// Whether the raw arguments (argv, the program first) ask for a run without a
// window: any option but Qt's own window options (-platform, -style, ...)
// does, so that --plan, --report, --help, --version and every mistake are
// dealt with without a display. Decided before any application object
// exists, since a QApplication without a display aborts.
bool RunsWithoutWindow(int argc, const char* const* argv);

// Runs the command line without a window. `arguments` as
// QCoreApplication::arguments() gives them, the program first. Results go to
// `out` (the plan, or the report with --output -, or the written report's
// path), warnings and errors to `err`. Returns the exit status. Reads the job
// file and SOURCE_DATE_EPOCH; writes nothing but the report.
int RunCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err);

// What the window takes from the command line.
struct WindowStart {
    std::optional<QString> jobPath;  // the job to open, when one was given
    std::optional<QString> database; // --database: the logbook the windows use
};

// The window's arguments, after QApplication has taken its own options:
// at most one job and --database LOCATION. Nothing, with a message on `err`, when they are wrong
// (the exit status is then kExitUsage).
std::optional<WindowStart> ParseWindowArguments(const QStringList& arguments, std::ostream& err);

} // namespace korvane

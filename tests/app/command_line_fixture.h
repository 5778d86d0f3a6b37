#pragma once

// What the command-line tests share: in-process runs, the jobs they run on,
// the report the placement window saves for a job, and guards for the
// environment.

#include "core/settings.h"
#include "job/job.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace korvane::testing {

// One run of RunCommandLine, "korvane" put in front of the arguments.
struct CommandRun {
    int status = -1;
    std::string out;
    std::string err;
};
CommandRun RunKorvane(const QStringList& arguments);

// Sets an environment variable (or unsets it, for nothing) and puts the old
// value back when it goes.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<QByteArray>& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

// Starts the real korvane binary in `folder` with DISPLAY, WAYLAND_DISPLAY
// and QT_QPA_PLATFORM taken out of its environment.
void StartWithoutDisplay(QProcess& process, const QString& folder, const QStringList& arguments);

// A job of the tables, with the language its report is asked in.
struct TableJob {
    std::string name;
    Job job;
    UiLanguage language = UiLanguage::Russian;
};

// Every brand and shim size, 1, 2 and 4 cylinders, both selection modes,
// all new or not, shims by number and typed thicknesses, removed shims that
// other valves want; then the hand-written job files of the job tests; then
// a one-cylinder job with a spare box (exact plan) and with the
// fewer-purchases plan, the last two rows.
std::vector<TableJob> TableJobs();

// The job file's bytes as the job writer writes them.
QByteArray JobFileBytes(const Job& job);

// Writes bytes to a file; false when it cannot.
bool WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

// The files of a folder, by name.
QStringList FilesIn(const QString& folder);

// Opens the placement window on the job as the main window would hold it
// (the job's valve set in `language`, recalculated and handed off, the job's
// brand and size shown), saves the report from it in `folder`, and returns
// the report's path, or an empty path with the error box's text in
// `errorBox` when the window showed one.
QString WindowReport(const Job& job, UiLanguage language, const QString& folder, QString* errorBox = nullptr);

} // namespace korvane::testing

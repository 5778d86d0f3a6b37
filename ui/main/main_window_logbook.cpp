// The main window's side of the logbook: the button that opens its window,
// and a recorded job shown as the window's job.

#include "ui/main/main_window.h"

#include "job/job_reader.h"
#include "ui/kit/general_error.h"
#include "ui/main/companion_windows.h"

#include <QPushButton>

#include <variant>

namespace korvane {

void TForm1::ConnectLogbookCommand()
{
    const auto showLogbook = [this] {
        RunCommand(this, [this] {
            if (companions_)
                companions_->showLogbook();
        });
    };
    connect(logbookButton_, &QPushButton::clicked, this, showLogbook);
}

// The job of a check is not a file: the window takes it without a file name,
// as saved (it is kept in the logbook), so that closing asks only after a change.
// Refused bytes are said before the typed job is put at stake.
bool TForm1::openRecordedJob(const QByteArray& jobText, const QString& title)
{
    const JobReading reading = ReadJob(jobText);
    if (const auto* error = std::get_if<JobError>(&reading)) {
        ShowGeneralError(this, title + QStringLiteral(": ") + QString::fromStdString(JobErrorText(*error, language())));
        return false;
    }
    if (!AllowDiscardingJob())
        return false;
    ShowJob(std::get<Job>(reading));
    Button1Click();
    jobPath_.clear();
    savedJob_ = JobShown();
    ShowJobFileHint();
    ShowWindowTitle();
    return true;
}

} // namespace korvane

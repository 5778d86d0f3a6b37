#pragma once

#include "job/job.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace korvane {

// What the logbook window asks of the main window: the job it shows, to
// record it, and a recorded job to show in its place.
class LogbookJobSource {
public:
    virtual ~LogbookJobSource() = default;

    // The job as the main window would save it now.
    virtual Job currentJob() const = 0;

    // Shows a recorded job (a job file's bytes) as the window's job, after
    // asking before unsaved changes go. False when the user kept the job
    // shown or the bytes were refused (the window said why).
    virtual bool openRecordedJob(const QByteArray& jobText, const QString& title) = 0;

    // The logbook's engine the job was recorded for, kept with the job
    // ("engine") for the plans that read its sinking.
    virtual void setJobEngine(const std::string& name) { static_cast<void>(name); }
};

} // namespace korvane

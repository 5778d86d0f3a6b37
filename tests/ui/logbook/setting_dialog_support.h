#pragma once

// What the tests of the database setting and of the logbook window's reach to
// a server share: a main window with no job, and the setting dialog filled
// once it is open.

#include "job/job.h"
#include "ui/kit/logbook_job_source.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace korvane::testing {

class NoJobs : public LogbookJobSource {
public:
    Job currentJob() const override { return StartingJob(); }
    bool openRecordedJob(const QByteArray&, const QString&) override { return false; }
};

// Runs `fill` on the setting dialog once it is open.
inline void OnSettingDialog(const std::function<void(QDialog&)>& fill)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, fill] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("DatabaseSettingDialog"))
            return;
        timer->stop();
        timer->deleteLater();
        fill(*dialog);
    });
    timer->start();
}

} // namespace korvane::testing

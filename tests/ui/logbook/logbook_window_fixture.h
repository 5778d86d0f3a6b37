#pragma once

// What the logbook window's tests share: a one-cylinder job, the main window
// as the logbook window sees it, a window over a new logbook file for each
// test, a dialog filled as it opens, and the logbook opened for writing.

#include "job/job.h"
#include "logbook/logbook.h"
#include "ui/kit/logbook_job_source.h"
#include "ui/logbook/logbook_window.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <variant>

namespace korvane::testing {

// A one-cylinder job, exhaust 0.20 ± 0.03 and intake 0.15 ± 0.03, with
// the first exhaust valve measured `measured` over shim 125 (1.250 mm).
inline Job OneCylinderJob(const char* measured = "0.25")
{
    Job job = StartingJob();
    job.cylinderCount = 1;
    job.nominalExhaustText = "0.20";
    job.nominalIntakeText = "0.15";
    job.toleranceDigitExhaustText = "3";
    job.toleranceDigitIntakeText = "3";
    job.valves[1] = {measured, "125", "1.250"};
    return job;
}

// The main window as the logbook window sees it.
class FakeMainWindow : public LogbookJobSource {
public:
    Job currentJob() const override { return job; }
    bool openRecordedJob(const QByteArray& jobText, const QString&) override
    {
        opened = jobText;
        return true;
    }
    void setJobEngine(const std::string& name) override { job.engine = name; }
    Job job = OneCylinderJob();
    QByteArray opened;
};

// A logbook window in English over a logbook file not yet made, a new one
// in one temporary folder each time.
class LogbookWindowFixture {
protected:
    // False when the temporary folder could not be made.
    bool MakeWindow()
    {
        if (!folder_.isValid())
            return false;
        path_ = folder_.filePath(QStringLiteral("logbook-%1.sqlite").arg(++run_));
        language_ = UiLanguage::English;
        window_ = std::make_unique<LogbookWindow>(source_, [this] { return language_; }, path_);
        return true;
    }

    QTemporaryDir folder_;
    QString path_;
    int run_ = 0;
    UiLanguage language_ = UiLanguage::English;
    FakeMainWindow source_;
    std::unique_ptr<LogbookWindow> window_;
};

// Runs `fill` on the first modal dialog that opens (other than a message box).
inline void OnNextDialog(const std::function<void(QDialog&)>& fill)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, fill] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || qobject_cast<QMessageBox*>(dialog))
            return;
        timer->stop();
        timer->deleteLater();
        fill(*dialog);
    });
    timer->start();
}

inline std::unique_ptr<Logbook> Open(const QString& path)
{
    auto opened = Logbook::Open(path, LogbookAccess::Write);
    if (!std::holds_alternative<std::unique_ptr<Logbook>>(opened))
        return nullptr;
    return std::get<std::unique_ptr<Logbook>>(std::move(opened));
}

} // namespace korvane::testing

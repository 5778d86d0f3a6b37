// The logbook's command line against the program's start: a logbook of 100
// engines x 100 checks of a four-cylinder job, then `korvane --history` of
// one engine and `korvane --version`, each as a fresh process, alternately.
//
// Then the logbook window's opening on that logbook, each in a fresh process:
// from making the window and showing it with "Engine 50" chosen to the first
// paint of its chart (offscreen when there is no display).
//
//   korvane_bench_logbook [runs]             prints the fill time, the medians and the ratio
//   korvane_bench_logbook --window LOGBOOK   one opening: prints its milliseconds

#include "app/application.h"
#include "app/program_windows.h"
#include "job/job.h"
#include "job/job_writer.h"
#include "logbook/check_of_job.h"
#include "logbook/logbook.h"
#include "logbook/logbook_location.h"
#include "ui/logbook/logbook_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QChartView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kEngines = 100;
constexpr int kChecksPerEngine = 100;

// A four-cylinder job whose clearances change from check to check.
korvane::Job JobOfCheck(int check)
{
    korvane::Job job = korvane::StartingJob();
    for (int slot = 1; slot <= korvane::kSlots; ++slot) {
        const int hundredths = 10 + (slot * 3 + check) % 20;
        job.valves[slot].measuredText = "0." + std::to_string(hundredths);
    }
    return job;
}

double MedianMilliseconds(std::vector<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return static_cast<double>(nanoseconds[nanoseconds.size() / 2]) / 1e6;
}

qint64 TimedRun(const QStringList& arguments, const QString& program = QStringLiteral(KORVANE_BINARY))
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForFinished(-1);
    const qint64 elapsed = timer.nsecsElapsed();
    if (process.exitCode() != 0) {
        std::fprintf(stderr, "korvane %s failed: %s\n", arguments.join(' ').toUtf8().constData(),
                     process.readAllStandardError().constData());
        std::exit(1);
    }
    return elapsed;
}

// The first paint of the watched widget ends the run with its time.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer& since) : since_(since) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [this] {
                std::printf("%.1f\n", static_cast<double>(since_.nsecsElapsed()) / 1e6);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& since_;
    bool seen_ = false;
};

int OpenWindowOnce(int argc, char** argv, const char* database)
{
    qputenv(korvane::kDatabaseVariable, database);
    korvane::KorvaneApplication app(argc, argv);
    auto windows = korvane::CreateProgramWindows();
    windows.form1->show();
    QElapsedTimer timer;
    FirstPaint firstPaint(timer);
    QTimer::singleShot(0, [&] {
        timer.start();
        korvane::LogbookWindow* logbook = windows.logbook();
        auto* chart = logbook->findChild<QChartView*>(QStringLiteral("TrendChart"));
        chart->viewport()->installEventFilter(&firstPaint);
        logbook->show();
        logbook->selectEngine(QStringLiteral("Engine 50"));
    });
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--window")
        return OpenWindowOnce(argc, argv, argv[2]);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    QTemporaryDir folder;
    const QString database = folder.filePath(QStringLiteral("logbook.sqlite"));

    QElapsedTimer fill;
    fill.start();
    {
        auto opened = korvane::Logbook::Open(database, korvane::LogbookAccess::Write);
        auto& logbook = *std::get<std::unique_ptr<korvane::Logbook>>(opened);
        std::vector<korvane::CheckToRecord> checks(kChecksPerEngine);
        for (int c = 0; c < kChecksPerEngine; ++c) {
            const korvane::Job job = JobOfCheck(c);
            checks[c].date = QDate(2020, 1, 1).addDays(7 * c);
            checks[c].odometer = 1000 * c;
            checks[c].jobText = korvane::WriteJob(job);
            checks[c].valves = korvane::CheckValvesOfJob(job);
        }
        for (int e = 0; e < kEngines; ++e) {
            for (korvane::CheckToRecord& check : checks) {
                check.engineName = QStringLiteral("Engine %1").arg(e);
                const auto recorded = logbook.RecordCheck(check);
                if (std::holds_alternative<korvane::LogbookError>(recorded)) {
                    std::fprintf(stderr, "%s\n",
                                 korvane::LogbookErrorText(std::get<korvane::LogbookError>(recorded),
                                                           korvane::UiLanguage::English).c_str());
                    return 1;
                }
            }
        }
    }
    std::printf("filled %d engines x %d checks (one transaction each) in %.1f s\n", kEngines, kChecksPerEngine,
                static_cast<double>(fill.elapsed()) / 1000);

    const QStringList history{QStringLiteral("--history"), QStringLiteral("Engine 50"), QStringLiteral("--format"),
                              QStringLiteral("json"), QStringLiteral("--database"), database};
    const QStringList version{QStringLiteral("--version")};
    TimedRun(history); // warm the caches once
    TimedRun(version);
    std::vector<qint64> historyTimes;
    std::vector<qint64> versionTimes;
    for (int run = 0; run < runs; ++run) {
        historyTimes.push_back(TimedRun(history));
        versionTimes.push_back(TimedRun(version));
    }
    const double historyMedian = MedianMilliseconds(historyTimes);
    const double versionMedian = MedianMilliseconds(versionTimes);
    std::printf("korvane --history (100 checks, json): median %.1f ms over %d runs\n", historyMedian, runs);
    std::printf("korvane --version:                    median %.1f ms over %d runs\n", versionMedian, runs);
    std::printf("ratio: %.2f\n", historyMedian / versionMedian);

    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<double> openings;
    for (int run = 0; run <= runs; ++run) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--window"), database});
        process.waitForFinished(-1);
        bool number = false;
        const double milliseconds = process.readAllStandardOutput().trimmed().toDouble(&number);
        if (process.exitCode() != 0 || !number) {
            std::fprintf(stderr, "the logbook window did not open: %s\n", process.readAllStandardError().constData());
            return 1;
        }
        if (run > 0) // the first warms the caches
            openings.push_back(milliseconds);
    }
    std::sort(openings.begin(), openings.end());
    std::printf("logbook window, Engine 50 chosen, to the chart's first paint (%s): median %.1f ms over %d runs\n",
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "display" : qgetenv("QT_QPA_PLATFORM").constData(),
                openings[openings.size() / 2], runs);
    return 0;
}

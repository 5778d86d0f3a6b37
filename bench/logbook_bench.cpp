// The logbook's command line against the program's start: a logbook of 100
// engines x 100 checks of a four-cylinder job and one engine of 10,000, then
// `korvane --history` of a 100-check engine, `--engines` and `--version`, each
// as a fresh process, alternately; then `--history` of the long engine.
//
// Then the logbook window's opening on that logbook, each in a fresh process:
// from making the window and showing it with "Engine 50" chosen to the first
// paint of its chart (offscreen when there is no display).
//
//   korvane_bench_logbook [runs [FOLDER]]    prints the fill time, the medians and the ratios;
//                                            the logbook stays in FOLDER when one is given,
//                                            and one found there is taken as it is
//   korvane_bench_logbook --window LOGBOOK   one opening: prints its milliseconds

#include "app/application.h"
#include "app/program_windows.h"
#include "job/job.h"
#include "job/job_writer.h"
#include "logbook/check_of_job.h"
#include "logbook/logbook.h"
#include "logbook/logbook_location.h"
#include "ui/kit/logbook_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QAbstractScrollArea>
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
constexpr int kChecksOfLongEngine = 10000;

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
    // The logbook window's module, where the build puts it.
    QCoreApplication::addLibraryPath(QStringLiteral(KORVANE_LATER_MODULE_DIR));
    auto windows = korvane::CreateProgramWindows();
    windows.form1->show();
    QElapsedTimer timer;
    FirstPaint firstPaint(timer);
    QTimer::singleShot(0, [&] {
        timer.start();
        korvane::LogbookView* logbook = windows.logbook();
        auto* chart = logbook->widget()->findChild<QAbstractScrollArea*>(QStringLiteral("TrendChart"));
        chart->viewport()->installEventFilter(&firstPaint);
        logbook->widget()->show();
        logbook->selectEngine(QStringLiteral("Engine 50"));
    });
    return app.exec();
}

// Records `count` checks of the four-cylinder job as engine `name`, a week apart.
bool RecordChecks(korvane::Logbook& logbook, const QString& name, int count)
{
    for (int c = 0; c < count; ++c) {
        const korvane::Job job = JobOfCheck(c);
        korvane::CheckToRecord check;
        check.engineName = name;
        check.date = QDate(1990, 1, 1).addDays(7 * c);
        check.odometer = 1000 * c;
        check.jobText = korvane::WriteJob(job);
        check.valves = korvane::CheckValvesOfJob(job);
        const auto recorded = logbook.RecordCheck(check);
        if (std::holds_alternative<korvane::LogbookError>(recorded)) {
            std::fprintf(stderr, "%s\n",
                         korvane::LogbookErrorText(std::get<korvane::LogbookError>(recorded),
                                                   korvane::UiLanguage::English).c_str());
            return false;
        }
    }
    return true;
}

// The median milliseconds of each command, run alternately, each as a fresh process.
std::vector<double> MedianTimes(const std::vector<QStringList>& commands, int runs)
{
    std::vector<std::vector<qint64>> times(commands.size());
    for (const QStringList& command : commands)
        TimedRun(command); // warm the caches once
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < commands.size(); ++i)
            times[i].push_back(TimedRun(commands[i]));
    }
    std::vector<double> medians;
    for (const auto& each : times)
        medians.push_back(MedianMilliseconds(each));
    return medians;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--window")
        return OpenWindowOnce(argc, argv, argv[2]);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    // In memory where there is a tmpfs: the fill commits each check, and what is
    // measured reads the file from the page cache either way.
    QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/korvane-bench-XXXXXX")
                             : QDir::tempPath() + QStringLiteral("/korvane-bench-XXXXXX"));
    // A second argument names a folder to keep the logbook in, for profiling.
    const QString database = argc > 2 ? QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("logbook.sqlite"))
                                      : folder.filePath(QStringLiteral("logbook.sqlite"));

    if (QFileInfo::exists(database)) {
        std::printf("the logbook in %s is taken as it is\n", qPrintable(QFileInfo(database).absolutePath()));
    } else {
        QElapsedTimer fill;
        fill.start();
        {
            auto opened = korvane::Logbook::Open(database, korvane::LogbookAccess::Write);
            auto& logbook = *std::get<std::unique_ptr<korvane::Logbook>>(opened);
            for (int e = 0; e < kEngines; ++e) {
                if (!RecordChecks(logbook, QStringLiteral("Engine %1").arg(e), kChecksPerEngine))
                    return 1;
            }
            if (!RecordChecks(logbook, QStringLiteral("Long engine"), kChecksOfLongEngine))
                return 1;
        }
        std::printf("filled %d engines x %d checks and one of %d checks (one transaction each) in %.1f s\n", kEngines,
                    kChecksPerEngine, kChecksOfLongEngine, static_cast<double>(fill.elapsed()) / 1000);
    }

    const QStringList history{QStringLiteral("--history"), QStringLiteral("Engine 50"), QStringLiteral("--format"),
                              QStringLiteral("json"), QStringLiteral("--database"), database};
    const QStringList engines{QStringLiteral("--engines"), QStringLiteral("--database"), database};
    const QStringList version{QStringLiteral("--version")};
    const std::vector<double> medians = MedianTimes({history, engines, version}, runs);
    std::printf("korvane --history (100 checks, json): median %.1f ms over %d runs\n", medians[0], runs);
    std::printf("korvane --engines (101 engines):      median %.1f ms over %d runs\n", medians[1], runs);
    std::printf("korvane --version:                    median %.1f ms over %d runs\n", medians[2], runs);
    std::printf("--history / --version: %.2f (target <= 1.5), --history / --engines: %.2f (target <= 1.3)\n",
                medians[0] / medians[2], medians[0] / medians[1]);
    const QStringList longHistory{QStringLiteral("--history"), QStringLiteral("Long engine"), QStringLiteral("--format"),
                                  QStringLiteral("json"), QStringLiteral("--database"), database};
    const int longRuns = std::max(1, runs / 3);
    std::printf("korvane --history (%d checks, json): median %.1f ms over %d runs (target <= 200)\n",
                kChecksOfLongEngine, MedianTimes({longHistory}, longRuns)[0], longRuns);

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

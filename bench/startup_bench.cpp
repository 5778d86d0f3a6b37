// Start-up time and peak memory of Korvane's main window against a bare
// QWidget of the same size, each started as a fresh process many times.
//
//   korvane_bench_startup [runs]          runs both kinds alternately, prints medians
//   korvane_bench_startup --child KIND    one start of KIND (korvane or bare): prints
//                                         "<peak resident kB>" once the window has painted

#include "app/application.h"
#include "app/program_windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Reports once, right after the watched window's first paint has gone through.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%ld\n", usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

int RunChild(int argc, char** argv, const std::string& kind)
{
    FirstPaint firstPaint;
    if (kind == "korvane") {
        korvane::KorvaneApplication app(argc, argv);
        auto windows = korvane::CreateProgramWindows();
        windows.form1->installEventFilter(&firstPaint);
        windows.form1->show();
        return app.exec();
    }
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(887, 705);
    window.installEventFilter(&firstPaint);
    window.show();
    return app.exec();
}

struct Sample {
    double milliseconds = 0;
    long peakKb = 0;
};

Sample StartOnce(const QString& self, const QString& kind)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(self, {"--child", kind});
    if (!child.waitForFinished(30000) || child.exitCode() != 0) {
        std::fprintf(stderr, "the %s start failed\n", qPrintable(kind));
        std::exit(1);
    }
    Sample sample;
    sample.milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    sample.peakKb = child.readAllStandardOutput().trimmed().toLong();
    return sample;
}

template <class T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(argc, argv, argv[2]);

    const int runs = argc >= 2 ? std::max(3, std::atoi(argv[1])) : 21;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const QString self = QString::fromLocal8Bit(argv[0]);
    std::vector<double> korvaneMs, bareMs;
    std::vector<long> korvaneKb, bareKb;
    StartOnce(self, "korvane"); // warm the file cache for both
    StartOnce(self, "bare");
    for (int i = 0; i < runs; ++i) {
        const Sample k = StartOnce(self, "korvane");
        const Sample b = StartOnce(self, "bare");
        korvaneMs.push_back(k.milliseconds);
        korvaneKb.push_back(k.peakKb);
        bareMs.push_back(b.milliseconds);
        bareKb.push_back(b.peakKb);
    }

    const double km = Median(korvaneMs), bm = Median(bareMs);
    const long kk = Median(korvaneKb), bk = Median(bareKb);
    std::printf("platform: %s, %d runs of each, medians\n",
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "default"
                                                               : qgetenv("QT_QPA_PLATFORM").constData(),
                runs);
    std::printf("start-up to first paint: korvane %.1f ms, bare window %.1f ms, ratio %.2f (target <= 1.5)\n",
                km, bm, km / bm);
    std::printf("peak resident memory:    korvane %ld kB, bare window %ld kB, ratio %.2f (target <= 1.3)\n",
                kk, bk, static_cast<double>(kk) / static_cast<double>(bk));
    return 0;
}

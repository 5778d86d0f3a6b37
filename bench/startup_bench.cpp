// Start-up time and peak memory of Korvane's main window against the census
// window (bench/census_window.cpp: as many controls of each kind as the main
// window has, no logic, Qt Widgets alone) and against a bare window of the same
// size, each started as a fresh process many times.
//
//   korvane_bench_startup [runs]             counts the main window's controls, runs
//                                            the three kinds alternately, prints medians
//   korvane_bench_startup --census           prints the main window's census of controls
//   korvane_bench_startup --where            one start of Korvane and of the census window:
//                                            their resident memory at the first paint by
//                                            mapping (library, file, heap), largest gap first
//   korvane_bench_startup --child NANOSECONDS  one start of Korvane: prints
//                                            "<peak resident kB> <milliseconds>" once the
//                                            main window has painted, the milliseconds
//                                            counted from NANOSECONDS of the monotonic clock

#include "app/application.h"
#include "app/program_windows.h"
#include "ui/kit/clickable_picture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

qint64 MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Calls `report` once, right after the watched window's first paint has gone
// through, then ends the event loop.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> report) : report_(std::move(report)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [this] {
                report_();
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> report_;
    bool seen_ = false;
};

// /proc/self/smaps into the file KORVANE_BENCH_SMAPS names, when it names one.
void CopySmaps()
{
    const QString to = qEnvironmentVariable("KORVANE_BENCH_SMAPS");
    if (to.isEmpty())
        return;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    QFile copy(to);
    if (smaps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
        copy.write(smaps.readAll());
}

// Resident kB by mapping in a copy of /proc/PID/smaps: a file by its name
// (each library once, all its segments), else [heap], [stack], [anon]...
std::map<std::string, long> ResidentByMapping(const QString& path)
{
    std::map<std::string, long> resident;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return resident;
    std::string mapping;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':')) {
            const QByteArray name = fields.size() >= 6 ? fields[5] : QByteArray("[anon]");
            mapping = name.mid(name.lastIndexOf('/') + 1).toStdString();
        } else if (line.startsWith("Rss:")) {
            resident[mapping] += fields.value(1).toLong();
        }
    }
    return resident;
}

// The main window's own controls by kind, as the census window takes them:
// "labels=181 fields=36 ...". Controls of a kind the census window does not
// make are named on standard error.
std::string CensusOf(const QWidget& window)
{
    std::map<std::string, int> census;
    for (const char* kind : {"labels", "fields", "dropdowns", "editable", "items", "groups", "radios", "pictures",
                             "buttons", "checks", "frames"})
        census[kind] = 0;
    std::map<std::string, int> others;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || qobject_cast<QComboBox*>(widget->parentWidget()))
            continue; // another window, or a drop-down's own edit part
        if (qobject_cast<korvane::ClickablePicture*>(widget)) {
            ++census["pictures"];
        } else if (qobject_cast<QLabel*>(widget)) {
            ++census["labels"];
        } else if (qobject_cast<QLineEdit*>(widget)) {
            ++census["fields"];
        } else if (auto* dropDown = qobject_cast<QComboBox*>(widget)) {
            ++census["dropdowns"];
            census["editable"] += dropDown->isEditable() ? 1 : 0;
            census["items"] += dropDown->count();
        } else if (qobject_cast<QGroupBox*>(widget)) {
            ++census["groups"];
        } else if (qobject_cast<QRadioButton*>(widget)) {
            ++census["radios"];
        } else if (qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QCheckBox*>(widget)) {
            ++census["buttons"];
        } else if (qobject_cast<QCheckBox*>(widget)) {
            ++census["checks"];
        } else if (widget->metaObject() == &QFrame::staticMetaObject) {
            ++census["frames"];
        } else {
            ++others[widget->metaObject()->className()];
        }
    }
    for (const auto& [name, count] : others)
        std::fprintf(stderr, "the census window has no control like %s (%d in the main window)\n", name.c_str(),
                     count);
    std::string line;
    for (const auto& [kind, count] : census)
        line += (line.empty() ? "" : " ") + kind + "=" + std::to_string(count);
    return line;
}

int RunKorvane(int argc, char** argv, bool census, qint64 since)
{
    korvane::KorvaneApplication app(argc, argv);
    auto windows = korvane::CreateProgramWindows();
    const QWidget& window = *windows.form1;
    FirstPaint firstPaint([&] {
        if (census) {
            std::printf("%s\n", CensusOf(window).c_str());
            return;
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        CopySmaps();
        std::printf("%ld %.1f\n", usage.ru_maxrss, static_cast<double>(MonotonicNanoseconds() - since) / 1e6);
    });
    windows.form1->installEventFilter(&firstPaint);
    windows.form1->show();
    return app.exec();
}

struct Sample {
    double milliseconds = 0;
    long peakKb = 0;
};

QByteArray Output(const QString& program, const QStringList& arguments)
{
    QProcess child;
    child.start(program, arguments);
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "%s %s failed: %s\n", qPrintable(program), qPrintable(arguments.join(' ')),
                     child.readAllStandardError().constData());
        std::exit(1);
    }
    return child.readAllStandardOutput().trimmed();
}

int PrintWhere(const QString& self, const QString& censusWindow, const QByteArray& census)
{
    QTemporaryDir folder;
    const QString korvaneSmaps = folder.filePath(QStringLiteral("korvane")),
                  censusSmaps = folder.filePath(QStringLiteral("census"));
    qputenv("KORVANE_BENCH_SMAPS", QFile::encodeName(korvaneSmaps));
    Output(self, {QStringLiteral("--child"), QStringLiteral("0")});
    qputenv("KORVANE_BENCH_SMAPS", QFile::encodeName(censusSmaps));
    QStringList arguments;
    for (const QByteArray& kind : census.split(' '))
        arguments << QString::fromLatin1(kind);
    Output(censusWindow, arguments);
    qunsetenv("KORVANE_BENCH_SMAPS");

    std::map<std::string, long> korvane = ResidentByMapping(korvaneSmaps), bare = ResidentByMapping(censusSmaps);
    std::vector<std::pair<long, std::string>> gaps;
    long korvaneTotal = 0, censusTotal = 0;
    for (const auto& [mapping, kb] : korvane) {
        korvaneTotal += kb;
        gaps.emplace_back(kb - bare[mapping], mapping);
    }
    for (const auto& [mapping, kb] : bare) {
        censusTotal += kb;
        if (!korvane.count(mapping))
            gaps.emplace_back(-kb, mapping);
    }
    std::sort(gaps.begin(), gaps.end(), [](const auto& a, const auto& b) { return std::abs(a.first) > std::abs(b.first); });
    std::printf("resident kB at the first paint by mapping: korvane, census window, difference\n");
    std::printf("%8ld %8ld %+8ld  all\n", korvaneTotal, censusTotal, korvaneTotal - censusTotal);
    for (const auto& [gap, mapping] : gaps) {
        if (std::abs(gap) >= 32)
            std::printf("%8ld %8ld %+8ld  %s\n", korvane[mapping], bare[mapping], gap, mapping.c_str());
    }
    return 0;
}

// One start of `program`, which prints "<peak resident kB> <milliseconds>"
// from the time given after its --since or --child.
Sample StartOnce(const QString& program, QStringList arguments)
{
    arguments << QString::number(MonotonicNanoseconds());
    const QList<QByteArray> fields = Output(program, arguments).split(' ');
    Sample sample;
    sample.peakKb = fields.value(0).toLong();
    sample.milliseconds = fields.value(1).toDouble();
    return sample;
}

template <class T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Kind {
    QString program;
    QStringList arguments;
    std::vector<double> milliseconds;
    std::vector<long> peakKb;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--census") == 0)
        return RunKorvane(argc, argv, true, 0);
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return RunKorvane(argc, argv, false, std::atoll(argv[2]));

    const int runs = argc >= 2 ? std::max(3, std::atoi(argv[1])) : 21;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const QString self = QString::fromLocal8Bit(argv[0]);
    const QString censusWindow = QString::fromLocal8Bit(KORVANE_CENSUS_WINDOW);
    const QByteArray census = Output(self, {QStringLiteral("--census")});
    if (argc >= 2 && std::strcmp(argv[1], "--where") == 0)
        return PrintWhere(self, censusWindow, census);
    // Korvane, the census window, the bare window.
    std::vector<Kind> kinds{{self, {QStringLiteral("--child")}, {}, {}},
                            {censusWindow, {}, {}, {}},
                            {censusWindow, {}, {}, {}}};
    for (const QByteArray& kind : census.split(' '))
        kinds[1].arguments << QString::fromLatin1(kind);
    kinds[1].arguments << QStringLiteral("--since");
    kinds[2].arguments << QStringLiteral("--since");
    for (const Kind& kind : kinds)
        StartOnce(kind.program, kind.arguments); // warms the file cache
    for (int i = 0; i < runs; ++i) {
        for (Kind& kind : kinds) {
            const Sample sample = StartOnce(kind.program, kind.arguments);
            kind.milliseconds.push_back(sample.milliseconds);
            kind.peakKb.push_back(sample.peakKb);
        }
    }

    std::printf("platform: %s, %d runs of each, medians\n",
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "default"
                                                               : qgetenv("QT_QPA_PLATFORM").constData(),
                runs);
    std::printf("main window's census: %s\n", census.constData());
    const double km = Median(kinds[0].milliseconds), cm = Median(kinds[1].milliseconds),
                 bm = Median(kinds[2].milliseconds);
    const long kk = Median(kinds[0].peakKb), ck = Median(kinds[1].peakKb), bk = Median(kinds[2].peakKb);
    std::printf("start-up to first paint: korvane %.1f ms, census window %.1f ms, bare window %.1f ms\n", km, cm, bm);
    std::printf("peak resident memory:    korvane %ld kB, census window %ld kB, bare window %ld kB\n", kk, ck, bk);
    std::printf("korvane / census window: start-up %.2f (target <= 1.05), memory %.2f (target <= 1.05)\n", km / cm,
                static_cast<double>(kk) / static_cast<double>(ck));
    std::printf("korvane / bare window:   start-up %.2f (target <= 1.5), memory %.2f (target <= 1.3)\n", km / bm,
                static_cast<double>(kk) / static_cast<double>(bk));
    return 0;
}

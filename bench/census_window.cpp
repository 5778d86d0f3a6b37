// The census window: a window of the main window's size holding as many
// controls of each kind as the main window has, with no logic behind them,
// shown and painted once. It links Qt Widgets alone, so that the start-up
// bench can tell what Korvane costs beyond the controls it shows.
//
//   korvane_census_window [KIND=COUNT ...] [--since NANOSECONDS]
//
// KIND is one of labels, fields (masked line edits), dropdowns, editable (how
// many of the drop-downs are editable), items (of all drop-downs together),
// groups, radios, pictures, buttons, checks, frames (plain); a kind not given has none, so
// no KIND makes a bare window. After the first paint it prints
// "<peak resident kB> <milliseconds>", the milliseconds counted from
// NANOSECONDS of the monotonic clock (the starting process's reading), and exits.
// With KORVANE_BENCH_SMAPS set it first copies /proc/self/smaps to that file.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

constexpr int kWidth = 887;
constexpr int kHeight = 705;

// Places the controls in rows, left to right, wrapping at the window's edge;
// the window is as crowded as the main window, so later rows may overlap.
class Rows {
public:
    explicit Rows(QWidget* window) : window_(window) {}
    template <class W>
    W* place(W* widget, int width, int height)
    {
        if (x_ + width > kWidth) {
            x_ = 0;
            y_ = (y_ + rowHeight_) % (kHeight - height);
            rowHeight_ = 0;
        }
        widget->setParent(window_);
        widget->setGeometry(x_, y_, width, height);
        x_ += width + 2;
        rowHeight_ = std::max(rowHeight_, height + 2);
        return widget;
    }

private:
    QWidget* window_;
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
};

// Reports once, right after the window's first paint has gone through.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(qint64 since) : since_(since) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [this] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                if (const QString to = qEnvironmentVariable("KORVANE_BENCH_SMAPS"); !to.isEmpty()) {
                    QFile smaps(QStringLiteral("/proc/self/smaps"));
                    QFile copy(to);
                    if (smaps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
                        copy.write(smaps.readAll());
                }
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                const double milliseconds =
                    static_cast<double>(now.tv_sec * 1000000000LL + now.tv_nsec - since_) / 1e6;
                std::printf("%ld %.1f\n", usage.ru_maxrss, since_ > 0 ? milliseconds : 0.0);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    qint64 since_;
    bool seen_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, int> census{{"labels", 0},  {"fields", 0}, {"dropdowns", 0}, {"editable", 0},
                                      {"items", 0},   {"groups", 0}, {"radios", 0},    {"pictures", 0},
                                      {"buttons", 0}, {"checks", 0}, {"frames", 0}};
    qint64 since = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--since") == 0 && i + 1 < argc) {
            since = std::atoll(argv[++i]);
            continue;
        }
        const char* equals = std::strchr(argv[i], '=');
        const auto kind = equals ? census.find(std::string(argv[i], static_cast<std::size_t>(equals - argv[i]))) : census.end();
        if (kind == census.end()) {
            std::fprintf(stderr, "korvane_census_window: unknown argument '%s'\n", argv[i]);
            return 2;
        }
        kind->second = std::atoi(equals + 1);
    }

    QApplication app(argc, argv);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    QFont bold = font;
    bold.setBold(true);

    QWidget window;
    window.setFixedSize(kWidth, kHeight);
    Rows rows(&window);
    for (int i = 0; i < census["groups"]; ++i)
        rows.place(new QGroupBox(QStringLiteral("Group %1").arg(i + 1)), 213, 120)->setFont(bold);
    for (int i = 0; i < census["labels"]; ++i)
        rows.place(new QLabel(QStringLiteral("Label %1").arg(i + 1)), 48, 14);
    for (int i = 0; i < census["fields"]; ++i) {
        auto* field = rows.place(new QLineEdit, 34, 21);
        field->setFont(bold);
        field->setInputMask(QStringLiteral("9.99;_"));
        field->setText(QStringLiteral("0.20"));
    }
    const int dropDowns = census["dropdowns"];
    for (int i = 0; i < dropDowns; ++i) {
        auto* dropDown = rows.place(new QComboBox, 49, 21);
        dropDown->setEditable(i < census["editable"]);
        const int items = census["items"] / dropDowns + (i < census["items"] % dropDowns ? 1 : 0);
        QStringList texts;
        for (int item = 0; item < items; ++item)
            texts << QString::number(120 + item * 5);
        dropDown->addItems(texts);
    }
    for (int i = 0; i < census["radios"]; ++i)
        rows.place(new QRadioButton(QStringLiteral("Radio %1").arg(i + 1)), 90, 17);
    for (int i = 0; i < census["pictures"]; ++i) {
        QPixmap picture(120, 48);
        picture.fill(QColor(40 * i % 255, 90, 160));
        auto* label = rows.place(new QLabel, 120, 48);
        label->setPixmap(picture);
    }
    for (int i = 0; i < census["buttons"]; ++i)
        rows.place(new QPushButton(QStringLiteral("Button %1").arg(i + 1)), 89, 21);
    for (int i = 0; i < census["frames"]; ++i)
        rows.place(new QFrame, 200, 30)->setFrameShape(QFrame::StyledPanel);
    for (int i = 0; i < census["checks"]; ++i)
        rows.place(new QCheckBox(QStringLiteral("Check %1").arg(i + 1)), 120, 17);

    FirstPaint firstPaint(since);
    window.installEventFilter(&firstPaint);
    window.show();
    return app.exec();
}

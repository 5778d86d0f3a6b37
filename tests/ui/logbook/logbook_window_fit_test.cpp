// The logbook window on the screens it must fit: whole inside a netbook's
// area of 1024 x 600 and a desktop scaled to 150 %, opened and maximised,
// with room for a status line, every button whole and reachable by Tab; and
// maximised on a screen of 1366 x 768 a chart and tables a mechanic can read.
//
// Runs on three screens (see CMakeLists.txt): the desktop of the window tests
// (where the 1366 x 768 window is made by its size), the netbook and the
// scaled desktop of the small-screen tests.

#include "ui/logbook/logbook_window.h"

#include "job/job_writer.h"
#include "logbook/check_of_job.h"
#include "logbook/logbook.h"
#include "ui/kit/window_room.h"
#include "logbook_window_fixture.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <set>

using namespace korvane;
using korvane::testing::OneCylinderJob;
using korvane::testing::Open;

namespace {

// A line of text, as a status line under the tabs will take.
constexpr int kStatusLine = 28;

// The client area of a window maximised on a screen of 1366 x 768 without a
// panel, under a title bar and borders as the kit estimates them, less the
// status line.
const QSize kMaximisedOn1366(1366 - 4 - 4, 768 - 30 - 4 - kStatusLine);

QString Describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Six checks of a one-cylinder engine, 3,000 apart: exhaust I sinks (the
// seat warning), so every column of both tables has words and figures.
void RecordHistory(Logbook& logbook)
{
    const char* measured[] = {"0.25", "0.23", "0.21", "0.18", "0.15", "0.12"};
    for (int i = 0; i < 6; ++i) {
        const Job job = OneCylinderJob(measured[i]);
        CheckToRecord check;
        check.engineName = QStringLiteral("CBR600");
        check.serviceInterval = 12000;
        check.unit = OdometerUnit::Kilometres;
        check.date = QDate(2024, i + 1, 1);
        check.odometer = 1000 + 3000 * i;
        check.jobText = WriteJob(job);
        check.valves = CheckValvesOfJob(job);
        QVERIFY(std::holds_alternative<std::int64_t>(logbook.RecordCheck(check)));
    }
}

// How many whole rows of `table` its viewport shows.
int WholeRowsShown(const QTableWidget& table)
{
    const int rowHeight = table.verticalHeader()->defaultSectionSize();
    return table.viewport()->height() / rowHeight;
}

} // namespace

Q_DECLARE_METATYPE(korvane::UiLanguage)

class LogbookWindowFitTest : public QObject, korvane::testing::LogbookWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { window_.reset(); }

    void standsWholeInsideTheScreen_data();
    void standsWholeInsideTheScreen();
    void madeAsTheProgramMakesItItOpensInsideTheScreen();
    void tabReachesEveryButton();
    void f5ReadsTheLogbookAgain();
    void maximisedOn1366By768TheChartAndTablesReadWell_data();
    void maximisedOn1366By768TheChartAndTablesReadWell();

private:
    // Every button of the engines' tab whole inside the window, none cut.
    static void verifyEveryButtonWhole(QWidget& window);
    void verifyEveryButtonWhole() { verifyEveryButtonWhole(*window_); }
    void showWith(UiLanguage language);
};

void LogbookWindowFitTest::init()
{
    QVERIFY(MakeWindow());
    const auto logbook = Open(path_);
    QVERIFY(logbook);
    RecordHistory(*logbook);
}

void LogbookWindowFitTest::showWith(UiLanguage language)
{
    language_ = language;
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->applyLanguage();
    QCOMPARE(window_->shownChecks().size(), std::size_t{6});
}

void LogbookWindowFitTest::verifyEveryButtonWhole(QWidget& window)
{
    QWidget* page = window.findChild<QWidget*>("EnginePage");
    QVERIFY(page);
    const QList<QPushButton*> buttons = page->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 9);
    for (const QPushButton* button : buttons) {
        const QString name = button->objectName();
        QVERIFY2(button->isVisible(), qPrintable(name));
        const QRect inWindow(button->mapTo(&window, QPoint(0, 0)), button->size());
        QVERIFY2(window.rect().contains(inWindow), qPrintable(name + " at " + Describe(inWindow)));
        QVERIFY2(button->width() >= button->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 is %2 wide for a text of %3")
                                .arg(name)
                                .arg(button->width())
                                .arg(button->sizeHint().width())));
    }
    for (const char* name : {"EngineList", "ValveList", "CheckTable", "DriftTable", "TrendChart"}) {
        const auto* part = window.findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(part && part->isVisible(), name);
        const QRect inWindow(part->mapTo(&window, QPoint(0, 0)), part->size());
        QVERIFY2(window.rect().contains(inWindow), qPrintable(QString::fromLatin1(name) + " at " + Describe(inWindow)));
    }
}

void LogbookWindowFitTest::standsWholeInsideTheScreen_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::newRow("English") << UiLanguage::English;
    QTest::newRow("Russian") << UiLanguage::Russian;
}

// As it opens and maximised: frame and all inside the area, with a status
// line's room to spare under the smallest the layout allows.
void LogbookWindowFitTest::standsWholeInsideTheScreen()
{
    QFETCH(UiLanguage, language);
    showWith(language);
    const QRect available = window_->screen()->availableGeometry();
    const QMargins frame = EstimatedFrame();
    const QSize room = available.size().shrunkBy(frame);
    const QSize smallest = window_->minimumSizeHint();
    QVERIFY2(smallest.width() <= room.width() && smallest.height() + kStatusLine <= room.height(),
             qPrintable(QStringLiteral("at least %1 x %2 in %3 x %4")
                            .arg(smallest.width())
                            .arg(smallest.height())
                            .arg(room.width())
                            .arg(room.height())));

    QVERIFY2(available.contains(window_->frameGeometry()), qPrintable(Describe(window_->frameGeometry())));
    verifyEveryButtonWhole();

    window_->showMaximized();
    QTRY_VERIFY(window_->isMaximized());
    QTRY_VERIFY(window_->width() >= room.width());
    QVERIFY2(available.contains(window_->frameGeometry()), qPrintable(Describe(window_->frameGeometry())));
    verifyEveryButtonWhole();
}

// The program makes the window as the main window's child and turns it into
// a window of its own before showing it: it opens whole inside the area, as
// large as the area allows up to its design.
void LogbookWindowFitTest::madeAsTheProgramMakesItItOpensInsideTheScreen()
{
    QWidget mainWindow;
    auto* window = new LogbookWindow(source_, [] { return UiLanguage::Russian; }, path_, &mainWindow);
    window->setWindowFlag(Qt::Window, true);
    window->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect available = window->screen()->availableGeometry();
    const QRect outer = window->frameGeometry();
    QVERIFY2(available.contains(outer), qPrintable(Describe(outer)));
    const QSize room = available.size().shrunkBy(EstimatedFrame());
    QCOMPARE(window->size(), QSize(1280, 720).boundedTo(room));
    verifyEveryButtonWhole(*window);
}

// Forwards from the engine list, Tab visits every button of the engines' tab
// (all enabled with an engine and its checks shown).
void LogbookWindowFitTest::tabReachesEveryButton()
{
    showWith(UiLanguage::English);
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto* start = window_->findChild<QListWidget*>("EngineList");
    start->setFocus(Qt::OtherFocusReason);
    std::set<QString> reached;
    QWidget* focused = start;
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        QVERIFY(focused);
        if (qobject_cast<QPushButton*>(focused))
            reached.insert(focused->objectName());
    }
    const std::set<QString> all{"AddEngineButton",   "EditEngineButton", "DeleteEngineButton",
                                "DatabaseButton",    "RecordButton",     "OpenCheckButton",
                                "DeleteCheckButton", "ExportCsvButton",  "ExportJsonButton"};
    QCOMPARE(reached, all);
}

// A check that another bench records shows after F5.
void LogbookWindowFitTest::f5ReadsTheLogbookAgain()
{
    showWith(UiLanguage::English);
    {
        const auto logbook = Open(path_);
        QVERIFY(logbook);
        const Job job = OneCylinderJob("0.10");
        CheckToRecord check;
        check.engineName = QStringLiteral("CBR600");
        check.serviceInterval = 12000;
        check.unit = OdometerUnit::Kilometres;
        check.date = QDate(2024, 8, 1);
        check.odometer = 20000;
        check.jobText = WriteJob(job);
        check.valves = CheckValvesOfJob(job);
        QVERIFY(std::holds_alternative<std::int64_t>(logbook->RecordCheck(check)));
    }
    auto* table = window_->findChild<QTableWidget*>("CheckTable");
    table->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(table, Qt::Key_F5);
    QCOMPARE(window_->shownChecks().size(), std::size_t{7});
    QCOMPARE(table->rowCount(), 7);
}

void LogbookWindowFitTest::maximisedOn1366By768TheChartAndTablesReadWell_data()
{
    standsWholeInsideTheScreen_data();
}

// The chart's plot at least 600 x 300, each table five whole rows, with no
// control cut, in the client area a maximised window has on 1366 x 768.
void LogbookWindowFitTest::maximisedOn1366By768TheChartAndTablesReadWell()
{
    QFETCH(UiLanguage, language);
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (available.width() < 1366 || available.height() < 768)
        QSKIP("the screen is smaller than 1366 x 768");
    showWith(language);
    window_->resize(kMaximisedOn1366);
    QTRY_COMPARE(window_->size(), kMaximisedOn1366);
    QTest::qWait(200);
    const QRectF plot = window_->chart()->plotArea();
    QVERIFY2(plot.width() >= 600 && plot.height() >= 300,
             qPrintable(QStringLiteral("plot %1 x %2").arg(plot.width()).arg(plot.height())));
    for (const char* name : {"CheckTable", "DriftTable"}) {
        const auto* table = window_->findChild<QTableWidget*>(QString::fromLatin1(name));
        QVERIFY2(WholeRowsShown(*table) >= 5,
                 qPrintable(QStringLiteral("%1: %2 rows").arg(QString::fromLatin1(name)).arg(WholeRowsShown(*table))));
    }
    verifyEveryButtonWhole();
}

QTEST_MAIN(LogbookWindowFitTest)

#include "logbook_window_fit_test.moc"

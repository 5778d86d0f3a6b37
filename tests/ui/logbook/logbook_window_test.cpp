// The logbook window over a logbook in a temporary folder: recording the
// main window's job through the dialog, reopening and deleting a check,
// deleting an engine, the chart of a known history and the valve in its
// focus, the engine's unit, both languages, and a file that is not a logbook.

#include "ui/logbook/logbook_window.h"

#include "job/job_writer.h"
#include "logbook/check_of_job.h"
#include "logbook/logbook.h"
#include "logbook/valve_chart.h"
#include "report/next_check_text.h"
#include "ui/logbook/logbook_texts.h"
#include "logbook_window_fixture.h"
#include "window_test_support.h"

#include <QAreaSeries>
#include <QChart>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QLineSeries>
#include <QScatterSeries>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <variant>

using namespace korvane;
using korvane::testing::FileBytes;
using korvane::testing::ModalBoxAnswerer;
using korvane::testing::OnNextDialog;
using korvane::testing::OneCylinderJob;
using korvane::testing::Open;

namespace {

// Writes one check straight into the logbook, without the window or its dialog. The service
// interval is always 12000, and the date must be in ISO form ("2024-01-10"). Returns the new
// check's id, or -1 when RecordCheck's result holds anything other than an id.
std::int64_t Record(Logbook& logbook, const char* date, std::int64_t odometer, const Job& job,
                    const QString& engine = QStringLiteral("CBR600"), OdometerUnit unit = OdometerUnit::Kilometres)
{
    CheckToRecord check;
    check.engineName = engine;
    check.serviceInterval = 12000;
    check.unit = unit;
    // A string that is not an ISO date gives an invalid QDate, and it is passed on as is.
    check.date = QDate::fromString(QString::fromLatin1(date), Qt::ISODate);
    check.odometer = odometer;
    // The stored job text and the stored valve rows both come from the same job, so the two cannot
    // disagree.
    check.jobText = WriteJob(job);
    check.valves = CheckValvesOfJob(job);
    const auto recorded = logbook.RecordCheck(check);
    // RecordCheck's variant holds the id on success. Every other alternative collapses to -1, so a
    // caller sees only that recording failed, not why.
    return std::holds_alternative<std::int64_t>(recorded) ? std::get<std::int64_t>(recorded) : -1;
}

// Copies a QList into a std::vector, so points can be compared with the vector literals the tests
// build and passed to their `near` checks.
std::vector<QPointF> Vector(const QList<QPointF>& points) { return {points.begin(), points.end()}; }

// Looks through the series with the given object name for the first one that is an XY series and
// returns its points. A same-named series of another kind, such as an area series, is passed over.
// Gives an empty vector when nothing matches.
std::vector<QPointF> Points(const QChart* chart, const QString& name)
{
    for (QAbstractSeries* series : chart->series())
        if (series->objectName() == name)
            if (auto* line = qobject_cast<QXYSeries*>(series))
                return Vector(line->points());
    return {};
}

// Unlike Points, this stops at the first name match even when the cast to Series fails, and then
// returns null. It also returns null when no series has the name, which lets tests assert that a
// valve's series is gone.
template <class Series = QXYSeries>
Series* SeriesNamed(const QChart* chart, const QString& name)
{
    for (QAbstractSeries* series : chart->series())
        if (series->objectName() == name)
            return qobject_cast<Series*>(series);
    return nullptr;
}

// Five checks of exhaust I, 3,000 apart from 1,000, its clearance falling
// from 0.25 to 0.12 over the same shim: it sinks (the seat warning), the
// other valves stay.
void RecordSinkingHistory(Logbook& logbook, const QString& engine = QStringLiteral("CBR600"),
                          OdometerUnit unit = OdometerUnit::Kilometres)
{
    // Odometers run 1000, 4000, 7000, 10000, 13000 and dates 2024-01-01 to 2024-05-01. Over shim
    // 1.250 the stack sinks from 1.50 to 1.37 mm.
    const char* measured[] = {"0.25", "0.22", "0.19", "0.16", "0.12"};
    // The date pattern puts one digit after "0", so it holds only while i + 1 stays below 10.
    for (int i = 0; i < 5; ++i)
        Record(logbook, QStringLiteral("2024-0%1-01").arg(i + 1).toLatin1().constData(), 1000 + 3000 * i,
               OneCylinderJob(measured[i]), engine, unit);
}

} // namespace

// The fixture base is inherited privately, but its protected window, path and language stay
// reachable from these slots.
class LogbookWindowTest : public QObject, korvane::testing::LogbookWindowFixture {
    Q_OBJECT
private slots:
    // QtTest runs this before every test function, so each test gets a new window over a new file
    // name (run_ counts up). The test stops if the temporary folder is missing.
    void init() { QVERIFY(MakeWindow()); }
    // Destroys the window after every test, so no window outlives its test or shares state with
    // the next.
    void cleanup() { window_.reset(); }

    void recordsTheJobThroughTheDialog();
    void refusesAClearanceAfterFittingThatIsNoClearance();
    void refusesAnInvisibleCharacterInANameSayingWhichAndWhere_data();
    void refusesAnInvisibleCharacterInANameSayingWhichAndWhere();
    void refusesTheSameCheckRecordedTwiceNamingTheFirst();
    void reopensACheckAsTheJob();
    void deletesACheckOnlyWhenAnsweredYes();
    void deletingAnEngineSaysHowManyChecksGo();
    void chartsAKnownHistoryWithItsBand();
    void marksTheWarnedValveInBothLanguages();
    void refusesAFileThatIsNoLogbook();
    void escapeClosesTheWindow();
    void chartAxesReadWellWithFewChecks();
    void anEmptyWindowRelabelsItsChartAndColumns();
    void aRedrawLeavesNothingOfTheChartBefore();
    void focusFollowsTheDriftTablesSelection();
    void chartsAMileEngineInMilesInBothLanguages();
    void recordDialogNamesTheEnginesUnit();
};

// OnNextDialog must be armed before recordJob. recordJob blocks in the dialog's modal loop, and
// the polling timer fires inside that loop to fill the dialog and accept it.
void LogbookWindowTest::recordsTheJobThroughTheDialog()
{
    window_->show();
    OnNextDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("NewEngineField")->setText(QStringLiteral("  CBR600 "));
        dialog.findChild<QDateEdit*>("DateField")->setDate(QDate(2024, 5, 1));
        dialog.findChild<QSpinBox*>("OdometerField")->setValue(12000);
        auto* table = dialog.findChild<QTableWidget*>("FittedShimTable");
        // One cylinder gives four valve rows. Column 4 is the clearance after fitting, and only
        // the first row's is filled.
        QCOMPARE(table->rowCount(), 4);
        table->item(0, 4)->setText(QStringLiteral("0.21"));
        dialog.accept();
    });
    window_->recordJob();

    // A separate handle opened after recordJob returns shows what the window actually wrote to the
    // file.
    const auto logbook = Open(path_);
    QVERIFY(logbook);
    // std::get throws std::bad_variant_access if Engines returned its error alternative rather
    // than the list.
    const auto engines = std::get<std::vector<EngineSummary>>(logbook->Engines());
    QCOMPARE(engines.size(), std::size_t{1});
    QCOMPARE(engines[0].engine.fields.name, QStringLiteral("CBR600"));
    const auto checks = std::get<std::vector<Check>>(logbook->Checks(engines[0].engine.id));
    QCOMPARE(checks.size(), std::size_t{1});
    QCOMPARE(checks[0].odometer, std::int64_t{12000});
    QCOMPARE(checks[0].date, QDate(2024, 5, 1));
    // Clearances are stored in thousandths of a millimetre: the typed 0.25 becomes 250, and 0.21
    // after fitting becomes 210.
    QCOMPARE(checks[0].valves[0].measured, std::int64_t{250});
    QCOMPARE(checks[0].valves[0].clearanceAfter, std::optional<std::int64_t>(210));
    // Only the first row's after-fitting cell was filled, so the second valve has no value.
    QVERIFY(!checks[0].valves[1].clearanceAfter);
    // The stored job holds the clearance after fitting, so it reopens with it.
    QVERIFY(checks[0].jobText.contains("\"clearanceAfter\": \"0.21\""));
    // The window's own check table already lists the new check, with no reload by the test.
    QCOMPARE(window_->findChild<QTableWidget*>("CheckTable")->rowCount(), 1);
    // The job now names the engine it was recorded for, for the plans that
    // read its sinking.
    QCOMPARE(source_.job.engine, std::string("CBR600"));
}

// The window is not shown here; the modal dialog still opens from recordJob. ModalBoxAnswerer
// collects the message boxes shown while it lives. OnNextDialog skips message boxes, so the
// warning does not end the polling early.
void LogbookWindowTest::refusesAClearanceAfterFittingThatIsNoClearance()
{
    ModalBoxAnswerer boxes;
    OnNextDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("NewEngineField")->setText(QStringLiteral("CBR600"));
        dialog.findChild<QTableWidget*>("FittedShimTable")->item(0, 4)->setText(QStringLiteral("0.95"));
        dialog.accept(); // refused with a box: the dialog stays
        QVERIFY(dialog.isVisible());
        dialog.reject();
    });
    window_->recordJob();
    QCOMPARE(boxes.boxes().size(), std::size_t{1});
    // The warning must quote 0.90, so the entered 0.95 is judged against that figure.
    QVERIFY(boxes.boxes()[0].text.contains(QStringLiteral("0.90")));
    // The refusal came before the logbook file was ever made, so the path still does not exist.
    QVERIFY(!QFile::exists(path_));
}

// Each row gives a language and the phrase that must place the invisible character. In "CBR" +
// U+200B + "600" it is the fourth character, counting from 1.
void LogbookWindowTest::refusesAnInvisibleCharacterInANameSayingWhichAndWhere_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("where");
    QTest::newRow("English") << UiLanguage::English << QStringLiteral("has U+200B at character 4");
    QTest::newRow("Russian") << UiLanguage::Russian << QStringLiteral("символ U+200B стоит на позиции 4");
}

// A zero-width space pasted into the new engine's name.
void LogbookWindowTest::refusesAnInvisibleCharacterInANameSayingWhichAndWhere()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, where);
    // The window reads language_ through the lambda given when it was built, so setting it here is
    // enough for the dialog and its box to use the row's language.
    language_ = language;
    ModalBoxAnswerer boxes;
    OnNextDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("NewEngineField")->setText(QStringLiteral("CBR") + QChar(0x200B) + QStringLiteral("600"));
        dialog.findChild<QSpinBox*>("OdometerField")->setValue(12000);
        dialog.accept(); // refused with a box: the dialog stays
        QVERIFY(dialog.isVisible());
        dialog.reject();
    });
    window_->recordJob();
    QCOMPARE(boxes.boxes().size(), std::size_t{1});
    QCOMPARE(boxes.boxes()[0].icon, QMessageBox::Warning);
    QVERIFY2(boxes.boxes()[0].text.contains(where), qPrintable(boxes.boxes()[0].text));
    // In the box, the invisible character is spelled out inside the quoted name, so the user can
    // see where it is.
    QVERIFY(boxes.boxes()[0].text.contains(QStringLiteral("'CBR<U+200B>600'")));
    const auto logbook = Open(path_);
    QVERIFY(logbook);
    // The logbook opens but holds no engine, so nothing from the refused dialog was stored.
    QVERIFY(std::get<std::vector<EngineSummary>>(logbook->Engines()).empty());
}

void LogbookWindowTest::refusesTheSameCheckRecordedTwiceNamingTheFirst()
{
    window_->show();
    // Builds a dialog filler per engine name. An empty name leaves the engine field untouched, so
    // the engine the dialog picked as it opened is used.
    const auto fill = [](const char* engine) {
        return [engine](QDialog& dialog) {
            if (*engine)
                dialog.findChild<QLineEdit*>("NewEngineField")->setText(QString::fromLatin1(engine));
            dialog.findChild<QDateEdit*>("DateField")->setDate(QDate(2024, 5, 1));
            dialog.findChild<QSpinBox*>("OdometerField")->setValue(12000);
            dialog.accept();
            // The first accept succeeds and closes the dialog. The second is refused as a
            // duplicate, and reject then closes the still-open dialog so recordJob can return.
            if (dialog.isVisible()) // refused with a box: the dialog stays
                dialog.reject();
        };
    };
    OnNextDialog(fill("CBR600"));
    window_->recordJob();
    QCOMPARE(window_->shownChecks().size(), std::size_t{1});
    // The first check's id is taken from the window, because the duplicate message must quote it.
    const std::int64_t first = window_->shownChecks()[0].id;
    // The box collector is made only after the first recording, so the single box it sees comes
    // from the duplicate.
    ModalBoxAnswerer boxes;
    OnNextDialog(fill("")); // the engine shown, chosen as the dialog opens
    window_->recordJob();
    QCOMPARE(boxes.boxes().size(), std::size_t{1});
    QVERIFY2(boxes.boxes()[0].text.contains(QStringLiteral("Check %1 of CBR600 already has this date and odometer "
                                                           "(2024-05-01, 12000)")
                                                .arg(first)),
             qPrintable(boxes.boxes()[0].text));
    const auto logbook = Open(path_);
    QVERIFY(logbook);
    const auto engines = std::get<std::vector<EngineSummary>>(logbook->Engines());
    QCOMPARE(engines.size(), std::size_t{1});
    // checkCount is still 1, so the duplicate was not written.
    QCOMPARE(engines[0].checkCount, 1);
}

// openSelectedCheck must pass the selected check's stored job bytes, unchanged, to the source's
// openRecordedJob, which keeps them in `opened`.
void LogbookWindowTest::reopensACheckAsTheJob()
{
    QByteArray second;
    {
        const auto logbook = Open(path_);
        QVERIFY(logbook);
        Record(*logbook, "2024-01-10", 1000, OneCylinderJob("0.25"));
        const std::int64_t id = Record(*logbook, "2024-06-10", 7000, OneCylinderJob("0.22"));
        // CheckJob returns the job text stored with the check. The second check's text is the one
        // expected back.
        second = std::get<QByteArray>(logbook->CheckJob(id));
        window_->reload();
        window_->selectCheck(id);
    }
    // Runs after the test's own logbook handle has gone at the end of the block above; the window
    // reads the check itself.
    window_->openSelectedCheck();
    QCOMPARE(source_.opened, second);
}

// Two checks are written, then the second is deleted twice over: first refused, then confirmed.
void LogbookWindowTest::deletesACheckOnlyWhenAnsweredYes()
{
    std::int64_t id = 0;
    {
        const auto logbook = Open(path_);
        QVERIFY(logbook);
        Record(*logbook, "2024-01-10", 1000, OneCylinderJob());
        id = Record(*logbook, "2024-06-10", 7000, OneCylinderJob());
    }
    window_->reload();
    ModalBoxAnswerer boxes;
    window_->selectCheck(id);
    // No answer is set, so the box is closed with No and both checks stay.
    window_->deleteSelectedCheck(); // the default answer is No
    QCOMPARE(window_->shownChecks().size(), std::size_t{2});
    // The answer applies only to the next box, so the second delete is the one confirmed.
    boxes.answerNextWith(QMessageBox::Yes);
    // The check is selected again before the second delete, so the second delete does not rely on
    // the first leaving it selected.
    window_->selectCheck(id);
    window_->deleteSelectedCheck();
    QCOMPARE(window_->shownChecks().size(), std::size_t{1});
    QVERIFY(window_->shownChecks()[0].id != id);
    // One confirmation box per delete attempt, whatever the answer.
    QCOMPARE(boxes.boxes().size(), std::size_t{2});
}

void LogbookWindowTest::deletingAnEngineSaysHowManyChecksGo()
{
    {
        const auto logbook = Open(path_);
        QVERIFY(logbook);
        Record(*logbook, "2024-01-10", 1000, OneCylinderJob());
        Record(*logbook, "2024-02-10", 2000, OneCylinderJob());
        Record(*logbook, "2024-03-10", 3000, OneCylinderJob());
        // A second engine with one check must survive, and its check must not be counted in
        // CBR600's total.
        Record(*logbook, "2024-03-10", 10, OneCylinderJob(), QStringLiteral("XR250"));
    }
    window_->reload();
    window_->selectEngine(QStringLiteral("CBR600"));
    ModalBoxAnswerer boxes;
    boxes.answerNextWith(QMessageBox::Yes);
    window_->deleteSelectedEngine();
    QCOMPARE(boxes.boxes().size(), std::size_t{1});
    QVERIFY(boxes.boxes()[0].text.contains(QStringLiteral("CBR600")));
    // "(3)" is CBR600's count alone; XR250's check is not included.
    QVERIFY(boxes.boxes()[0].text.contains(QStringLiteral("(3)")));
    // The handle is dereferenced unchecked; if the file failed to open here, the test would crash
    // rather than fail.
    const auto engines = std::get<std::vector<EngineSummary>>(Open(path_)->Engines());
    QCOMPARE(engines.size(), std::size_t{1});
    QCOMPARE(engines[0].engine.fields.name, QStringLiteral("XR250"));
}

void LogbookWindowTest::chartsAKnownHistoryWithItsBand()
{
    {
        const auto logbook = Open(path_);
        QVERIFY(logbook);
        Record(*logbook, "2024-01-10", 1000, OneCylinderJob("0.25"));
        Record(*logbook, "2024-06-10", 7000, OneCylinderJob("0.19"));
        Record(*logbook, "2024-12-10", 13000, OneCylinderJob("0.12"));
    }
    window_->reload();
    const QChart* chart = window_->chart();
    // Exhaust I over 1.250: measured, h = 1.250 + measured; the plan's shim
    // after fitting leaves the clearance the "after" series shows.
    const std::vector<QPointF> measured{{1000, 0.25}, {7000, 0.19}, {13000, 0.12}};
    // Stack height is shim plus clearance: 1.250 + 0.25 = 1.50, + 0.19 = 1.44, + 0.12 = 1.37.
    const std::vector<QPointF> stack{{1000, 1.5}, {7000, 1.44}, {13000, 1.37}};
    // Odometers are compared with qFuzzyCompare, a relative test. Millimetres use an absolute
    // 1e-9, so values read from decimal text still match.
    const auto near = [](const std::vector<QPointF>& got, const std::vector<QPointF>& want) {
        if (got.size() != want.size())
            return false;
        for (std::size_t i = 0; i < got.size(); ++i)
            if (!qFuzzyCompare(got[i].x(), want[i].x()) || std::abs(got[i].y() - want[i].y()) > 1e-9)
                return false;
        return true;
    };
    QVERIFY(near(Points(chart, "Measured1"), measured));
    QVERIFY(near(Points(chart, "Stack1"), stack));
    const std::vector<Check>& checks = window_->shownChecks();
    std::vector<QPointF> after;
    // After fitting, the clearance is installed + measured − fitted, in thousandths, over 1000. At
    // the first check that is (1250 + 250 − fitted) / 1000, so it lies in 0.17–0.23 only when the
    // fitted shim is between 1.270 and 1.330.
    for (const Check& check : checks)
        after.emplace_back(check.odometer, (check.valves[0].installedThickness + check.valves[0].measured
                                            - check.valves[0].fittedThickness) / 1000.0);
    QVERIFY(near(Points(chart, "After1"), after));
    // Every after-fitting clearance of this plan lies in the band.
    for (const QPointF& point : after)
        QVERIFY(point.y() > 0.17 - 1e-9 && point.y() < 0.23 + 1e-9);

    // The loop does not break, so the last series named Band1 wins. A failed cast leaves null, and
    // QVERIFY catches that.
    QAreaSeries* band = nullptr;
    for (QAbstractSeries* series : chart->series())
        if (series->objectName() == "Band1")
            band = qobject_cast<QAreaSeries*>(series);
    QVERIFY(band);
    // The band holds each check's tolerance to the next, from the axis's
    // left edge to its right one.
    for (const auto& [edge, value] : {std::pair{band->upperSeries(), 0.23}, std::pair{band->lowerSeries(), 0.17}}) {
        const QList<QPointF> points = edge->points();
        QVERIFY(points.size() >= 2);
        // Each edge must span at least from the first check to the last, 1000 to 13000.
        QVERIFY(points.constFirst().x() <= 1000 && points.constLast().x() >= 13000);
        for (const QPointF& point : points)
            QVERIFY(std::abs(point.y() - value) < 1e-9);
    }
}

void LogbookWindowTest::marksTheWarnedValveInBothLanguages()
{
    {
        const auto logbook = Open(path_);
        QVERIFY(logbook);
        RecordSinkingHistory(*logbook);
    }
    window_->show();
    // At the default size the tables' last columns might have no room to stretch, and the edge
    // test below would then tell nothing.
    window_->resize(1600, 900); // room for the tables' last columns to stretch
    const auto* drift = window_->findChild<QTableWidget*>("DriftTable");
    const auto* record = window_->findChild<QPushButton*>("RecordButton");
    // English comes back after Russian, so the last round shows the texts are relabelled, not only
    // set once when first drawn.
    const struct {
        UiLanguage language;
        const char* record;
        const char* seat;
        const char* valve;
    } cases[]{
        {UiLanguage::English, "Record this job…", "seat", "Cylinder 1, exhaust 1"},
        {UiLanguage::Russian, "Записать задание…", "седло", "Цилиндр 1, выпуск 1"},
        {UiLanguage::English, "Record this job…", "seat", "Cylinder 1, exhaust 1"},
    };
    for (const auto& entry : cases) {
        language_ = entry.language;
        window_->applyLanguage();
        QCOMPARE(record->text(), QString::fromUtf8(entry.record));
        QCOMPARE(drift->item(0, 0)->text(), QString::fromUtf8(entry.valve));
        // Column 7 of the drift table names the warning. Row 0 is exhaust I, the sinking valve,
        // and row 1 is exhaust II, which kept its clearance.
        QVERIFY(drift->item(0, 7)->text().contains(QString::fromUtf8(entry.seat)));
        QCOMPARE(drift->item(1, 7)->text(), QString()); // exhaust II did not move
        // The warned valve's row gets a different background from a quiet one.
        QVERIFY(drift->item(0, 0)->background() != drift->item(1, 0)->background());
        const auto* checks = window_->findChild<QTableWidget*>("CheckTable");
        // Newest first, each check with the warnings in force once it was
        // made, named by kind: the stack fell 0.13 mm only by the fifth.
        const QString seat = QString::fromUtf8(entry.seat) + QStringLiteral(": ") + QString::fromUtf8(entry.valve);
        // Row 0 is the newest check, and its warnings column starts with kind, colon, valve.
        QVERIFY2(checks->item(0, 5)->text().startsWith(seat), qPrintable(checks->item(0, 5)->text()));
        for (int row = 1; row < 5; ++row)
            QVERIFY2(!checks->item(row, 5)->text().contains(QString::fromUtf8(entry.seat)),
                     qPrintable(checks->item(row, 5)->text()));
        // Row 4 is the first check, which has no earlier reading to compare with.
        QCOMPARE(checks->item(4, 5)->text(), QString()); // one check: nothing to warn of yet
        // The last column still reaches the table's right edge after the relabelling.
        for (const QTableWidget* table : {drift, checks}) {
            const QHeaderView* header = table->horizontalHeader();
            const int last = header->count() - 1;
            // QTRY_VERIFY keeps processing events until the check holds or its timeout ends, since
            // the header may stretch only after a later layout pass.
            QTRY_VERIFY(header->sectionPosition(last) + header->sectionSize(last) >= table->viewport()->width());
        }
    }
}

// An empty logbook, or one check, still gives the odometer axis round
// readings from zero up, not a span of one reading (-1, -0, 1, 1, 2).
void LogbookWindowTest::chartAxesReadWellWithFewChecks()
{
    // The first part runs with no check at all; the axis must still span from 0 to at least 10000.
    window_->show();
    // Gives null unless there is exactly one horizontal axis, so an axis left over from an earlier
    // drawing fails the test.
    const auto odometerAxis = [&] {
        const QList<QAbstractAxis*> axes = window_->chart()->axes(Qt::Horizontal);
        return axes.size() == 1 ? qobject_cast<QValueAxis*>(axes.constFirst()) : nullptr;
    };
    QValueAxis* axis = odometerAxis();
    QVERIFY(axis);
    QCOMPARE(axis->min(), 0.0);
    QVERIFY(axis->max() >= 10000);

    {
        const auto logbook = Open(path_);
        QVERIFY(logbook);
        Record(*logbook, "2024-01-01", 12000, OneCylinderJob("0.20"));
    }
    window_->reload();
    // A single check at 12000 must lie strictly inside the axis, with a span of at least 1000, not
    // collapse into one reading.
    window_->selectEngine(QStringLiteral("CBR600"));
    axis = odometerAxis();
    QVERIFY(axis);
    QVERIFY2(axis->min() >= 0 && axis->min() < 12000 && axis->max() > 12000,
             qPrintable(QStringLiteral("%1 .. %2").arg(axis->min()).arg(axis->max())));
    QVERIFY(axis->max() - axis->min() >= 1000);
}

// With no engine yet, a language switch still reaches the chart's axes, and
// every column of the tables is as wide as its new heading.
void LogbookWindowTest::anEmptyWindowRelabelsItsChartAndColumns()
{
    window_->show();
    // Russian first, then back to English, so both relabels are checked on the same empty window.
    for (const UiLanguage language : {UiLanguage::Russian, UiLanguage::English}) {
        language_ = language;
        window_->applyLanguage();
        const QList<QAbstractAxis*> axes = window_->chart()->axes(Qt::Horizontal);
        QCOMPARE(axes.size(), 1);
        QCOMPARE(axes.constFirst()->titleText(),
                 QString::fromUtf8(language == UiLanguage::English ? "Odometer, km" : "Пробег, км"));
        for (const char* name : {"CheckTable", "DriftTable"}) {
            const auto* table = window_->findChild<QTableWidget*>(name);
            const QHeaderView* header = table->horizontalHeader();
            for (int column = 0; column < header->count(); ++column) {
                const QString heading = table->horizontalHeaderItem(column)->text();
                // Each column is measured with the header's own font against its heading's new
                // text.
                QVERIFY2(header->sectionSize(column) >= header->fontMetrics().horizontalAdvance(heading),
                         qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), heading)));
            }
        }
    }
}

// Every redraw builds the chart's axes and series anew: those of the chart
// before, the lines bounding a band included, are gone, not left to pile up.
void LogbookWindowTest::aRedrawLeavesNothingOfTheChartBefore()
{
    {
        const auto logbook = Open(path_);
        QVERIFY(logbook);
        Record(*logbook, "2024-01-10", 1000, OneCylinderJob("0.25"));
        Record(*logbook, "2024-06-10", 7000, OneCylinderJob("0.19"));
    }
    window_->reload();
    QChart* chart = window_->chart();
    // QPointer becomes null when its object is deleted, so each entry shows whether that object of
    // the old chart still lives.
    std::vector<QPointer<QObject>> before;
    for (QAbstractAxis* axis : chart->axes())
        before.emplace_back(axis);
    for (QAbstractSeries* series : chart->series()) {
        before.emplace_back(series);
        // A band's upper and lower line series are recorded too, since they belong to the band and
        // are not in the chart's series list.
        if (auto* band = qobject_cast<QAreaSeries*>(series)) {
            before.emplace_back(band->upperSeries());
            before.emplace_back(band->lowerSeries());
        }
    }
    QCOMPARE(chart->axes().size(), 3);
    QVERIFY(chart->series().size() >= 6); // band, limit, stack, sawtooth, measured, after at least
    // The +2 holds only if the chart has exactly one area series, whose two edge lines are counted
    // above.
    QCOMPARE(before.size(), std::size_t{3} + static_cast<std::size_t>(chart->series().size()) + 2);

    // Two switches, each rebuilding the chart; after both, every object of the first drawing must
    // be gone.
    for (const UiLanguage language : {UiLanguage::Russian, UiLanguage::English}) {
        language_ = language;
        window_->applyLanguage();
    }
    // Still three axes, so the rebuild replaced them rather than adding more.
    QCOMPARE(chart->axes().size(), 3);
    for (std::size_t i = 0; i < before.size(); ++i)
        QVERIFY2(before[i].isNull(), qPrintable(QStringLiteral("object %1 of the chart before, %2, still lives")
                                                    .arg(i)
                                                    .arg(before[i] ? before[i]->metaObject()->className()
                                                                   : "")));
}

// The chart shows one valve: the one picked in the drift table or in the
// valve list, the two kept together; the warned valve first, and the focus
// kept through a reading and a language switch.
void LogbookWindowTest::focusFollowsTheDriftTablesSelection()
{
    {
        const auto logbook = Open(path_);
        QVERIFY(logbook);
        RecordSinkingHistory(*logbook);
    }
    window_->show();
    // Waits until the window is on screen, so the mouse clicks below land on laid-out viewports.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    auto* drift = window_->findChild<QTableWidget*>("DriftTable");
    auto* valves = window_->findChild<QListWidget*>("ValveList");
    const QChart* chart = window_->chart();
    QCOMPARE(drift->rowCount(), 4);
    // With no click yet, the focus starts on the warned valve, exhaust I.
    QCOMPARE(window_->focusedValve(), 1); // exhaust I, warned
    QVERIFY(SeriesNamed(chart, "Measured1"));

    // Clicks the middle of row 2's cell, in viewport coordinates. In both widgets valve n sits at
    // row n − 1, so this picks valve 3.
    QTest::mouseClick(drift->viewport(), Qt::LeftButton, {}, drift->visualItemRect(drift->item(2, 1)).center());
    QCOMPARE(window_->focusedValve(), 3);
    // The valve list keeps each valve's number in Qt::UserRole, and its current item follows the
    // drift table's selection.
    QCOMPARE(valves->currentItem()->data(Qt::UserRole).toInt(), 3);
    QVERIFY(SeriesNamed(chart, "Measured3"));
    QVERIFY(!SeriesNamed(chart, "Measured1"));
    QVERIFY(chart->title().startsWith(ValveName(3, UiLanguage::English)));

    // The other way round: item 1 of the list focuses valve 2 and moves the drift table's current
    // and selected row to 1.
    QTest::mouseClick(valves->viewport(), Qt::LeftButton, {}, valves->visualItemRect(valves->item(1)).center());
    QCOMPARE(window_->focusedValve(), 2);
    QCOMPARE(drift->currentRow(), 1);
    QCOMPARE(drift->selectedItems().constFirst()->row(), 1);
    QVERIFY(SeriesNamed(chart, "Measured2"));

    language_ = UiLanguage::Russian;
    window_->applyLanguage();
    // The language switch and a fresh reading from the file must both keep valve 2 in focus, in
    // the table, the list and the chart's title.
    window_->reload();
    QCOMPARE(window_->focusedValve(), 2);
    QCOMPARE(drift->currentRow(), 1);
    QCOMPARE(valves->currentRow(), 1);
    QVERIFY(chart->title().startsWith(ValveName(2, UiLanguage::Russian)));
}

// An engine counted in miles says so on the axis, in the tables' headings,
// and in the odometer where its valve is due, which lies on the limit; the
// axes' titles fit the chart in both languages.
void LogbookWindowTest::chartsAMileEngineInMilesInBothLanguages()
{
    {
        const auto logbook = Open(path_);
        QVERIFY(logbook);
        RecordSinkingHistory(*logbook, QStringLiteral("Bonneville"), OdometerUnit::Miles);
    }
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const QChart* chart = window_->chart();
    // The expected chart is worked out apart from the window, from the same history the window
    // shows.
    const ValveChart valve = ChartOfValve(window_->shownHistory(), 1);
    QVERIFY(valve.dueAt.has_value());
    QVERIFY(*valve.dueAt <= valve.odometerAxis.high);
    // 25000 equals the last reading, 13000, plus the 12000 interval that Record sets.
    QCOMPARE(valve.nextService, std::optional<std::int64_t>(25000));
    const struct {
        UiLanguage language;
        const char* axis;
        const char* odometerColumn;
        const char* limitColumn;
        const char* due;
        const char* service;
    } cases[]{
        {UiLanguage::English, "Odometer, mi", "Odometer, mi", "Limit at, mi", "due at %1 mi", "service 25,000 mi"},
        {UiLanguage::Russian, "Пробег, мили", "Пробег, мили", "Предел на пробеге, мили", "проверка к %1 миль",
         "ТО 25 000 миль"},
    };
    // Each language's axis title, column headings, due mark and service mark are checked after a
    // fresh switch.
    for (const auto& entry : cases) {
        language_ = entry.language;
        window_->applyLanguage();
        QCOMPARE(chart->axes(Qt::Horizontal).constFirst()->titleText(), QString::fromUtf8(entry.axis));
        QCOMPARE(window_->findChild<QTableWidget*>("CheckTable")->horizontalHeaderItem(2)->text(),
                 QString::fromUtf8(entry.odometerColumn));
        QCOMPARE(window_->findChild<QTableWidget*>("DriftTable")->horizontalHeaderItem(6)->text(),
                 QString::fromUtf8(entry.limitColumn));
        // The due odometer is cut down to whole hundreds by integer division, e.g. 15678 / 100 *
        // 100 = 15600, then grouped as the language groups digits, as in "25,000" and "25 000".
        const QString due =
            QString::fromUtf8(entry.due).arg(QString::fromStdString(GroupedOdometer(*valve.dueAt / 100 * 100, entry.language)));
        auto* mark = SeriesNamed<QScatterSeries>(chart, "Due1");
        QVERIFY(mark);
        QCOMPARE(mark->pointLabelsFormat(), due);
        // The due mark is one point, at the due odometer on the 0.17 lower limit.
        QCOMPARE(Vector(mark->points()), (std::vector<QPointF>{{static_cast<double>(*valve.dueAt), 0.17}}));
        // The chart's title ends with the same due text as the mark.
        QVERIFY2(chart->title().endsWith(due), qPrintable(chart->title()));
        QCOMPARE(SeriesNamed<QScatterSeries>(chart, "ServiceMark1")->pointLabelsFormat(),
                 QString::fromUtf8(entry.service));
        // Each vertical axis's title within the plot's height, the unit not cut.
        for (QAbstractAxis* axis : chart->axes(Qt::Vertical)) {
            const int width = QFontMetrics(axis->titleFont()).horizontalAdvance(axis->titleText());
            QTRY_VERIFY2(width <= chart->plotArea().height(),
                         qPrintable(QStringLiteral("%1: %2 px in %3").arg(axis->titleText()).arg(width).arg(
                             chart->plotArea().height())));
        }
    }
}

// The record dialog's odometer names the unit of the engine chosen in it.
void LogbookWindowTest::recordDialogNamesTheEnginesUnit()
{
    {
        // The logbook has one engine counted in miles, so the dialog opens with it chosen.
        const auto logbook = Open(path_);
        QVERIFY(logbook);
        Record(*logbook, "2024-01-01", 1000, OneCylinderJob(), QStringLiteral("Bonneville"), OdometerUnit::Miles);
    }
    window_->show();
    QStringList suffixes;
    // The filler runs inside recordJob's modal loop, before recordJob returns, so `suffixes` is
    // filled by the time it is compared.
    OnNextDialog([&suffixes](QDialog& dialog) {
        auto* odometer = dialog.findChild<QSpinBox*>("OdometerField");
        auto* engines = dialog.findChild<QComboBox*>("EngineSelector");
        suffixes << odometer->suffix();
        // The last entry of the engine selector is a new engine, and the odometer then shows
        // kilometres.
        engines->setCurrentIndex(engines->count() - 1); // a new engine
        suffixes << odometer->suffix();
        // Rejected, so nothing is recorded and recordJob returns.
        dialog.reject();
    });
    window_->recordJob();
    QCOMPARE(suffixes, (QStringList{QStringLiteral(" mi"), QStringLiteral(" km")}));
}

// Escape, wherever the focus is, closes the window as in the program's other windows.
void LogbookWindowTest::escapeClosesTheWindow()
{
    window_->show();
    auto* drift = window_->findChild<QTableWidget*>("DriftTable");
    // The focus is put inside a table, so Escape must close the window even when a child widget
    // holds it.
    drift->setFocus();
    QTest::keyClick(drift, Qt::Key_Escape);
    QVERIFY(!window_->isVisible());
}

void LogbookWindowTest::refusesAFileThatIsNoLogbook()
{
    // A plain text file stands at the logbook's path before the window reads it.
    QFile file(path_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a logbook at all\n");
    file.close();
    const QByteArray before = FileBytes(path_);
    ModalBoxAnswerer boxes;
    window_->reload();
    // Exactly one warning box, and reload returns normally.
    QCOMPARE(boxes.boxes().size(), std::size_t{1});
    QCOMPARE(boxes.boxes()[0].icon, QMessageBox::Warning);
    // The path may be shown with forward slashes or in the platform's own separators; either form
    // is accepted.
    QVERIFY(boxes.boxes()[0].text.contains(path_) || boxes.boxes()[0].text.contains(QDir::toNativeSeparators(path_)));
    // The file's bytes are the same after the refusal, so the window did not write to it.
    QCOMPARE(FileBytes(path_), before);
}

// Makes the application object the widgets need and runs each private slot, with init before and
// cleanup after each one. The .moc include below is required because this Q_OBJECT class is
// declared in the .cpp file.
QTEST_MAIN(LogbookWindowTest)
#include "logbook_window_test.moc"

// The logbook window's dialogs driven through their buttons: a check or an
// engine the logbook refuses leaves its dialog open with everything typed
// and the focus in the field at fault, and the clearance after fitting is
// taken as the main window's fields would take it. A message box a test
// does not take fails it.

#include "ui/logbook/logbook_window.h"

#include "job/job_writer.h"
#include "logbook/check_of_job.h"
#include "logbook/logbook.h"
#include "logbook_window_fixture.h"
#include "ui/logbook/logbook_texts.h"
#include "window_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <variant>

using namespace korvane;
using korvane::testing::ModalBoxAnswerer;
using korvane::testing::OnNextDialog;
using korvane::testing::OneCylinderJob;
using korvane::testing::Open;
using korvane::testing::SeenBox;

namespace {

// Column of the clearance-after value in FittedShimTable, written and read by the check tests.
constexpr int kAfterColumn = 4;

template <class T>
T* Child(const QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// OK pressed with the mouse, as the mechanic presses it (the focus goes to
// the button first).
void ClickOk(QDialog& dialog)
{
    // A mouse click, not click(), moves the focus to the OK button first. The focus checks then
    // prove that the dialog puts it back in the field at fault.
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

// Whether the keyboard focus is in `widget` (or in an editor it opened)
// once its dialog is active again, as the window manager makes it when a
// message box closes (the offscreen platform leaves no window active).
bool FocusIn(QWidget* widget)
{
    // The window is activated by hand, then the focus is waited for up to 1000 ms; isAncestorOf
    // accepts a cell editor opened inside the widget, such as one in a table.
    widget->window()->activateWindow();
    return QTest::qWaitFor([widget] {
        const QWidget* focused = QApplication::focusWidget();
        return focused && (focused == widget || widget->isAncestorOf(focused));
    }, 1000);
}

// What has the focus, for a failure's message.
QString FocusedName()
{
    const QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return QStringLiteral("nothing");
    // Falls back to the class name for widgets without an object name, so the failure message
    // still says something.
    return focused->objectName().isEmpty() ? QString::fromLatin1(focused->metaObject()->className())
                                           : focused->objectName();
}

void Record(Logbook& logbook, const char* date, std::int64_t odometer)
{
    CheckToRecord check;
    check.engineName = QStringLiteral("CBR600");
    check.date = QDate::fromString(QString::fromLatin1(date), Qt::ISODate);
    check.odometer = odometer;
    // The job's text and its valves come from the same OneCylinderJob, so the recorded check is
    // consistent with itself.
    const Job job = OneCylinderJob();
    check.jobText = WriteJob(job);
    check.valves = CheckValvesOfJob(job);
    QVERIFY(std::holds_alternative<std::int64_t>(logbook.RecordCheck(check)));
}

} // namespace

// LogbookWindowFixture supplies window_ and path_. Each test drives one dialog through
// OnNextDialog, and cleanup fails the test on any message box it did not take.
class LogbookDialogsTest : public QObject, korvane::testing::LogbookWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aRefusedCheckKeepsItsDialog_data();
    void aRefusedCheckKeepsItsDialog();
    void aRefusedEngineKeepsItsDialog_data();
    void aRefusedEngineKeepsItsDialog();
    void theUnitOfAnEngineWithChecksStays();
    void theClearanceAfterCellTakesWhatTheFieldsTake_data();
    void theClearanceAfterCellTakesWhatTheFieldsTake();

private:
    // Returns the boxes seen so far and empties the list, so each test looks only at boxes since
    // its last take, and cleanup sees only the ones no test took.
    std::vector<SeenBox> takeBoxes()
    {
        std::vector<SeenBox> seen = boxes_->boxes();
        boxes_->clear();
        return seen;
    }

    // Held by pointer, so init can make it after the window and cleanup can destroy it after the
    // window.
    std::unique_ptr<ModalBoxAnswerer> boxes_;
};

void LogbookDialogsTest::init()
{
    QVERIFY(MakeWindow());
    boxes_ = std::make_unique<ModalBoxAnswerer>();
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // The window must be exposed and active before any test, since the focus checks depend on an
    // active window.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void LogbookDialogsTest::cleanup()
{
    // Taken before teardown but checked after it, so a failing QVERIFY2 cannot return with the
    // window and answerer still alive.
    const std::vector<SeenBox> unexpected = takeBoxes();
    window_.reset();
    boxes_.reset();
    QVERIFY2(unexpected.empty(), qPrintable(QStringLiteral("unexpected message box: ")
                                                + (unexpected.empty() ? QString() : unexpected.front().text)));
}

void LogbookDialogsTest::aRefusedCheckKeepsItsDialog_data()
{
    // An empty engine means the check goes to the existing CBR600.
    QTest::addColumn<QString>("engine");   // a new engine's name, or none for CBR600
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("odometer");
    QTest::addColumn<QString>("fault");    // the field the focus returns to
    QTest::addColumn<QString>("refusal");  // a part of the box's text

    // CBR600 holds a check of 2024-03-10 at 5000.
    QTest::newRow("odometer lower than an earlier check's")
        << QString() << QDate(2024, 6, 1) << 4000 << QStringLiteral("OdometerField") << QStringLiteral("5000");
    QTest::newRow("the same date and odometer again")
        << QString() << QDate(2024, 3, 10) << 5000 << QStringLiteral("DateField") << QStringLiteral("2024-03-10");
    // A zero-width space hidden between XR and 250 must be named by its code point, with the focus
    // in the new name field.
    QTest::newRow("an invisible character in the new name")
        << (QStringLiteral("XR") + QChar(0x200B) + QStringLiteral("250")) << QDate(2024, 6, 1) << 100
        << QStringLiteral("NewEngineField") << QStringLiteral("U+200B");
}

// The refusal is shown over the dialog, which stays with all it holds; the
// field put right, OK records the check.
void LogbookDialogsTest::aRefusedCheckKeepsItsDialog()
{
    QFETCH(QString, engine);
    QFETCH(QDate, date);
    QFETCH(int, odometer);
    QFETCH(QString, fault);
    QFETCH(QString, refusal);
    {
        // The scope closes the logbook before the window reloads it and shows the 5000 check.
        const auto logbook = Open(path_);
        QVERIFY(logbook);
        Record(*logbook, "2024-03-10", 5000);
    }
    window_->reload();

    bool stayed = false;
    bool kept = false;
    bool focused = false;
    QString focusedName;
    std::vector<SeenBox> seen;
    OnNextDialog([&](QDialog& dialog) {
        if (!engine.isEmpty()) {
            auto* selector = Child<QComboBox>(dialog, "EngineSelector");
            // The selector's last entry is chosen before the name is typed into NewEngineField.
            selector->setCurrentIndex(selector->count() - 1);
            Child<QLineEdit>(dialog, "NewEngineField")->setText(engine);
        }
        Child<QDateEdit>(dialog, "DateField")->setDate(date);
        Child<QSpinBox>(dialog, "OdometerField")->setValue(odometer);
        // A clearance-after value is filled in so the check is otherwise complete; "0.21" is also
        // checked as kept after the refusal.
        Child<QTableWidget>(dialog, "FittedShimTable")->item(0, kAfterColumn)->setText(QStringLiteral("0.21"));
        ClickOk(dialog);
        // The refusal box is answered while OK's handler runs, so it is already seen here, inside
        // the callback.
        seen = takeBoxes();
        stayed = dialog.isVisible();
        kept = Child<QDateEdit>(dialog, "DateField")->date() == date
               && Child<QSpinBox>(dialog, "OdometerField")->value() == odometer
               && Child<QTableWidget>(dialog, "FittedShimTable")->item(0, kAfterColumn)->text() == "0.21";
        focused = FocusIn(Child<QWidget>(dialog, qPrintable(fault)));
        focusedName = FocusedName();
        if (!stayed)
            return;
        // Put right: a later odometer, a plain name.
        Child<QSpinBox>(dialog, "OdometerField")->setValue(9000);
        if (!engine.isEmpty())
            Child<QLineEdit>(dialog, "NewEngineField")->setText(QStringLiteral("XR250"));
        ClickOk(dialog);
        // Rejected if still open, so recordJob returns even if the correction is refused; the
        // count of checks below then fails.
        if (dialog.isVisible())
            dialog.reject();
    });
    window_->recordJob();
    QCOMPARE(seen.size(), std::size_t{1});
    QVERIFY2(seen[0].text.contains(refusal), qPrintable(seen[0].text));
    // The first letter must be upper case, so the refusal is a sentence of its own.
    QVERIFY2(seen[0].text.at(0).isUpper(), qPrintable(seen[0].text)); // a sentence of its own
    QVERIFY2(stayed, "the dialog closed on the refusal");
    QVERIFY(kept);
    QVERIFY2(focused, qPrintable(QStringLiteral("the focus is not in %1 but in %2").arg(fault, focusedName)));
    const auto logbook = Open(path_);
    QVERIFY(logbook);
    int checks = 0;
    const auto engines = std::get<std::vector<EngineSummary>>(logbook->Engines());
    for (const EngineSummary& summary : engines)
        checks += summary.checkCount;
    // The seeded check plus the corrected one make 2, whichever engine the corrected check went
    // to.
    QCOMPARE(checks, 2);
}

void LogbookDialogsTest::aRefusedEngineKeepsItsDialog_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal"); // a part of the box's text

    // An empty refusal is contained in any text, so this row only needs some box.
    QTest::newRow("empty") << QString() << QString();
    // "cbr600" differs from CBR600 only in case; the refusal must name the stored CBR600.
    QTest::newRow("taken") << QStringLiteral("cbr600") << QStringLiteral("CBR600");
}

// Every field typed, OK refused: the dialog stays with every field as typed
// and the focus in the name; a free name, and OK stores all of them.
void LogbookDialogsTest::aRefusedEngineKeepsItsDialog()
{
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    {
        const auto logbook = Open(path_);
        QVERIFY(logbook);
        Record(*logbook, "2024-03-10", 5000);
    }
    window_->reload();

    bool stayed = false;
    bool kept = false;
    bool focused = false;
    QString focusedName;
    std::vector<SeenBox> seen;
    OnNextDialog([&](QDialog& dialog) {
        Child<QLineEdit>(dialog, "EngineNameField")->setText(name);
        Child<QLineEdit>(dialog, "EngineMakerField")->setText(QStringLiteral("Honda"));
        Child<QLineEdit>(dialog, "EngineModelField")->setText(QStringLiteral("CB500F"));
        Child<QLineEdit>(dialog, "EngineVinField")->setText(QStringLiteral("JH2PC4500GK000001"));
        Child<QSpinBox>(dialog, "EngineIntervalField")->setValue(24000);
        Child<QPlainTextEdit>(dialog, "EngineNoteField")->setPlainText(QStringLiteral("Bought used"));
        ClickOk(dialog);
        seen = takeBoxes();
        stayed = dialog.isVisible();
        kept = Child<QLineEdit>(dialog, "EngineMakerField")->text() == "Honda"
               && Child<QLineEdit>(dialog, "EngineModelField")->text() == "CB500F"
               && Child<QLineEdit>(dialog, "EngineVinField")->text() == "JH2PC4500GK000001"
               && Child<QSpinBox>(dialog, "EngineIntervalField")->value() == 24000
               && Child<QPlainTextEdit>(dialog, "EngineNoteField")->toPlainText() == "Bought used";
        focused = FocusIn(Child<QWidget>(dialog, "EngineNameField"));
        focusedName = FocusedName();
        if (!stayed)
            return;
        // CB500F is not taken, so this OK stores the engine with every field typed before.
        Child<QLineEdit>(dialog, "EngineNameField")->setText(QStringLiteral("CB500F"));
        ClickOk(dialog);
        if (dialog.isVisible())
            dialog.reject();
    });
    QTest::mouseClick(Child<QPushButton>(*window_, "AddEngineButton"), Qt::LeftButton);
    QCOMPARE(seen.size(), std::size_t{1});
    QVERIFY2(seen[0].text.contains(refusal), qPrintable(seen[0].text));
    QVERIFY2(seen[0].text.at(0).isUpper(), qPrintable(seen[0].text));
    QVERIFY2(stayed, "the dialog closed on the refusal");
    QVERIFY(kept);
    QVERIFY2(focused, qPrintable(QStringLiteral("the focus is in %1").arg(focusedName)));
    const auto logbook = Open(path_);
    QVERIFY(logbook);
    const auto engines = std::get<std::vector<EngineSummary>>(logbook->Engines());
    QCOMPARE(engines.size(), std::size_t{2});
    // CB500F comes first because '5' sorts before 'R' in "CB5…" against "CBR…".
    const EngineFields& added = engines[0].engine.fields; // CB500F before CBR600
    QCOMPARE(added.name, QStringLiteral("CB500F"));
    QCOMPARE(added.maker, QStringLiteral("Honda"));
    QCOMPARE(added.vin, std::optional<QString>(QStringLiteral("JH2PC4500GK000001")));
    QCOMPARE(added.serviceInterval, std::optional<std::int64_t>(24000));
}

// CBR600 has a check in km: switched to miles in its dialog, OK is refused
// naming its unit, the dialog stays with what it holds and the focus on the
// unit; the logbook keeps km. Back to km, the other changes are stored.
void LogbookDialogsTest::theUnitOfAnEngineWithChecksStays()
{
    {
        const auto logbook = Open(path_);
        QVERIFY(logbook);
        Record(*logbook, "2024-03-10", 5000);
    }
    window_->reload();
    // CBR600 is selected so that EditEngineButton opens its dialog.
    window_->selectEngine(QStringLiteral("CBR600"));

    bool stayed = false;
    bool kept = false;
    bool focused = false;
    QString focusedName;
    std::vector<SeenBox> seen;
    OnNextDialog([&](QDialog& dialog) {
        auto* unit = Child<QComboBox>(dialog, "EngineUnitSelector");
        // The unit selector's indexes follow the OdometerUnit values, so the enum is cast straight
        // to an index.
        QCOMPARE(unit->currentIndex(), static_cast<int>(OdometerUnit::Kilometres));
        Child<QLineEdit>(dialog, "EngineMakerField")->setText(QStringLiteral("Honda"));
        unit->setCurrentIndex(static_cast<int>(OdometerUnit::Miles));
        ClickOk(dialog);
        seen = takeBoxes();
        stayed = dialog.isVisible();
        kept = unit->currentIndex() == static_cast<int>(OdometerUnit::Miles)
               && Child<QLineEdit>(dialog, "EngineMakerField")->text() == "Honda";
        focused = FocusIn(unit);
        focusedName = FocusedName();
        if (!stayed)
            return;
        unit->setCurrentIndex(static_cast<int>(OdometerUnit::Kilometres));
        ClickOk(dialog);
        if (dialog.isVisible())
            dialog.reject();
    });
    QTest::mouseClick(Child<QPushButton>(*window_, "EditEngineButton"), Qt::LeftButton);
    QCOMPARE(seen.size(), std::size_t{1});
    // The refusal names both the engine and the unit its checks are kept in.
    QVERIFY2(seen[0].text.contains(QStringLiteral("CBR600")) && seen[0].text.contains(QStringLiteral("km")),
             qPrintable(seen[0].text));
    QVERIFY2(stayed, "the dialog closed on the refusal");
    QVERIFY(kept);
    QVERIFY2(focused, qPrintable(QStringLiteral("the focus is in %1").arg(focusedName)));
    const auto logbook = Open(path_);
    QVERIFY(logbook);
    const Engine engine = std::get<Engine>(logbook->FindEngine(QStringLiteral("CBR600")));
    // The logbook keeps km, but the maker typed along with the unit was stored when OK was pressed
    // again.
    QCOMPARE(engine.fields.unit, OdometerUnit::Kilometres);
    QCOMPARE(engine.fields.maker, QStringLiteral("Honda"));
}

void LogbookDialogsTest::theClearanceAfterCellTakesWhatTheFieldsTake_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("recorded"); // empty: refused

    // A comma or a missing leading zero is accepted and stored as two decimals: "0,20" and ".2"
    // both give "0.20", "0" gives "0.00".
    QTest::newRow("0.2") << QStringLiteral("0.2") << QStringLiteral("0.20");
    QTest::newRow("0,20") << QStringLiteral("0,20") << QStringLiteral("0.20");
    QTest::newRow(".2") << QStringLiteral(".2") << QStringLiteral("0.20");
    QTest::newRow("0.20") << QStringLiteral("0.20") << QStringLiteral("0.20");
    QTest::newRow("0") << QStringLiteral("0") << QStringLiteral("0.00");
    QTest::newRow("0.9") << QStringLiteral("0.9") << QStringLiteral("0.90");
    // Values above 0.90, with a third decimal, with trailing letters or negative are refused, and
    // these rows expect a box.
    QTest::newRow("0.95, above the measured field's 0.90") << QStringLiteral("0.95") << QString();
    QTest::newRow("1") << QStringLiteral("1") << QString();
    QTest::newRow("0.205, a third decimal") << QStringLiteral("0.205") << QString();
    QTest::newRow("0.2a") << QStringLiteral("0.2a") << QString();
    QTest::newRow("-0.1") << QStringLiteral("-0.1") << QString();
}

// A cell the fields would take is recorded as d.dd; one they would not is
// refused naming the valve, the focus back in that cell.
void LogbookDialogsTest::theClearanceAfterCellTakesWhatTheFieldsTake()
{
    QFETCH(QString, typed);
    QFETCH(QString, recorded);
    bool stayed = false;
    bool focused = false;
    QString focusedName;
    std::vector<SeenBox> seen;
    OnNextDialog([&](QDialog& dialog) {
        // No logbook exists yet, so the check goes to a new CBR600 at odometer 1000.
        Child<QLineEdit>(dialog, "NewEngineField")->setText(QStringLiteral("CBR600"));
        Child<QSpinBox>(dialog, "OdometerField")->setValue(1000);
        auto* table = Child<QTableWidget>(dialog, "FittedShimTable");
        table->item(0, kAfterColumn)->setText(typed);
        ClickOk(dialog);
        seen = takeBoxes();
        stayed = dialog.isVisible();
        if (!stayed)
            return;
        // The focus must be in the table, and its current cell must be the refused one: row 0, the
        // after column.
        focused = FocusIn(table) && table->currentRow() == 0 && table->currentColumn() == kAfterColumn;
        focusedName = FocusedName();
        // Rejected after a refusal, so recordJob returns and no logbook is written.
        dialog.reject();
    });
    window_->recordJob();
    if (recorded.isEmpty()) {
        QCOMPARE(seen.size(), std::size_t{1});
        QVERIFY2(seen[0].text.contains(ValveName(1, UiLanguage::English)), qPrintable(seen[0].text));
        QVERIFY(stayed);
        QVERIFY2(focused, qPrintable(QStringLiteral("the focus is in %1").arg(focusedName)));
        // A refused cell leaves no logbook file at all.
        QVERIFY(!QFile::exists(path_));
        return;
    }
    // qPrintable is only reached when a box exists.
    QVERIFY2(seen.empty(), seen.empty() ? "" : qPrintable(seen[0].text));
    QVERIFY(!stayed);
    const auto logbook = Open(path_);
    QVERIFY(logbook);
    const auto engines = std::get<std::vector<EngineSummary>>(logbook->Engines());
    QCOMPARE(engines.size(), std::size_t{1});
    const auto checks = std::get<std::vector<Check>>(logbook->Checks(engines[0].engine.id));
    QCOMPARE(checks.size(), std::size_t{1});
    // The stored job text must hold the value in two-decimal form, for example "0,20" recorded as
    // "clearanceAfter": "0.20".
    QVERIFY2(checks[0].jobText.contains(QStringLiteral("\"clearanceAfter\": \"%1\"").arg(recorded).toUtf8()),
             checks[0].jobText.constData());
}

QTEST_MAIN(LogbookDialogsTest)

#include "logbook_dialogs_test.moc"

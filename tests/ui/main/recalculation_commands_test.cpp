// The recalculate command (Button1 and Enter) and the shim-selection command
// (Button2), seen through the result labels, the message boxes and the
// placement window.

#include "main_window_fixture.h"
#include "main_window_test_suites.h"

#include "ui/kit/drop_down.h"
#include "ui/kit/masked_field.h"
#include "ui/kit/radio_group.h"
#include "ui/main/main_window_slot_controls.h"
#include "ui/placement/placement_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace korvane::testing {

namespace {

// These are the two expected backgrounds of a deviation label: lime for in tolerance, red for out.
// kMm is the unit suffix appended to the deviation text.
const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);
const QString kMm = QString::fromUtf8(" мм");

} // namespace

// Each slot is a Qt Test case over the main window's recalculate and shim-selection commands.
// Slots ending in _data feed their partners through QFETCH.
class RecalculationCommandsTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void placeholdersUntilTheFirstRecalculation();
    void defaultsGiveNoDeviationAnywhere();
    void workedExamples_data();
    void workedExamples();
    void toleranceIsStrict_data();
    void toleranceIsStrict();
    void enterRecalculatesWithTheFieldAsTyped_data();
    void enterRecalculatesWithTheFieldAsTyped();
    void enterRecalculatesFromAnyControl_data();
    void enterRecalculatesFromAnyControl();
    void unreadableTextChangesNothing_data();
    void unreadableTextChangesNothing();
    void thinShimWarningsComeInSlotOrder();
    void selectionCommandOncePerRecalculation();
    void handOffReadsTheSettingsShownNow_data();
    void handOffReadsTheSettingsShownNow();

private:
    // Declared const because it only reads labels through the fixture's lookups.
    void checkSlotResults(int slot, const QString& deviation, const QColor& colour, const QString& installed,
                          const QString& toInstall, const QString& after) const;
};

// The helper checks the four result labels of one slot, found through SlotControlNamesOf. The
// deviation label is checked for both text and background colour.
void RecalculationCommandsTest::checkSlotResults(int slot, const QString& deviation, const QColor& colour,
                                                 const QString& installed, const QString& toInstall,
                                                 const QString& after) const
{
    const SlotControlNames& names = SlotControlNamesOf(slot);
    QCOMPARE(label(names.deviationLabel)->text(), deviation);
    QCOMPARE(backgroundOf(label(names.deviationLabel)), colour);
    QCOMPARE(label(names.installedLabel)->text(), installed);
    QCOMPARE(label(names.recommendedLabel)->text(), toInstall);
    QCOMPARE(label(names.deviationAfterLabel)->text(), after);
}

void RecalculationCommandsTest::placeholdersUntilTheFirstRecalculation()
{
    for (int slot = 1; slot <= kSlots; ++slot) {
        // QColor() is an invalid colour, so no background may be set before the first
        // recalculation. A QCOMPARE inside the helper only returns from the helper, so this check
        // stops the loop at the first failing slot.
        checkSlotResults(slot, "-.--", QColor(), "---", "---", "-.--");
        if (QTest::currentTestFailed())
            return;
    }
    // Before any recalculation the selection command is disabled.
    QVERIFY(!button("Button2")->isEnabled());
}

void RecalculationCommandsTest::defaultsGiveNoDeviationAnywhere()
{
    click(button("Button1"));
    for (int slot = 1; slot <= kSlots; ++slot) {
        // With the defaults, each measured value equals its nominal, so every slot shows deviation
        // 0 on lime and keeps shim 120.
        checkSlotResults(slot, "0" + kMm, kLime, "120", "120", "0");
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(button("Button2")->isEnabled());
}

// Honda 7.48 mm, installed 120, nominal 0.20 and 0.15, tolerance digits 3.
void RecalculationCommandsTest::workedExamples_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("measured");
    QTest::addColumn<QString>("deviation");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("toInstall");
    QTest::addColumn<QString>("after");

    // The digits "025" appear as 0.25, and 0.25 minus nominal 0.20 is 0.05, beyond ±0.03, so the
    // label is red. In these rows 0.05 mm of deviation goes with five steps of shim number: 120
    // becomes 125, or 115 for the -0.05 intake row.
    QTest::newRow("0.25: out, 125") << 1 << "025" << "0.05" << kRed << "125" << "0";
    QTest::newRow("0.26: 125 on the fine grid") << 1 << "026" << "0.06" << kRed << "125" << "0.01";
    // 0.22 minus 0.20 is 0.02, inside ±0.03, so slot 2 stays lime and keeps 120. Its after column
    // reads -0.005.
    QTest::newRow("0.22: in, keeps 120, after for 122") << 2 << "022" << "0.02" << kLime << "120" << "-0.005";
    QTest::newRow("intake 0.10 in cylinder 4") << 16 << "010" << "-0.05" << kRed << "115" << "0";
}

void RecalculationCommandsTest::workedExamples()
{
    QFETCH(int, slot);
    QFETCH(QString, measured);
    QFETCH(QString, deviation);
    QFETCH(QColor, colour);
    QFETCH(QString, toInstall);
    QFETCH(QString, after);

    // Only the slot's measured field is typed. Installed stays 120 in every row.
    typeInto(field(SlotControlNamesOf(slot).measuredField), measured);
    click(button("Button1"));
    checkSlotResults(slot, deviation + kMm, colour, "120", toInstall, after);
}

// Judged on whole hundredths: a deviation equal to the tolerance is out, on
// either side and for any digit.
void RecalculationCommandsTest::toleranceIsStrict_data()
{
    QTest::addColumn<QString>("nominalField");
    QTest::addColumn<QString>("nominal");
    QTest::addColumn<QString>("toleranceField");
    QTest::addColumn<QString>("digit");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("measured");
    QTest::addColumn<QColor>("colour");

    // Each row sets a deviation exactly equal to the tolerance and expects red. For example, 0.23
    // against 0.20 ±0.03 is 0.03 off, which is out. Row 0.19 against ±0.02 is 0.01 off, which is
    // in.
    QTest::newRow("0.20 +-0.03: 0.23 out") << "MaskEdit1" << "020" << "MaskEdit5" << "3" << 1 << "023" << kRed;
    QTest::newRow("0.20 +-0.03: 0.17 out") << "MaskEdit1" << "020" << "MaskEdit5" << "3" << 2 << "017" << kRed;
    QTest::newRow("0.15 +-0.03: 0.18 out") << "MaskEdit2" << "015" << "MaskEdit7" << "3" << 3 << "018" << kRed;
    QTest::newRow("0.15 +-0.03: 0.12 out") << "MaskEdit2" << "015" << "MaskEdit7" << "3" << 4 << "012" << kRed;
    QTest::newRow("0.20 +-0.02: 0.22 out") << "MaskEdit1" << "020" << "MaskEdit5" << "2" << 5 << "022" << kRed;
    QTest::newRow("0.20 +-0.02: 0.18 out") << "MaskEdit1" << "020" << "MaskEdit5" << "2" << 6 << "018" << kRed;
    QTest::newRow("0.20 +-0.01: 0.21 out") << "MaskEdit1" << "020" << "MaskEdit5" << "1" << 9 << "021" << kRed;
    QTest::newRow("0.20 +-0.02: 0.19 in") << "MaskEdit1" << "020" << "MaskEdit5" << "2" << 13 << "019" << kLime;
    QTest::newRow("0.20 +-0.01: 0.19 out") << "MaskEdit1" << "020" << "MaskEdit5" << "1" << 10 << "019" << kRed;
    // The digit rule would make 0 a 1; Enter in the field reads it as typed.
    QTest::newRow("digit 0: even 0 is out") << "MaskEdit2" << "015" << "MaskEdit7" << "0" << 15 << "015" << kRed;
}

void RecalculationCommandsTest::toleranceIsStrict()
{
    QFETCH(QString, nominalField);
    QFETCH(QString, nominal);
    QFETCH(QString, toleranceField);
    QFETCH(QString, digit);
    QFETCH(int, slot);
    QFETCH(QString, measured);
    QFETCH(QColor, colour);

    // The tolerance digit is typed last, before Enter, so the digit-0 row relies on the field
    // being read as typed.
    typeInto(field(qPrintable(nominalField)), nominal);
    typeInto(field(SlotControlNamesOf(slot).measuredField), measured);
    typeInto(field(qPrintable(toleranceField)), digit);
    pressEnter();
    QCOMPARE(backgroundOf(label(SlotControlNamesOf(slot).deviationLabel)), colour);
}

void RecalculationCommandsTest::enterRecalculatesWithTheFieldAsTyped_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("slot1Deviation");

    // The key is stored as an int in the table and cast back to Qt::Key when pressed. The slot 1
    // deviation is measured minus 0.20: 0.61 gives -0.41 and 1.25 gives 1.05.
    QTest::newRow("nominal 0.61, Return") << "MaskEdit1" << "061" << "0.61" << int(Qt::Key_Return) << "-0.41";
    QTest::newRow("measured 1.25, keypad Enter") << "MaskEdit3" << "125" << "1.25" << int(Qt::Key_Enter) << "1.05";
}

// The field keeps the focus and its text; its rule has not run.
void RecalculationCommandsTest::enterRecalculatesWithTheFieldAsTyped()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, slot1Deviation);

    MaskedField* edited = field(qPrintable(fieldName));
    typeInto(edited, keys);
    QTest::keyClick(edited, static_cast<Qt::Key>(key));
    // The test checks that the field keeps the focus and the mask text, and that Label20, slot 1's
    // deviation, shows the new red result.
    QVERIFY(edited->hasFocus());
    QCOMPARE(edited->fieldText(), typed);
    QCOMPARE(label("Label20")->text(), slot1Deviation + kMm);
    QCOMPARE(backgroundOf(label("Label20")), kRed);
    QVERIFY(button("Button2")->isEnabled());
}

void RecalculationCommandsTest::enterRecalculatesFromAnyControl_data()
{
    QTest::addColumn<QString>("focused");

    QTest::newRow("closed drop-down") << "ComboBox5";
    QTest::newRow("brand selector") << "ComboBox17";
    QTest::newRow("check box") << "CheckBox1";
    QTest::newRow("radio group") << "RadioGroup2";
}

void RecalculationCommandsTest::enterRecalculatesFromAnyControl()
{
    QFETCH(QString, focused);

    QWidget* target = control(qPrintable(focused));
    // Focus is placed the way a user would reach each control. A drop-down is clicked in its line
    // edit, and a radio group focuses its checked button. Other controls take the focus directly.
    if (auto* selector = qobject_cast<DropDown*>(target))
        QTest::mouseClick(selector->lineEdit(), Qt::LeftButton);
    else if (auto* group = qobject_cast<RadioGroup*>(target))
        group->button(group->itemIndex())->setFocus(Qt::TabFocusReason);
    else
        target->setFocus(Qt::TabFocusReason);
    // A composite control counts as focused when the focus widget lies inside it.
    QVERIFY(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()));

    pressEnter();
    // Enter must recalculate, which enables Button2, without toggling the focused check box or
    // moving the radio group from index 2.
    QCOMPARE(label("Label76")->text(), QStringLiteral("120"));
    QVERIFY(button("Button2")->isEnabled());
    QCOMPARE(radioGroup("RadioGroup2")->itemIndex(), 2);
    QVERIFY(!qobject_cast<QCheckBox*>(control("CheckBox1"))->isChecked());
}

void RecalculationCommandsTest::unreadableTextChangesNothing_data()
{
    QTest::addColumn<bool>("handedOff");

    QTest::newRow("selection command enabled") << false;
    QTest::newRow("selection command used, placement window open") << true;
}

// "0. 5" stops the recalculation: the general error box names it, and
// results and the placement window stay as they were; the results, of
// other inputs now, stay out of date, so the selection command waits.
void RecalculationCommandsTest::unreadableTextChangesNothing()
{
    QFETCH(bool, handedOff);

    click(button("Button1"));
    if (handedOff)
        click(button("Button2"));

    // A readable value is typed first, and the test then checks that slot 2 did not change. This
    // shows the whole recalculation stops, not only the bad field.
    typeInto(field("MaskEdit4"), QStringLiteral("025")); // readable, would change slot 2
    // The digits "0 5" display as "0. 5". The error box quotes that displayed text.
    typeInto(field("MaskEdit3"), QStringLiteral("0 5"));
    pressEnter();

    // takeBoxes returns the message boxes seen since the last call. Exactly one box must be seen
    // here.
    const std::vector<SeenBox> boxes = takeBoxes();
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].title, QStringLiteral("Korvane"));
    QCOMPARE(boxes[0].text, QStringLiteral("'0. 5' is not a valid floating point value"));
    QCOMPARE(field("MaskEdit3")->fieldText(), QStringLiteral("0. 5"));
    checkSlotResults(1, "0" + kMm, kLime, "120", "120", "0");
    checkSlotResults(2, "0" + kMm, kLime, "120", "120", "0");
    // The results are left unchanged but now belong to older inputs. Button2 stays disabled, and
    // the window reports them out of date.
    QVERIFY(!button("Button2")->isEnabled());
    QVERIFY(window().resultsOutOfDate());
    // An open placement window stays open, and a closed one stays closed.
    QCOMPARE(placementWindow()->isVisible(), handedOff);
}

// Typed thicknesses below the catalogue are warned about slot by slot, also
// from the hidden cylinders, and the results are written all the same.
void RecalculationCommandsTest::thinShimWarningsComeInSlotOrder()
{
    // Choosing "1" hides GroupBox3, along with the cylinders it leaves out.
    clickItem(radioGroup("RadioGroup2"), 0);
    QVERIFY(!control("GroupBox3")->isVisible());

    // The hidden cylinders' controls hold what they held before they were
    // hidden; the user can no longer reach them.
    for (const int hiddenSlot : {14, 5}) {
        // Item 0 is the three-blank entry. The thickness 1.100 is set directly because the user
        // cannot reach these controls.
        dropDown(SlotControlNamesOf(hiddenSlot).shimNumberSelector)->selectItem(0);
        field(SlotControlNamesOf(hiddenSlot).thicknessField)->setFieldText(QStringLiteral("1.100"));
    }
    pick(dropDown("ComboBox2"), 0);
    // The digits "11" show as "1.1  " in the visible slot's thickness field.
    typeInto(field("MaskEdit6"), QStringLiteral("11"));
    pressEnter(); // in the thickness field, so its rule has not lifted it

    const std::vector<SeenBox> boxes = takeBoxes();
    // The expected warnings follow slot order: cylinder 1 exhaust II, cylinder 2 exhaust I,
    // cylinder 4 exhaust II. Each has the same title, a warning icon and one button.
    const QString prefix = QString::fromUtf8("Проверьте поля ввода номера или толщины шайбы, которая установлена. ");
    const QStringList expected{prefix + QString::fromUtf8("Ц.1 выпуск II"), prefix + QString::fromUtf8("Ц.2 выпуск I"),
                               prefix + QString::fromUtf8("Ц.4 выпуск II")};
    QCOMPARE(boxes.size(), std::size_t(expected.size()));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        QCOMPARE(boxes[i].title, QString::fromUtf8("Ошибка ввода"));
        QCOMPARE(boxes[i].text, expected[static_cast<int>(i)]);
        QCOMPARE(boxes[i].icon, QMessageBox::Warning);
        QCOMPARE(boxes[i].buttonCount, 1);
    }
    // The boxes took the activation, not the focus: the field is as typed.
    QCOMPARE(field("MaskEdit6")->fieldText(), QStringLiteral("1.1  "));
    // Although warnings were shown, the results are written. Each of these labels reads 110, and
    // the selection command is enabled.
    QCOMPARE(label("Label34")->text(), QStringLiteral("110"));
    QCOMPARE(label("Label76")->text(), QStringLiteral("110"));
    QCOMPARE(label("Label165")->text(), QStringLiteral("110"));
    QVERIFY(button("Button2")->isEnabled());
}

void RecalculationCommandsTest::selectionCommandOncePerRecalculation()
{
    // Each recalculation allows exactly one hand-off. Using Button2 disables it until Button1 runs
    // again.
    click(button("Button1"));
    QVERIFY(button("Button2")->isEnabled());

    click(button("Button2"));
    QVERIFY(QTest::qWaitForWindowExposed(placementWindow()));
    QVERIFY(!button("Button2")->isEnabled());

    // Closing the placement window gives no second hand-off.
    placementWindow()->close();
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QVERIFY(!button("Button2")->isEnabled());

    click(button("Button1"));
    QVERIFY(button("Button2")->isEnabled());
    click(button("Button2"));
    QVERIFY(QTest::qWaitForWindowExposed(placementWindow()));

    // A recalculation hides the placement window it makes out of date.
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    // Recalculating while the placement window is open hides it and enables Button2 again.
    click(button("Button1"));
    QVERIFY(!placementWindow()->isVisible());
    QVERIFY(button("Button2")->isEnabled());
}

void RecalculationCommandsTest::handOffReadsTheSettingsShownNow_data()
{
    QTest::addColumn<bool>("allNew");
    QTest::addColumn<int>("removedAvailable");

    QTest::newRow("removed shims reusable") << false << 1;
    QTest::newRow("all new") << true << 0;
}

// Slot 1 is in tolerance, so the results keep its shim; full selection and
// the all-new box count for the hand-off. Set after the recalculation, they
// make its results out of date: the hand-off waits for the next one.
void RecalculationCommandsTest::handOffReadsTheSettingsShownNow()
{
    QFETCH(bool, allNew);
    QFETCH(int, removedAvailable);

    // On MaskEdit3, slot 1's measured field, 0.22 is 0.02 off and inside ±0.03, so the results
    // keep shim 120.
    typeInto(field("MaskEdit3"), QStringLiteral("022"));
    click(button("Button1"));
    QCOMPARE(label("Label39")->text(), QStringLiteral("120"));

    // Changing RadioGroup1 after the recalculation makes the results out of date, so Button2 must
    // be disabled.
    clickItem(radioGroup("RadioGroup1"), 1);
    if (allNew) {
        auto* box = qobject_cast<QCheckBox*>(control("CheckBox1"));
        // The click lands 7 pixels from the box's left edge at mid height, and the box must end up
        // checked.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2));
        QVERIFY(box->isChecked());
    }
    QVERIFY(!button("Button2")->isEnabled());
    click(button("Button1"));
    click(button("Button2"));

    // The test reads the entry at index 1 of the current valve set's selection. Its target is 122
    // and its removed shim is 120. The removed shim is counted as available only when not all
    // shims are new.
    const ShimSelection& selection = window().currentValveSet().selection[1];
    QCOMPARE(selection.targetShim, 122);
    QCOMPARE(selection.removedShim, 120);
    QCOMPARE(selection.removedAvailable, removedAvailable);
    // The results of full selection name the shim the hand-off fits.
    QCOMPARE(label("Label39")->text(), QStringLiteral("122"));
}

int RunRecalculationCommandTests(int argc, char** argv)
{
    RecalculationCommandsTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace korvane::testing

#include "recalculation_commands_test.moc"

// The field rules run when the focus moves to another control of the main
// window: not when another window is activated, not on Enter.

#include "main_window_fixture.h"
#include "main_window_test_suites.h"

#include "ui/kit/drop_down.h"
#include "ui/kit/masked_field.h"
#include "ui/about/about_window.h"
#include "ui/kit/radio_group.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

namespace korvane::testing {

namespace {

// Builds the item texts a shim-number selector is expected to hold: the blank item first, then
// each number in decimal. For example, {120, 125} gives "   ", "120", "125".
QStringList NumberTexts(std::initializer_list<int> numbers)
{
    // The blank item is three spaces. It is the same text a selector shows after item 0 is picked,
    // as the test of a picked number checks.
    QStringList texts{QStringLiteral("   ")};
    for (const int number : numbers)
        texts << QString::number(number);
    return texts;
}

} // namespace

// Each private slot is one Qt Test case. A slot ending in _data fills a table whose rows the
// matching slot reads with QFETCH, so every row runs as its own case on the fixture's main window.
class FieldRulesTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void rulesRunWhenTabLeavesTheField_data();
    void rulesRunWhenTabLeavesTheField();
    void rulesWaitWhileAnotherWindowIsActive_data();
    void rulesWaitWhileAnotherWindowIsActive();
    void thicknessIsHeldInsideTheCatalogue_data();
    void thicknessIsHeldInsideTheCatalogue();
    void pickedNumberShowsItsThickness();
    void typedSelectorText_data();
    void typedSelectorText();
    void catalogueChangeKeepsListedNumbersOnly();
    void typedThicknessAcrossCatalogues_data();
    void typedThicknessAcrossCatalogues();
    void tabNeverStopsInThicknessFields_data();
    void tabNeverStopsInThicknessFields();
};

// Keys: digits go into the positions in order (the point is stepped over by
// itself); a blank leaves its position blank.
void FieldRulesTest::rulesRunWhenTabLeavesTheField_data()
{
    // The column names must match the QFETCH names in the test slot.
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    // typed is the text while the field still has the focus; afterLeaving is the text once the
    // rules have run.
    QTest::addColumn<QString>("afterLeaving");

    QTest::newRow("nominal exhaust 0.60 stays") << "MaskEdit1" << "060" << "0.60" << "0.60";
    // Just above the exhaust limit: 0.60 is kept, 0.61 is replaced by that field's own default,
    // 0.20.
    QTest::newRow("nominal exhaust 0.61 resets") << "MaskEdit1" << "061" << "0.61" << "0.20";
    QTest::newRow("nominal exhaust cleared resets") << "MaskEdit1" << "" << " .  " << "0.20";
    // The keys 0, blank, 5 leave "0. 5". The rule reads the blank as a zero, giving 0.05.
    QTest::newRow("nominal blank digit repaired") << "MaskEdit1" << "0 5" << "0. 5" << "0.05";
    // For the intake nominal, 0.00 is not kept and the field falls back to 0.15, a different
    // default from the exhaust one.
    QTest::newRow("nominal intake 0.00 resets") << "MaskEdit2" << "000" << "0.00" << "0.15";
    // An emptied tolerance digit becomes 3 in MaskEdit5. A typed 0 in MaskEdit7 becomes 1, and 9
    // stays.
    QTest::newRow("tolerance cleared") << "MaskEdit5" << "" << " " << "3";
    QTest::newRow("tolerance 0") << "MaskEdit7" << "0" << "0" << "1";
    QTest::newRow("tolerance 9 stays") << "MaskEdit5" << "9" << "9" << "9";
    // Measured clearances are capped at 0.90. Both 1.25 and 0.91 end as 0.90, while 0.90 itself is
    // kept.
    QTest::newRow("measured 1.25 held") << "MaskEdit3" << "125" << "1.25" << "0.90";
    QTest::newRow("measured 0.91 held") << "MaskEdit33" << "091" << "0.91" << "0.90";
    QTest::newRow("measured 0.90 stays") << "MaskEdit36" << "090" << "0.90" << "0.90";
    // An emptied measured field reads as 0.00 rather than a default. A trailing blank pads the
    // hundredths with zero: "0.3 " becomes "0.30".
    QTest::newRow("measured cleared") << "MaskEdit9" << "" << " .  " << "0.00";
    QTest::newRow("measured trailing blank") << "MaskEdit4" << "03" << "0.3 " << "0.30";
}

void FieldRulesTest::rulesRunWhenTabLeavesTheField()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, afterLeaving);

    MaskedField* edited = field(qPrintable(fieldName));
    typeInto(edited, keys);
    // Checks the text before leaving, so typing alone is shown to run no rule.
    QCOMPARE(edited->fieldText(), typed);
    pressTab();
    // Without this check, a Tab that failed to move the focus would make the final comparison test
    // nothing.
    QVERIFY(!edited->hasFocus());
    QCOMPARE(edited->fieldText(), afterLeaving);
}

void FieldRulesTest::rulesWaitWhileAnotherWindowIsActive_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterLeaving");

    QTest::newRow("nominal") << "MaskEdit1" << "061" << "0.61" << "0.20";
    QTest::newRow("measured") << "MaskEdit3" << "125" << "1.25" << "0.90";
}

// A click on the logo opens the About window, which takes the activation
// but not the focus from a control to another: the field keeps its text
// until the focus moves on in the main window.
void FieldRulesTest::rulesWaitWhileAnotherWindowIsActive()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, afterLeaving);

    MaskedField* edited = field(qPrintable(fieldName));
    typeInto(edited, keys);
    // The click on Image1 opens the About window, which takes the activation.
    click(control("Image1"));
    QVERIFY(QTest::qWaitForWindowActive(aboutWindow()));
    // The activation moved away but the text is still unrepaired, so losing activation does not
    // count as leaving.
    QCOMPARE(edited->fieldText(), typed);

    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    // After reactivation the focus is back in the same field, so the rules still have had no
    // reason to run.
    QCOMPARE(QApplication::focusWidget(), edited);
    QCOMPARE(edited->fieldText(), typed);

    // Only this focus move inside the main window applies the repair.
    pressTab();
    QCOMPARE(edited->fieldText(), afterLeaving);
}

// Honda 9.48 mm: 1.2 to 3.0 mm. A limit is written as a computed value, with
// blanks for the decimals it lacks, and reads in full after the next repair.
void FieldRulesTest::thicknessIsHeldInsideTheCatalogue_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("afterLeaving");
    QTest::addColumn<QString>("afterNextRepair");

    // 3.5 is above the 3.0 limit. It is written as the computed 3 with blanks for its decimals,
    // and reads "3.000" after the next repair.
    QTest::newRow("above the thickest") << "3500" << "3.   " << "3.000";
    QTest::newRow("below the thinnest") << "1100" << "1.2  " << "1.200";
    QTest::newRow("upper limit stays") << "3000" << "3.000" << "3.000";
    QTest::newRow("lower limit stays") << "1200" << "1.200" << "1.200";
    // The blank second decimal reads as zero, and 1.205 lies inside 1.2 to 3.0, so it is kept.
    QTest::newRow("blank second decimal") << "12 5" << "1.205" << "1.205";
}

void FieldRulesTest::thicknessIsHeldInsideTheCatalogue()
{
    QFETCH(QString, keys);
    QFETCH(QString, afterLeaving);
    QFETCH(QString, afterNextRepair);

    // Item 1 of the size group together with the default brand gives the Honda 9.48 mm catalogue.
    clickItem(radioGroup("RadioGroup3"), 1);
    click(field("MaskEdit1")); // leaving the size group applies Honda 9.48 mm
    // Picking item 0, the blank item, unlocks MaskEdit8 for typing. The next line guards that
    // precondition.
    pick(dropDown("ComboBox1"), 0);
    MaskedField* thickness = field("MaskEdit8");
    QVERIFY(thickness->isEnabled());

    typeInto(thickness, keys);
    // Clicking another field moves the focus and runs the thickness rule.
    click(field("MaskEdit3"));
    QCOMPARE(thickness->fieldText(), afterLeaving);

    // Entering and leaving again runs a second repair, which fills a limit's missing decimals.
    click(thickness);
    click(field("MaskEdit3"));
    QCOMPARE(thickness->fieldText(), afterNextRepair);
}

void FieldRulesTest::pickedNumberShowsItsThickness()
{
    DropDown* selector = dropDown("ComboBox1");
    MaskedField* thickness = field("MaskEdit8");

    pick(selector, QStringLiteral("128"));
    QCOMPARE(selector->shownText(), QStringLiteral("128"));
    // A listed number fixes the thickness, so the field is locked and shows 128's value, 1.275.
    QVERIFY(!thickness->isEnabled());
    QCOMPARE(thickness->fieldText(), QStringLiteral("1.275"));

    pick(selector, 0);
    QCOMPARE(selector->shownText(), QStringLiteral("   "));
    QVERIFY(thickness->isEnabled());
    // Going back to the blank item unlocks the field but keeps the last thickness instead of
    // clearing it.
    QCOMPARE(thickness->fieldText(), QStringLiteral("1.275"));

    // The number under the other selectors is untouched.
    QCOMPARE(field("MaskEdit6")->fieldText(), QStringLiteral("1.200"));
}

void FieldRulesTest::typedSelectorText_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("thicknessEnabled");
    QTest::addColumn<QString>("thickness");

    QTest::newRow("a listed number") << "128" << "128" << false << "1.275";
    // On the way, "1" completes to 120, which shows 1.2 mm as a computed value.
    QTest::newRow("no such number: the blank item") << "127" << "   " << true << "1.2  ";
}

void FieldRulesTest::typedSelectorText()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(bool, thicknessEnabled);
    QFETCH(QString, thickness);

    // ComboBox3 pairs with the thickness field MaskEdit11, as ComboBox1 pairs with MaskEdit8.
    DropDown* selector = dropDown("ComboBox3");
    typeInto(selector, keys);
    pressTab();
    QCOMPARE(selector->shownText(), shown);
    QCOMPARE(field("MaskEdit11")->isEnabled(), thicknessEnabled);
    QCOMPARE(field("MaskEdit11")->fieldText(), thickness);
}

// Honda 7.48 to Suzuki 7.48: 128 is no Suzuki shim, 130 is. The selector
// moved to 120 shows 120's thickness, as a pick would.
void FieldRulesTest::catalogueChangeKeepsListedNumbersOnly()
{
    pick(dropDown("ComboBox1"), QStringLiteral("128"));
    pick(dropDown("ComboBox2"), QStringLiteral("130"));
    // A thickness set by a pick is written as a computed value: "1.3  " with blanks for the
    // missing decimals.
    QCOMPARE(field("MaskEdit6")->fieldText(), QStringLiteral("1.3  "));

    pick(dropDown("ComboBox17"), QStringLiteral("Suzuki"));
    // The brand change takes effect only once the focus leaves the brand selector.
    pressTab();

    // The Suzuki list runs from 120 to 220 in steps of 5, behind the blank item.
    const QStringList suzuki = NumberTexts({120, 125, 130, 135, 140, 145, 150, 155, 160, 165, 170,
                                            175, 180, 185, 190, 195, 200, 205, 210, 215, 220});
    QCOMPARE(itemsOf(dropDown("ComboBox1")), suzuki);
    QCOMPARE(itemsOf(dropDown("ComboBox16")), suzuki);
    // 128 is not a Suzuki number, so the selector moves to the first number, 120, and locks its
    // thickness as a pick would.
    QCOMPARE(dropDown("ComboBox1")->shownText(), QStringLiteral("120"));
    QCOMPARE(field("MaskEdit8")->fieldText(), QStringLiteral("1.2  "));
    QVERIFY(!field("MaskEdit8")->isEnabled());
    QCOMPARE(dropDown("ComboBox2")->shownText(), QStringLiteral("130"));
    // 130 is still listed. Its thickness is rewritten in full, "1.300", instead of "1.3  ".
    QCOMPARE(field("MaskEdit6")->fieldText(), QStringLiteral("1.300"));
}

void FieldRulesTest::typedThicknessAcrossCatalogues_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("thickness");

    QTest::newRow("Honda 9.48 holds 1.5") << "Honda" << 1 << "1.500";
    // 1.5 lies below Kawasaki 7.48's 2.5 minimum, so it is raised to that limit and written as a
    // computed value.
    QTest::newRow("Kawasaki 7.48 starts at 2.5") << "Kawasaki" << 0 << "2.5  ";
}

void FieldRulesTest::typedThicknessAcrossCatalogues()
{
    QFETCH(QString, brand);
    QFETCH(int, size);
    QFETCH(QString, thickness);

    pick(dropDown("ComboBox1"), 0);
    typeInto(field("MaskEdit8"), QStringLiteral("15"));
    clickItem(radioGroup("RadioGroup3"), size);
    // The size change already repairs the typed 15 into "1.500" before the brand changes.
    QCOMPARE(field("MaskEdit8")->fieldText(), QStringLiteral("1.500"));
    pick(dropDown("ComboBox17"), brand);
    pressTab();

    // With no number picked before, the selector stays on the blank item and the field stays
    // unlocked.
    QCOMPARE(dropDown("ComboBox1")->shownText(), QStringLiteral("   "));
    QVERIFY(field("MaskEdit8")->isEnabled());
    QCOMPARE(field("MaskEdit8")->fieldText(), thickness);
}

void FieldRulesTest::tabNeverStopsInThicknessFields_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    QTest::newRow("nominal exhaust to its tolerance") << "MaskEdit1" << "MaskEdit5";
    QTest::newRow("exhaust tolerance to nominal intake") << "MaskEdit5" << "MaskEdit2";
    QTest::newRow("nominal intake to its tolerance") << "MaskEdit2" << "MaskEdit7";
    QTest::newRow("measured I to measured II") << "MaskEdit3" << "MaskEdit4";
    // From MaskEdit4 the Tab goes straight to ComboBox1, passing over the thickness field
    // MaskEdit8.
    QTest::newRow("measured II to selector I") << "MaskEdit4" << "ComboBox1";
    QTest::newRow("exhaust selector II to intake measured I") << "ComboBox2" << "MaskEdit9";
    QTest::newRow("cylinder 1 to cylinder 2") << "ComboBox4" << "MaskEdit10";
    QTest::newRow("cylinder 2 to cylinder 3") << "ComboBox8" << "MaskEdit21";
    QTest::newRow("cylinder 3 to cylinder 4") << "ComboBox12" << "MaskEdit29";
    QTest::newRow("last selector to the recalculate button") << "ComboBox16" << "Button1";
}

// Even an enabled thickness field is skipped.
void FieldRulesTest::tabNeverStopsInThicknessFields()
{
    QFETCH(QString, from);
    QFETCH(QString, to);

    // Picking the blank item in all four selectors unlocks their thickness fields. This shows they
    // are skipped even when enabled.
    for (const char* selector : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"})
        pick(dropDown(selector), 0);
    QWidget* start = control(qPrintable(from));
    // For a drop-down, the click goes to its line edit rather than the selector widget.
    if (auto* selector = qobject_cast<DropDown*>(start))
        QTest::mouseClick(selector->lineEdit(), Qt::LeftButton);
    else
        click(start);
    // Ensures the Tab starts from the intended control, or the comparison of the new focus would
    // be meaningless.
    QVERIFY(start->hasFocus());
    pressTab();
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
}

// Runs every slot of the suite and returns QTest::qExec's result, which is 0 when all cases pass.
int RunFieldRuleTests(int argc, char** argv)
{
    FieldRulesTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace korvane::testing

#include "field_rules_test.moc"

// Brand, shim diameter and cylinder count: what a pick shows at once, and
// what waits until the focus leaves the brand selector or the size group.

#include "main_window_fixture.h"
#include "main_window_test_suites.h"

#include "ui/kit/drop_down.h"
#include "ui/kit/masked_field.h"
#include "ui/kit/radio_group.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace korvane::testing {

namespace {

QStringList ListOf(std::initializer_list<int> numbers)
{
    // Every list starts with a three-space blank entry before the numbers.
    QStringList texts{QStringLiteral("   ")};
    for (const int number : numbers)
        texts << QString::number(number);
    return texts;
}

QStringList Steps(int first, int last, int step)
{
    QStringList texts{QStringLiteral("   ")};
    // The range includes last: Steps(215, 310, 5) gives 215, 220, …, 310.
    for (int number = first; number <= last; number += step)
        texts << QString::number(number);
    return texts;
}

// Honda's quarter steps from 1.20 mm up to `last` hundredths, the makers'
// numbers ending in 0, 2, 5, 8.
QStringList HondaQuarterSteps(int last)
{
    QStringList texts{QStringLiteral("   ")};
    // For last 290, tenths run 12 to 28, giving 120, 122, 125, 128, …, 288, and then 290 is
    // appended.
    for (int tenth = 12; 10 * tenth < last; ++tenth)
        for (const int digit : {0, 2, 5, 8})
            texts << QString::number(10 * tenth + digit);
    texts << QString::number(last);
    return texts;
}

QStringList Honda748() { return HondaQuarterSteps(290); }
QStringList Honda948() { return HondaQuarterSteps(300); }

} // namespace

class CatalogueSelectionTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void brandPickShowsAtOnceAppliesOnLeaving();
    void suzukiThirdDiameter();
    void movedSelectorShowsItsThickness();
    void textNamingNoBrandFallsBackToHonda();
    void diameterAppliesWhenTheGroupIsLeft();
    void cylinderCountHidesAndKeepsGroups_data();
    void cylinderCountHidesAndKeepsGroups();

private:
    bool logoShown(const char* objectName) const { return !control(objectName)->isHidden(); }
};

// Honda 9.48 mm, then Kawasaki picked.
void CatalogueSelectionTest::brandPickShowsAtOnceAppliesOnLeaving()
{
    // RadioGroup3 item 1 is 9.48. Clicking a field moves the focus out of the group, so the new
    // diameter takes effect.
    clickItem(radioGroup("RadioGroup3"), 1);
    click(field("MaskEdit1"));
    QCOMPARE(itemsOf(dropDown("ComboBox1")), Honda948());

    // A picked brand changes the logo and the diameter list at once, while the calculation keeps
    // its old catalogue until the focus leaves.
    pick(dropDown("ComboBox17"), QStringLiteral("Kawasaki"));
    QVERIFY(logoShown("Image4"));
    for (const char* other : {"Image1", "Image2", "Image3"})
        QVERIFY2(!logoShown(other), other);
    // Kawasaki's third diameter is 13, and the 9.48 choice stays on index 1.
    QCOMPARE(radioGroup("RadioGroup3")->items(), QStringList({"7.48", "9.48", "13"}));
    QCOMPARE(radioGroup("RadioGroup3")->itemIndex(), 1);
    QCOMPARE(window().shownBrand(), std::optional<Brand>(Brand::Kawasaki));
    QCOMPARE(window().shownShimSize(), 1);
    // The catalogue in force is still Honda's.
    QCOMPARE(itemsOf(dropDown("ComboBox1")), Honda948());
    QCOMPARE(itemsOf(dropDown("ComboBox16")), Honda948());
    QCOMPARE(window().currentValveSet().settings.brand, Brand::Honda);

    // Leaving the brand selector applies Kawasaki 9.48: every shim list, shimSize 1 and 2.0 to 3.0
    // mm.
    pressTab();
    const QStringList kawasaki948 = ListOf({200, 205, 210, 215, 220, 225, 230, 235, 240, 242, 245, 248, 250,
                                            252, 255, 258, 260, 265, 270, 275, 280, 285, 290, 295, 300});
    QCOMPARE(itemsOf(dropDown("ComboBox1")), kawasaki948);
    QCOMPARE(itemsOf(dropDown("ComboBox16")), kawasaki948);
    const CalcSettings& settings = window().currentValveSet().settings;
    QCOMPARE(settings.brand, Brand::Kawasaki);
    QCOMPARE(settings.shimSize, 1);
    QVERIFY(settings.minThickness == 2.0L);
    QVERIFY(settings.maxThickness == 3.0L);
    // 120 is no Kawasaki shim; 1.200 mm lies below the catalogue.
    QCOMPARE(dropDown("ComboBox1")->shownText(), QStringLiteral("200"));
    QCOMPARE(field("MaskEdit8")->fieldText(), QStringLiteral("2.   "));
}

void CatalogueSelectionTest::suzukiThirdDiameter()
{
    // Index 2 is kept across the brand change, so it now means Suzuki's 29.5.
    clickItem(radioGroup("RadioGroup3"), 2);
    pick(dropDown("ComboBox17"), QStringLiteral("Suzuki"));
    QVERIFY(logoShown("Image3"));
    pressTab();

    QCOMPARE(radioGroup("RadioGroup3")->items(), QStringList({"7.48", "9.48", "29.5"}));
    QCOMPARE(radioGroup("RadioGroup3")->itemIndex(), 2);
    // Suzuki 29.5 shims run from 215 to 310 in steps of 5, matching the 2.15 to 3.1 mm range.
    QCOMPARE(itemsOf(dropDown("ComboBox9")), Steps(215, 310, 5));
    const CalcSettings& settings = window().currentValveSet().settings;
    QCOMPARE(settings.brand, Brand::Suzuki);
    QCOMPARE(settings.shimSize, 2);
    QVERIFY(settings.minThickness == 2.15L);
    QVERIFY(settings.maxThickness == 3.1L);
}

// Kawasaki to Suzuki: a selector on 300, a number Suzuki lacks, moves to
// 120 and its locked field shows 1.2 as a pick would, not the old thickness
// cut to Suzuki's 2.2; a shim given by thickness stays so, its field open.
void CatalogueSelectionTest::movedSelectorShowsItsThickness()
{
    pick(dropDown("ComboBox17"), QStringLiteral("Kawasaki"));
    pressTab();
    pick(dropDown("ComboBox1"), QStringLiteral("300"));
    QCOMPARE(field("MaskEdit8")->fieldText(), QStringLiteral("3.   "));
    // Item 0 is the blank entry, so ComboBox2's shim is given by thickness and its field stays
    // open.
    pick(dropDown("ComboBox2"), 0);

    pick(dropDown("ComboBox17"), QStringLiteral("Suzuki"));
    pressTab();
    QCOMPARE(dropDown("ComboBox1")->shownText(), QStringLiteral("120"));
    QCOMPARE(field("MaskEdit8")->fieldText(), QStringLiteral("1.2  "));
    QVERIFY(!field("MaskEdit8")->isEnabled());
    QCOMPARE(dropDown("ComboBox2")->shownText(), QStringLiteral("   "));
    QVERIFY(field("MaskEdit6")->isEnabled());
}

void CatalogueSelectionTest::textNamingNoBrandFallsBackToHonda()
{
    pick(dropDown("ComboBox17"), QStringLiteral("Yamaha"));
    pressTab();
    QCOMPARE(window().currentValveSet().settings.brand, Brand::Yamaha);
    QVERIFY(logoShown("Image2"));

    typeInto(dropDown("ComboBox17"), QStringLiteral("xyz"));
    // Text matching no brand shows no brand at once; only leaving the selector replaces it.
    QCOMPARE(window().shownBrand(), std::nullopt);
    pressTab();

    QCOMPARE(dropDown("ComboBox17")->shownText(), QStringLiteral("Honda"));
    QCOMPARE(window().shownBrand(), std::optional<Brand>(Brand::Honda));
    QCOMPARE(window().currentValveSet().settings.brand, Brand::Honda);
    QVERIFY(logoShown("Image1"));
    QVERIFY(!logoShown("Image2"));
    // The fallback is Honda's 7.48 list, not a list for the earlier brand's diameter.
    QCOMPARE(itemsOf(dropDown("ComboBox1")), Honda748());
}

// Enter with the focus still in the size group recalculates with the old
// catalogue; leaving the group brings the new one.
void CatalogueSelectionTest::diameterAppliesWhenTheGroupIsLeft()
{
    clickItem(radioGroup("RadioGroup3"), 1);
    QCOMPARE(itemsOf(dropDown("ComboBox1")), Honda748());
    // With the focus still in the group, Enter calculates with Honda 7.48: shimSize 0 and a 2.9 mm
    // maximum.
    pressEnter();
    QCOMPARE(label("Label33")->text(), QStringLiteral("120"));
    QCOMPARE(window().currentValveSet().settings.shimSize, 0);
    QVERIFY(window().currentValveSet().settings.maxThickness == 2.9L);

    click(field("MaskEdit1"));
    // Leaving the group applies 9.48, with its list and a 3.0 mm maximum.
    QCOMPARE(itemsOf(dropDown("ComboBox1")), Honda948());
    QCOMPARE(window().currentValveSet().settings.shimSize, 1);
    QVERIFY(window().currentValveSet().settings.maxThickness == 3.0L);
}

void CatalogueSelectionTest::cylinderCountHidesAndKeepsGroups_data()
{
    // Each row maps a RadioGroup2 item to the cylinder count it sets and to which extra groups it
    // shows.
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("cylinderCount");
    QTest::addColumn<bool>("cylinder2");
    QTest::addColumn<bool>("cylinders3And4");

    QTest::newRow("1") << 0 << 1 << false << false;
    QTest::newRow("2") << 1 << 2 << true << false;
}

void CatalogueSelectionTest::cylinderCountHidesAndKeepsGroups()
{
    QFETCH(int, item);
    QFETCH(int, cylinderCount);
    QFETCH(bool, cylinder2);
    QFETCH(bool, cylinders3And4);

    // These values are entered into a later cylinder's fields before the count drops, so the test
    // can check that hiding keeps them.
    typeInto(field("MaskEdit10"), QStringLiteral("033"));
    typeInto(field("MaskEdit36"), QStringLiteral("011"));
    pick(dropDown("ComboBox14"), QStringLiteral("250"));

    const auto checkGroups = [this](bool second, bool thirdAndFourth) {
        // GroupBox2 and GroupBox6 stay visible and enabled at every count. GroupBox3 and 7 follow
        // the second cylinder, and GroupBox4, 5, 8 and 9 follow the third and fourth.
        for (const char* always : {"GroupBox2", "GroupBox6"}) {
            QVERIFY2(control(always)->isVisible() && control(always)->isEnabled(), always);
        }
        for (const char* name : {"GroupBox3", "GroupBox7"}) {
            QCOMPARE(control(name)->isVisible(), second);
            QCOMPARE(control(name)->isEnabled(), second);
        }
        for (const char* name : {"GroupBox5", "GroupBox4", "GroupBox8", "GroupBox9"}) {
            QCOMPARE(control(name)->isVisible(), thirdAndFourth);
            QCOMPARE(control(name)->isEnabled(), thirdAndFourth);
        }
    };

    clickItem(radioGroup("RadioGroup2"), item);
    checkGroups(cylinder2, cylinders3And4);
    QCOMPARE(window().currentValveSet().settings.cylinderCount, cylinderCount);

    clickItem(radioGroup("RadioGroup2"), 2);
    checkGroups(true, true);
    QCOMPARE(window().currentValveSet().settings.cylinderCount, 4);
    // Back at four cylinders, the hidden fields still hold their values: 033 shows as 0.33, and
    // the 250 pick still shows 2.5 in MaskEdit31.
    QCOMPARE(field("MaskEdit10")->fieldText(), QStringLiteral("0.33"));
    QCOMPARE(field("MaskEdit36")->fieldText(), QStringLiteral("0.11"));
    QCOMPARE(dropDown("ComboBox14")->shownText(), QStringLiteral("250"));
    QCOMPARE(field("MaskEdit31")->fieldText(), QStringLiteral("2.5  "));
}

int RunCatalogueSelectionTests(int argc, char** argv)
{
    CatalogueSelectionTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace korvane::testing

#include "catalogue_selection_test.moc"

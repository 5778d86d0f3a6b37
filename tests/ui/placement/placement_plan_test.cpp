// The plan's choices in the placement window: the fewer-purchases option and
// the spare box, each planning afresh from the selection as handed off.

#include "placement_fixture.h"
#include "placement_tests.h"

#include "calc/selection_handoff.h"
#include "ui/kit/result_grid.h"
#include "ui/kit/shape.h"
#include "ui/placement/placement_fonts.h"
#include "ui/placement/placement_window.h"
#include "ui/placement/spare_shims_dialog.h"
#include "window_test_support.h"
#include "tests/calc/plan_jobs.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QComboBox>
#include <QStringList>
#include <QTest>

namespace korvane::testing {

namespace {

// Every row of both grids, columns 1 to 4 joined with '|', then the colour of
// each row: what a replan must bring back exactly.
QStringList Lists(TForm3& window)
{
    QStringList lists;
    for (const char* name : {"StringGrid1", "StringGrid2"}) {
        auto* grid = Find<ResultGrid>(window, name);
        for (int row = 0; row < ResultGrid::kRows; ++row) {
            QStringList cells;
            for (int column = 0; column <= 4; ++column)
                cells << grid->cell(column, row);
            const SlotColour colour = grid->rowColour(row);
            cells << (colour.isButtonFace() ? QStringLiteral("face")
                                            : QStringLiteral("%1,%2,%3")
                                                  .arg(colour.rgb().red)
                                                  .arg(colour.rgb().green)
                                                  .arg(colour.rgb().blue));
            lists << cells.join('|');
        }
    }
    return lists;
}

QString Row(TForm3& window, const char* grid, int row)
{
    QStringList cells;
    for (int column = 1; column <= 4; ++column)
        cells << Find<ResultGrid>(window, grid)->cell(column, row);
    return cells.join('|');
}

QStringList MemoLines(TForm3& window)
{
    return Find<QPlainTextEdit>(window, "Memo1")->toPlainText().split('\n');
}

std::vector<int> Availability(const ValveSet& valveSet)
{
    std::vector<int> flags;
    for (int slot = 1; slot <= kSlots; ++slot)
        flags.push_back(valveSet.selection[slot].removedAvailable);
    return flags;
}

void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

} // namespace

void PlacementPlanTest::init()
{
    boxes_ = std::make_unique<ModalBoxAnswerer>();
}

void PlacementPlanTest::cleanup()
{
    QVERIFY2(boxes_->boxes().empty(), "an unexpected message box opened");
    boxes_.reset();
}

void PlacementPlanTest::controls_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("button");
    QTest::newRow("russian") << UiLanguage::Russian
                             << QString("Меньше покупок: перестановка в пределах допуска")
                             << QString("Шайбы в запасе…");
    QTest::newRow("english") << UiLanguage::English << QString("Fewer purchases: reuse within tolerance")
                             << QString("Spare shims…");
}

// Both sit in the bottom row beside the save button, off and with hints in
// the window's language; their texts fit their places.
void PlacementPlanTest::controls()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, option);
    QFETCH(QString, button);
    FakePlacementSource source;
    WorkedExample(source.valveSet);
    source.valveSet.settings.uiLanguage = language;
    HandOffSelection(source.valveSet);
    TForm3 window(source);
    window.show();

    auto* fewer = Find<QCheckBox>(window, "FewerPurchasesCheckBox");
    auto* spares = Find<QPushButton>(window, "SpareShimsButton");
    auto* save = Find<QPushButton>(window, "Button2");
    QCOMPARE(fewer->geometry(), QRect(8, 559, 296, 17));
    QCOMPARE(spares->geometry(), QRect(624, 555, 204, 25));
    QCOMPARE(fewer->text(), option);
    QCOMPARE(spares->text(), button);
    QVERIFY(!fewer->isChecked());
    QVERIFY(!fewer->toolTip().isEmpty());
    QVERIFY(!spares->toolTip().isEmpty());
    QCOMPARE(fewer->toolTip().contains(QChar(0x0439)), language == UiLanguage::Russian); // "й"
    QCOMPARE(spares->toolTip().contains(QChar(0x0439)), language == UiLanguage::Russian);
    QCOMPARE(spares->font(), save->font());
    QVERIFY(spares->font().bold());

    QVERIFY2(fewer->sizeHint().width() <= fewer->width(), qPrintable(QString::number(fewer->sizeHint().width())));
    QVERIFY(spares->sizeHint().width() <= spares->width());
    QVERIFY(!fewer->geometry().intersects(save->geometry()));
    QVERIFY(!spares->geometry().intersects(save->geometry()));
    QVERIFY(window.rect().contains(spares->geometry()));
}

void PlacementPlanTest::boxRowsInTheLists_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("boxRow");
    QTest::newRow("russian") << UiLanguage::Russian << QString("Запас|135| 1.350|Цилиндр 1 вп.  II");
    QTest::newRow("english") << UiLanguage::English << QString("Spare box|135| 1.350|Cylinder 1 in. II");
}

// The worked example buys 135 for slot 4; with one in the box it comes from
// there, listed with the other interchanges in the order of the valves.
void PlacementPlanTest::boxRowsInTheLists()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, boxRow);
    FakePlacementSource source;
    WorkedExample(source.valveSet);
    source.valveSet.settings.uiLanguage = language;
    source.spares = {{307, 1}, {135, 1}};
    HandOffSelection(source.valveSet);
    TForm3 window(source);
    window.show();

    QCOMPARE(Row(window, "StringGrid2", 3), boxRow);
    QCOMPARE(Find<ResultGrid>(window, "StringGrid2")->rowColour(3), SlotColour::Of(SlotRgb(4)));
    QCOMPARE(Row(window, "StringGrid2", 4), QString("|||"));
    QCOMPARE(Row(window, "StringGrid1", 1), QString("|||"));
    QCOMPARE(Find<QLabel>(window, "Label3")->text(), QString("135"));
    // The exact plan keeps the warning.
    QVERIFY(MemoLines(window).first().contains('!'));
}

void PlacementPlanTest::fewerPurchasesMemo_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("interchange");
    QTest::addColumn<QStringList>("memo");
    QTest::newRow("russian") << UiLanguage::Russian
                             << QString("Цилиндр 1 вп.  I|128| 1.275|Цилиндр 1 вып. I")
                             << QStringList{"Купить новых шайб: 1 (точный план: 2).", "",
                                            "Другая шайба, зазор в допуске:",
                                            "Цилиндр 1 вып. I: 128, зазор 0.225 мм"};
    QTest::newRow("english") << UiLanguage::English
                             << QString("Cylinder 1 in. I|128| 1.275|Cylinder 1 ex. I")
                             << QStringList{"New shims to buy: 1 (exact plan: 2).", "",
                                            "Another shim, clearance within tolerance:",
                                            "Cylinder 1 ex. I: 128, clearance 0.225 mm"};
}

// A job whose plan is fewer purchases opens with the option ticked, the plan
// in the lists and on the map, and the plan in Memo1 in place of the warning.
void PlacementPlanTest::fewerPurchasesMemo()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, interchange);
    QFETCH(QStringList, memo);
    FakePlacementSource source;
    source.valveSet.settings.uiLanguage = language;
    OneCylinderJob(source.valveSet);
    source.plan = PlanStrategy::FewerPurchases;
    TForm3 window(source);
    window.show();

    QVERIFY(Find<QCheckBox>(window, "FewerPurchasesCheckBox")->isChecked());
    QCOMPARE(Row(window, "StringGrid2", 1), interchange);
    QCOMPARE(Row(window, "StringGrid2", 2), QString("|||"));
    QCOMPARE(Find<ResultGrid>(window, "StringGrid1")->cell(2, 1), QString("132"));
    QCOMPARE(Row(window, "StringGrid1", 2), QString("|||"));
    QCOMPARE(Find<QLabel>(window, "Label133")->text(), QString("128"));
    QCOMPARE(MemoLines(window), memo);
}

// Ticking plans again at once; unticking brings back the default plan row for
// row, and the main window's selection as the default plan leaves it: no
// planning uses up the shims of another.
void PlacementPlanTest::tickAndUntickReplanFromTheHandOff()
{
    FakePlacementSource source;
    OneCylinderJob(source.valveSet);
    TForm3 window(source);
    window.show();
    const QStringList exactLists = Lists(window);
    const QStringList warning = MemoLines(window);
    const std::vector<int> exactFlags = Availability(source.valveSet);
    QCOMPARE(Row(window, "StringGrid1", 1), QString("14905-KT7-013|130| 1.300|Цилиндр 1 вып. I"));
    QCOMPARE(Row(window, "StringGrid2", 1), QString("|||"));
    QCOMPARE(exactFlags[0], 1);
    QCOMPARE(exactFlags[2], 1);

    auto* fewer = Find<QCheckBox>(window, "FewerPurchasesCheckBox");
    Click(fewer);
    QCOMPARE(source.plan, PlanStrategy::FewerPurchases);
    QCOMPARE(Row(window, "StringGrid2", 1), QString("Цилиндр 1 вп.  I|128| 1.275|Цилиндр 1 вып. I"));
    QCOMPARE(Find<QLabel>(window, "Label133")->text(), QString("128"));
    QCOMPARE(Availability(source.valveSet)[2], 0); // intake I's 128 is placed
    QVERIFY(MemoLines(window) != warning);

    Click(fewer);
    QCOMPARE(source.plan, PlanStrategy::Exact);
    QCOMPARE(Lists(window), exactLists);
    QCOMPARE(Availability(source.valveSet), exactFlags);
    QCOMPARE(MemoLines(window), warning);
    QCOMPARE(Find<QLabel>(window, "Label133")->text(), QString("130"));

    // Once more, by keyboard.
    fewer->setFocus();
    QTest::keyClick(fewer, Qt::Key_Space);
    QCOMPARE(Row(window, "StringGrid2", 1), QString("Цилиндр 1 вп.  I|128| 1.275|Цилиндр 1 вып. I"));
    QTest::keyClick(fewer, Qt::Key_Space);
    QCOMPARE(Lists(window), exactLists);
}

// Cancel leaves the box and the lists as they were; OK takes the box the
// dialog shows and plans with it at once.
void PlacementPlanTest::spareShimsDialogAnswers()
{
    FakePlacementSource source;
    WorkedExample(source.valveSet);
    source.spares = {{307, 2}};
    HandOffSelection(source.valveSet);
    TForm3 window(source);
    window.show();
    const QStringList before = Lists(window);

    int runs = 0;
    const auto addOne135 = [&](TForm4& dialog, const char* closeWith) {
        ++runs;
        dialog.show();
        auto* number = Find<QComboBox>(dialog, "SpareNumberBox");
        number->setCurrentIndex(number->findText("135"));
        Click(Find<QPushButton>(dialog, "AddSpareButton"));
        Click(Find<QPushButton>(dialog, closeWith));
        return dialog.result();
    };
    window.setSpareShimsDialogRunner([&](TForm4& dialog) { return addOne135(dialog, "CancelButton"); });
    Click(Find<QPushButton>(window, "SpareShimsButton"));
    QCOMPARE(runs, 1);
    QCOMPARE(source.spares, (std::vector<SpareBoxEntry>{{307, 2}}));
    QCOMPARE(Lists(window), before);

    window.setSpareShimsDialogRunner([&](TForm4& dialog) { return addOne135(dialog, "OkButton"); });
    Click(Find<QPushButton>(window, "SpareShimsButton"));
    QCOMPARE(runs, 2);
    QCOMPARE(source.spares, (std::vector<SpareBoxEntry>{{307, 2}, {135, 1}}));
    QCOMPARE(Row(window, "StringGrid2", 3), QString("Запас|135| 1.350|Цилиндр 1 вп.  II"));
    QCOMPARE(Row(window, "StringGrid1", 1), QString("|||"));
}

// A language switched while the window and its dialog are open relabels
// both, the valves named in the lists too; the plan stays.
void PlacementPlanTest::languageSwitchRelabelsWindowAndDialog()
{
    FakePlacementSource source;
    WorkedExample(source.valveSet);
    source.spares = {{307, 2}};
    HandOffSelection(source.valveSet);
    TForm3 window(source);
    window.show();
    QCOMPARE(Row(window, "StringGrid2", 1), QString("Цилиндр 1 вп.  I|130| 1.300|Цилиндр 1 вып. I"));

    QString dialogTitle;
    QString dialogEntry;
    window.setSpareShimsDialogRunner([&](TForm4& dialog) {
        dialog.show();
        window.ApplyLanguage(UiLanguage::English);
        dialogTitle = dialog.windowTitle();
        dialogEntry = Find<QListWidget>(dialog, "SpareList")->item(0)->text();
        Click(Find<QPushButton>(dialog, "CancelButton"));
        return dialog.result();
    });
    Click(Find<QPushButton>(window, "SpareShimsButton"));
    QCOMPARE(dialogTitle, QString("Spare shims"));
    QVERIFY2(!dialogEntry.isEmpty() && !dialogEntry.contains(QString::fromUtf8("шт")), qPrintable(dialogEntry));
    QCOMPARE(window.windowTitle(), QString("Shim interchange and placement"));
    QCOMPARE(Find<QPushButton>(window, "Button2")->text(), QString("Save results to file"));
    QCOMPARE(Row(window, "StringGrid2", 1), QString("Cylinder 1 in. I|130| 1.300|Cylinder 1 ex. I"));

    window.ApplyLanguage(UiLanguage::Russian);
    QCOMPARE(Row(window, "StringGrid2", 1), QString("Цилиндр 1 вп.  I|130| 1.300|Цилиндр 1 вып. I"));
}

void PlacementPlanTest::measuredShim_data()
{
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<bool>("fewerPurchases");
    QTest::addColumn<bool>("moved");
    for (const bool fewer : {false, true}) {
        const char* plan = fewer ? "fewer purchases" : "exact";
        QTest::addRow("2.624, %s", plan) << "2.624" << fewer << false;
        QTest::addRow("2.619, %s", plan) << "2.619" << fewer << true;
    }
}

// The measured-shim job at ±0.02: the shim measured 2.624 or 2.619 mm moves
// to exhaust II only within the tolerance, listed and hinted on the map with
// its measured thickness.
void PlacementPlanTest::measuredShim()
{
    QFETCH(QString, thickness);
    QFETCH(bool, fewerPurchases);
    QFETCH(bool, moved);
    FakePlacementSource source;
    source.valveSet = HandedOff(MeasuredShimInputs("2", thickness.toStdString(), UiLanguage::English));
    source.brand = Brand::Kawasaki;
    source.plan = fewerPurchases ? PlanStrategy::FewerPurchases : PlanStrategy::Exact;
    TForm3 window(source);
    window.show();

    QCOMPARE(Row(window, "StringGrid2", 1), QString("Cylinder 1 ex. II|250| 2.500|Cylinder 1 ex. I"));
    auto* secondNumber = Find<QLabel>(window, "Label1");
    QCOMPARE(secondNumber->text(), QString("260"));
    QCOMPARE(Find<QLabel>(window, "Label133")->toolTip(), QString());
    if (moved) {
        QCOMPARE(Row(window, "StringGrid2", 2), "Cylinder 1 ex. I|260| " + thickness + "|Cylinder 1 ex. II");
        QCOMPARE(Row(window, "StringGrid1", 1), QString("|||"));
        QCOMPARE(secondNumber->toolTip(), "Cylinder 1 ex. I, 260, " + thickness);
    } else {
        QCOMPARE(Row(window, "StringGrid2", 2), QString("|||"));
        QCOMPARE(Row(window, "StringGrid1", 1), QString("92180-1018|260| 2.600|Cylinder 1 ex. II"));
        QCOMPARE(secondNumber->toolTip(), QString());
    }
}

// Exhaust I of the own-shim job keeps its 200 in the fewer-purchases plan:
// in no list, unmarked on the map, named in the memo.
void PlacementPlanTest::keptShim()
{
    FakePlacementSource source;
    source.valveSet = HandedOff(OwnShimInputs(UiLanguage::English));
    TForm3 window(source);
    window.show();
    QCOMPARE(Find<QLabel>(window, "Label133")->text(), QString("205"));
    QCOMPARE(Find<Shape>(window, "Shape1")->fillColour(), QColor(255, 68, 68));

    Click(Find<QCheckBox>(window, "FewerPurchasesCheckBox"));
    QCOMPARE(Row(window, "StringGrid1", 1), QString("|||"));
    QCOMPARE(Row(window, "StringGrid2", 1), QString("|||"));
    QCOMPARE(Find<QLabel>(window, "Label133")->text(), QString("200"));
    QCOMPARE(Find<Shape>(window, "Shape1")->fillColour(), window.palette().color(QPalette::Button));
    QCOMPARE(MemoLines(window), (QStringList{"New shims to buy: 0 (exact plan: 1).", "",
                                             "Another shim, clearance within tolerance:",
                                             "Cylinder 1 ex. I: 200, clearance 0.24 mm"}));
    QCOMPARE(source.valveSet.selection[1].removedAvailable, 1); // its shim is not placed elsewhere
}

void PlacementPlanTest::typedShimOutOfTolerance_data()
{
    QTest::addColumn<bool>("shimSet");
    QTest::addColumn<bool>("fewerPurchases");
    for (const bool fewer : {false, true}) {
        const char* plan = fewer ? "fewer purchases" : "exact";
        QTest::addRow("Kawasaki, %s", plan) << false << fewer;
        QTest::addRow("shim set, %s", plan) << true << fewer;
    }
}

// A valve on a typed shim that reads as its recommended number, outside its
// tolerance, is marked on the map with that number and buys it.
void PlacementPlanTest::typedShimOutOfTolerance()
{
    QFETCH(bool, shimSet);
    QFETCH(bool, fewerPurchases);
    FakePlacementSource source;
    ValveSet inputs = shimSet ? TypedSetJob() : TypedKawasakiJob();
    inputs.settings.uiLanguage = UiLanguage::English;
    source.valveSet = HandedOff(inputs);
    if (shimSet)
        source.brand.reset();
    else
        source.brand = Brand::Kawasaki;
    source.plan = fewerPurchases ? PlanStrategy::FewerPurchases : PlanStrategy::Exact;
    TForm3 window(source);
    window.show();

    const int slot = shimSet ? 2 : 1;
    QCOMPARE(Find<QLabel>(window, shimSet ? "Label1" : "Label133")->text(), QString(shimSet ? "206" : "265"));
    QCOMPARE(Find<Shape>(window, shimSet ? "Shape2" : "Shape1")->fillColour(),
             shimSet ? QColor(255, 255, 68) : QColor(255, 68, 68));
    QCOMPARE(Row(window, "StringGrid1", 1), QString(shimSet ? "S-206|206| 2.060|Cylinder 1 ex. II"
                                                            : "92180-1020|265| 2.650|Cylinder 1 ex. I"));
    QCOMPARE(Row(window, "StringGrid2", 1), QString("|||"));
    if (fewerPurchases)
        QCOMPARE(MemoLines(window).value(0), QString("New shims to buy: 1 (exact plan: 1)."));
    QCOMPARE(source.valveSet.selection[slot].removedAvailable, 1); // its measured shim is placed nowhere
}

} // namespace korvane::testing

// The plan's choices in the placement window: the fewer-purchases option and
// the spare box, each planning afresh from the selection as handed off.

#include "placement_fixture.h"
#include "placement_tests.h"

#include "calc/selection_handoff.h"
#include "logbook/logbook.h"
#include "ui/kit/result_grid.h"
#include "ui/kit/shape.h"
#include "ui/placement/placement_fonts.h"
#include "ui/placement/placement_window.h"
#include "ui/placement/spare_shims_dialog.h"
#include "window_test_support.h"
#include "tests/calc/plan_jobs.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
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
    QTest::addColumn<QStringList>("plans");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("aims");
    QTest::newRow("russian") << UiLanguage::Russian
                             << QStringList{"Точный план", "Меньше покупок: перестановка в пределах допуска",
                                            "Дольше до проверки"}
                             << QString("Шайбы в запасе…")
                             << QStringList{"Цель зазора, выпуск, мм:", "Цель зазора, впуск, мм:"};
    QTest::newRow("english") << UiLanguage::English
                             << QStringList{"Exact plan", "Fewer purchases: reuse within tolerance",
                                            "Longest to next check"}
                             << QString("Spare shims…") << QStringList{"Aim, exhaust, mm:", "Aim, intake, mm:"};
}

// The plan choice and the spare box sit in the bottom row beside the save
// button, the exact plan chosen, each plan and the box with hints in the
// window's language; the aim points below the memo, empty for the nominal
// their fields show greyed. Every text fits its place.
void PlacementPlanTest::controls()
{
    QFETCH(UiLanguage, language);
    QFETCH(QStringList, plans);
    QFETCH(QString, button);
    QFETCH(QStringList, aims);
    FakePlacementSource source;
    WorkedExample(source.valveSet);
    source.valveSet.settings.uiLanguage = language;
    HandOffSelection(source.valveSet);
    TForm3 window(source);
    window.show();

    auto* fewer = Find<QComboBox>(window, "PlanChoice");
    auto* spares = Find<QPushButton>(window, "SpareShimsButton");
    auto* save = Find<QPushButton>(window, "Button2");
    QCOMPARE(fewer->geometry(), QRect(8, 555, 296, 25));
    QCOMPARE(spares->geometry(), QRect(624, 555, 204, 25));
    QCOMPARE(fewer->count(), 3);
    for (int item = 0; item < 3; ++item) {
        QCOMPARE(fewer->itemText(item), plans[item]);
        const QString hint = fewer->itemData(item, Qt::ToolTipRole).toString();
        QVERIFY(!hint.isEmpty());
        QCOMPARE(hint.contains(QRegularExpression("[а-я]")), language == UiLanguage::Russian);
    }
    QCOMPARE(spares->text(), button);
    QCOMPARE(fewer->currentIndex(), 0);
    QVERIFY(!fewer->toolTip().isEmpty());
    QVERIFY(!spares->toolTip().isEmpty());
    QCOMPARE(fewer->toolTip().contains(QChar(0x0439)), language == UiLanguage::Russian); // "й"
    QCOMPARE(spares->toolTip().contains(QChar(0x0439)), language == UiLanguage::Russian);
    QCOMPARE(spares->font(), save->font());
    QVERIFY(spares->font().bold());

    auto* panel = Find<QWidget>(window, "Panel2");
    const QRect memo = Find<QPlainTextEdit>(window, "Memo1")->geometry();
    int side = 0;
    for (const char* name : {"Exhaust", "Intake"}) {
        auto* label = Find<QLabel>(window, qPrintable(QString("Aim%1Label").arg(name)));
        auto* field = Find<QLineEdit>(window, qPrintable(QString("Aim%1Field").arg(name)));
        QCOMPARE(label->text(), aims[side]);
        QCOMPARE(field->text(), QString());
        QCOMPARE(field->placeholderText(), QString(side == 0 ? "0.20" : "0.15"));
        QVERIFY(!field->toolTip().isEmpty());
        QCOMPARE(field->toolTip().contains(QChar(0x0439)), language == UiLanguage::Russian);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
        QVERIFY(!label->geometry().intersects(field->geometry()));
        QVERIFY(panel->rect().contains(field->geometry()));
        QVERIFY(!memo.intersects(label->geometry()) && !memo.intersects(field->geometry()));
        ++side;
    }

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

    QCOMPARE(Find<QComboBox>(window, "PlanChoice")->currentIndex(), 1);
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

    auto* fewer = Find<QComboBox>(window, "PlanChoice");
    fewer->setFocus();
    QTest::keyClick(fewer, Qt::Key_Down);
    QCOMPARE(source.plan, PlanStrategy::FewerPurchases);
    QCOMPARE(Row(window, "StringGrid2", 1), QString("Цилиндр 1 вп.  I|128| 1.275|Цилиндр 1 вып. I"));
    QCOMPARE(Find<QLabel>(window, "Label133")->text(), QString("128"));
    QCOMPARE(Availability(source.valveSet)[2], 0); // intake I's 128 is placed
    QVERIFY(MemoLines(window) != warning);

    QTest::keyClick(fewer, Qt::Key_Up);
    QCOMPARE(source.plan, PlanStrategy::Exact);
    QCOMPARE(Lists(window), exactLists);
    QCOMPARE(Availability(source.valveSet), exactFlags);
    QCOMPARE(MemoLines(window), warning);
    QCOMPARE(Find<QLabel>(window, "Label133")->text(), QString("130"));

    // Once more, through the choice's list.
    fewer->setCurrentIndex(1);
    emit fewer->activated(1);
    QCOMPARE(Row(window, "StringGrid2", 1), QString("Цилиндр 1 вп.  I|128| 1.275|Цилиндр 1 вып. I"));
    fewer->setCurrentIndex(0);
    emit fewer->activated(0);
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

    auto* plans = Find<QComboBox>(window, "PlanChoice");
    plans->setFocus();
    QTest::keyClick(plans, Qt::Key_Down);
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

namespace korvane::testing {

namespace {

// A logbook file holding "CBR", a one-cylinder engine with every valve on a
// 200 (2.000 mm): exhaust I read 0.20, 0.17 and 0.15 at 0, 4000 and 8000 km,
// its stack falling 0.00625 µm per km, so that a margin of m µm above the
// lower limit lasts 160·m km; the other valves stay put and take its sinking
// as the engine's median.
QString SinkingLogbook(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("logbook.sqlite"));
    auto opened = Logbook::Open(path, LogbookAccess::Write);
    if (!std::holds_alternative<std::unique_ptr<Logbook>>(opened))
        qFatal("the test logbook cannot be made");
    Logbook& logbook = *std::get<std::unique_ptr<Logbook>>(opened);
    const std::int64_t readings[][2] = {{200, 0}, {170, 4000}, {150, 8000}};
    int month = 1;
    for (const auto& reading : readings) {
        CheckToRecord check;
        check.engineName = QStringLiteral("CBR");
        check.date = QDate(2025, month, 1);
        month += 4;
        check.odometer = reading[1];
        check.jobText = "{}";
        for (int slot = 1; slot <= 4; ++slot) {
            const std::int64_t measured = slot == 1 ? reading[0] : IsExhaustSlot(slot) ? 200 : 150;
            check.valves.push_back({slot, measured, 200, 2000, 200, 2000, std::nullopt, {}});
        }
        if (!std::holds_alternative<std::int64_t>(logbook.RecordCheck(check)))
            qFatal("the test check is refused");
    }
    return path;
}

} // namespace

void PlacementPlanTest::longestIntervalReadsTheEngine_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("jobEngine");
    QTest::addColumn<QString>("chosenEngine");
    QTest::addColumn<QStringList>("memoHead");
    // At 10 000 km the exact plan leaves exhaust I on 130 and the two valves
    // it does not change (125 on their nominal) 30 µm above their lower
    // limits: due at 14 800. The longest-interval plan loosens every valve to
    // +0.025 but intake I, whose loosest shim inside the tolerance, 132,
    // leaves +0.010: 16 400.
    const QString due = QString("Следующая проверка около 16 400 км (точный план: 14 800 км)");
    QTest::newRow("the logbook window's engine")
        << UiLanguage::Russian << QString() << QString("CBR") << QStringList{"Двигатель: CBR", due};
    QTest::newRow("the job's engine first")
        << UiLanguage::English << QString("cbr") << QString("XJR")
        << QStringList{"Engine: cbr", "Next check due near 16,400 km (exact plan: 14,800 km)"};
    QTest::newRow("an engine the logbook lacks")
        << UiLanguage::Russian << QString("XJR") << QString("CBR")
        << QStringList{"Двигатель: XJR", "Журнал не прочитан: в журнале нет двигателя 'XJR'",
                       "Скорость проседания клапанов неизвестна: каждый клапан поставлен как можно свободнее в допуске."};
    QTest::newRow("no engine anywhere")
        << UiLanguage::English << QString() << QString()
        << QStringList{"No engine chosen, neither in the job nor in the logbook window.",
                       "No sinking known for this engine: every valve is fitted as loose as its tolerance allows."};
}

// Choosing the longest-interval plan reads the sinking of the job's engine,
// else of the one chosen in the logbook window, and the memo says which and
// when the next check is due; an engine that cannot be read, or none, leaves
// the plan aiming loose, and the memo says why. The plan is the job's.
void PlacementPlanTest::longestIntervalReadsTheEngine()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, jobEngine);
    QFETCH(QString, chosenEngine);
    QFETCH(QStringList, memoHead);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    FakePlacementSource source;
    source.valveSet.settings.uiLanguage = language;
    source.valveSet.inputs[2].shimNumberText = "125";
    source.valveSet.inputs[4].shimNumberText = "125";
    OneCylinderJob(source.valveSet);
    source.engine = jobEngine.toStdString();
    source.odometer = 10000;
    TForm3 window(source);
    int asked = 0;
    window.setLogbookEngine([&] { ++asked; return chosenEngine; }, SinkingLogbook(folder));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(asked, 0); // the exact plan reads no engine

    auto* plans = Find<QComboBox>(window, "PlanChoice");
    plans->setFocus();
    QTest::keyClick(plans, Qt::Key_End);
    QCOMPARE(source.plan, PlanStrategy::LongestInterval);
    QCOMPARE(MemoLines(window).mid(0, memoHead.size()), memoHead);
    QCOMPARE(asked, jobEngine.isEmpty() ? 1 : 0);
    // Every valve strictly inside its tolerance: exhaust I on 128, +0.025.
    QCOMPARE(Find<QLabel>(window, "Label133")->text(), QString("128"));

    // A language switch rewords the memo without reading again.
    window.ApplyLanguage(language == UiLanguage::Russian ? UiLanguage::English : UiLanguage::Russian);
    QCOMPARE(asked, jobEngine.isEmpty() ? 1 : 0);
    QVERIFY(MemoLines(window).first() != memoHead.first());
}

// An aim point retargets the exact plan: exhaust I (125 at 0.25) aimed at
// 0.22 wants 1.280 mm, a 128, which intake I gives up; an aim outside the
// tolerance is refused, saying so, and the aim in force stays; an emptied
// field is the nominal again.
void PlacementPlanTest::aimPointsRetargetTheExactPlan()
{
    FakePlacementSource source;
    OneCylinderJob(source.valveSet);
    TForm3 window(source);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList nominalLists = Lists(window);
    QCOMPARE(Row(window, "StringGrid1", 1), QString("14905-KT7-013|130| 1.300|Цилиндр 1 вып. I"));

    auto* exhaust = Find<QLineEdit>(window, "AimExhaustField");
    exhaust->setFocus();
    QTest::keyClicks(exhaust, "0.22");
    QTest::keyClick(exhaust, Qt::Key_Return);
    QCOMPARE(source.aim, (PlanAimTexts{"0.22", ""}));
    QCOMPARE(Row(window, "StringGrid2", 1), QString("Цилиндр 1 вп.  I|128| 1.275|Цилиндр 1 вып. I"));
    QCOMPARE(Find<ResultGrid>(window, "StringGrid1")->cell(2, 1), QString("132"));
    QCOMPARE(Row(window, "StringGrid1", 2), QString("|||"));

    exhaust->selectAll();
    QTest::keyClicks(exhaust, "0.24");
    QTest::keyClick(exhaust, Qt::Key_Return);
    QCOMPARE(source.aim, (PlanAimTexts{"0.22", ""}));
    QCOMPARE(exhaust->text(), QString("0.22"));
    QCOMPARE(MemoLines(window).first(),
             QString("Цель зазора, выпуск, мм: 0.24 - вне допуска (можно 0.18–0.22); цель прежняя."));

    exhaust->clear();
    QTest::keyClick(exhaust, Qt::Key_Return);
    QCOMPARE(source.aim, PlanAimTexts{});
    QCOMPARE(Lists(window), nominalLists);
}

} // namespace korvane::testing

// Opening the placement window: the map, the two grids, their row colours and
// the texts, each rebuilt from the valve set at every showing.

#include "placement_fixture.h"
#include "placement_tests.h"

#include "calc/interchange_plan.h"
#include "calc/selection_handoff.h"
#include "ui/kit/text_contrast.h"
#include "ui/placement/placement_window.h"
#include "ui/kit/result_grid.h"
#include "ui/kit/shape.h"
#include "window_test_support.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

namespace korvane::testing {

namespace {

// The number label centred in each slot's circle.
QString NumberLabelName(int slot)
{
    // Slot 1's number sits in "Label133"; every other slot n uses "Label" followed by n-1, so slot
    // 2 reads "Label1" and slot 16 reads "Label15", the label the cylinders test checks for 280.
    return slot == 1 ? QStringLiteral("Label133") : QStringLiteral("Label%1").arg(slot - 1);
}

// Unlike Find, this is bound to TForm3 and ResultGrid; a missing grid stops the run with qFatal,
// so callers never get a null pointer.
ResultGrid* Grid(TForm3& window, const char* name)
{
    auto* grid = window.findChild<ResultGrid*>(name);
    if (!grid)
        qFatal("no grid %s", name);
    return grid;
}

// Columns 1 to 4 of a grid row joined with '|'.
QString RowText(ResultGrid* grid, int row)
{
    // Column 0 holds the row number and is left out, so a blank row reads "|||": four empty cells
    // and three separators.
    QStringList cells;
    for (int column = 1; column <= 4; ++column)
        cells << grid->cell(column, row);
    return cells.join('|');
}

QColor ColourOf(ResultGrid* grid, int row)
{
    // A button-face row gives a default QColor, which is invalid and so differs from any expected
    // colour, making the comparison fail rather than pass.
    const SlotColour colour = grid->rowColour(row);
    if (colour.isButtonFace())
        return QColor(); // never expected for a row
    return QColor(colour.rgb().red, colour.rgb().green, colour.rgb().blue);
}

// The colour expected in column 4 of an unused row, compared against both row colours and painted
// pixels.
const QColor kWhiteColour(255, 255, 255);

QString ControlText(TForm3& window, const QString& name)
{
    // "Form3" names the window itself, so its caption is the window title. Other names are looked
    // up among the children and read by widget kind. An unknown name or an unhandled kind returns
    // a marker text naming the control, which no expected caption equals, so the comparison fails
    // and shows the name.
    if (name == "Form3")
        return window.windowTitle();
    QObject* control = window.findChild<QObject*>(name);
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    if (auto* button = qobject_cast<QPushButton*>(control))
        return button->text();
    return QStringLiteral("<no control %1>").arg(name);
}

QStringList MemoLines(TForm3& window)
{
    // Splitting on '\n' lets a whole memo be compared line by line, so a missing or extra line
    // fails as well as a changed one. Memo1 is not checked for null here.
    return window.findChild<QPlainTextEdit*>("Memo1")->toPlainText().split('\n');
}

// Opens the window once in the other language, then in this one.
void OpenAfterOtherLanguage(FakePlacementSource& source, TForm3& window, UiLanguage language)
{
    // The first showing in the opposite language means the captions checked afterwards were
    // rewritten by a later showing, not left over from an earlier one. Each showing follows a
    // hand-off because every showing plans once over the selection it finds.
    source.valveSet.settings.uiLanguage =
        language == UiLanguage::English ? UiLanguage::Russian : UiLanguage::English;
    HandOffSelection(source.valveSet);
    window.show();
    window.hide();
    source.valveSet.settings.uiLanguage = language;
    HandOffSelection(source.valveSet);
    window.show();
}

} // namespace

void PlacementOpeningTest::init()
{
    // A fresh answerer for each test function, so message boxes recorded in one test cannot be
    // blamed on the next.
    boxes_ = std::make_unique<ModalBoxAnswerer>();
}

void PlacementOpeningTest::cleanup()
{
    // Any box the answerer met while the test body ran fails the test here.
    QVERIFY2(boxes_->boxes().empty(), "an unexpected message box opened");
    boxes_.reset();
}

void PlacementOpeningTest::cylinders_data()
{
    // Each row gives a cylinder count; with four slots per cylinder, 1, 2 and 4 fill 4, 8 and 16
    // new-shim rows.
    QTest::addColumn<int>("cylinderCount");
    QTest::newRow("1 cylinder") << 1;
    QTest::newRow("2 cylinders") << 2;
    QTest::newRow("4 cylinders, sixteen new shims") << 4;
}

// Every valve changes to a shim nobody releases: one new-shim row per slot in
// use, none for the slots of missing cylinders.
void PlacementOpeningTest::cylinders()
{
    QFETCH(int, cylinderCount);
    FakePlacementSource source;
    KeepEveryShim(source.valveSet);
    // Slot n carries 200 and wants 200+5n, so slot 3 wants 215 and slot 16 wants 280. No target is
    // 200, so no released shim fits anywhere and the interchange grid stays empty.
    for (int slot = 1; slot <= kSlots; ++slot)
        ChangeShim(source.valveSet, slot, 200, 200 + slot * 5);
    source.valveSet.settings.cylinderCount = cylinderCount;
    HandOffSelection(source.valveSet);

    TForm3 window(source);
    window.show();

    for (int group = 0; group < 4; ++group) {
        // Group boxes 2 to 5 hold cylinders 1 to 4, so group index g maps to "GroupBox" g+2. Boxes
        // past the cylinder count must be both hidden and disabled.
        auto* box = window.findChild<QGroupBox*>(QStringLiteral("GroupBox%1").arg(group + 2));
        const bool present = group < cylinderCount;
        QCOMPARE(box->isVisibleTo(&window), present);
        QCOMPARE(box->isEnabled(), present);
    }

    // Row r up to slotCount holds slot r's target. With 2 cylinders, rows 1 to 8 are filled and
    // rows 9 to 16 are blank with a white column 4.
    const int slotCount = 4 * cylinderCount;
    ResultGrid* newShims = Grid(window, "StringGrid1");
    ResultGrid* interchanges = Grid(window, "StringGrid2");
    for (int row = 1; row <= 16; ++row) {
        if (row <= slotCount) {
            QCOMPARE(newShims->cell(2, row), QString::number(200 + row * 5));
            // The language is never set here, and column 4 is compared against the Russian slot
            // name.
            QCOMPARE(newShims->cell(4, row).toStdString(), SlotName(row, UiLanguage::Russian));
            QCOMPARE(ColourOf(newShims, row),
                     QColor(SlotRgb(row).red, SlotRgb(row).green, SlotRgb(row).blue));
        } else {
            QCOMPARE(RowText(newShims, row), QString("|||"));
            QCOMPARE(ColourOf(newShims, row), kWhiteColour);
        }
        QCOMPARE(RowText(interchanges, row), QString("|||"));
    }

    // Hidden groups still show their valves' targets and colours.
    auto* lastCircle = window.findChild<Shape*>("Shape16");
    // Slot 16's circle and its number (Label15, by the label mapping) are checked even when its
    // group is hidden, as with one cylinder; 280 is 200+5·16.
    QCOMPARE(lastCircle->fillColour(), QColor(238, 119, 170));
    QCOMPARE(window.findChild<QLabel*>("Label15")->text(), QString("280"));
}

void PlacementOpeningTest::noChange()
{
    // Every valve keeps 120, so nothing is marked on the map and nothing is listed.
    FakePlacementSource source;
    KeepEveryShim(source.valveSet);
    HandOffSelection(source.valveSet);

    TForm3 window(source);
    window.show();

    // Unmarked circles and their number labels are expected in the button colour of the window's
    // palette.
    const QColor buttonFace = window.palette().color(QPalette::Button);
    for (int slot = 1; slot <= kSlots; ++slot) {
        QCOMPARE(window.findChild<Shape*>(QStringLiteral("Shape%1").arg(slot))->fillColour(),
                 buttonFace);
        auto* number = window.findChild<QLabel*>(NumberLabelName(slot));
        QCOMPARE(number->text(), QString("120"));
        QCOMPARE(number->palette().color(QPalette::Window), buttonFace);
    }
    for (const char* name : {"StringGrid1", "StringGrid2"}) {
        ResultGrid* grid = Grid(window, name);
        // Header cell (0,0) is empty, and column 0 of rows 1 to 16 numbers the rows, in both
        // grids.
        QCOMPARE(grid->cell(0, 0), QString());
        for (int row = 1; row <= 16; ++row) {
            QCOMPARE(grid->cell(0, row), QString::number(row));
            QCOMPARE(RowText(grid, row), QString("|||"));
            QCOMPARE(grid->cellBackground(4, row), kWhiteColour);
        }
    }
}

void PlacementOpeningTest::allNew()
{
    FakePlacementSource source;
    WorkedExample(source.valveSet);
    // With allNew there are no interchanges. Slots 1, 3 and 4 buy 130, 140 and 135 in slot order,
    // while slot 2 keeps its 125 and gets no row, so row 4 is blank.
    source.valveSet.settings.allNew = true;
    HandOffSelection(source.valveSet);

    TForm3 window(source);
    window.show();

    ResultGrid* newShims = Grid(window, "StringGrid1");
    QCOMPARE(RowText(Grid(window, "StringGrid2"), 1), QString("|||"));
    QCOMPARE(newShims->cell(2, 1), QString("130"));
    QCOMPARE(newShims->cell(2, 2), QString("140"));
    QCOMPARE(newShims->cell(2, 3), QString("135"));
    QCOMPARE(RowText(newShims, 4), QString("|||"));
}

void PlacementOpeningTest::workedExample()
{
    FakePlacementSource source;
    WorkedExample(source.valveSet);
    HandOffSelection(source.valveSet);

    TForm3 window(source);
    window.show();

    ResultGrid* interchanges = Grid(window, "StringGrid2");
    ResultGrid* newShims = Grid(window, "StringGrid1");
    // Row 1 moves slot 3's 130 (intake I) to slot 1 (exhaust I). Row 2 moves slot 4's 140 (intake
    // II) to slot 3, the valve that has just given up its 130.
    QCOMPARE(RowText(interchanges, 1), QString("Цилиндр 1 вп.  I|130| 1.300|Цилиндр 1 вып. I"));
    QCOMPARE(RowText(interchanges, 2), QString("Цилиндр 1 вп.  II|140| 1.400|Цилиндр 1 вп.  I"));
    QCOMPARE(RowText(interchanges, 3), QString("|||"));
    // Only slot 4's 135 is bought; no valve releases a 135, since slot 4's own 140 went to slot 3.
    QCOMPARE(RowText(newShims, 1), QString("14907-KT7-013|135| 1.350|Цилиндр 1 вп.  II"));
    QCOMPARE(RowText(newShims, 2), QString("|||"));

    // Column 4 carries the receiving valve's colour, as its circle does.
    QCOMPARE(ColourOf(interchanges, 1), QColor(255, 68, 68));
    // Each row takes the colour of the valve in its column 4. Row 2 goes to slot 3, and the
    // new-shim row goes to slot 4, whose circle has the same fill.
    QCOMPARE(ColourOf(interchanges, 2), QColor(255, 68, 255));
    QCOMPARE(ColourOf(interchanges, 3), kWhiteColour);
    QCOMPARE(ColourOf(newShims, 1), QColor(68, 255, 255));
    QCOMPARE(window.findChild<Shape*>("Shape4")->fillColour(), QColor(68, 255, 255));

    // Slot 1's number shows its target, 130. Slot 2 keeps 125 and shows it, and its circle stays
    // unmarked.
    QCOMPARE(window.findChild<QLabel*>("Label133")->text(), QString("130"));
    QCOMPARE(window.findChild<QLabel*>("Label1")->text(), QString("125"));
    QCOMPARE(window.findChild<Shape*>("Shape2")->fillColour(),
             window.palette().color(QPalette::Button));
}

// What reaches the screen: fixed cells in button face, the others in the
// window colour, column 4 in the row colour, and the current (selected) cell
// painted like any other.
// Every slot's mark colour carries its number legibly: white on the dark
// ones, black on the light ones, at least 4.5:1 either way.
void PlacementOpeningTest::numbersReadOnEveryCircle()
{
    // Every slot moves from 120 to 125, so each of the sixteen circles is marked and carries a
    // colour.
    FakePlacementSource source;
    KeepEveryShim(source.valveSet);
    // Every valve changes its shim, so that every circle is marked.
    for (int slot = 1; slot <= kSlots; ++slot)
        ChangeShim(source.valveSet, slot, 120, 125);
    HandOffSelection(source.valveSet);
    // The slot colours are written after the hand-off, so the window reads exactly these SlotRgb
    // values when it opens.
    for (int slot = 1; slot <= kSlots; ++slot)
        source.valveSet.selection[slot].slotColour = SlotColour::Of(SlotRgb(slot));
    TForm3 window(source);
    window.show();

    for (int slot = 1; slot <= kSlots; ++slot) {
        // Same label mapping as NumberLabelName: slot 7 reads Label6 and slot 13 reads Label12.
        const QString name = slot == 1 ? QString("Label133") : QString("Label%1").arg(slot - 1);
        const QPalette palette = Find<QLabel>(window, qPrintable(name))->palette();
        const Rgb mark = SlotRgb(slot);
        QCOMPARE(palette.color(QPalette::Window), QColor(mark.red, mark.green, mark.blue));
        // The label's text colour must reach 4.5:1 against its background; a failure reports the
        // slot and the ratio it reached.
        const double contrast = ContrastRatio(palette.color(QPalette::WindowText), palette.color(QPalette::Window));
        QVERIFY2(contrast >= 4.5, qPrintable(QString("slot %1: %2:1").arg(slot).arg(contrast)));
    }
    // The dark blue of slot 7 and the dark purple of slot 13 take white.
    for (const char* name : {"Label6", "Label12"})
        QCOMPARE(Find<QLabel>(window, name)->palette().color(QPalette::WindowText), QColor(Qt::white));
    // Label1 is slot 2's number and is expected in black.
    QCOMPARE(Find<QLabel>(window, "Label1")->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void PlacementOpeningTest::cellPainting()
{
    FakePlacementSource source;
    WorkedExample(source.valveSet);
    HandOffSelection(source.valveSet);
    TForm3 window(source);
    window.show();
    // Waiting for exposure makes sure the viewport has been painted before grab() reads its
    // pixels.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    ResultGrid* grid = Grid(window, "StringGrid2");
    // The current cell sits at row 16, column 4 and is selected. Pixel (4,16) below must still be
    // white, so selection adds no highlight.
    QCOMPARE(grid->currentRow(), 16);
    QCOMPARE(grid->currentColumn(), 4);
    QVERIFY(grid->item(16, 4)->isSelected());

    const QImage image = grid->viewport()->grab().toImage();
    // A point near the cell's bottom right, clear of its text.
    auto pixel = [&](int column, int row) {
        // pixel takes (column, row) but a model index takes (row, column), hence the swap.
        const QRect rect = grid->visualRect(grid->model()->index(row, column));
        return image.pixelColor(rect.right() - 2, rect.bottom() - 1);
    };
    const QColor buttonFace = grid->palette().color(QPalette::Button);
    // Header row 0 and column 0 are button face, and an ordinary cell such as (1,1) takes the
    // palette's base colour. Column 4 takes its row colour: row 1 goes to slot 1.
    QCOMPARE(pixel(0, 0), buttonFace);
    QCOMPARE(pixel(3, 0), buttonFace);
    QCOMPARE(pixel(0, 5), buttonFace);
    QCOMPARE(pixel(1, 1), grid->palette().color(QPalette::Base));
    QCOMPARE(pixel(4, 1), QColor(255, 68, 68));
    QCOMPARE(pixel(4, 2), QColor(255, 68, 255));
    QCOMPARE(pixel(4, 3), kWhiteColour);
    QCOMPARE(pixel(4, 16), kWhiteColour);
}

// Each showing plans once over the selection it finds: a showing without a
// fresh hand-off finds the shims already placed and has to buy them.
void PlacementOpeningTest::planningOncePerOpening()
{
    // Three showings follow: after a hand-off, without one, and after a fresh one.
    FakePlacementSource source;
    WorkedExample(source.valveSet);
    HandOffSelection(source.valveSet);
    TForm3 window(source);

    window.show();
    ResultGrid* interchanges = Grid(window, "StringGrid2");
    ResultGrid* newShims = Grid(window, "StringGrid1");
    QCOMPARE(interchanges->cell(2, 2), QString("140"));
    // After the first plan, removedAvailable is 1 for slot 1, whose 125 no valve took. It is 0 for
    // slots 3 and 4, whose 130 and 140 were placed.
    QCOMPARE(source.valveSet.selection[1].removedAvailable, 1); // its 125 went nowhere
    QCOMPARE(source.valveSet.selection[3].removedAvailable, 0);
    QCOMPARE(source.valveSet.selection[4].removedAvailable, 0);

    window.hide();
    // The second showing finds those shims already marked as placed, so nothing can be
    // interchanged and all three targets are bought, as with allNew.
    window.show();
    QCOMPARE(RowText(interchanges, 1), QString("|||"));
    QCOMPARE(ColourOf(interchanges, 1), kWhiteColour);
    QCOMPARE(newShims->cell(2, 1), QString("130"));
    QCOMPARE(newShims->cell(2, 2), QString("140"));
    QCOMPARE(newShims->cell(2, 3), QString("135"));

    window.hide();
    // A fresh hand-off restores the selection, so the third showing lists both interchanges again
    // and buys only 135.
    HandOffSelection(source.valveSet);
    window.show();
    QCOMPARE(interchanges->cell(2, 1), QString("130"));
    QCOMPARE(interchanges->cell(2, 2), QString("140"));
    QCOMPARE(RowText(newShims, 2), QString("|||"));
    QCOMPARE(ColourOf(newShims, 2), kWhiteColour);
}

void PlacementOpeningTest::captions_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");

    // Each caption yields two data rows, such as "GroupBox2 russian" and "GroupBox2 english". The
    // group-box titles keep their surrounding spaces, and the comparison checks them.
    struct Caption {
        const char* control;
        const char* russian;
        const char* english;
    };
    const Caption expected[] = {
        {"Form3", "Расположение и замена шайб", "Shim interchange and placement"},
        {"GroupBox1", " Результаты ", " Results "},
        {"GroupBox2", " Цилиндр 1 ", " Cylinder 1 "},
        {"GroupBox3", " Цилиндр 2 ", " Cylinder 2 "},
        {"GroupBox4", " Цилиндр 3 ", " Cylinder 3 "},
        {"GroupBox5", " Цилиндр 4 ", " Cylinder 4 "},
        {"Label36", "Выпуск", "Exhaust"},
        {"Label37", "Впуск", "Intake"},
        {"Label38", "Новые шайбы", "New shims"},
        {"Label39", "Возможные замены снятыми шайбами", "Possible interchange with replaced"},
        {"Label40", "Без замены", "Stay in place"},
        {"Label43", "(можно не менять)", "(not for replace)"},
        {"Label41", "Замена на новую", "Replace with new"},
        {"Label42", "либо перестановка", "or interchange"},
        {"Button2", "Вывести результаты в файл", "Save results to file"},
    };
    for (const Caption& caption : expected) {
        QTest::addRow("%s russian", caption.control)
            << UiLanguage::Russian << caption.control << QString(caption.russian);
        QTest::addRow("%s english", caption.control)
            << UiLanguage::English << caption.control << QString(caption.english);
    }
}

void PlacementOpeningTest::captions()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, control);
    QFETCH(QString, text);

    FakePlacementSource source;
    WorkedExample(source.valveSet);
    // The window is built before any hand-off; both hand-offs happen inside
    // OpenAfterOtherLanguage.
    TForm3 window(source);
    OpenAfterOtherLanguage(source, window, language);

    QCOMPARE(ControlText(window, control), text);
}

void PlacementOpeningTest::gridsAndWarning_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QStringList>("newShimHeader");
    QTest::addColumn<QStringList>("interchangeHeader");
    QTest::addColumn<QString>("interchangeRow");
    QTest::addColumn<QStringList>("warning");

    // Column 1 of the new-shim header reads "Part number" in both languages. All headers and memo
    // lines, padding included, are compared verbatim.
    QTest::newRow("english after russian")
        << UiLanguage::English
        << QStringList{"", "Part number", "Shim number", "Thickness", "    Install to"}
        << QStringList{"", "From", "Shim number", "Thickness", "    Install to"}
        << QString("Cylinder 1 in. I|130| 1.300|Cylinder 1 ex. I")
        << QStringList{"                        Warning!!!",
                       " ",
                       "   Part numbers of new shims should be",
                       "treated as recommended replacement.",
                       "   It is possible to use shims of",
                       "other brands and with other marking.",
                       "   Before use of any part number shown,",
                       "check if it fits to your engine.",
                       "   It is also possible to use any after",
                       "market parts, so, feel free to use",
                       "shown in report file thickness of new",
                       "shims as starting point."};
    QTest::newRow("russian after english")
        << UiLanguage::Russian
        << QStringList{"", "Part number", "Номер шайбы", "Толщина", "Куда ставить"}
        << QStringList{"", "Откуда", "Номер шайбы", "Толщина", "Куда ставить"}
        << QString("Цилиндр 1 вп.  I|130| 1.300|Цилиндр 1 вып. I")
        << QStringList{"                        Внимание !!!",
                       " ",
                       "Part numbers новых шайб приводится ",
                       "как рекомендуемая замена.          ",
                       " Возможно использование шайб других",
                       "производителей и другой маркировки.",
                       " Перед тем как использовать        ",
                       "приведенные данные, убедитесь, что ",
                       "указанные номера подходят для ваше-",
                       "го двигателя.                      ",
                       " Для использования афтермаркет     ",
                       "шайб, можно использовать толщины   ",
                       "шайб приведенные в таблицах и в    ",
                       "файле отчета."};
}

void PlacementOpeningTest::gridsAndWarning()
{
    QFETCH(UiLanguage, language);
    QFETCH(QStringList, newShimHeader);
    QFETCH(QStringList, interchangeHeader);
    QFETCH(QString, interchangeRow);
    QFETCH(QStringList, warning);

    FakePlacementSource source;
    WorkedExample(source.valveSet);
    TForm3 window(source);
    OpenAfterOtherLanguage(source, window, language);

    ResultGrid* newShims = Grid(window, "StringGrid1");
    ResultGrid* interchanges = Grid(window, "StringGrid2");
    // Header row 0 is checked across columns 0 to 4 of both grids, where column 0 is empty.
    for (int column = 0; column <= 4; ++column) {
        QCOMPARE(newShims->cell(column, 0), newShimHeader[column]);
        QCOMPARE(interchanges->cell(column, 0), interchangeHeader[column]);
    }
    QCOMPARE(RowText(interchanges, 1), interchangeRow);
    // The memo is compared as a whole list, so the line count matters as well as the text.
    QCOMPARE(MemoLines(window), warning);
}

} // namespace korvane::testing

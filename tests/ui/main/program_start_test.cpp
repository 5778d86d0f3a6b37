// Program start: the three windows, the main window's frame, its controls
// where the design puts them, their first values, and the About window.

#include "main_window_fixture.h"
#include "main_window_test_suites.h"

#include "ui/about/about_window.h"
#include "ui/kit/drop_down.h"
#include "ui/kit/masked_field.h"
#include "ui/kit/radio_group.h"
#include "ui/main/companion_windows.h"
#include "ui/main/main_window_slot_controls.h"
#include "ui/placement/placement_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

namespace korvane::testing {

// Each private slot is one Qt Test case that QTest::qExec runs in RunProgramStartTests. A slot
// ending in _data fills the table that its partner of the same name, without the suffix, reads one
// row at a time through QFETCH. Window access, lookups by object name and clicks come from the
// MainWindowTest fixture.
class ProgramStartTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void threeWindowsMainOneShown();
    void mainWindowFrame();
    void otherWindowsEndWithTheMainWindow();
    void escapeClosesOnlyTheOtherWindows();
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void firstValues();
    void logoOpensOneAboutWindow();
    void logbookWindowIsMadeAtItsFirstOpening();
    void theLogbookButtonShowsTheLogbookOnce();
    void captionsFitInBothLanguages();
};

namespace {

// Counts what the main window asks of its companions.
class CountingCompanions : public CompanionWindows {
public:
    void showAbout() override {}
    void showPlacement() override {}
    void hidePlacement() override {}
    void languageChanged(UiLanguage) override {}
    void inputsChanged(bool) override {}
    // Only the logbook request is counted. Every other override does nothing, so while this object
    // is installed the main window's requests for About, placement, language and closing have no
    // effect on the real companion windows.
    void showLogbook() override { ++logbookShown; }
    void closeAll() override {}
    // The instance is static in its test, so this counter keeps its value from any earlier run and
    // must be reset before each use.
    int logbookShown = 0;
};

} // namespace

// The windows are told apart by object name. At start only the main window may be visible, and the
// About and placement windows must already exist as top-level windows.
void ProgramStartTest::threeWindowsMainOneShown()
{
    QCOMPARE(window().objectName(), QStringLiteral("Form1"));
    QCOMPARE(aboutWindow()->objectName(), QStringLiteral("Form2"));
    QCOMPARE(placementWindow()->objectName(), QStringLiteral("Form3"));
    QVERIFY(window().isVisible());
    // The casts give the braced list a single element type, QWidget*. The object name passed as
    // the message shows which of the two windows failed.
    for (QWidget* other : {static_cast<QWidget*>(aboutWindow()), static_cast<QWidget*>(placementWindow())}) {
        QVERIFY2(other->isWindow(), qPrintable(other->objectName()));
        QVERIFY2(!other->isVisible(), qPrintable(other->objectName()));
    }
}

void ProgramStartTest::mainWindowFrame()
{
    // The expected title is the program text, then exactly 45 spaces, then the signature text. Any
    // change to the padding fails this comparison.
    QCOMPARE(window().windowTitle(), QStringLiteral("Korvane v1.4") + QString(45, QLatin1Char(' '))
                                         + QStringLiteral("--=By Orlund=--"));
    // Size, minimum and maximum are all equal, so the frame cannot be resized. It has a minimise
    // button but no maximise button.
    QCOMPARE(window().size(), QSize(887, 705));
    QCOMPARE(window().minimumSize(), QSize(887, 705));
    QCOMPARE(window().maximumSize(), QSize(887, 705));
    QVERIFY(!(window().windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window().windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!window().windowIcon().isNull());
    // The window counts as centred if its centre lies within 40 pixels, in Manhattan distance, of
    // the centre of the screen's available area. For example, 30 pixels right and 8 down gives 38
    // and passes. The message reports the actual centre.
    const QPoint centre = window().screen()->availableGeometry().center();
    QVERIFY2((window().geometry().center() - centre).manhattanLength() <= 40,
             qPrintable(QStringLiteral("window centre %1,%2")
                            .arg(window().geometry().center().x())
                            .arg(window().geometry().center().y())));
}

void ProgramStartTest::otherWindowsEndWithTheMainWindow()
{
    // Clicking the Image1 logo opens About. Button1 recalculates, and that enables Button2, which
    // hands off to the placement window. This brings both companions on screen before the main
    // window closes.
    click(control("Image1"));
    QVERIFY(QTest::qWaitForWindowExposed(aboutWindow()));
    // About takes the activation, so the main window is activated again before its buttons are
    // clicked.
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    click(button("Button1"));
    click(button("Button2"));
    QVERIFY(QTest::qWaitForWindowExposed(placementWindow()));

    // Closing the main window must hide both companions. Destroying the windows afterwards must
    // delete them too.
    window().close();
    QVERIFY(!aboutWindow()->isVisible());
    QVERIFY(!placementWindow()->isVisible());

    // A QPointer becomes null when its QObject is deleted, so these guards show the deletion
    // without touching freed memory.
    const QPointer<QWidget> about = aboutWindow();
    const QPointer<QWidget> placement = placementWindow();
    destroyWindows();
    QVERIFY(about.isNull());
    QVERIFY(placement.isNull());
}

// Escape answers the About window as its OK button does and hides the
// placement window as its close box does; the main window ignores it.
void ProgramStartTest::escapeClosesOnlyTheOtherWindows()
{
    // Escape on the main window itself must leave it open.
    QTest::keyClick(&window(), Qt::Key_Escape);
    QVERIFY(window().isVisible());

    click(control("Image1"));
    QVERIFY(QTest::qWaitForWindowActive(aboutWindow()));
    // The key goes to the focused child when there is one, otherwise to the window, which is where
    // a real keypress would be delivered.
    QTest::keyClick(aboutWindow()->focusWidget() ? aboutWindow()->focusWidget() : aboutWindow(), Qt::Key_Escape);
    QVERIFY(!aboutWindow()->isVisible());
    QVERIFY(window().isVisible());

    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    click(button("Button1"));
    click(button("Button2"));
    QVERIFY(QTest::qWaitForWindowActive(placementWindow()));
    // The same focus routing is used for the placement window. Here Escape must hide the placement
    // window and leave the main window shown.
    QTest::keyClick(placementWindow()->focusWidget() ? placementWindow()->focusWidget() : placementWindow(),
                    Qt::Key_Escape);
    QVERIFY(!placementWindow()->isVisible());
    QVERIFY(window().isVisible());
}

// Places within the window or the group; a slot's controls stand by their
// valve's place in the group (k = 1 exhaust I ... 4 intake II).
void ProgramStartTest::controlsStandWhereDesigned_data()
{
    // Each row holds a control's object name and its expected geometry. Geometry is relative to
    // the parent, so group boxes are measured in window coordinates and controls inside a group in
    // that group's coordinates.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");

    // The row tag is the control name, so a failing row names the control that moved.
    const auto row = [](const char* name, int x, int y, int width, int height) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(x, y, width, height);
    };
    row("GroupBox1", 9, 8, 870, 81);
    row("GroupBox2", 8, 88, 213, 297);
    row("GroupBox3", 227, 88, 213, 297);
    row("GroupBox5", 446, 88, 213, 297);
    row("GroupBox4", 665, 88, 213, 297);
    row("GroupBox6", 8, 385, 213, 289);
    row("GroupBox7", 227, 385, 213, 289);
    row("GroupBox8", 446, 385, 213, 289);
    row("GroupBox9", 665, 385, 214, 289);
    row("Button1", 390, 680, 89, 21);
    row("Button2", 489, 680, 129, 21);
    row("ShimSetsButton", 622, 680, 89, 21);
    row("PhoneButton", 715, 680, 80, 21);
    row("LogbookButton", 799, 680, 80, 21);
    row("MaskEdit1", 97, 18, 37, 21);
    row("MaskEdit5", 165, 18, 16, 21);
    row("MaskEdit2", 97, 42, 37, 21);
    row("MaskEdit7", 165, 42, 16, 21);
    row("RadioGroup1", 191, 9, 153, 66);
    row("CheckBox1", 347, 13, 89, 16);
    row("RadioGroup2", 347, 34, 115, 41);
    row("ComboBox17", 518, 9, 132, 21);
    row("RadioGroup3", 465, 34, 184, 41);
    // Image1 to Image4 share the top-left corner 653,6 and differ only in size. Image5 and Image6
    // share 835,60. firstValues shows that only one of each stack is visible at start.
    row("Image1", 653, 6, 217, 40);
    row("Image2", 653, 6, 217, 49);
    row("Image3", 653, 6, 114, 75);
    row("Image4", 653, 6, 122, 74);
    row("Image5", 835, 60, 34, 19);
    row("Image6", 835, 60, 35, 20);
    // Slot 5: cylinder 2, exhaust I.
    row("MaskEdit10", 24, 47, 34, 21);
    row("ComboBox5", 24, 86, 49, 21);
    row("MaskEdit12", 24, 126, 39, 21);
    // Slot 10: cylinder 3, exhaust II.
    row("MaskEdit24", 120, 47, 34, 21);
    row("ComboBox10", 118, 86, 49, 21);
    row("MaskEdit23", 118, 126, 39, 21);
    // Slot 15: cylinder 4, intake I.
    row("MaskEdit33", 24, 188, 34, 21);
    row("ComboBox15", 24, 228, 49, 21);
    row("MaskEdit34", 25, 267, 39, 21);
    // Slot 4: cylinder 1, intake II.
    row("MaskEdit14", 120, 188, 34, 21);
    row("ComboBox4", 120, 228, 49, 21);
    row("MaskEdit13", 118, 267, 39, 21);
}

// The temporary from qPrintable lives until the end of the full expression, so control() receives
// a valid name.
void ProgramStartTest::controlsStandWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QCOMPARE(control(qPrintable(name))->geometry(), place);
}

// The labels' places too, by slot: each value label in its results group.
void ProgramStartTest::firstValues()
{
    // fieldText returns the mask's formatted text: "0.20", with its decimal point, not the typed
    // digits.
    QCOMPARE(field("MaskEdit1")->fieldText(), QStringLiteral("0.20"));
    QCOMPARE(field("MaskEdit2")->fieldText(), QStringLiteral("0.15"));
    QCOMPARE(field("MaskEdit5")->fieldText(), QStringLiteral("3"));
    QCOMPARE(field("MaskEdit7")->fieldText(), QStringLiteral("3"));
    // The "±0.0" labels are compared through fromUtf8 because the plus-minus sign is not Latin-1.
    QCOMPARE(label("Label47")->text(), QString::fromUtf8("±0.0"));
    QCOMPARE(label("Label48")->text(), QString::fromUtf8("±0.0"));
    QCOMPARE(radioGroup("RadioGroup1")->itemIndex(), 0);
    QVERIFY(!qobject_cast<QCheckBox*>(control("CheckBox1"))->isChecked());
    // RadioGroup2 offers 1, 2 and 4 and starts on index 2, which is "4". Choosing index 0 hides
    // GroupBox3, as the recalculation tests use.
    QCOMPARE(radioGroup("RadioGroup2")->items(), QStringList({"1", "2", "4"}));
    QCOMPARE(radioGroup("RadioGroup2")->itemIndex(), 2);
    QCOMPARE(itemsOf(dropDown("ComboBox17")), QStringList({"Honda", "Yamaha", "Kawasaki", "Suzuki"}));
    QCOMPARE(dropDown("ComboBox17")->shownText(), QStringLiteral("Honda"));
    // The trailing blanks of "7.48 " and "9.48 " are part of the item texts. The caption-fit test
    // discounts them.
    QCOMPARE(radioGroup("RadioGroup3")->items(), QStringList({"7.48 ", "9.48 ", "25"}));
    QCOMPARE(radioGroup("RadioGroup3")->itemIndex(), 0);
    // At start one logo (Image1) and one flag (Image6) are shown. Image2 to Image5 stay hidden.
    QVERIFY(control("Image1")->isVisible());
    for (const char* hidden : {"Image2", "Image3", "Image4", "Image5"})
        QVERIFY2(!control(hidden)->isVisible(), hidden);
    QVERIFY(control("Image6")->isVisible());
    for (const char* logo : {"Image1", "Image2", "Image3", "Image4"})
        QCOMPARE(control(logo)->cursor().shape(), Qt::WhatsThisCursor);
    for (const char* flag : {"Image5", "Image6"})
        QCOMPARE(control(flag)->cursor().shape(), Qt::PointingHandCursor);

    // Exhaust slots start at 0.20 and intake slots at 0.15, the same values as MaskEdit1 and
    // MaskEdit2.
    for (int slot = 1; slot <= kSlots; ++slot) {
        const SlotControlNames& names = SlotControlNamesOf(slot);
        QCOMPARE(field(names.measuredField)->fieldText(),
                 IsExhaustSlot(slot) ? QStringLiteral("0.20") : QStringLiteral("0.15"));
        const DropDown* selector = dropDown(names.shimNumberSelector);
        QCOMPARE(selector->shownText(), QStringLiteral("120"));
        // The selector has 70 items. Item 0 is three blanks and item 69 is "290", and the selector
        // starts on "120".
        QCOMPARE(selector->count(), 70);
        QCOMPARE(selector->itemText(0), QStringLiteral("   "));
        QCOMPARE(selector->itemText(69), QStringLiteral("290"));
        const MaskedField* thickness = field(names.thicknessField);
        QCOMPARE(thickness->fieldText(), QStringLiteral("1.200"));
        // The thickness field starts disabled with click-only focus, showing "1.200".
        QVERIFY(!thickness->isEnabled());
        QCOMPARE(thickness->focusPolicy(), Qt::ClickFocus);
        // The slot's results stand in its cylinder's results group.
        const char* resultGroup = CylinderGroupNamesOf(CylinderOf(slot)).resultGroup;
        for (const char* result :
             {names.deviationLabel, names.installedLabel, names.recommendedLabel, names.deviationAfterLabel})
            QCOMPARE(control(result)->parentWidget()->objectName(), QString::fromLatin1(resultGroup));
        const char* inputGroup = CylinderGroupNamesOf(CylinderOf(slot)).inputGroup;
        QCOMPARE(selector->parentWidget()->objectName(), QString::fromLatin1(inputGroup));
    }
    // Nothing in a results group takes the focus.
    for (int cylinder = 1; cylinder <= 4; ++cylinder)
        for (const QWidget* inside : control(CylinderGroupNamesOf(cylinder).resultGroup)->findChildren<QWidget*>())
            QCOMPARE(inside->focusPolicy(), Qt::NoFocus);
}

// A second click brings the open About window forward; there is only one.
// One click, one command: the button's command is connected once, however
// many windows take the job's keys.
void ProgramStartTest::theLogbookButtonShowsTheLogbookOnce()
{
    // This object is static so that it lives until program exit. The window keeps a pointer to it
    // and calls it while closing, which happens after this test function returns.
    static CountingCompanions counting; // outlives the window, which calls it as it closes
    // Resetting the counter keeps a count left from an earlier run of this slot out of the
    // comparison.
    counting.logbookShown = 0;
    // Installing the counting object sends the logbook request here instead of to the real
    // companions.
    window().setCompanionWindows(&counting);
    click(button("LogbookButton"));
    // Exactly one count shows that one click ran the command once and not once per connection.
    QCOMPARE(counting.logbookShown, 1);
}

// The first click opens About. After the main window is activated again, a second click must bring
// About back to the active state. Then exactly one visible top-level widget named Form2 may exist.
void ProgramStartTest::logoOpensOneAboutWindow()
{
    click(control("Image1"));
    QVERIFY(QTest::qWaitForWindowActive(aboutWindow()));

    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    click(control("Image1"));
    QVERIFY(QTest::qWaitForWindowActive(aboutWindow()));

    int aboutWindows = 0;
    for (const QWidget* shown : QApplication::topLevelWidgets())
        aboutWindows += shown->objectName() == QLatin1String("Form2") && shown->isVisible() ? 1 : 0;
    QCOMPARE(aboutWindows, 1);
}

// No logbook window is made at start; the logbook button makes and shows it,
// and a second click brings the same one forward.
void ProgramStartTest::logbookWindowIsMadeAtItsFirstOpening()
{
    // The lambda searches the top-level widgets afresh on each call, so it sees a window made
    // between two calls.
    const auto logbookWindows = [] {
        QList<QWidget*> found;
        for (QWidget* each : QApplication::topLevelWidgets())
            if (each->objectName() == QLatin1String("LogbookWindow"))
                found << each;
        return found;
    };
    // An empty result before the first click shows the logbook window is only made when it is
    // first opened.
    QVERIFY(logbookWindows().isEmpty());

    click(control("LogbookButton"));
    QCOMPARE(logbookWindows().size(), 1);
    QWidget* logbook = logbookWindows().constFirst();
    QVERIFY(QTest::qWaitForWindowActive(logbook));
    QVERIFY(logbook->isWindow());

    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    click(control("LogbookButton"));
    QVERIFY(QTest::qWaitForWindowActive(logbook));
    // Comparing the lists shows the second click reused the same widget and made no second window.
    QCOMPARE(logbookWindows(), QList<QWidget*>{logbook});
}

// Every label ends inside its group and clear of its neighbours; titles,
// check box, radio items and buttons have room for their texts.
void ProgramStartTest::captionsFitInBothLanguages()
{
    // The empty entry runs a first pass in the start language, Russian. The second entry clicks
    // the Image6 flag first, and the pass then runs in English. The test *flag tells the two
    // entries apart.
    for (const char* flag : {"", "Image6"}) {
        if (*flag)
            click(control(flag));
        const QString language = *flag ? QStringLiteral("English") : QStringLiteral("Russian");
        for (QLabel* caption : window().findChildren<QLabel*>()) {
            // Only text labels of the main window that would be visible in it are checked. Labels
            // in other windows, hidden labels and labels showing a pixmap are skipped.
            if (caption->window() != &window() || !caption->isVisibleTo(&window()) || !caption->pixmap().isNull())
                continue;
            QWidget* group = caption->parentWidget();
            const QString what = language + " " + caption->text() + " in " + group->objectName();
            // A label narrower than its size hint would cut off its text.
            QVERIFY2(caption->width() >= caption->sizeHint().width(), qPrintable(what + " is cut"));
            // right() is x + width - 1, so for a group 213 wide the label must end at column 211
            // or less, leaving the group's last column clear.
            QVERIFY2(caption->geometry().right() < group->width() - 1, qPrintable(what + " runs out"));
            // Only direct children of the same parent are compared. Image widgets are skipped
            // because, as the geometry rows show, they share places with each other and with the
            // first group's controls.
            for (QWidget* neighbour : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (neighbour == caption || !neighbour->isVisibleTo(&window())
                    || neighbour->objectName().startsWith(QLatin1String("Image")))
                    continue;
                QVERIFY2(!caption->geometry().intersects(neighbour->geometry()),
                         qPrintable(what + " covers " + neighbour->objectName()));
            }
        }
        for (QGroupBox* group : window().findChildren<QGroupBox*>()) {
            if (group->window() != &window())
                continue;
            const int titleWidth = group->fontMetrics().horizontalAdvance(group->title());
            // The title's text width plus 14 pixels must fit the group. For example, a 180-pixel
            // title needs a group at least 194 wide.
            QVERIFY2(titleWidth + 14 <= group->width(), qPrintable(language + " " + group->title()));
        }
        for (QAbstractButton* button : window().findChildren<QAbstractButton*>()) {
            if (button->window() != &window())
                continue;
            // Trailing blanks of a text ("7.48 ") need no room.
            const QFontMetrics metrics = button->fontMetrics();
            // blanks is the advance width of the trailing and leading blanks. It is taken off the
            // size hint, so "7.48 " only needs room for "7.48".
            const int blanks =
                metrics.horizontalAdvance(button->text()) - metrics.horizontalAdvance(button->text().trimmed());
            QVERIFY2(button->sizeHint().width() - blanks <= button->width(),
                     qPrintable(language + " " + button->objectName() + " " + button->text()));
        }
    }
}

int RunProgramStartTests(int argc, char** argv)
{
    // The test object lives on the stack for the whole run. qExec runs every slot and returns zero
    // only if all pass.
    ProgramStartTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace korvane::testing

#include "program_start_test.moc"

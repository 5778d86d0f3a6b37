// The program's three windows on a screen too small for them: each stands
// inside the screen's area, every control can be scrolled to, the keyboard
// brings the control it reaches into view, and Enter and the field rules work
// as on a screen where the windows fit (the values expected are the ones the
// main window's own tests give for that case).
//
// Runs on two screens (see tests/CMakeLists.txt), each the area a real one
// leaves with its panel: a netbook of 1024 x 600 (1024 x 570, beside a wide
// screen) and 1920 x 1080 at 150 % (1280 x 690 to Qt). Frames are the
// offscreen platform's own, 2 pixels.

#include "app/program_windows.h"
#include "ui/about/about_window.h"
#include "ui/kit/masked_field.h"
#include "ui/kit/screen_fit.h"
#include "ui/placement/placement_window.h"

#include "window_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

using korvane::MaskedField;
using korvane::ProgramWindows;
using korvane::ScreenFit;
using korvane::testing::ModalBoxAnswerer;

namespace {

enum class Window { Main, Placement, About };

// Which windows scroll, by the screen's area as Qt sees it.
struct ScreenCase {
    QSize available;
    bool mainScrolls;
    bool placementScrolls;
    bool aboutScrolls;
};

constexpr ScreenCase kScreens[] = {
    {QSize(1024, 570), true, true, false},
    {QSize(1280, 690), true, false, false},
};

const QString kMm = QString::fromUtf8(" мм");

// Which part of `control` shows through the scroll area, in its coordinates.
QRect ShownPart(const QScrollArea* area, const QWidget* control)
{
    const QRect inViewport(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
    return inViewport.intersected(area->viewport()->rect()).translated(-inViewport.topLeft());
}

// All of it, or as much as fills the viewport where it is larger.
bool FullyShown(const QScrollArea* area, const QWidget* control)
{
    const QRect shown = ShownPart(area, control);
    const QSize viewport = area->viewport()->size();
    return shown.width() == qMin(control->width(), viewport.width())
           && shown.height() == qMin(control->height(), viewport.height());
}

QString Describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

Q_DECLARE_METATYPE(Window)

class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowsStandInsideTheArea();
    void everyNamedControlCanBeScrolledTo_data();
    void everyNamedControlCanBeScrolledTo();
    void tabBringsTheButtonsIntoView();
    void enterRecalculatesInsideTheScrollArea();
    void fieldRulesAsWhereTheWindowFits_data();
    void fieldRulesAsWhereTheWindowFits();
    void rulesWaitWhileTheAboutWindowIsActive();
    void flagsSwitchTheLanguage();
    void escapeStillClosesTheOtherWindows();
    void onTheWideScreenTheDesignComesBack();

private:
    QWidget* windowOf(Window which) const;
    bool scrolls(Window which) const;
    QWidget* control(Window which, const char* name) const;
    QWidget* mainControl(const char* name) const { return control(Window::Main, name); }
    // Scrolls the control into view as the user would before using it.
    void reach(QWidget* control) const;
    void click(QWidget* control) const;
    void typeInto(MaskedField* field, const QString& keys) const;
    void openPlacement();
    void openAbout();

    const ScreenCase* screen_ = nullptr;
    ProgramWindows windows_;
    std::unique_ptr<ModalBoxAnswerer> boxes_;
};

void SmallScreenTest::initTestCase()
{
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    for (const ScreenCase& known : kScreens)
        if (known.available == available)
            screen_ = &known;
    if (!screen_)
        QSKIP(qPrintable(QStringLiteral("made for an area of 1024 x 570 or 1280 x 690, not %1 x %2")
                             .arg(available.width())
                             .arg(available.height())));
}

void SmallScreenTest::init()
{
    windows_ = korvane::CreateProgramWindows();
    boxes_ = std::make_unique<ModalBoxAnswerer>();
    windows_.form1->show();
    QVERIFY(QTest::qWaitForWindowActive(windows_.form1.get()));
}

void SmallScreenTest::cleanup()
{
    windows_ = ProgramWindows{};
    const std::size_t unexpected = boxes_->boxes().size();
    boxes_.reset();
    QCOMPARE(unexpected, std::size_t{0});
}

QWidget* SmallScreenTest::windowOf(Window which) const
{
    switch (which) {
    case Window::Main:
        return windows_.form1.get();
    case Window::Placement:
        return windows_.form3;
    case Window::About:
        return windows_.form2;
    }
    return nullptr;
}

bool SmallScreenTest::scrolls(Window which) const
{
    switch (which) {
    case Window::Main:
        return screen_->mainScrolls;
    case Window::Placement:
        return screen_->placementScrolls;
    case Window::About:
        return screen_->aboutScrolls;
    }
    return false;
}

QWidget* SmallScreenTest::control(Window which, const char* name) const
{
    QWidget* window = windowOf(which);
    for (QWidget* found : window->findChildren<QWidget*>(QString::fromLatin1(name)))
        if (found->window() == window)
            return found;
    qFatal("%s has no control named %s", qPrintable(window->objectName()), name);
}

void SmallScreenTest::reach(QWidget* control) const
{
    if (const ScreenFit* fit = ScreenFit::of(*control->window()); fit && fit->isScrolling())
        fit->scrollArea()->ensureWidgetVisible(control, 0, 0);
}

void SmallScreenTest::click(QWidget* control) const
{
    reach(control);
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() / 2, control->height() / 2));
}

void SmallScreenTest::typeInto(MaskedField* field, const QString& keys) const
{
    click(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar key : keys)
        QTest::keyClick(field, key.toLatin1());
}

void SmallScreenTest::openPlacement()
{
    click(mainControl("Button1"));
    click(mainControl("Button2"));
    QVERIFY(QTest::qWaitForWindowExposed(windows_.form3));
}

void SmallScreenTest::openAbout()
{
    click(mainControl("Image1"));
    QVERIFY(QTest::qWaitForWindowExposed(windows_.form2));
}

// Whole inside the area, frame included, and no larger than it; the ones that
// fit keep their designed size.
void SmallScreenTest::windowsStandInsideTheArea()
{
    openPlacement();
    openAbout();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const std::pair<Window, QSize> designed[] = {
        {Window::Main, QSize(887, 705)}, {Window::Placement, QSize(832, 586)}, {Window::About, QSize(641, 330)}};
    for (const auto& [which, size] : designed) {
        QWidget* window = windowOf(which);
        const QString name = window->objectName();
        QVERIFY2(window->isVisible(), qPrintable(name));
        QVERIFY2(available.contains(window->frameGeometry()),
                 qPrintable(name + " at " + Describe(window->frameGeometry())));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        const ScreenFit* fit = ScreenFit::of(*window);
        QVERIFY2(fit, qPrintable(name));
        QCOMPARE(fit->designedSize(), size);
        QVERIFY2(fit->isScrolling() == scrolls(which), qPrintable(name + (scrolls(which) ? " should scroll" : " should fit")));
        if (!scrolls(which))
            QCOMPARE(window->size(), size);
        else
            QCOMPARE(fit->content()->size(), size);
    }
}

void SmallScreenTest::everyNamedControlCanBeScrolledTo_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("name");

    // The main window's controls its own tests place.
    for (const char* name :
         {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox5", "GroupBox4", "GroupBox6", "GroupBox7", "GroupBox8",
          "GroupBox9", "Button1", "Button2", "MaskEdit1", "MaskEdit5", "MaskEdit2", "MaskEdit7", "RadioGroup1",
          "CheckBox1", "RadioGroup2", "ComboBox17", "RadioGroup3", "Image1", "Image6", "MaskEdit10", "ComboBox5",
          "MaskEdit12", "MaskEdit24", "ComboBox10", "MaskEdit23", "MaskEdit33", "ComboBox15", "MaskEdit34",
          "MaskEdit14", "ComboBox4", "MaskEdit13", "Label45", "Label180", "Label167"})
        QTest::addRow("main %s", name) << Window::Main << QString::fromLatin1(name);
    for (const char* name : {"Panel1", "Label36", "Label40", "Shape17", "GroupBox5", "Shape16", "Label15", "Panel2",
                             "Memo1", "GroupBox1", "Label38", "Label39", "StringGrid1", "StringGrid2", "Button2"})
        QTest::addRow("placement %s", name) << Window::Placement << QString::fromLatin1(name);
    for (const char* name : {"Memo1", "Button1"})
        QTest::addRow("about %s", name) << Window::About << QString::fromLatin1(name);
}

void SmallScreenTest::everyNamedControlCanBeScrolledTo()
{
    QFETCH(Window, window);
    QFETCH(QString, name);

    if (window == Window::Placement)
        openPlacement();
    if (window == Window::About)
        openAbout();
    QWidget* found = control(window, qPrintable(name));
    QVERIFY(found->isVisible());
    const ScreenFit* fit = ScreenFit::of(*windowOf(window));
    if (!fit->isScrolling()) {
        const QRect inWindow(found->mapTo(windowOf(window), QPoint(0, 0)), found->size());
        QVERIFY2(windowOf(window)->rect().contains(inWindow), qPrintable(Describe(inWindow)));
        return;
    }
    QScrollArea* area = fit->scrollArea();
    area->ensureWidgetVisible(found, 0, 0);
    QVERIFY2(FullyShown(area, found), qPrintable(Describe(ShownPart(area, found))));
}

// Tab from the last shim number selector reaches the recalculation button
// below the fold, and after a recalculation, Backtab from the first field
// wraps to the selection button: each comes into view.
void SmallScreenTest::tabBringsTheButtonsIntoView()
{
    QVERIFY(scrolls(Window::Main));
    QScrollArea* area = ScreenFit::of(*windowOf(Window::Main))->scrollArea();
    QWidget* button1 = mainControl("Button1");
    QWidget* button2 = mainControl("Button2");
    QWidget* lastSelector = mainControl("ComboBox16");
    QCOMPARE(area->verticalScrollBar()->value(), 0);
    QVERIFY(!FullyShown(area, button1));

    click(lastSelector);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button1);
    QVERIFY(FullyShown(area, button1));

    QTest::keyClick(button1, Qt::Key_Return); // presses it: a recalculation
    QVERIFY(button2->isEnabled());
    QWidget* first = mainControl("MaskEdit1");
    first->setFocus(Qt::OtherFocusReason);
    QVERIFY(FullyShown(area, first));
    area->verticalScrollBar()->setValue(0);
    QVERIFY(!FullyShown(area, button2));
    // Backwards from the first control: the last of the order, the blank
    // sheet's button in the row of Button2, comes into view with it.
    QTest::keyClick(first, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), mainControl("BlankSheetButton"));
    QVERIFY(FullyShown(area, mainControl("BlankSheetButton")));
    QVERIFY(FullyShown(area, button2));
}

// Enter in a field recalculates from wherever the view stands; the field
// keeps the focus and its text as typed.
void SmallScreenTest::enterRecalculatesInsideTheScrollArea()
{
    auto* measured = qobject_cast<MaskedField*>(mainControl("MaskEdit3"));
    typeInto(measured, QStringLiteral("125"));
    QTest::keyClick(measured, Qt::Key_Enter);
    QVERIFY(measured->hasFocus());
    QCOMPARE(measured->fieldText(), QStringLiteral("1.25"));
    QCOMPARE(qobject_cast<QLabel*>(mainControl("Label20"))->text(), QStringLiteral("1.05") + kMm);
    QVERIFY(mainControl("Button2")->isEnabled());
}

void SmallScreenTest::fieldRulesAsWhereTheWindowFits_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterLeaving");

    QTest::newRow("nominal exhaust 0.61 resets") << "MaskEdit1" << "061" << "0.61" << "0.20";
    QTest::newRow("tolerance 0") << "MaskEdit7" << "0" << "0" << "1";
    QTest::newRow("measured 1.25 held") << "MaskEdit3" << "125" << "1.25" << "0.90";
    QTest::newRow("measured 0.91 held, cylinder 4") << "MaskEdit33" << "091" << "0.91" << "0.90";
}

void SmallScreenTest::fieldRulesAsWhereTheWindowFits()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, afterLeaving);

    auto* edited = qobject_cast<MaskedField*>(mainControl(qPrintable(fieldName)));
    typeInto(edited, keys);
    QCOMPARE(edited->fieldText(), typed);
    QTest::keyClick(edited, Qt::Key_Tab);
    QVERIFY(!edited->hasFocus());
    QCOMPARE(edited->fieldText(), afterLeaving);
}

// Another window taking the activation is no focus move within the window,
// scroll area or not.
void SmallScreenTest::rulesWaitWhileTheAboutWindowIsActive()
{
    auto* edited = qobject_cast<MaskedField*>(mainControl("MaskEdit3"));
    typeInto(edited, QStringLiteral("125"));
    click(mainControl("Image1"));
    QVERIFY(QTest::qWaitForWindowActive(windows_.form2));
    QCOMPARE(edited->fieldText(), QStringLiteral("1.25"));

    windows_.form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(windows_.form1.get()));
    QCOMPARE(QApplication::focusWidget(), edited);
    QCOMPARE(edited->fieldText(), QStringLiteral("1.25"));
    QTest::keyClick(edited, Qt::Key_Tab);
    QCOMPARE(edited->fieldText(), QStringLiteral("0.90"));
}

void SmallScreenTest::flagsSwitchTheLanguage()
{
    click(mainControl("Image6"));
    QVERIFY(mainControl("Image5")->isVisible());
    QVERIFY(!mainControl("Image6")->isVisible());
    QCOMPARE(qobject_cast<QPushButton*>(mainControl("Button1"))->text(), QStringLiteral("Recalculate"));
    click(mainControl("Image5"));
    QVERIFY(mainControl("Image6")->isVisible());
    QCOMPARE(qobject_cast<QPushButton*>(mainControl("Button1"))->text(), QString::fromUtf8("Пересчитать"));
}

// Escape leaves the control that has the focus for the window's own handler,
// through the scroll area where there is one.
void SmallScreenTest::escapeStillClosesTheOtherWindows()
{
    openPlacement();
    QVERIFY(QTest::qWaitForWindowActive(windows_.form3));
    QWidget* grid = control(Window::Placement, "StringGrid2");
    grid->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(grid, Qt::Key_Escape);
    QVERIFY(!windows_.form3->isVisible());

    openAbout();
    QVERIFY(QTest::qWaitForWindowActive(windows_.form2));
    QWidget* memo = control(Window::About, "Memo1");
    memo->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(memo, Qt::Key_Escape);
    QVERIFY(!windows_.form2->isVisible());
}

// Moved to a screen where it fits, the main window is as designed again, with
// what was typed kept; back on the netbook it scrolls again.
void SmallScreenTest::onTheWideScreenTheDesignComesBack()
{
    if (QGuiApplication::screens().size() < 2)
        QSKIP("one screen only");
    QScreen* netbook = QGuiApplication::primaryScreen();
    QScreen* wide = QGuiApplication::screens().at(0) == netbook ? QGuiApplication::screens().at(1)
                                                                : QGuiApplication::screens().at(0);
    QWidget* window = windowOf(Window::Main);
    const ScreenFit* fit = ScreenFit::of(*window);
    auto* measured = qobject_cast<MaskedField*>(mainControl("MaskEdit33"));
    typeInto(measured, QStringLiteral("031"));

    window->move(wide->availableGeometry().topLeft() + QPoint(50, 50));
    QTRY_COMPARE(window->screen(), wide);
    QVERIFY(!fit->isScrolling());
    for (const QScrollArea* area : window->findChildren<QScrollArea*>())
        QVERIFY(area->window() != window);
    QCOMPARE(window->size(), QSize(887, 705));
    QVERIFY(wide->availableGeometry().contains(window->frameGeometry()));
    const std::pair<const char*, QRect> places[] = {{"GroupBox1", QRect(9, 8, 870, 81)},
                                                    {"GroupBox9", QRect(665, 385, 214, 289)},
                                                    {"Button1", QRect(390, 680, 89, 21)},
                                                    {"Button2", QRect(489, 680, 129, 21)},
                                                    {"MaskEdit1", QRect(97, 18, 37, 21)}};
    for (const auto& [name, place] : places)
        QCOMPARE(mainControl(name)->geometry(), place);
    QCOMPARE(mainControl("Button1")->parentWidget(), window);
    QCOMPARE(QApplication::focusWidget(), measured);
    QCOMPARE(measured->fieldText(), QStringLiteral("0.31"));

    window->move(netbook->availableGeometry().topLeft() + QPoint(10, 10));
    QTRY_COMPARE(window->screen(), netbook);
    QVERIFY(fit->isScrolling());
    QVERIFY(netbook->availableGeometry().contains(window->frameGeometry()));
    QCOMPARE(QApplication::focusWidget(), measured);
    QCOMPARE(measured->fieldText(), QStringLiteral("0.31"));
}

// The program's own application object is not needed: no test here lets an
// exception out.
QTEST_MAIN(SmallScreenTest)

#include "small_screen_test.moc"

// A window of fixed design size on a screen too small for it: its controls
// shown through a scroll area, the window inside the screen's area, and
// everything else as on a screen where it fits. Runs on two offscreen
// screens side by side: a netbook (1024 x 570, 600 less a panel, where windows
// open) and a wide desktop screen (1920 x 1080) at x = 1024.

#include "ui/kit/masked_field.h"
#include "ui/kit/screen_fit.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <memory>

using korvane::FitOnScreen;
using korvane::MaskedField;
using korvane::ScreenFit;

namespace {

// A window as the program makes them: a fixed size, controls at fixed places
// (one inside a group, one hidden, one at the far corner), a palette of its
// own, an event filter on every control, and a key handler of its own.
// Lazily, the controls are made at the first show, as the placement and About
// windows make theirs.
class DesignedWindow : public QWidget {
public:
    enum class Build { AtOnce, AtFirstShow };

    DesignedWindow(QSize designed, Build build) : designed_(designed), build_(build)
    {
        setObjectName(QStringLiteral("Designed"));
        QPalette face = palette();
        face.setColor(QPalette::Window, QColor(212, 208, 200));
        setPalette(face);
        setFixedSize(designed);
        if (build_ == Build::AtOnce)
            makeControls();
        FitOnScreen(*this);
    }

    void setVisible(bool visible) override
    {
        if (visible && build_ == Build::AtFirstShow && !findChild<QLineEdit*>(QStringLiteral("Top")))
            makeControls();
        QWidget::setVisible(visible);
    }

    // Key presses the window heard, and Return presses its filter saw on any control.
    int windowKeys = 0;
    int filteredReturns = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++windowKeys;
        event->accept();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
            ++filteredReturns;
        return false;
    }

private:
    void makeControls()
    {
        const QSize size = designed_;
        auto* top = new QLineEdit(this);
        top->setObjectName(QStringLiteral("Top"));
        top->setGeometry(10, 10, 100, 21);
        auto* field = new MaskedField(QStringLiteral("9.99"), this);
        field->setObjectName(QStringLiteral("Field"));
        field->setGeometry(10, 40, 50, 21);
        auto* group = new QGroupBox(QStringLiteral("Group"), this);
        group->setObjectName(QStringLiteral("Group"));
        group->setGeometry(size.width() / 2, size.height() / 2, 200, 80);
        auto* inner = new QLineEdit(group);
        inner->setObjectName(QStringLiteral("Inner"));
        inner->setGeometry(10, 30, 100, 21);
        auto* hidden = new QLabel(QStringLiteral("hidden"), this);
        hidden->setObjectName(QStringLiteral("Hidden"));
        hidden->setGeometry(10, 70, 80, 16);
        hidden->hide();
        auto* caption = new QLabel(QStringLiteral("Caption"), this);
        caption->setObjectName(QStringLiteral("Caption"));
        caption->setGeometry(120, 10, 80, 16);
        auto* corner = new QPushButton(QStringLiteral("Corner"), this);
        corner->setObjectName(QStringLiteral("Corner"));
        corner->setGeometry(size.width() - 110, size.height() - 31, 100, 21);
        for (QWidget* control : findChildren<QWidget*>())
            control->installEventFilter(this);
    }

    QSize designed_;
    Build build_;
};

// Controls named by the window and where they stand in it (in their group
// for Inner), by design.
struct Designed {
    const char* name;
    QRect place;
};

QList<Designed> DesignedPlaces(QSize size)
{
    return {{"Top", QRect(10, 10, 100, 21)},
            {"Field", QRect(10, 40, 50, 21)},
            {"Group", QRect(size.width() / 2, size.height() / 2, 200, 80)},
            {"Inner", QRect(10, 30, 100, 21)},
            {"Hidden", QRect(10, 70, 80, 16)},
            {"Caption", QRect(120, 10, 80, 16)},
            {"Corner", QRect(size.width() - 110, size.height() - 31, 100, 21)}};
}

QScreen* ScreenNamed(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name))
            return screen;
    return nullptr;
}

QWidget* Control(const QWidget& window, const char* name)
{
    return window.findChild<QWidget*>(QString::fromLatin1(name));
}

// Which part of `control` the scroll area shows, in the control's coordinates.
QRect ShownPart(const QScrollArea* area, const QWidget* control)
{
    const QRect inViewport(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
    return inViewport.intersected(area->viewport()->rect()).translated(-inViewport.topLeft());
}

// Visible as far as the viewport allows: all of it, or as much of it as
// fills the viewport in a direction where it is larger.
bool FullyShown(const QScrollArea* area, const QWidget* control)
{
    const QRect shown = ShownPart(area, control);
    const QSize viewport = area->viewport()->size();
    return shown.width() == qMin(control->width(), viewport.width())
           && shown.height() == qMin(control->height(), viewport.height());
}

bool ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowActive(&window);
}

// Moves a shown window to the screen and waits for the fit to follow.
void MoveTo(QWidget& window, const QScreen* screen)
{
    window.move(screen->availableGeometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE(window.screen(), screen);
}

QStringList TabChain(int steps)
{
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names << QApplication::focusWidget()->objectName();
    }
    return names;
}

} // namespace

Q_DECLARE_METATYPE(DesignedWindow::Build)

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void fittingWindowIsLeftAsDesigned();
    void scrollingWindowLiesInsideTheArea_data();
    void scrollingWindowLiesInsideTheArea();
    void everyControlCanBeScrolledTo();
    void focusScrollsTheControlIntoView();
    void tabOrderAndKeysAsWhenItFits();
    void lookAsWhenItFits();
    void controlsMadeLaterAreTakenIn();
    void anotherScreenRefits();
    void refitKeepsTheFocusWithoutFieldRules();

private:
    DesignedWindow& make(QSize designed, DesignedWindow::Build build = DesignedWindow::Build::AtOnce)
    {
        window_ = std::make_unique<DesignedWindow>(designed, build);
        return *window_;
    }

    std::unique_ptr<DesignedWindow> window_;
    QScreen* netbook_ = nullptr;
    QScreen* desktop_ = nullptr;
};

void ScreenFitTest::initTestCase()
{
    netbook_ = ScreenNamed("netbook");
    desktop_ = ScreenNamed("widescreen");
    if (!netbook_ || !desktop_ || QGuiApplication::primaryScreen() != netbook_)
        QSKIP("needs the offscreen screens of offscreen_netbook_and_widescreen.json (see tests/CMakeLists.txt)");
    QCOMPARE(netbook_->availableGeometry(), QRect(0, 0, 1024, 570));
}

void ScreenFitTest::cleanup() { window_.reset(); }

// 800 x 500 and its frame fit 1024 x 570: same size, same parents and places,
// centred as CentreOnScreen puts it, before and after the show.
void ScreenFitTest::fittingWindowIsLeftAsDesigned()
{
    DesignedWindow& window = make(QSize(800, 500));
    const ScreenFit* fit = ScreenFit::of(window);
    QVERIFY(fit);
    QVERIFY(!fit->isScrolling());
    QVERIFY(!window.findChild<QScrollArea*>());
    QCOMPARE(window.pos(), QPoint(112, 35));
    QVERIFY(ShowActive(window));
    QVERIFY(!window.findChild<QScrollArea*>());
    QCOMPARE(window.size(), QSize(800, 500));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    for (const Designed& control : DesignedPlaces(window.size())) {
        QCOMPARE(Control(window, control.name)->geometry(), control.place);
        if (QLatin1String(control.name) != QLatin1String("Inner"))
            QCOMPARE(Control(window, control.name)->parentWidget(), &window);
    }
}

void ScreenFitTest::scrollingWindowLiesInsideTheArea_data()
{
    QTest::addColumn<QSize>("designed");
    QTest::addColumn<DesignedWindow::Build>("build");
    QTest::addColumn<bool>("horizontalBar");
    QTest::addColumn<bool>("verticalBar");

    QTest::newRow("too low") << QSize(800, 700) << DesignedWindow::Build::AtOnce << false << true;
    QTest::newRow("too wide") << QSize(1100, 400) << DesignedWindow::Build::AtOnce << true << false;
    QTest::newRow("both") << QSize(1300, 900) << DesignedWindow::Build::AtOnce << true << true;
    QTest::newRow("too low, made at first show")
        << QSize(800, 700) << DesignedWindow::Build::AtFirstShow << false << true;
}

void ScreenFitTest::scrollingWindowLiesInsideTheArea()
{
    QFETCH(QSize, designed);
    QFETCH(DesignedWindow::Build, build);
    QFETCH(bool, horizontalBar);
    QFETCH(bool, verticalBar);

    DesignedWindow& window = make(designed, build);
    QVERIFY(ShowActive(window));
    const ScreenFit* fit = ScreenFit::of(window);
    QVERIFY(fit->isScrolling());
    QCOMPARE(fit->designedSize(), designed);

    const QRect available = netbook_->availableGeometry();
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                            .arg(window.frameGeometry().x())
                            .arg(window.frameGeometry().y())
                            .arg(window.frameGeometry().width())
                            .arg(window.frameGeometry().height())));
    // Fixed, and no larger than the design needs with its bars.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QScrollArea* area = fit->scrollArea();
    QCOMPARE(area->geometry(), window.rect());
    QCOMPARE(area->horizontalScrollBar()->isVisible(), horizontalBar);
    QCOMPARE(area->verticalScrollBar()->isVisible(), verticalBar);
    // The bars take the room the window was given for them: the content is
    // cut only in the directions that scroll.
    QCOMPARE(area->viewport()->width() < designed.width(), horizontalBar);
    QCOMPARE(area->viewport()->height() < designed.height(), verticalBar);
    QCOMPARE(area->horizontalScrollBar()->maximum(), qMax(0, designed.width() - area->viewport()->width()));
    QCOMPARE(area->verticalScrollBar()->maximum(), qMax(0, designed.height() - area->viewport()->height()));

    QCOMPARE(fit->content()->size(), designed);
    for (const Designed& control : DesignedPlaces(designed)) {
        QWidget* found = Control(window, control.name);
        QVERIFY2(found, control.name);
        QCOMPARE(found->window(), &window);
        QCOMPARE(found->geometry(), control.place);
        if (QLatin1String(control.name) != QLatin1String("Inner"))
            QCOMPARE(found->parentWidget(), fit->content());
    }
    QVERIFY(!Control(window, "Hidden")->isVisible());
    QVERIFY(Control(window, "Top")->isVisible());
}

void ScreenFitTest::everyControlCanBeScrolledTo()
{
    DesignedWindow& window = make(QSize(1300, 900));
    QVERIFY(ShowActive(window));
    QScrollArea* area = ScreenFit::of(window)->scrollArea();
    for (const Designed& control : DesignedPlaces(window.minimumSize())) {
        QWidget* found = Control(window, control.name);
        if (found->isHidden())
            continue;
        area->ensureWidgetVisible(found, 0, 0);
        QVERIFY2(FullyShown(area, found), control.name);
    }
    QVERIFY(!FullyShown(area, Control(window, "Top")));
}

// By code, by Tab and by Backtab: the control given the focus comes into view.
void ScreenFitTest::focusScrollsTheControlIntoView()
{
    DesignedWindow& window = make(QSize(1300, 900));
    QVERIFY(ShowActive(window));
    QScrollArea* area = ScreenFit::of(window)->scrollArea();
    QWidget* top = Control(window, "Top");
    QWidget* corner = Control(window, "Corner");
    QWidget* inner = Control(window, "Inner");
    top->setFocus(Qt::OtherFocusReason);
    QVERIFY(FullyShown(area, top));
    QVERIFY(!FullyShown(area, corner));

    corner->setFocus(Qt::OtherFocusReason);
    QVERIFY(FullyShown(area, corner));
    QVERIFY(!FullyShown(area, top));

    // Tab order: Top, Field, Inner, Corner.
    top->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(top, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), inner);
    QVERIFY(FullyShown(area, inner));
    QTest::keyClick(inner, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), corner);
    QVERIFY(FullyShown(area, corner));
    QTest::keyClick(corner, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), top);
    QVERIFY(FullyShown(area, top));
    QTest::keyClick(top, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), corner);
    QVERIFY(FullyShown(area, corner));

    // Another window active, the view scrolled elsewhere, this one active
    // again: its focus returns, the view stays where the user left it.
    area->verticalScrollBar()->setValue(0);
    area->horizontalScrollBar()->setValue(0);
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), corner);
    QVERIFY(FullyShown(area, top));
    QVERIFY(!FullyShown(area, corner));
}

// The same stops in the same order as on the desktop, where the window fits;
// the scroll area is none of them. Keys the controls leave (arrows, pages)
// reach the window, and filters on the controls still see theirs.
void ScreenFitTest::tabOrderAndKeysAsWhenItFits()
{
    DesignedWindow& window = make(QSize(800, 700));
    QVERIFY(ShowActive(window));
    QVERIFY(ScreenFit::of(window)->isScrolling());
    Control(window, "Top")->setFocus(Qt::TabFocusReason);
    const QStringList scrolling = TabChain(8);
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Return})
        QTest::keyClick(Control(window, "Top"), key);
    const int scrollingKeys = window.windowKeys;
    const int scrollingReturns = window.filteredReturns;
    QCOMPARE(ScreenFit::of(window)->scrollArea()->verticalScrollBar()->value(), 0);

    MoveTo(window, desktop_);
    QVERIFY(!ScreenFit::of(window)->isScrolling());
    window.windowKeys = 0;
    window.filteredReturns = 0;
    Control(window, "Top")->setFocus(Qt::TabFocusReason);
    QCOMPARE(TabChain(8), scrolling);
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Return})
        QTest::keyClick(Control(window, "Top"), key);
    QCOMPARE(scrollingKeys, window.windowKeys);
    QCOMPARE(scrollingReturns, window.filteredReturns);
    QCOMPARE(scrollingReturns, 1);
    QCOMPARE(scrolling, QStringList({"Field", "Inner", "Corner", "Top", "Field", "Inner", "Corner", "Top"}));
}

// The content in the scroll area looks as the window does where it fits:
// same background, fonts and palette, pixel for pixel.
void ScreenFitTest::lookAsWhenItFits()
{
    DesignedWindow& window = make(QSize(1100, 400));
    QVERIFY(ShowActive(window));
    window.setFocus(); // no caret blinking in a control
    const QImage scrolling =
        ScreenFit::of(window)->content()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    MoveTo(window, desktop_);
    QVERIFY(!ScreenFit::of(window)->isScrolling());
    const QImage fitting = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(scrolling.size(), QSize(1100, 400));
    QCOMPARE(scrolling, fitting);
}

// A control made on a scrolling window after it was shown goes into the
// content too, once it is complete.
void ScreenFitTest::controlsMadeLaterAreTakenIn()
{
    DesignedWindow& window = make(QSize(800, 700));
    QVERIFY(ShowActive(window));
    auto* late = new QPushButton(QStringLiteral("Late"), &window);
    late->setObjectName(QStringLiteral("Late"));
    late->setGeometry(600, 650, 100, 21);
    late->show();
    const ScreenFit* fit = ScreenFit::of(window);
    QTRY_COMPARE(late->parentWidget(), fit->content());
    QCOMPARE(late->geometry(), QRect(600, 650, 100, 21));
    QVERIFY(late->isVisible());
    // A window of its own, made a child of the window, stays a window.
    auto* dialog = new QWidget(&window, Qt::Dialog);
    QTest::qWait(10);
    QCOMPARE(dialog->parentWidget(), &window);
}

// Moved to the desktop the window fits: designed size, controls back on the
// window at their places, hidden ones still hidden, the stacking kept, the
// scroll area gone; and back on the netbook it scrolls again.
void ScreenFitTest::anotherScreenRefits()
{
    DesignedWindow& window = make(QSize(800, 700));
    QVERIFY(ShowActive(window));
    const ScreenFit* fit = ScreenFit::of(window);
    QVERIFY(fit->isScrolling());
    QStringList stack;
    for (const QObject* child : fit->content()->children())
        stack << child->objectName();

    MoveTo(window, desktop_);
    QVERIFY(!fit->isScrolling());
    QVERIFY(!window.findChild<QScrollArea*>());
    QCOMPARE(window.size(), QSize(800, 700));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(desktop_->availableGeometry().contains(window.frameGeometry()));
    for (const Designed& control : DesignedPlaces(window.size()))
        QCOMPARE(Control(window, control.name)->geometry(), control.place);
    QVERIFY(!Control(window, "Hidden")->isVisible());
    QVERIFY(Control(window, "Corner")->isVisible());
    QStringList fittingStack;
    for (const QObject* child : window.children())
        if (child->isWidgetType())
            fittingStack << child->objectName();
    QCOMPARE(fittingStack, stack);

    MoveTo(window, netbook_);
    QVERIFY(fit->isScrolling());
    QVERIFY(netbook_->availableGeometry().contains(window.frameGeometry()));
    QCOMPARE(Control(window, "Corner")->parentWidget(), fit->content());
    QVERIFY(!Control(window, "Hidden")->isVisible());
}

// The control with the focus keeps it through a refit, and hears of no focus
// move to another control: its field rule does not run.
void ScreenFitTest::refitKeepsTheFocusWithoutFieldRules()
{
    DesignedWindow& window = make(QSize(800, 700));
    QVERIFY(ShowActive(window));
    auto* field = qobject_cast<MaskedField*>(Control(window, "Field"));
    field->setFocus(Qt::MouseFocusReason);
    const QSignalSpy left(field, &MaskedField::focusLeft);

    MoveTo(window, desktop_);
    QVERIFY(!ScreenFit::of(window)->isScrolling());
    QCOMPARE(QApplication::focusWidget(), field);
    MoveTo(window, netbook_);
    QVERIFY(ScreenFit::of(window)->isScrolling());
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(left.count(), 0);

    // And a real move of the focus still reports it.
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(left.count(), 1);
}

QTEST_MAIN(ScreenFitTest)

#include "screen_fit_test.moc"

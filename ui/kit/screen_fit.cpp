#include "ui/kit/screen_fit.h"

#include "ui/kit/window_placement.h"
#include "ui/kit/window_room.h"

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>

#include <utility>
#include <vector>

namespace korvane {

namespace {

// Room left round a control that the focus scrolls into view, so a little of
// what stands beside it shows too.
constexpr int kFocusMargin = 16;

// The scroll area keeps the wheel and its bars, and nothing else of the
// keyboard: arrows, Page Up/Down, Home and End that a control leaves go on to
// the window as they did before there was a scroll area.
class ContentScrollArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
};

// The frame round the window as the window system reports it once the window
// has been shown; until then, or where it reports none, the estimate.
QMargins FrameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    if (outer == inner)
        return EstimatedFrame();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// As thick as the bars of the scroll area will be (a window's own style does
// not pass to its children, so they have the application's).
int ScrollBarExtent()
{
    const QScrollBar bar(Qt::Vertical);
    return bar.sizeHint().width();
}

QScreen* ScreenOf(const QWidget& window)
{
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// The window's own controls: child widgets that are not windows of their own
// (the About and placement windows are children of the main window).
std::vector<QWidget*> ControlsOf(const QWidget& parent, const QWidget* besides)
{
    std::vector<QWidget*> controls;
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget != besides && !widget->isWindow())
            controls.push_back(widget);
    }
    return controls;
}

// A new parent within the same window: the control keeps its place, its
// shown or hidden state, its place in the focus chain and, by the order the
// controls are moved in, its place in the stack.
void MoveControl(QWidget* control, QWidget* parent)
{
    const QRect place = control->geometry();
    const bool shown = !control->isHidden();
    control->setParent(parent);
    if (control->geometry() != place)
        control->setGeometry(place);
    if (shown && control->isHidden())
        control->show();
}

// A control that is moved is hidden for a moment, and a hidden control with
// the focus would hand it on to the next one, as Tab does: its field rule
// would run. So the focus is taken off first, leaving no control with it (a
// focus-out no field rule answers), and given back where it was.
class KeepFocus {
public:
    explicit KeepFocus(QWidget& window) : window_(window), focused_(window.focusWidget())
    {
        if (focused_ == &window_)
            focused_ = nullptr;
        if (focused_)
            focused_->clearFocus();
    }
    ~KeepFocus()
    {
        if (focused_ && focused_->window() == &window_)
            focused_->setFocus(Qt::OtherFocusReason);
    }
    KeepFocus(const KeepFocus&) = delete;
    KeepFocus& operator=(const KeepFocus&) = delete;

private:
    QWidget& window_;
    QPointer<QWidget> focused_;
};

} // namespace

ScreenFit::ScreenFit(QWidget& window) : QObject(&window), window_(window), designed_(window.size())
{
    setObjectName(QStringLiteral("ScreenFit"));
    fit();
    if (!isScrolling())
        CentreOnScreen(window_);
    window_.installEventFilter(this);
    // Only a move of the focus inside the window scrolls: when the window is
    // activated again, its old focus comes back where the user left the view
    // (a click on the logo of a window scrolled to its top must land there).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old && now && old->window() == now->window())
            showFocusedControl(now);
    });
}

ScreenFit* ScreenFit::of(const QWidget& window)
{
    return window.findChild<ScreenFit*>(QString(), Qt::FindDirectChildrenOnly);
}

QWidget* ScreenFit::content() const { return area_ ? area_->widget() : nullptr; }

void ScreenFit::fit()
{
    if (fitting_)
        return;
    const ScopedFlag fitting(fitting_);
    QScreen* screen = ScreenOf(window_);
    if (!screen)
        return;
    if (screen != screen_)
        followScreen(screen);

    const QRect available = screen->availableGeometry();
    const QMargins frame = FrameOf(window_);
    const WindowRoom room = RoomFor(designed_, available.size(), frame, ScrollBarExtent());
    const QSize before = window_.size();
    const bool wasScrolling = isScrolling();
    if (room.fits) {
        if (wasScrolling)
            stopScrolling();
    } else {
        if (wasScrolling)
            takeInNewControls();
        else
            startScrolling();
        window_.setFixedSize(room.clientSize);
        area_->setGeometry(window_.rect());
    }

    if (window_.size() == before)
        return;
    // A window not yet shown stands in the middle of the area (as it always
    // did where it fits); a shown one stays where the user put it, as far as
    // the area lets it.
    if (shownOnce_)
        window_.move(PlaceInside(window_.pos(), window_.size(), frame, available));
    else if (room.fits)
        CentreOnScreen(window_);
    else
        window_.move(PlaceInside(CentredPlace(window_.size(), frame, available), window_.size(), frame, available));
}

void ScreenFit::startScrolling()
{
    const KeepFocus focus(window_);
    auto* area = new ContentScrollArea(&window_);
    area->setObjectName(QStringLiteral("ScreenFitArea"));
    area->setFrameShape(QFrame::NoFrame);
    // Not a stop of the tab order: the window's controls keep theirs.
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The content is made inside the window, so the controls moved into it
    // never leave the window and keep their place in its focus chain.
    auto* controls = new QWidget(area->viewport());
    controls->setObjectName(QStringLiteral("ScreenFitContent"));
    controls->setFixedSize(designed_);
    area->setWidget(controls);
    area_ = area;
    for (QWidget* control : ControlsOf(window_, area_))
        MoveControl(control, controls);
    area_->show();
}

void ScreenFit::stopScrolling()
{
    const KeepFocus focus(window_);
    for (QWidget* control : ControlsOf(*area_->widget(), nullptr))
        MoveControl(control, &window_);
    delete std::exchange(area_, nullptr);
    window_.setFixedSize(designed_);
}

void ScreenFit::takeInNewControls()
{
    takeInPending_ = false;
    if (!area_)
        return;
    const std::vector<QWidget*> controls = ControlsOf(window_, area_);
    if (controls.empty())
        return;
    const KeepFocus focus(window_);
    for (QWidget* control : controls)
        MoveControl(control, area_->widget());
}

void ScreenFit::followScreen(QScreen* screen)
{
    disconnect(screenGeometry_);
    disconnect(screenArea_);
    screen_ = screen;
    screenGeometry_ = connect(screen, &QScreen::geometryChanged, this, [this] { fit(); });
    screenArea_ = connect(screen, &QScreen::availableGeometryChanged, this, [this] { fit(); });
}

// The window's QWindow exists once it is about to be shown; it tells when the
// window moves to another screen.
void ScreenFit::followWindowHandle()
{
    if (followsWindowHandle_ || !window_.windowHandle())
        return;
    followsWindowHandle_ = true;
    connect(window_.windowHandle(), &QWindow::screenChanged, this, [this] { fit(); });
}

void ScreenFit::showFocusedControl(QWidget* now)
{
    if (area_ && now && area_->widget()->isAncestorOf(now))
        area_->ensureWidgetVisible(now, kFocusMargin, kFocusMargin);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // Sent before the window reaches the screen, after its controls are
        // made (some windows make them at the first show).
        if (!event->spontaneous()) {
            followWindowHandle();
            takeInNewControls();
            fit();
            shownOnce_ = true;
        }
        break;
    case QEvent::ChildAdded:
        // A control made while scrolling is taken in once it is complete.
        if (area_ && !takeInPending_ && static_cast<QChildEvent*>(event)->child()->isWidgetType()) {
            takeInPending_ = true;
            QMetaObject::invokeMethod(this, &ScreenFit::takeInNewControls, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return false;
}

void FitOnScreen(QWidget& window)
{
    if (!ScreenFit::of(window))
        new ScreenFit(window);
}

} // namespace korvane

#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSize>

class QEvent;
class QScreen;
class QScrollArea;
class QWidget;

namespace korvane {

// Keeps a window of fixed design size whole on a screen that is too small
// for it (a netbook, or a desktop scaled to 125 % or 150 %).
//
// Where the window fits its screen's available area with its frame, nothing
// changes: the designed size, the controls where they were made, the window
// centred as CentreOnScreen puts it. Where it does not fit, the window's
// controls move into one content widget of the designed size, shown through
// a scroll area (scroll bars only where needed) that fills the window; the
// window takes the largest fixed size the area allows and stands inside it.
// The controls keep their objectNames, their places within the content, their
// window() and their tab order, and keys they do not take still reach the
// window. Moving the focus to a control scrolls it into view. When the window
// fits again (another screen, a larger area), the controls go back.
//
// The fit is checked now, at every show of the window (controls made since
// are taken in then), when the window moves to another screen and when its
// screen's geometry changes. The window's frame is the one the window system
// reports once shown; until then (and where it reports none) EstimatedFrame().
class ScreenFit : public QObject {
    Q_OBJECT
public:
    // `window`: a top-level widget of fixed size; the ScreenFit is its child.
    explicit ScreenFit(QWidget& window);

    // The one looking after `window`, if any.
    static ScreenFit* of(const QWidget& window);

    QSize designedSize() const { return designed_; }
    bool isScrolling() const { return area_ != nullptr; }
    // While scrolling: the scroll area and the widget holding the controls.
    QScrollArea* scrollArea() const { return area_; }
    QWidget* content() const;

    // Checks the fit against the window's screen now and changes the window
    // when needed.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startScrolling();
    void stopScrolling();
    // Moves the window's own controls made since scrolling began into the
    // content widget.
    void takeInNewControls();
    void followScreen(QScreen* screen);
    void followWindowHandle();
    void showFocusedControl(QWidget* now);

    QWidget& window_;
    QSize designed_;
    QScrollArea* area_ = nullptr;
    QPointer<QScreen> screen_;
    QMetaObject::Connection screenGeometry_;
    QMetaObject::Connection screenArea_;
    bool followsWindowHandle_ = false;
    bool shownOnce_ = false;
    bool fitting_ = false;
    bool takeInPending_ = false;
};

// Puts `window` in the care of a ScreenFit: the call that replaces
// CentreOnScreen for a window of fixed size, made once its size is set.
void FitOnScreen(QWidget& window);

} // namespace korvane

#include "ui/kit/focus_moves.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace korvane {

bool IsFocusMovedWithinWindow(const QWidget* control, const QFocusEvent* event)
{
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        break;
    default: // another window activated, a popup opened, the menu bar
        return false;
    }
    // Qt sets the new focus widget before the old one hears of the change.
    const QWidget* now = QApplication::focusWidget();
    return now && now->window() == control->window() && now != control
           && !control->isAncestorOf(now);
}

} // namespace korvane

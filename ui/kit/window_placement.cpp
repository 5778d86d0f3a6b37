/*
 * Places or sizes a top-level window against its screen's available area, falling back to the
 * primary screen; with no screen at all, CentreOnScreen does nothing and SizeToScreen keeps the
 * preferred size.
 */
#include "ui/kit/window_placement.h"

#include "ui/kit/window_room.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace korvane {

void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                    screen->availableGeometry())
                    .topLeft());
}

void SizeToScreen(QWidget& window, QSize preferred)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // No room for scroll bars is asked for, since the window's own layout must fit in what it
    // gets.
    window.resize(screen ? RoomFor(preferred, screen->availableGeometry().size(), EstimatedFrame(), 0).clientSize
                         : preferred);
}

} // namespace korvane

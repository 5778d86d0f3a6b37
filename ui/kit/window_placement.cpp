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

void SizeAndCentreOnScreen(QWidget& window, QSize preferred)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window.resize(preferred);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QMargins frame = EstimatedFrame();
    const QSize size = RoomFor(preferred, available.size(), frame, 0).clientSize;
    window.resize(size);
    window.move(CentredPlace(size, frame, available));
}

} // namespace korvane

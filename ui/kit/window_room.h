#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace korvane {

// How a window of fixed design size fits the room its screen gives it. Sizes
// and places are in device-independent pixels, the window's own (client)
// area apart from the frame the window manager puts round it.
struct WindowRoom {
    // The designed size, with its frame, lies inside the room as it is.
    bool fits = true;
    // The window's client size: the designed one when it fits, otherwise as
    // large as the room allows, showing the content through a scroll area.
    QSize clientSize;
    bool horizontalBar = false;
    bool verticalBar = false;
};

// The frame assumed round a window before the window system has told its real
// one (before the first show, and on displays without a window manager): a
// title bar of 30 pixels and borders of 4.
QMargins EstimatedFrame();

// The room for content of `designed` size in `available` (a screen's area
// less its panels), with `frame` round the window and scroll bars
// `scrollBarExtent` thick, shown only where needed.
WindowRoom RoomFor(QSize designed, QSize available, QMargins frame, int scrollBarExtent);

// Places are those of the frame's top-left corner, as QWidget::move and
// QWidget::pos give a window's place.

// The place that puts the window, frame included, in the middle of
// `available`.
QPoint CentredPlace(QSize clientSize, QMargins frame, const QRect& available);

// The place nearest to `wanted` that keeps the window, frame included, inside
// `available`; where it is larger than the area, its top-left corner stays in.
QPoint PlaceInside(QPoint wanted, QSize clientSize, QMargins frame, const QRect& available);

} // namespace korvane

#include "ui/kit/window_room.h"

#include <algorithm>

namespace korvane {

namespace {

// Even on a screen smaller than the frame, the window keeps a client area
// that can show a scroll bar and a little of its content.
constexpr int kSmallestClient = 64;

QSize WithFrame(QSize clientSize, QMargins frame)
{
    return {clientSize.width() + frame.left() + frame.right(), clientSize.height() + frame.top() + frame.bottom()};
}

} // namespace

QMargins EstimatedFrame() { return {4, 30, 4, 4}; }

WindowRoom RoomFor(QSize designed, QSize available, QMargins frame, int scrollBarExtent)
{
    const QSize room(std::max(available.width() - frame.left() - frame.right(), kSmallestClient),
                     std::max(available.height() - frame.top() - frame.bottom(), kSmallestClient));
    WindowRoom result;
    result.fits = designed.width() <= room.width() && designed.height() <= room.height();
    if (result.fits) {
        result.clientSize = designed;
        return result;
    }
    // A bar along one side takes room from the other direction, which may
    // then need a bar of its own; two rounds settle it.
    bool horizontal = false;
    bool vertical = false;
    for (int round = 0; round < 2; ++round) {
        horizontal = designed.width() + (vertical ? scrollBarExtent : 0) > room.width();
        vertical = designed.height() + (horizontal ? scrollBarExtent : 0) > room.height();
    }
    result.horizontalBar = horizontal;
    result.verticalBar = vertical;
    result.clientSize = QSize(std::min(designed.width() + (vertical ? scrollBarExtent : 0), room.width()),
                              std::min(designed.height() + (horizontal ? scrollBarExtent : 0), room.height()));
    return result;
}

QPoint CentredPlace(QSize clientSize, QMargins frame, const QRect& available)
{
    const QSize outer = WithFrame(clientSize, frame);
    return {available.x() + (available.width() - outer.width()) / 2,
            available.y() + (available.height() - outer.height()) / 2};
}

QPoint PlaceInside(QPoint wanted, QSize clientSize, QMargins frame, const QRect& available)
{
    const QSize outer = WithFrame(clientSize, frame);
    const auto clamp = [](int start, int length, int areaStart, int areaLength) {
        // std::max last: a window larger than the area keeps its start inside.
        return std::max(std::min(start, areaStart + areaLength - length), areaStart);
    };
    return {clamp(wanted.x(), outer.width(), available.x(), available.width()),
            clamp(wanted.y(), outer.height(), available.y(), available.height())};
}

} // namespace korvane

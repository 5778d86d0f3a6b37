// The room a screen gives a window of fixed design size: whether it fits
// with its frame, how large the window is where it does not, which scroll
// bars it needs, and where it stands. Sizes are the program's three windows
// on the screens they are seen on.

#include "ui/kit/window_room.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTest>

using korvane::CentredPlace;
using korvane::PlaceInside;
using korvane::RoomFor;
using korvane::WindowRoom;

namespace {

constexpr int kBar = 16;
const QMargins kFrame(4, 30, 4, 4);
const QSize kMainWindow(887, 705);
const QSize kPlacementWindow(832, 586);
const QSize kAboutWindow(641, 330);

} // namespace

class WindowRoomTest : public QObject {
    Q_OBJECT

private slots:
    void room_data();
    void room();
    void centredPlace_data();
    void centredPlace();
    void placeInside_data();
    void placeInside();
};

void WindowRoomTest::room_data()
{
    QTest::addColumn<QSize>("designed");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<bool>("horizontalBar");
    QTest::addColumn<bool>("verticalBar");

    QTest::newRow("main, 1920 x 1080 less a panel")
        << kMainWindow << QSize(1920, 1050) << kFrame << true << kMainWindow << false << false;
    // 1920 x 1080 at 150 % with a 30-pixel panel: 705 + 34 > 690.
    QTest::newRow("main, 1280 x 720 less a panel")
        << kMainWindow << QSize(1280, 690) << kFrame << false << QSize(887 + kBar, 656) << false << true;
    QTest::newRow("placement, 1280 x 720 less a panel")
        << kPlacementWindow << QSize(1280, 690) << kFrame << true << kPlacementWindow << false << false;
    // 1366 x 768 at 125 %.
    QTest::newRow("main, 1093 x 614")
        << kMainWindow << QSize(1093, 614) << kFrame << false << QSize(887 + kBar, 580) << false << true;
    QTest::newRow("placement, 1024 x 600")
        << kPlacementWindow << QSize(1024, 600) << kFrame << false << QSize(832 + kBar, 566) << false << true;
    QTest::newRow("about, 1024 x 600")
        << kAboutWindow << QSize(1024, 600) << kFrame << true << kAboutWindow << false << false;
    // Exactly as large as window and frame, then one pixel short each way.
    QTest::newRow("about, exact room") << kAboutWindow << QSize(649, 364) << kFrame << true << kAboutWindow << false
                                       << false;
    QTest::newRow("about, one pixel too low")
        << kAboutWindow << QSize(649 + kBar, 363) << kFrame << false << QSize(641 + kBar, 329) << false << true;
    QTest::newRow("about, one pixel too narrow")
        << kAboutWindow << QSize(648, 364 + kBar) << kFrame << false << QSize(640, 330 + kBar) << true << false;
    // Too narrow only, but the horizontal bar then makes it too low as well.
    QTest::newRow("about, the bar takes the height")
        << kAboutWindow << QSize(600, 370) << kFrame << false << QSize(592, 336) << true << true;
    // 800 x 480 netbook.
    QTest::newRow("main, 800 x 480") << kMainWindow << QSize(800, 480) << kFrame << false << QSize(792, 446) << true
                                     << true;
    // Without a frame (a display without a window manager), the frame counts nothing.
    QTest::newRow("main, 1280 x 720, no frame")
        << kMainWindow << QSize(1280, 720) << QMargins() << true << kMainWindow << false << false;
    // A screen smaller than the frame still leaves a window to scroll in.
    QTest::newRow("main, tiny screen") << kMainWindow << QSize(40, 40) << kFrame << false << QSize(64, 64) << true
                                       << true;
}

void WindowRoomTest::room()
{
    QFETCH(QSize, designed);
    QFETCH(QSize, available);
    QFETCH(QMargins, frame);
    QFETCH(bool, fits);
    QFETCH(QSize, clientSize);
    QFETCH(bool, horizontalBar);
    QFETCH(bool, verticalBar);

    const WindowRoom room = RoomFor(designed, available, frame, kBar);
    QCOMPARE(room.fits, fits);
    QCOMPARE(room.clientSize, clientSize);
    QCOMPARE(room.horizontalBar, horizontalBar);
    QCOMPARE(room.verticalBar, verticalBar);
}

void WindowRoomTest::centredPlace_data()
{
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("place");

    // The frame's corner: (1280 - 911) / 2, (690 - 690) / 2.
    QTest::newRow("main scrolled, 1280 x 690") << QSize(903, 656) << QRect(0, 0, 1280, 690) << QPoint(184, 0);
    // An area that does not start at the screen's corner (a panel at the top).
    QTest::newRow("panel on top") << QSize(600, 400) << QRect(0, 30, 1024, 570) << QPoint(208, 98);
    QTest::newRow("second screen") << QSize(600, 400) << QRect(1024, 0, 1920, 1080) << QPoint(1680, 323);
}

void WindowRoomTest::centredPlace()
{
    QFETCH(QSize, clientSize);
    QFETCH(QRect, available);
    QFETCH(QPoint, place);
    QCOMPARE(CentredPlace(clientSize, kFrame, available), place);
}

void WindowRoomTest::placeInside_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QPoint>("place");

    const QSize window(600, 400); // 608 x 434 with its frame
    QTest::newRow("inside already") << QPoint(100, 50) << window << QPoint(100, 50);
    QTest::newRow("past the right and bottom") << QPoint(900, 500) << window << QPoint(416, 166);
    QTest::newRow("past the left and top") << QPoint(-50, -10) << window << QPoint(0, 0);
    QTest::newRow("larger than the area") << QPoint(300, 300) << QSize(1100, 700) << QPoint(0, 0);
}

void WindowRoomTest::placeInside()
{
    QFETCH(QPoint, wanted);
    QFETCH(QSize, clientSize);
    QFETCH(QPoint, place);
    QCOMPARE(PlaceInside(wanted, clientSize, kFrame, QRect(0, 0, 1024, 600)), place);
}

QTEST_APPLESS_MAIN(WindowRoomTest)

#include "window_room_test.moc"

// RadioGroup: items in equal columns filled column by column, one keyboard
// stop, selection changes reported only when the user makes them.

#include "ui/kit/radio_group.h"

#include "adapter_test_window.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using korvane::RadioGroup;
using korvane::testing::ShowActive;

// The Tab order is before_, group_, after_, following the order of creation. The spies are made
// after the window is shown, so nothing reported while showing is counted.
class RadioGroupTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window_ = new QWidget;
        window_->resize(400, 200);
        before_ = new QLineEdit(window_);
        before_->setGeometry(0, 0, 100, 20);
        group_ = new RadioGroup(3, window_);
        // The buttons take their object names from this one: button 2 is expected as
        // "RadioGroup2_item2".
        group_->setObjectName(QStringLiteral("RadioGroup2"));
        group_->setTitle(QStringLiteral(" Cylinders "));
        group_->setGeometry(10, 30, 115, 41);
        group_->setItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")});
        after_ = new QLineEdit(window_);
        after_->setGeometry(0, 100, 100, 20);
        QVERIFY(ShowActive(*window_));
        clicked_ = std::make_unique<QSignalSpy>(group_, &RadioGroup::itemClicked);
        left_ = std::make_unique<QSignalSpy>(group_, &RadioGroup::focusLeft);
    }

    void cleanup()
    {
        // The spies are dropped before window_ deletes group_, the object they watch.
        clicked_.reset();
        left_.reset();
        delete window_;
    }

    // Items fill the first column top to bottom, then the next; the columns
    // share the client area below the title equally.
    void layout_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("itemCount");
        QTest::addColumn<QSize>("size");
        // Each point is x = column and y = row of the item with that index.
        QTest::addColumn<QList<QPoint>>("cells"); // (column, row) of each item

        QTest::newRow("cylinder group: 3 items, 3 columns")
            << 3 << 3 << QSize(115, 41) << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}};
        QTest::newRow("size group: 3 items, 4 columns")
            << 4 << 3 << QSize(184, 41) << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}};
        QTest::newRow("mode group: 2 items, 1 column")
            << 1 << 2 << QSize(153, 66) << QList<QPoint>{{0, 0}, {0, 1}};
        // rows = (3 + 2 − 1) / 2 = 2, so items 0 and 1 fill column 0 from the top and item 2
        // starts column 1.
        QTest::newRow("column by column: 3 items, 2 columns")
            << 2 << 3 << QSize(150, 80) << QList<QPoint>{{0, 0}, {0, 1}, {1, 0}};
    }

    void layout()
    {
        QFETCH(int, columns);
        QFETCH(int, itemCount);
        QFETCH(QSize, size);
        QFETCH(QList<QPoint>, cells);

        // A group of its own, built on the stack, so each row uses its own column count. It is
        // destroyed when the function returns.
        RadioGroup group(columns, window_);
        group.setTitle(QStringLiteral(" Title "));
        group.resize(size);
        QStringList items;
        for (int i = 0; i < itemCount; ++i)
            items.append(QString::number(i));
        group.setItems(items);
        group.show();

        const QRect area = group.contentsRect();
        // Ceiling division: 3 items in 4 columns gives (3 + 3) / 4 = 1 row, leaving the fourth
        // column empty.
        const int rows = (itemCount + columns - 1) / columns;
        // Integer division drops leftover pixels; every button is expected to have exactly this
        // width and height.
        const int cellWidth = area.width() / columns;
        const int cellHeight = area.height() / rows;
        QVERIFY(area.top() > 0); // below the title
        for (int i = 0; i < itemCount; ++i) {
            const QRect geometry = group.button(i)->geometry();
            QCOMPARE(geometry.left(), area.left() + cells[i].x() * cellWidth);
            QCOMPARE(geometry.width(), cellWidth);
            QCOMPARE(geometry.height(), cellHeight);
            QVERIFY(area.contains(geometry));
            QVERIFY(group.button(i)->isVisible());
        }
        for (int i = 1; i < itemCount; ++i) {
            const QRect previous = group.button(i - 1)->geometry();
            const QRect current = group.button(i)->geometry();
            // Within a column each item sits one cell below the one before; a new column starts
            // again at the top of button 0.
            if (cells[i].x() == cells[i - 1].x())
                QCOMPARE(current.top(), previous.top() + cellHeight);
            else
                QCOMPARE(current.top(), group.button(0)->geometry().top());
        }
    }

    // A taller title moves the buttons down with the client area.
    void layoutFollowsTheTitleFont()
    {
        // A 20-pixel font makes the title taller. QTRY_VERIFY polls until the buttons have moved
        // into the new client area or the timeout runs out.
        QFont font = group_->font();
        font.setPixelSize(20);
        group_->setFont(font);
        QTRY_VERIFY(group_->contentsRect().contains(group_->button(0)->geometry()));
        QCOMPARE(group_->button(0)->geometry().top(), group_->contentsRect().top());
    }

    void itemsAndObjectNames()
    {
        // init set items but no selection, so the index is −1. Index 3 and index −1 are both
        // outside the three buttons and give nullptr.
        QCOMPARE(group_->items(), (QStringList{"1", "2", "4"}));
        QCOMPARE(group_->itemIndex(), -1);
        QCOMPARE(group_->button(2)->objectName(), QStringLiteral("RadioGroup2_item2"));
        QCOMPARE(group_->button(3), nullptr);
        QCOMPARE(group_->button(-1), nullptr);
    }

    void setItemsSelectsNothing_data()
    {
        QTest::addColumn<QStringList>("items");

        // The rows refill the group with the same number, fewer and more items than the three from
        // init.
        QTest::newRow("same count") << QStringList{"7.48", "9.48", "13"};
        QTest::newRow("fewer") << QStringList{"a", "b"};
        QTest::newRow("more") << QStringList{"a", "b", "c", "d"};
    }

    void setItemsSelectsNothing()
    {
        QFETCH(QStringList, items);

        group_->setItemIndex(1);
        group_->setItems(items);
        QCOMPARE(group_->items(), items);
        QCOMPARE(group_->itemIndex(), -1);
        for (int i = 0; i < items.size(); ++i) {
            QVERIFY(!group_->button(i)->isChecked());
            QVERIFY(group_->button(i)->isVisible());
        }
        // One past the last item gives nullptr, so after a refill with fewer items the earlier
        // extra button is no longer reachable.
        QCOMPARE(group_->button(int(items.size())), nullptr);
        // Selecting again after the refill works as before.
        group_->setItemIndex(1);
        QCOMPARE(group_->itemIndex(), 1);
        // Neither the refill nor setItemIndex from code may emit itemClicked.
        QCOMPARE(clicked_->count(), 0);
    }

    void setItemIndexIsSilent()
    {
        group_->setItemIndex(2);
        QCOMPARE(group_->itemIndex(), 2);
        QVERIFY(group_->button(2)->isChecked());
        // Each call unchecks the button selected before it, and −1 clears the selection entirely,
        // all without a report.
        group_->setItemIndex(0);
        QCOMPARE(group_->itemIndex(), 0);
        QVERIFY(!group_->button(2)->isChecked());
        group_->setItemIndex(-1);
        QCOMPARE(group_->itemIndex(), -1);
        QVERIFY(!group_->button(0)->isChecked());
        QCOMPARE(clicked_->count(), 0);
    }

    void mouseClicks()
    {
        group_->setItemIndex(2);
        // Moving from 2 to 0 is reported once, with the new index as the signal's first argument.
        QTest::mouseClick(group_->button(0), Qt::LeftButton);
        QCOMPARE(group_->itemIndex(), 0);
        QCOMPARE(clicked_->count(), 1);
        QCOMPARE(clicked_->at(0).at(0).toInt(), 0);
        // The item already selected: no change, nothing reported.
        QTest::mouseClick(group_->button(0), Qt::LeftButton);
        QCOMPARE(clicked_->count(), 1);
        QCOMPARE(left_->count(), 0);
    }

    // Every arrow steps through the items in order and wraps around.
    void arrowKeys_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");

        QTest::newRow("right") << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("down in a single row") << 1 << int(Qt::Key_Down) << 2;
        QTest::newRow("left") << 2 << int(Qt::Key_Left) << 1;
        QTest::newRow("up in a single row") << 1 << int(Qt::Key_Up) << 0;
        QTest::newRow("wraps past the last") << 2 << int(Qt::Key_Right) << 0;
        QTest::newRow("wraps before the first") << 0 << int(Qt::Key_Up) << 2;
    }

    void arrowKeys()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, expected);

        group_->setItemIndex(start);
        group_->button(start)->setFocus(Qt::TabFocusReason);
        // The key is stored as an int in the data and cast back to Qt::Key here.
        QTest::keyClick(group_->button(start), Qt::Key(key));
        QCOMPARE(group_->itemIndex(), expected);
        QVERIFY(group_->button(expected)->hasFocus());
        // An arrow counts as a user choice: one itemClicked with the new index. The focus stays
        // inside the group, so there is no focusLeft.
        QCOMPARE(clicked_->count(), 1);
        QCOMPARE(clicked_->at(0).at(0).toInt(), expected);
        QCOMPARE(left_->count(), 0);
    }

    // The group is one keyboard stop: Tab enters on the selected item (the
    // first when none is) and the next Tab leaves the group.
    void tabEntersOnTheSelectedItem_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("entered");

        QTest::newRow("selected from code") << 2 << 2;
        QTest::newRow("none selected") << -1 << 0;
    }

    void tabEntersOnTheSelectedItem()
    {
        QFETCH(int, selected);
        QFETCH(int, entered);

        group_->setItemIndex(selected);
        before_->setFocus(Qt::TabFocusReason);
        // With no selection, Tab enters on item 0 without selecting it, which is why clicked_
        // stays at 0.
        QTest::keyClick(before_, Qt::Key_Tab);
        QVERIFY(group_->button(entered)->hasFocus());
        // The Tab goes to the button that now has the focus, and must carry the focus out of the
        // group in one step, reported once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(after_->hasFocus());
        QCOMPARE(left_->count(), 1);
        // Backtab from after_ returns to the same button the Tab entered on.
        QTest::keyClick(after_, Qt::Key_Backtab);
        QVERIFY(group_->button(entered)->hasFocus());
        QCOMPARE(clicked_->count(), 0);
    }

    void tabEntersOnTheItemTheUserSelected()
    {
        group_->setItemIndex(0);
        // The user's click moves the selection from the code-set 0 to 1. Setting the focus on
        // after_ with a mouse reason then counts as one leave, and Backtab comes back on button 1.
        QTest::mouseClick(group_->button(1), Qt::LeftButton);
        after_->setFocus(Qt::MouseFocusReason);
        QCOMPARE(left_->count(), 1);
        QTest::keyClick(after_, Qt::Key_Backtab);
        QVERIFY(group_->button(1)->hasFocus());
    }

private:
    QWidget* window_ = nullptr;
    QLineEdit* before_ = nullptr;
    RadioGroup* group_ = nullptr;
    QLineEdit* after_ = nullptr;
    std::unique_ptr<QSignalSpy> clicked_;
    std::unique_ptr<QSignalSpy> left_;
};

QTEST_MAIN(RadioGroupTest)
#include "radio_group_test.moc"

// Focus leaving a control, for each of the three adapters: reported when the
// focus moves to another control of the same window (Tab, Backtab, mouse, code
// with a mouse reason), not when another window is activated or a popup
// opens, and reported again when, back in the window, the user moves on.

#include "ui/kit/drop_down.h"
#include "ui/kit/masked_field.h"
#include "ui/kit/radio_group.h"

#include "adapter_test_window.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using korvane::DropDown;
using korvane::MaskedField;
using korvane::RadioGroup;
using korvane::testing::ShowActive;

// Each test function gets a fresh window from init and loses it in cleanup. focusMoves is
// data-driven: seven moves are run for each of the three adapters, plus one row for the drop-down
// only and one for the group only.
class FocusTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function, so each data row starts from new controls. The
    // Tab order follows the order of creation below.
    void init()
    {
        // Keyboard order: first, second, dropDown, group (3 items), button.
        window_ = new QWidget;
        window_->resize(400, 300);
        first_ = new MaskedField(QStringLiteral("9.99"), window_);
        first_->setGeometry(10, 10, 60, 20);
        second_ = new MaskedField(QStringLiteral("9.999"), window_);
        second_->setGeometry(10, 40, 60, 20);
        dropDown_ = new DropDown(window_);
        dropDown_->setGeometry(10, 70, 80, 20);
        // Index 1 is the second of the three items, so the drop-down starts on the entry "120"
        // rather than on the one made of spaces.
        dropDown_->refill({QStringLiteral("   "), QStringLiteral("120"), QStringLiteral("125")});
        dropDown_->selectItem(1);
        // The group has three columns. Item 1 is selected so that the group case in focusMoves
        // starts on button(1), the button that holds the selection.
        group_ = new RadioGroup(3, window_);
        group_->setGeometry(10, 100, 184, 41);
        group_->setItems({QStringLiteral("7.48"), QStringLiteral("9.48"), QStringLiteral("25")});
        group_->setItemIndex(1);
        button_ = new QPushButton(QStringLiteral("Go"), window_);
        button_->setGeometry(10, 150, 80, 24);
        // other_ has no parent, so it is a top-level window of its own. It is used to take
        // activation away from window_.
        other_ = new QLineEdit;
        other_->move(500, 0);
        // If the window cannot be shown and activated, the whole test function fails here.
        QVERIFY(ShowActive(*window_));
    }

    void cleanup()
    {
        // other_ is deleted by hand because window_ does not own it; deleting window_ takes all of
        // its child controls with it.
        delete other_;
        delete window_;
    }

    // The column reported is the expected number of focusLeft signals from the starting control.
    // The loop adds 21 rows (7 moves × 3 adapters); the two rows after it make 23.
    void focusMoves_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("reported");

        for (const char* control : {"field", "dropDown", "group"}) {
            QTest::addRow("%s, Tab", control) << control << "tab" << 1;
            QTest::addRow("%s, Backtab", control) << control << "backtab" << 1;
            QTest::addRow("%s, mouse click on a field", control) << control << "click" << 1;
            QTest::addRow("%s, mouse click on a button", control) << control << "button" << 1;
            QTest::addRow("%s, focus set with a mouse reason", control) << control << "mouse" << 1;
            QTest::addRow("%s, another window activated", control) << control << "window" << 0;
            QTest::addRow("%s, back from another window, then on", control)
                << control << "window and back" << 1;
        }
        // A list only exists on the drop-down, and an arrow key only moves focus inside the group,
        // so these two moves get one row each.
        QTest::newRow("dropDown, list opened") << "dropDown" << "popup" << 0;
        QTest::newRow("group, arrow key within the group") << "group" << "arrow" << 0;
    }

    void focusMoves()
    {
        QFETCH(QString, control);
        QFETCH(QString, move);
        QFETCH(int, reported);

        // start is the widget that holds the focus, and left spies on the adapter that should
        // report. For the group these are different objects.
        QWidget* start = nullptr;
        std::unique_ptr<QSignalSpy> left;
        if (control == QLatin1String("field")) {
            start = second_;
            left = std::make_unique<QSignalSpy>(second_, &MaskedField::focusLeft);
        } else if (control == QLatin1String("dropDown")) {
            start = dropDown_;
            left = std::make_unique<QSignalSpy>(dropDown_, &DropDown::focusLeft);
        } else {
            // The focus sits on a button, but the spy watches the group itself. Moving between its
            // buttons is therefore not a leave.
            start = group_->button(1);
            left = std::make_unique<QSignalSpy>(group_, &RadioGroup::focusLeft);
        }
        start->setFocus(Qt::TabFocusReason);
        QVERIFY(start->hasFocus());
        // The spy is cleared only after focus has reached start, so any report caused by getting
        // there is not counted; only the move below is.
        left->clear();
        // A control the focus only moves into reports nothing.
        QSignalSpy firstLeft(first_, &MaskedField::focusLeft);

        if (move == QLatin1String("tab")) {
            // Tab goes field → dropDown, dropDown → group and group → button. Backtab goes back,
            // so from the field it lands on first_, which firstLeft then covers.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(!start->hasFocus());
        } else if (move == QLatin1String("backtab")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QVERIFY(!start->hasFocus());
        } else if (move == QLatin1String("click")) {
            QTest::mouseClick(first_, Qt::LeftButton);
            QVERIFY(first_->hasFocus());
        } else if (move == QLatin1String("button")) {
            QTest::mouseClick(button_, Qt::LeftButton);
            QVERIFY(button_->hasFocus());
        } else if (move == QLatin1String("mouse")) {
            // This moves the focus in code with no mouse event at all; it is still expected to
            // count once, like a click.
            first_->setFocus(Qt::MouseFocusReason);
        } else if (move == QLatin1String("window") || move == QLatin1String("window and back")) {
            // Activating the other window takes the focus out of window_. The count is checked at
            // once, and again at the end against the expected 0.
            QVERIFY(ShowActive(*other_));
            QCOMPARE(left->count(), 0);
            if (move == QLatin1String("window and back")) {
                // Activating window_ again hands the focus back to start, and that return must not
                // count. The click on first_ that follows is the one leave, giving 1.
                QVERIFY(ShowActive(*window_));
                QVERIFY(start->hasFocus()); // the window's focus came back
                QCOMPARE(left->count(), 0);
                QTest::mouseClick(first_, Qt::LeftButton);
                QVERIFY(first_->hasFocus());
            }
        } else if (move == QLatin1String("popup")) {
            // qWaitFor polls until the list view is shown or the timeout runs out. No report may
            // come while the list is open, and after it closes window_ must still name dropDown_
            // as its focus widget.
            dropDown_->showPopup();
            QVERIFY(QTest::qWaitFor([this] { return dropDown_->view()->isVisible(); }));
            QCOMPARE(left->count(), 0);
            dropDown_->hidePopup();
            QVERIFY(QTest::qWaitFor([this] { return !dropDown_->view()->isVisible(); }));
            QCOMPARE(window_->focusWidget(), dropDown_);
        } else if (move == QLatin1String("arrow")) {
            // Right moves from button 1 to button 2 inside the group, so the group is not left.
            QTest::keyClick(start, Qt::Key_Right);
            QVERIFY(group_->button(2)->hasFocus());
        } else {
            QFAIL("unknown move");
        }

        QCOMPARE(left->count(), reported);
        // first_ only ever gains the focus in these moves.
        QCOMPARE(firstLeft.count(), 0);
    }

    // The drop-down's line edit is not a control of its own: focus moving
    // between the two is no leaving.
    void dropDownEditPartIsTheDropDown()
    {
        // Clicking the line edit leaves dropDown_ with hasFocus true. Moving the focus onto the
        // edit with a mouse reason reports nothing; only the click on first_ counts.
        QSignalSpy left(dropDown_, &DropDown::focusLeft);
        QTest::mouseClick(dropDown_->lineEdit(), Qt::LeftButton);
        QVERIFY(dropDown_->hasFocus());
        dropDown_->lineEdit()->setFocus(Qt::MouseFocusReason);
        QCOMPARE(left.count(), 0);
        QTest::mouseClick(first_, Qt::LeftButton);
        QCOMPARE(left.count(), 1);
    }

private:
    // These are rebuilt by every init. All but other_ are children of window_.
    QWidget* window_ = nullptr;
    MaskedField* first_ = nullptr;
    MaskedField* second_ = nullptr;
    DropDown* dropDown_ = nullptr;
    RadioGroup* group_ = nullptr;
    QPushButton* button_ = nullptr;
    QLineEdit* other_ = nullptr;
};

QTEST_MAIN(FocusTest)
#include "focus_test.moc"

// DropDown: change signals from the user's hand only; the shown text decides
// what is selected; Enter belongs to the window.

#include "ui/main/drop_down.h"

#include "adapter_test_window.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

using korvane::DropDown;
using korvane::testing::ReturnCountingWindow;
using korvane::testing::ShowActive;

namespace {

// The blank item is three spaces, not an empty string, so it is a real item at index 0 whose text
// can be shown and matched like any other.
const QString Blank = QStringLiteral("   ");

// The blank comes first, then four numbers in ascending order. So the prefix "1" first matches
// "120" at index 1, and "13" matches only "130" at index 4.
QStringList HondaLikeItems()
{
    return {Blank, QStringLiteral("120"), QStringLiteral("125"), QStringLiteral("128"),
            QStringLiteral("130")};
}

} // namespace

class DropDownTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Each test gets a fresh window. The layout makes the drop-down and the line edit its
        // children, so deleting the window in cleanup deletes them too.
        window_ = new ReturnCountingWindow;
        auto* layout = new QVBoxLayout(window_);
        dropDown_ = new DropDown;
        other_ = new QLineEdit;
        layout->addWidget(dropDown_);
        layout->addWidget(other_);
        // Filling and selecting happen before any spy exists, so every test starts from "120" at
        // index 1 with no signals counted.
        dropDown_->refill(HondaLikeItems());
        dropDown_->selectItem(1);
        // Keys only reach an exposed, active window, so this must succeed before focus is set and
        // keys are sent.
        QVERIFY(ShowActive(*window_));
        dropDown_->setFocus(Qt::TabFocusReason);
        // The spies are made after the focus is set, so gaining the focus in setup is not counted
        // against focusLeft.
        picked_ = std::make_unique<QSignalSpy>(dropDown_, &DropDown::pickedByUser);
        edited_ = std::make_unique<QSignalSpy>(dropDown_, &DropDown::editedByUser);
        left_ = std::make_unique<QSignalSpy>(dropDown_, &DropDown::focusLeft);
    }

    void cleanup()
    {
        // The spies are dropped before the window, and deleting the window also deletes dropDown_.
        picked_.reset();
        edited_.reset();
        left_.reset();
        delete window_;
    }

    // selectItem, setShownText and refill from code change the text and the selection but must
    // emit none of the three signals. "127" matches no item, so the selection becomes -1; the
    // refill then lists "127" and finds it at index 1.
    void codeChangesAreSilent()
    {
        dropDown_->selectItem(3);
        QCOMPARE(dropDown_->shownText(), QStringLiteral("128"));
        QCOMPARE(dropDown_->selectedItem(), 3);
        dropDown_->selectItem(0);
        QCOMPARE(dropDown_->shownText(), Blank);
        QVERIFY(dropDown_->hasSelectedItem());
        dropDown_->setShownText(QStringLiteral("127"));
        QVERIFY(!dropDown_->hasSelectedItem());
        QCOMPARE(dropDown_->selectedItem(), -1);
        dropDown_->refill({Blank, QStringLiteral("127")});
        QCOMPARE(dropDown_->selectedItem(), 1);
        expectSignals(0, 0, 0);
    }

    // Selecting the item already current from code still shows its text,
    // even after the user typed something else.
    void selectItemShowsTheItemOverTypedText()
    {
        // Selecting all makes the typed key replace "120" instead of being inserted into it.
        dropDown_->lineEdit()->selectAll();
        QTest::keyClick(dropDown_, Qt::Key_9);
        QCOMPARE(dropDown_->shownText(), QStringLiteral("9"));
        // Drops the one edit from typing "9", so only the selectItem(1) that follows is checked
        // for silence.
        edited_->clear();
        dropDown_->selectItem(1);
        QCOMPARE(dropDown_->shownText(), QStringLiteral("120"));
        expectSignals(0, 0, 0);
    }

    // Each row gives a text set by code, the new items, and the index expected once refill matches
    // the kept text. For example, "128" is not in suzuki, so -1; "130" is at index 3.
    void refillKeepsTheShownText_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("selected");

        const QStringList suzuki = {Blank, QStringLiteral("120"), QStringLiteral("125"),
                                    QStringLiteral("130")};
        QTest::newRow("blank item") << Blank << suzuki << 0;
        QTest::newRow("number gone from the list") << QStringLiteral("128") << suzuki << -1;
        QTest::newRow("number still listed") << QStringLiteral("130") << suzuki << 3;
        QTest::newRow("empty list") << QStringLiteral("128") << QStringList() << -1;
    }

    void refillKeepsTheShownText()
    {
        QFETCH(QString, shown);
        QFETCH(QStringList, items);
        QFETCH(int, selected);

        // The text is set before the refill, which must keep it even when no item matches. The
        // empty list gives a count of 0 and a selection of -1.
        dropDown_->setShownText(shown);
        dropDown_->refill(items);
        QCOMPARE(dropDown_->shownText(), shown);
        QCOMPARE(dropDown_->selectedItem(), selected);
        QCOMPARE(dropDown_->count(), items.size());
        expectSignals(0, 0, 0);
    }

    void typing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("selected");

        // Qt completes inline to the first item that starts with the text.
        QTest::newRow("completed to the first match") << "1" << "120" << 1;
        // After "1" completes to "120", the later keys keep narrowing until "128" is exactly the
        // item at index 3.
        QTest::newRow("a whole number") << "128" << "128" << 3;
        QTest::newRow("completion narrowed") << "13" << "130" << 4;
        QTest::newRow("no item matches") << "9" << "9" << -1;
        // No item starts with "129", so the text stays as typed and nothing is selected.
        QTest::newRow("past every item") << "1299" << "1299" << -1;
    }

    // Each typed key is one edit, reported with the text Qt finally shows.
    void typing()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, selected);

        QStringList seen;
        // Records the shown text at every edit signal, so seen.last() proves the last signal was
        // sent after completion had settled. cleanup deletes dropDown_, which ends this
        // connection.
        connect(dropDown_, &DropDown::editedByUser, this,
                [&seen, this] { seen.append(dropDown_->shownText()); });
        dropDown_->lineEdit()->selectAll();
        QTest::keyClicks(dropDown_, keys);
        QCOMPARE(dropDown_->shownText(), shown);
        QCOMPARE(dropDown_->selectedItem(), selected);
        QCOMPARE(dropDown_->hasSelectedItem(), selected >= 0);
        // There is one edit per key, so "128" gives 3.
        QCOMPARE(seen.size(), keys.size());
        QCOMPARE(seen.last(), shown);
        expectSignals(0, int(keys.size()), 0);
    }

    void backspaceIsAnEdit()
    {
        // end(false) puts the cursor after "8" without selecting it, so Backspace removes just
        // that digit. "12" is only a prefix, so no item is selected.
        dropDown_->setShownText(QStringLiteral("128"));
        dropDown_->lineEdit()->end(false);
        QTest::keyClick(dropDown_, Qt::Key_Backspace);
        QCOMPARE(dropDown_->shownText(), QStringLiteral("12"));
        QVERIFY(!dropDown_->hasSelectedItem());
        expectSignals(0, 1, 0);
    }

    // Up and Down in the closed drop-down step from the item shown.
    void arrowKeysPick_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");

        QTest::newRow("down from a picked item") << "120" << int(Qt::Key_Down) << "125";
        QTest::newRow("up from a picked item") << "125" << int(Qt::Key_Up) << "120";
        // "128" set by code matches index 3, so Down steps to index 4, "130".
        QTest::newRow("down from a text set by code") << "128" << int(Qt::Key_Down) << "130";
        // Up from index 1 reaches the blank item at index 0.
        QTest::newRow("up to the blank item") << "120" << int(Qt::Key_Up) << Blank;
    }

    void arrowKeysPick()
    {
        QFETCH(QString, shown);
        QFETCH(int, key);
        QFETCH(QString, expected);

        dropDown_->setShownText(shown);
        // The column stores an int, so it is cast back to Qt::Key for the key click.
        QTest::keyClick(dropDown_, Qt::Key(key));
        QCOMPARE(dropDown_->shownText(), expected);
        expectSignals(1, 0, 0);
    }

    void downAfterTypingStepsFromTheTypedItem()
    {
        // Typing "128" is three edits and leaves index 3 selected. Down then steps to "130" as one
        // pick.
        dropDown_->lineEdit()->selectAll();
        QTest::keyClicks(dropDown_, QStringLiteral("128"));
        QTest::keyClick(dropDown_, Qt::Key_Down);
        QCOMPARE(dropDown_->shownText(), QStringLiteral("130"));
        expectSignals(1, 3, 0);
    }

    void pickFromTheList()
    {
        // The list is opened from code, but the click on a row is the user's, so exactly one pick
        // is expected.
        dropDown_->showPopup();
        QAbstractItemView* list = dropDown_->view();
        QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }));
        QCOMPARE(left_->count(), 0); // opening the list is not leaving
        // The click goes to the centre of row 3, "128", in the list's viewport coordinates.
        const QRect item = list->visualRect(list->model()->index(3, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QVERIFY(QTest::qWaitFor([list] { return !list->isVisible(); }));
        QCOMPARE(dropDown_->shownText(), QStringLiteral("128"));
        expectSignals(1, 0, 0);
        // After the list closes, the focus is back on the drop-down, which matches the count of 0
        // focusLeft signals.
        QCOMPARE(window_->focusWidget(), dropDown_);
    }

    void pickFromTheListByKeyboard()
    {
        // Alt+Down opens the list from the keyboard. Down in the list moves from index 1 to 2, and
        // Return chooses "125".
        QTest::keyClick(dropDown_, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* list = dropDown_->view();
        QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }));
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([list] { return !list->isVisible(); }));
        QCOMPARE(dropDown_->shownText(), QStringLiteral("125"));
        QCOMPARE(window_->returnPresses, 0); // the list's own Return
        expectSignals(1, 0, 0);
    }

    // Enter runs the window's default command whatever the edit part holds,
    // and never turns the typed text into an item.
    void returnReachesTheWindow_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");

        QTest::newRow("text matching no item") << "999" << "999";
        QTest::newRow("an item typed in full") << "128" << "128";
        // "1" completes to "120"; Return must neither change that text nor add an item.
        QTest::newRow("inline completion pending") << "1" << "120";
    }

    void returnReachesTheWindow()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);

        dropDown_->lineEdit()->selectAll();
        QTest::keyClicks(dropDown_, keys);
        // Return and Enter are each expected to reach the window, giving 2 presses. The unchanged
        // count shows that no typed text was inserted.
        QTest::keyClick(dropDown_, Qt::Key_Return);
        QTest::keyClick(dropDown_, Qt::Key_Enter);
        QCOMPARE(window_->returnPresses, 2);
        QCOMPARE(dropDown_->shownText(), shown);
        QCOMPARE(dropDown_->count(), HondaLikeItems().size());
        expectSignals(0, int(keys.size()), 0);
    }

    // Leaving is not a pick, whatever the typed text matches.
    void leavingIsNotAPick_data()
    {
        QTest::addColumn<QString>("keys");

        QTest::newRow("an item typed in full") << "130";
        QTest::newRow("completed text") << "12";
        QTest::newRow("text matching no item") << "9";
    }

    void leavingIsNotAPick()
    {
        QFETCH(QString, keys);

        dropDown_->lineEdit()->selectAll();
        QTest::keyClicks(dropDown_, keys);
        // The text is read after typing because completion may have changed it; "12" shows as
        // "120".
        const QString shown = dropDown_->shownText();
        QTest::keyClick(dropDown_, Qt::Key_Tab);
        // Tab moves the focus to other_, the next widget in the layout.
        QVERIFY(other_->hasFocus());
        QCOMPARE(dropDown_->shownText(), shown);
        // Exactly one focusLeft and no pick, whatever the text matched.
        expectSignals(0, int(keys.size()), 1);
    }

    void leavingAfterRefillIsNotAPick()
    {
        // The refill from code still lists "130". Moving the focus away from code still counts as
        // leaving, but not as a pick.
        dropDown_->setShownText(QStringLiteral("130"));
        dropDown_->refill({Blank, QStringLiteral("120"), QStringLiteral("130")});
        other_->setFocus(Qt::MouseFocusReason);
        QCOMPARE(dropDown_->shownText(), QStringLiteral("130"));
        expectSignals(0, 0, 1);
    }

    // The wheel turns only the drop-down that has the focus.
    void wheelOverAnUnfocusedDropDown()
    {
        // Moving the focus away emits focusLeft, which is cleared so that only the wheel's effects
        // are counted.
        other_->setFocus(Qt::MouseFocusReason);
        left_->clear();
        const QPoint centre = dropDown_->rect().center();
        // An angle delta of (0, -120) is one wheel notch downward, sent at the drop-down's centre
        // with no buttons or modifiers.
        QWheelEvent wheel(centre, dropDown_->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(dropDown_, &wheel);
        QCOMPARE(dropDown_->shownText(), QStringLiteral("120"));
        expectSignals(0, 0, 0);

        // With the focus, the same notch steps from "120" to "125" and counts as one pick.
        dropDown_->setFocus(Qt::MouseFocusReason);
        QWheelEvent focusedWheel(centre, dropDown_->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                                 Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(dropDown_, &focusedWheel);
        QCOMPARE(dropDown_->shownText(), QStringLiteral("125"));
        expectSignals(1, 0, 0);
    }

private:
    // Checks all three signal counts at once against the spies made in init.
    void expectSignals(int picked, int edited, int left)
    {
        QCOMPARE(picked_->count(), picked);
        QCOMPARE(edited_->count(), edited);
        QCOMPARE(left_->count(), left);
    }

    // The window owns dropDown_ and other_ through the layout, so deleting it deletes both.
    ReturnCountingWindow* window_ = nullptr;
    DropDown* dropDown_ = nullptr;
    QLineEdit* other_ = nullptr;
    // The spies are held by pointer so that init can make them after setup and cleanup can drop
    // them before the window goes.
    std::unique_ptr<QSignalSpy> picked_;
    std::unique_ptr<QSignalSpy> edited_;
    std::unique_ptr<QSignalSpy> left_;
};

// Generates main(), which creates the application and runs each private slot between init and
// cleanup. The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(DropDownTest)
#include "drop_down_test.moc"

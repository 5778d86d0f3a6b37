// DropDown: change signals from the user's hand only; the shown text decides
// what is selected; Enter belongs to the window.

#include "ui/kit/drop_down.h"

#include "adapter_test_window.h"

#include <QAbstractItemView>
#include <QFont>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>
#include <vector>

using korvane::DropDown;
using korvane::testing::ReturnCountingWindow;
using korvane::testing::ShowActive;

namespace {

// Three spaces rather than an empty string, so the blank is a real, matchable item at index 0.
const QString Blank = QStringLiteral("   ");

// The blank comes first, then ascending numbers. So "1" first matches "120" at index 1, and "13"
// matches only "130" at index 4.
QStringList HondaLikeItems()
{
    return {Blank, QStringLiteral("120"), QStringLiteral("125"), QStringLiteral("128"),
            QStringLiteral("130")};
}

// Collects every item's text in index order; a drop-down with no items gives an empty list.
QStringList ItemsOf(const DropDown& dropDown)
{
    QStringList items;
    for (int i = 0; i < dropDown.count(); ++i) {
        items.append(dropDown.itemText(i));
    }
    return items;
}

// The change signals of one drop-down, counted.
struct ChangeSpies {
    // Connects all three spies on construction, so they count only signals sent afterwards. Tests
    // make them after any typing done in setup.
    explicit ChangeSpies(DropDown* dropDown)
        : picked(dropDown, &DropDown::pickedByUser), edited(dropDown, &DropDown::editedByUser),
          left(dropDown, &DropDown::focusLeft)
    {
    }
    // Resets all three counts together.
    void clear()
    {
        picked.clear();
        edited.clear();
        left.clear();
    }
    QSignalSpy picked;
    QSignalSpy edited;
    QSignalSpy left;
};

} // namespace

class DropDownTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh window per test; the layout makes its widgets children of it, so deleting it in
        // cleanup removes them.
        window_ = new ReturnCountingWindow;
        auto* layout = new QVBoxLayout(window_);
        dropDown_ = new DropDown;
        other_ = new QLineEdit;
        layout->addWidget(dropDown_);
        layout->addWidget(other_);
        // Filled and set to "120" before any spy exists, so setup changes are never counted.
        dropDown_->refill(HondaLikeItems());
        dropDown_->selectItem(1);
        // Keys reach only an exposed, active window, so this must succeed before focus and keys.
        QVERIFY(ShowActive(*window_));
        dropDown_->setFocus(Qt::TabFocusReason);
        // Made after the focus is set, so taking the focus in setup does not show up among the
        // signals.
        picked_ = std::make_unique<QSignalSpy>(dropDown_, &DropDown::pickedByUser);
        edited_ = std::make_unique<QSignalSpy>(dropDown_, &DropDown::editedByUser);
        left_ = std::make_unique<QSignalSpy>(dropDown_, &DropDown::focusLeft);
    }

    void cleanup()
    {
        // The spies go first; deleting the window then deletes dropDown_ and any sharers or groups
        // added to it.
        picked_.reset();
        edited_.reset();
        left_.reset();
        delete window_;
    }

    // None of selectItem, setShownText or refill from code emits a signal. "127" matches no item,
    // giving -1, until the refill lists it at index 1.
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
        // Selecting all lets the typed "9" replace "120".
        dropDown_->lineEdit()->selectAll();
        QTest::keyClick(dropDown_, Qt::Key_9);
        QCOMPARE(dropDown_->shownText(), QStringLiteral("9"));
        // Drops the edit from typing so only the silence of selectItem(1) is checked.
        edited_->clear();
        dropDown_->selectItem(1);
        QCOMPARE(dropDown_->shownText(), QStringLiteral("120"));
        expectSignals(0, 0, 0);
    }

    // Each row gives a text set by code, new items, and the index expected by matching the kept
    // text against them. For example, "128" is absent from suzuki, giving -1.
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

        // The text comes first; refill must keep it even with no match, and an empty list gives a
        // count of 0 and -1.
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
        // "1" completes to "120", and the later keys narrow until "128" is exactly index 3.
        QTest::newRow("a whole number") << "128" << "128" << 3;
        QTest::newRow("completion narrowed") << "13" << "130" << 4;
        QTest::newRow("no item matches") << "9" << "9" << -1;
        // No item starts with "129", so the typed text stays and nothing is selected.
        QTest::newRow("past every item") << "1299" << "1299" << -1;
    }

    // Each typed key is one edit, reported with the text Qt finally shows.
    void typing()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, selected);

        QStringList seen;
        // Records the text at each edit, so seen.last() shows the last signal came after
        // completion. The connection ends when cleanup deletes dropDown_.
        connect(dropDown_, &DropDown::editedByUser, this,
                [&seen, this] { seen.append(dropDown_->shownText()); });
        dropDown_->lineEdit()->selectAll();
        QTest::keyClicks(dropDown_, keys);
        QCOMPARE(dropDown_->shownText(), shown);
        QCOMPARE(dropDown_->selectedItem(), selected);
        QCOMPARE(dropDown_->hasSelectedItem(), selected >= 0);
        // One edit per key: "128" gives 3.
        QCOMPARE(seen.size(), keys.size());
        QCOMPARE(seen.last(), shown);
        expectSignals(0, int(keys.size()), 0);
    }

    void backspaceIsAnEdit()
    {
        // end(false) places the cursor after "8" without selecting it, so Backspace removes only
        // that digit, leaving the prefix "12" with no item.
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
        // "128" set by code is index 3, so Down goes to index 4, "130".
        QTest::newRow("down from a text set by code") << "128" << int(Qt::Key_Down) << "130";
        // Up from index 1 reaches the blank at index 0.
        QTest::newRow("up to the blank item") << "120" << int(Qt::Key_Up) << Blank;
    }

    void arrowKeysPick()
    {
        QFETCH(QString, shown);
        QFETCH(int, key);
        QFETCH(QString, expected);

        dropDown_->setShownText(shown);
        // The data column holds an int, cast back here to Qt::Key.
        QTest::keyClick(dropDown_, Qt::Key(key));
        QCOMPARE(dropDown_->shownText(), expected);
        expectSignals(1, 0, 0);
    }

    void downAfterTypingStepsFromTheTypedItem()
    {
        // Three edits, then Down from index 3 to "130" is one pick.
        dropDown_->lineEdit()->selectAll();
        QTest::keyClicks(dropDown_, QStringLiteral("128"));
        QTest::keyClick(dropDown_, Qt::Key_Down);
        QCOMPARE(dropDown_->shownText(), QStringLiteral("130"));
        expectSignals(1, 3, 0);
    }

    void pickFromTheList()
    {
        // The list is opened from code, but the row clicked is the user's pick.
        dropDown_->showPopup();
        QAbstractItemView* list = dropDown_->view();
        QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }));
        QCOMPARE(left_->count(), 0); // opening the list is not leaving
        const QRect item = list->visualRect(list->model()->index(3, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QVERIFY(QTest::qWaitFor([list] { return !list->isVisible(); }));
        QCOMPARE(dropDown_->shownText(), QStringLiteral("128"));
        expectSignals(1, 0, 0);
        // After the list closes, the focus is back on the drop-down, matching the count of 0
        // focusLeft signals.
        QCOMPARE(window_->focusWidget(), dropDown_);
    }

    void pickFromTheListByKeyboard()
    {
        // Alt+Down opens the list. Down moves from index 1 to 2, and Return picks "125".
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
        // "1" shows as "120" after completion; Return must leave that text and add no item.
        QTest::newRow("inline completion pending") << "1" << "120";
    }

    void returnReachesTheWindow()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);

        dropDown_->lineEdit()->selectAll();
        QTest::keyClicks(dropDown_, keys);
        // Both Return and Enter must reach the window, giving 2 presses; the unchanged item count
        // shows nothing was inserted.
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
        // Read after typing because completion may change it; "12" shows as "120".
        const QString shown = dropDown_->shownText();
        // Tab moves the focus to other_, the next widget in the layout.
        QTest::keyClick(dropDown_, Qt::Key_Tab);
        QVERIFY(other_->hasFocus());
        QCOMPARE(dropDown_->shownText(), shown);
        expectSignals(0, int(keys.size()), 1);
    }

    void leavingAfterRefillIsNotAPick()
    {
        // The refill still lists "130". Moving the focus from code counts as one leave and no
        // pick.
        dropDown_->setShownText(QStringLiteral("130"));
        dropDown_->refill({Blank, QStringLiteral("120"), QStringLiteral("130")});
        other_->setFocus(Qt::MouseFocusReason);
        QCOMPARE(dropDown_->shownText(), QStringLiteral("130"));
        expectSignals(0, 0, 1);
    }

    // The wheel turns only the drop-down that has the focus.
    void wheelOverAnUnfocusedDropDown()
    {
        // Moving the focus away emits focusLeft; it is cleared so only the wheel is checked.
        other_->setFocus(Qt::MouseFocusReason);
        left_->clear();
        const QPoint centre = dropDown_->rect().center();
        // One downward notch, (0, -120), at the drop-down's centre. Unfocused, it must change
        // nothing.
        QWheelEvent wheel(centre, dropDown_->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(dropDown_, &wheel);
        QCOMPARE(dropDown_->shownText(), QStringLiteral("120"));
        expectSignals(0, 0, 0);

        // With the focus, the same notch steps from "120" to "125" as one pick.
        dropDown_->setFocus(Qt::MouseFocusReason);
        QWheelEvent focusedWheel(centre, dropDown_->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                                 Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(dropDown_, &focusedWheel);
        QCOMPARE(dropDown_->shownText(), QStringLiteral("125"));
        expectSignals(1, 0, 0);
    }


    // Sharers made from the first, as the main window makes its shim-number
    // selectors, offer the first one's items at once.
    void sharersOfferTheFirstOnesItems()
    {
        // Returns three drop-downs: the fixture's first, then the two new ones, so index 2 is the
        // last made.
        const QList<DropDown*> sharers = addSharers(2);
        for (DropDown* sharer : sharers) {
            QCOMPARE(ItemsOf(*sharer), HondaLikeItems());
        }
        // Selecting in one sharer changes only that sharer's shown text; the first still shows
        // "120".
        sharers[2]->selectItem(4);
        QCOMPARE(sharers[2]->shownText(), QStringLiteral("130"));
        QCOMPARE(dropDown_->shownText(), QStringLiteral("120"));
    }

    // through is the index of the sharer refilled; selected gives each sharer's expected index
    // after matching its own kept text.
    void refillThroughOneSharer_data()
    {
        QTest::addColumn<int>("through");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QList<int>>("selected"); // per sharer, shown texts "128", blank, "127"

        // In moved, "128" is at index 4, the blank at 0, and the typed "127" now at 3, giving {4,
        // 0, 3}.
        const QStringList moved = {Blank, QStringLiteral("115"), QStringLiteral("120"),
                                   QStringLiteral("127"), QStringLiteral("128")};
        const QStringList without = {Blank, QStringLiteral("130"), QStringLiteral("135")};
        // Without a blank item, only "128" is found, at index 0; the blank and "127" give -1.
        const QStringList noBlank = {QStringLiteral("128"), QStringLiteral("129")};
        QTest::newRow("the same numbers") << 0 << HondaLikeItems() << QList<int>{3, 0, -1};
        QTest::newRow("numbers moved, typed one now listed") << 0 << moved << QList<int>{4, 0, 3};
        QTest::newRow("shown numbers gone") << 0 << without << QList<int>{-1, 0, -1};
        QTest::newRow("no blank item") << 0 << noBlank << QList<int>{0, -1, -1};
        QTest::newRow("through a later sharer") << 1 << moved << QList<int>{4, 0, 3};
        // Refilling the sharer that has the focus and typed text must leave that text as typed.
        QTest::newRow("through the one being typed in") << 2 << without << QList<int>{-1, 0, -1};
        QTest::newRow("emptied") << 0 << QStringList() << QList<int>{-1, -1, -1};
    }

    // Each sharer keeps its own text, runs none of its rules and lists the
    // new items.
    void refillThroughOneSharer()
    {
        QFETCH(int, through);
        QFETCH(QStringList, items);
        QFETCH(QList<int>, selected);

        // The spies are made after showMixedTexts, so the three edits from typing "127" are not
        // counted.
        const QList<DropDown*> sharers = addSharers(2);
        const QStringList shown = showMixedTexts(sharers);
        std::vector<std::unique_ptr<ChangeSpies>> spies;
        for (DropDown* sharer : sharers) {
            spies.push_back(std::make_unique<ChangeSpies>(sharer));
        }

        // One refill, through a single sharer, must reach the lists of all three.
        sharers[through]->refill(items);

        // Compared as lists, so that a failure names the sharer.
        QStringList shownAfter;
        QList<int> selectedAfter;
        QList<bool> hasSelected;
        QList<bool> expectedHasSelected;
        QList<QStringList> listed;
        QList<int> signalsEmitted;
        // Gathers each sharer's state in order, so a mismatch points at one index.
        for (qsizetype i = 0; i < sharers.size(); ++i) {
            shownAfter.append(sharers[i]->shownText());
            selectedAfter.append(sharers[i]->selectedItem());
            hasSelected.append(sharers[i]->hasSelectedItem());
            expectedHasSelected.append(selected[i] >= 0);
            listed.append(ItemsOf(*sharers[i]));
            // The vector is indexed by std::size_t, while the loop counts in qsizetype.
            const ChangeSpies& spy = *spies[std::size_t(i)];
            // The sum of all three signals for this sharer; every sharer must show 0.
            signalsEmitted.append(int(spy.picked.count() + spy.edited.count() + spy.left.count()));
        }
        QCOMPARE(shownAfter, shown);
        QCOMPARE(selectedAfter, selected);
        QCOMPARE(hasSelected, expectedHasSelected);
        // Every sharer must list exactly the new items.
        QCOMPARE(listed, QList<QStringList>(sharers.size(), items));
        QCOMPARE(signalsEmitted, QList<int>(sharers.size(), 0));
    }

    // A pick in one sharer, from the list or by Down, shows in that one only;
    // the lists opened show the refilled items.
    void pickInOneSharer()
    {
        const QList<DropDown*> sharers = addSharers(2);
        const QStringList shown = showMixedTexts(sharers);
        const QStringList items = {Blank, QStringLiteral("115"), QStringLiteral("128"),
                                   QStringLiteral("131"), QStringLiteral("140")};
        // Refilling through the first reaches every sharer. Each keeps its text: "128" is now
        // index 2 and the blank index 0, while "127" is still not listed.
        dropDown_->refill(items);
        std::vector<std::unique_ptr<ChangeSpies>> spies;
        for (DropDown* sharer : sharers) {
            spies.push_back(std::make_unique<ChangeSpies>(sharer));
        }

        // Clicks row 4, "140", in the second sharer's own list.
        pickFromList(*sharers[1], 4);
        QCOMPARE(sharers[1]->shownText(), QStringLiteral("140"));
        QCOMPARE(sharers[1]->selectedItem(), 4);
        QCOMPARE(spies[1]->picked.count(), 1);
        QCOMPARE(dropDown_->shownText(), shown[0]);
        QCOMPARE(sharers[2]->shownText(), shown[2]);

        // Moves the focus from the third sharer, which took it while "127" was typed, to the
        // first.
        sharers[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(sharers[0], Qt::Key_Down); // from "128", item 2
        QCOMPARE(sharers[0]->shownText(), QStringLiteral("131"));
        QCOMPARE(spies[0]->picked.count(), 1);
        QCOMPARE(sharers[1]->shownText(), QStringLiteral("140"));
        QCOMPARE(sharers[2]->shownText(), shown[2]);
        QCOMPARE(spies[2]->picked.count(), 0);
        // Neither the list pick nor Down is an edit, and the typing happened before these spies
        // existed.
        for (const auto& spy : spies) {
            QCOMPARE(spy->edited.count(), 0);
        }
        for (DropDown* sharer : sharers) {
            QCOMPARE(ItemsOf(*sharer), items);
        }
    }

    // The first sharer holds the list; the others keep it when it goes, and
    // so does the last when the second goes too.
    void deletingTheFirstSharer()
    {
        // Three sharers showing "128", the blank and "127", before the first is removed.
        const QList<DropDown*> sharers = addSharers(2);
        const QStringList shown = showMixedTexts(sharers);
        // Deleting the first and nulling its pointer leaves cleanup to delete only the window and
        // the remaining sharers.
        delete dropDown_;
        dropDown_ = nullptr;

        DropDown* second = sharers[1];
        DropDown* third = sharers[2];
        QCOMPARE(ItemsOf(*second), HondaLikeItems());
        QCOMPARE(ItemsOf(*third), HondaLikeItems());
        ChangeSpies secondSpies(second);
        // Row 3 is still "128" in the list the second kept.
        pickFromList(*second, 3);
        QCOMPARE(second->shownText(), QStringLiteral("128"));
        QCOMPARE(secondSpies.picked.count(), 1);
        QCOMPARE(third->shownText(), shown[2]);

        const QStringList items = {Blank, QStringLiteral("127"), QStringLiteral("128")};
        // A refill through the second still reaches the third. Its typed "127" is now listed at
        // index 1, so it becomes selected there.
        second->refill(items);
        QCOMPARE(ItemsOf(*third), items);
        QCOMPARE(third->shownText(), QStringLiteral("127"));
        QCOMPARE(third->selectedItem(), 1);

        // With the second gone too, the third alone still holds the list.
        delete second;
        QCOMPARE(ItemsOf(*third), items);
        ChangeSpies thirdSpies(third);
        pickFromList(*third, 2);
        QCOMPARE(third->shownText(), QStringLiteral("128"));
        QCOMPARE(third->selectedItem(), 2);
        QCOMPARE(thirdSpies.picked.count(), 1);
        QCOMPARE(thirdSpies.edited.count(), 0);
        // "128" is not in the new list, but the shown text stays as it was.
        third->refill({Blank, QStringLiteral("130")});
        QCOMPARE(ItemsOf(*third), QStringList({Blank, QStringLiteral("130")}));
        QCOMPARE(third->shownText(), QStringLiteral("128"));
    }

    // Three ways the font can reach the drop-down, stored as ints from the FontGiven enum.
    void listTakesTheFont_data()
    {
        QTest::addColumn<int>("fontGiven");

        QTest::newRow("to the drop-down") << int(FontGiven::ToDropDown);
        QTest::newRow("to its group before it was made") << int(FontGiven::ToGroupBefore);
        QTest::newRow("to its group after it was made") << int(FontGiven::ToGroupAfter);
    }

    // The list window, made late, shows the items in the drop-down's font;
    // opening it is not leaving the drop-down.
    void listTakesTheFont()
    {
        QFETCH(int, fontGiven);

        // Bold and 19 pixels, so the list's font can be told apart from the window's.
        QFont font = window_->font();
        font.setBold(true);
        font.setPixelSize(19);
        // The group has no parent until it is added to the window's layout below, which then owns
        // it.
        auto* group = new QWidget;
        auto* groupLayout = new QVBoxLayout(group);
        // In this case the font is given before the drop-down exists, so it must be inherited at
        // creation.
        if (fontGiven == int(FontGiven::ToGroupBefore)) {
            group->setFont(font);
        }
        auto* dropDown = new DropDown(group);
        groupLayout->addWidget(dropDown);
        if (fontGiven == int(FontGiven::ToDropDown)) {
            dropDown->setFont(font);
        } else if (fontGiven == int(FontGiven::ToGroupAfter)) {
            group->setFont(font);
        }
        window_->layout()->addWidget(group);
        group->show();
        dropDown->refill(HondaLikeItems());
        dropDown->selectItem(2);
        dropDown->setFocus(Qt::TabFocusReason);
        // The focus is waited for because the group is shown just before.
        QVERIFY(QTest::qWaitFor([dropDown] { return dropDown->hasFocus(); }));
        // Spies made once the focus is held, so gaining it is not counted.
        ChangeSpies spies(dropDown);

        dropDown->showPopup();
        QAbstractItemView* list = dropDown->view();
        QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }));
        // The list is made on opening, yet still takes the drop-down's font.
        QVERIFY(list->font().bold());
        QCOMPARE(list->font().pixelSize(), 19);
        QCOMPARE(spies.left.count(), 0);
        dropDown->hidePopup();
        QVERIFY(QTest::qWaitFor([list] { return !list->isVisible(); }));
        QCOMPARE(spies.left.count(), 0);
        // Closing the list from code is no pick; "125" from selectItem(2) stays.
        QCOMPARE(dropDown->shownText(), QStringLiteral("125"));
        QCOMPARE(spies.picked.count(), 0);
    }

    // Items alike but for their ends are told apart in the open list, which
    // grows to the widest; the closed drop-down keeps its width. Opened by
    // the mouse's way and by the keyboard's alike.
    void listIsAsWideAsItsWidestItem()
    {
        // items[2] is taken as the widest text, the one the open list must fit.
        const QStringList items{QStringLiteral("Honda"), QStringLiteral("Generic 7.48 mm, 0.05 mm steps"),
                                QStringLiteral("Generic 9.48 mm, 0.025 mm steps")};
        dropDown_->refill(items);
        // Far narrower than the texts, so the list has to grow beyond the closed width.
        dropDown_->setFixedWidth(90);
        // Measured in the drop-down's own font, the one the list is expected to use.
        const int widest = dropDown_->fontMetrics().horizontalAdvance(items[2]);
        // Runs once opened from code and once by Alt+Down, closing the list between the two.
        for (const bool byKeyboard : {false, true}) {
            if (byKeyboard)
                QTest::keyClick(dropDown_, Qt::Key_Down, Qt::AltModifier);
            else
                dropDown_->showPopup();
            QAbstractItemView* list = dropDown_->view();
            QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }));
            const QRect item = list->visualRect(list->model()->index(2, 0));
            // The failure message shows both widths.
            QVERIFY2(item.width() >= widest, qPrintable(QStringLiteral("%1 < %2").arg(item.width()).arg(widest)));
            // No eliding, so the differing ends of the texts stay visible.
            QCOMPARE(list->textElideMode(), Qt::ElideNone);
            QCOMPARE(dropDown_->width(), 90);
            dropDown_->hidePopup();
            QVERIFY(QTest::qWaitFor([list] { return !list->isVisible(); }));
        }
    }

    // Opening the list by keyboard makes it just the same.
    void listOpenedByKeyboardTakesTheFont()
    {
        QFont font = window_->font();
        font.setBold(true);
        font.setPixelSize(19);
        auto* group = new QWidget;
        // The font is set on the group before the drop-down is made, so it must reach the list
        // when Alt+Down opens it.
        group->setFont(font);
        auto* groupLayout = new QVBoxLayout(group);
        auto* dropDown = new DropDown(group);
        groupLayout->addWidget(dropDown);
        window_->layout()->addWidget(group);
        group->show();
        dropDown->refill(HondaLikeItems());
        dropDown->setFocus(Qt::TabFocusReason);
        QVERIFY(QTest::qWaitFor([dropDown] { return dropDown->hasFocus(); }));
        ChangeSpies spies(dropDown);

        QTest::keyClick(dropDown, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* list = dropDown->view();
        QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }));
        QVERIFY(list->font().bold());
        QCOMPARE(list->font().pixelSize(), 19);
        // Opening by keyboard is no leave either.
        QCOMPARE(spies.left.count(), 0);
    }

    void listWindowMadeOnOpening_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("downPressed");

        // An empty string sends no keys, so this row only shows and focuses the drop-down.
        QTest::newRow("shown and focused only") << "" << false;
        QTest::newRow("a number typed") << "128" << false;
        QTest::newRow("Down pressed") << "" << true;
    }

    // A drop-down that was never opened has no list window yet, whatever the
    // user did in its edit part; opening the list makes it.
    void listWindowMadeOnOpening()
    {
        QFETCH(QString, typed);
        QFETCH(bool, downPressed);

        // Made with the window as its parent, so cleanup deletes it.
        auto* dropDown = new DropDown(window_);
        window_->layout()->addWidget(dropDown);
        dropDown->show();
        dropDown->refill(HondaLikeItems());
        dropDown->setFocus(Qt::TabFocusReason);
        // Typing and Down run before any open, to check that they make no list window.
        QTest::keyClicks(dropDown, typed);
        if (downPressed) {
            QTest::keyClick(dropDown, Qt::Key_Down);
        }
        // No item view exists as a child yet, so the list window is made only on opening.
        QVERIFY(dropDown->findChildren<QAbstractItemView*>().isEmpty());
        dropDown->showPopup();
        QAbstractItemView* list = dropDown->view();
        QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }));
        // The list's top-level window is parented to the drop-down itself.
        QCOMPARE(list->window()->parentWidget(), dropDown);
    }

private:
    // Stored as an int in the data column and compared back through int casts.
    enum class FontGiven { ToDropDown, ToGroupBefore, ToGroupAfter };

    // `count` more drop-downs sharing the fixture's list, after it in the window.
    QList<DropDown*> addSharers(int count)
    {
        // The fixture's drop-down comes first, so the result has count + 1 entries.
        QList<DropDown*> sharers{dropDown_};
        for (int i = 0; i < count; ++i) {
            // Each sharer is made from the fixture's drop-down and parented to the window, which
            // deletes any left at cleanup.
            auto* sharer = new DropDown(*dropDown_, window_);
            window_->layout()->addWidget(sharer);
            // Shown so that each sharer can take the focus and open its list.
            sharer->show();
            sharers.append(sharer);
        }
        return sharers;
    }

    // The first shows "128", the second the blank item, the third "127"
    // typed by the user (no item); the third keeps the focus.
    static QStringList showMixedTexts(const QList<DropDown*>& sharers)
    {
        // Index 3 is "128"; index 0 is the blank.
        sharers[0]->selectItem(3);
        sharers[1]->selectItem(0);
        DropDown* typedIn = sharers[2];
        // The last sharer takes the focus and all of its text is replaced. No item is "127", so
        // after completion passes through "120", the text stays "127". These are three edits.
        typedIn->setFocus(Qt::TabFocusReason);
        typedIn->lineEdit()->selectAll();
        QTest::keyClicks(typedIn, QStringLiteral("127"));
        return {QStringLiteral("128"), Blank, QStringLiteral("127")};
    }

    static void pickFromList(DropDown& dropDown, int row)
    {
        // Opens the list from code, clicks the centre of the row, and waits for the list to close.
        dropDown.showPopup();
        QAbstractItemView* list = dropDown.view();
        QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }));
        const QRect item = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QVERIFY(QTest::qWaitFor([list] { return !list->isVisible(); }));
    }

    // Checks the fixture spies' three counts at once.
    void expectSignals(int picked, int edited, int left)
    {
        QCOMPARE(picked_->count(), picked);
        QCOMPARE(edited_->count(), edited);
        QCOMPARE(left_->count(), left);
    }

    ReturnCountingWindow* window_ = nullptr;
    // Set to nullptr by deletingTheFirstSharer once deleted; otherwise the window deletes it.
    DropDown* dropDown_ = nullptr;
    QLineEdit* other_ = nullptr;
    // Held by pointer so that init can make them after setup and cleanup can drop them before the
    // window.
    std::unique_ptr<QSignalSpy> picked_;
    std::unique_ptr<QSignalSpy> edited_;
    std::unique_ptr<QSignalSpy> left_;
};

// Generates main(), which runs each private slot between init and cleanup. The moc include is
// needed for the Q_OBJECT class declared in this file.
QTEST_MAIN(DropDownTest)
#include "drop_down_test.moc"

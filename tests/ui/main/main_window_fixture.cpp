/*
 * Builds a fresh set of program windows for each test function and drives the main window the way
 * a user would. init() creates the windows and a message-box answerer, then waits until the main
 * window is active; cleanup() collects unanswered boxes, tears both down and only then reports.
 * Every lookup goes through control(), which searches by objectName but keeps only widgets whose
 * top-level window is the main window, and ends the whole run with qFatal when a name is missing
 * or has the wrong type. The input helpers send real mouse and key events through QTest, so focus
 * and event handlers behave as they would for the user.
 */
#include "main_window_fixture.h"

#include "ui/kit/drop_down.h"
#include "ui/kit/masked_field.h"
#include "ui/kit/radio_group.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace korvane::testing {

void MainWindowTest::init()
{
    // Each test function gets new windows, so no state from an earlier test carries over.
    windows_ = CreateProgramWindows();
    boxes_ = std::make_unique<ModalBoxAnswerer>();
    window().show();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
}

void MainWindowTest::cleanup()
{
    // The boxes are taken before teardown and the verdict comes last, because a failing QVERIFY2
    // returns from cleanup; checking first would leave the windows and answerer alive.
    const std::vector<SeenBox> unexpected = takeBoxes();
    windows_ = ProgramWindows{};
    boxes_.reset();
    // Only the first unexpected box is named; the empty() guards keep front() from being called
    // when the test passes.
    QVERIFY2(unexpected.empty(), qPrintable(QStringLiteral("unexpected message box \"%1\": %2")
                                                .arg(unexpected.empty() ? QString() : unexpected.front().title,
                                                     unexpected.empty() ? QString() : unexpected.front().text)));
}

QWidget* MainWindowTest::control(const char* objectName) const
{
    // findChildren also reaches windows the main window owns, such as the placement window, which
    // has its own Button2; the window() check keeps such same-named controls out.
    for (QWidget* found : window().findChildren<QWidget*>(QString::fromLatin1(objectName)))
        if (found->window() == &window())
            return found;
    // qFatal never returns and aborts the whole run, not just this test, so a mistyped name cannot
    // pass unnoticed.
    qFatal("the main window has no control named %s", objectName);
}

MaskedField* MainWindowTest::field(const char* objectName) const
{
    // Same pattern as the typed lookups below: a control of the wrong class is treated like a
    // missing name.
    auto* found = qobject_cast<MaskedField*>(control(objectName));
    if (!found)
        qFatal("%s is not a masked field", objectName);
    return found;
}

DropDown* MainWindowTest::dropDown(const char* objectName) const
{
    auto* found = qobject_cast<DropDown*>(control(objectName));
    if (!found)
        qFatal("%s is not a drop-down", objectName);
    return found;
}

RadioGroup* MainWindowTest::radioGroup(const char* objectName) const
{
    auto* found = qobject_cast<RadioGroup*>(control(objectName));
    if (!found)
        qFatal("%s is not a radio group", objectName);
    return found;
}

QLabel* MainWindowTest::label(const char* objectName) const
{
    auto* found = qobject_cast<QLabel*>(control(objectName));
    if (!found)
        qFatal("%s is not a label", objectName);
    return found;
}

QPushButton* MainWindowTest::button(const char* objectName) const
{
    auto* found = qobject_cast<QPushButton*>(control(objectName));
    if (!found)
        qFatal("%s is not a push button", objectName);
    return found;
}

void MainWindowTest::typeInto(MaskedField* field, const QString& keys) const
{
    click(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete); // every position blank, the cursor at the start
    for (const QChar key : keys) {
        // A blank moves the cursor one position without typing. For example, "0 1" types 0, leaves
        // the second position blank and types 1. Any other character is sent as its Latin-1 key.
        if (key == QLatin1Char(' '))
            QTest::keyClick(field, Qt::Key_Right);
        else
            QTest::keyClick(field, key.toLatin1());
    }
}

void MainWindowTest::typeInto(DropDown* dropDown, const QString& keys) const
{
    // Keys then go to QApplication::focusWidget(), which is the widget the click just focused,
    // rather than to the drop-down itself.
    QTest::mouseClick(dropDown->lineEdit(), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), keys);
}

void MainWindowTest::pick(DropDown* dropDown, int index) const
{
    // The arrow opens the list; the list is walked to the item and Enter picks it.
    QTest::mouseClick(dropDown, Qt::LeftButton, {}, QPoint(dropDown->width() - 6, dropDown->height() / 2));
    QAbstractItemView* list = dropDown->view();
    // The popup opens asynchronously, so it is waited for before its current index is set.
    QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }));
    list->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
    // Waiting for the list to close lets the next step see the picked item already applied.
    QVERIFY(QTest::qWaitFor([list] { return !list->isVisible(); }));
}

void MainWindowTest::pick(DropDown* dropDown, const QString& item) const
{
    // indexOf gives -1 for an item that is not listed, and QVERIFY2 then stops this helper before
    // it picks anything.
    const int index = itemsOf(dropDown).indexOf(item);
    QVERIFY2(index >= 0, qPrintable(item + QStringLiteral(" is not in the list")));
    pick(dropDown, index);
}

void MainWindowTest::clickItem(RadioGroup* group, int index) const
{
    QRadioButton* item = group->button(index);
    QVERIFY(item);
    // On the round mark: the rest of the cell is not the button's.
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(7, item->height() / 2));
}

void MainWindowTest::click(QWidget* widget) const
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, widget->height() / 2));
}

void MainWindowTest::pressTab() const { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

void MainWindowTest::pressEnter() const { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

std::vector<SeenBox> MainWindowTest::takeBoxes()
{
    // Before init() or after cleanup() there is no answerer, so no boxes are reported.
    if (!boxes_)
        return {};
    // The list is copied and then cleared, so each box is handed out once; the next call sees only
    // newer boxes.
    std::vector<SeenBox> seen = boxes_->boxes();
    boxes_->clear();
    return seen;
}

QStringList MainWindowTest::itemsOf(const DropDown* dropDown) const
{
    QStringList items;
    for (int i = 0; i < dropDown->count(); ++i)
        items << dropDown->itemText(i);
    return items;
}

QColor MainWindowTest::backgroundOf(const QLabel* label)
{
    return label->autoFillBackground() ? label->palette().color(QPalette::Window) : QColor();
}

} // namespace korvane::testing

#include "ui/kit/drop_down.h"

#include "ui/kit/focus_moves.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace korvane {

namespace {

// Counts how deep the drop-down is inside a call, and stays right when a
// handler further down throws.
class ScopedIncrement {
public:
    explicit ScopedIncrement(int& counter) : counter_(counter) { ++counter_; }
    ~ScopedIncrement() { --counter_; }
    ScopedIncrement(const ScopedIncrement&) = delete;
    ScopedIncrement& operator=(const ScopedIncrement&) = delete;

private:
    int& counter_;
};

} // namespace

// The drop-downs sharing one item list. The list is the first one's own
// model; it must outlive every drop-down showing it, so a drop-down that goes
// hands it on to one that stays, and the last takes it along.
struct DropDown::SharedItems {
    QList<DropDown*> members;
};

DropDown::DropDown(QWidget* parent) : QComboBox(parent)
{
    setUpEditing();
}

DropDown::DropDown(DropDown& sibling, QWidget* parent) : QComboBox(parent)
{
    if (!sibling.shared_) {
        sibling.shared_ = std::make_shared<SharedItems>();
        sibling.shared_->members.append(&sibling);
    }
    shared_ = sibling.shared_;
    shared_->members.append(this);
    // Before the edit part exists, so that its completion works on the
    // shared list from the start.
    setModel(sibling.model());
    setUpEditing();
}

DropDown::~DropDown()
{
    if (!shared_) {
        return;
    }
    shared_->members.removeOne(this);
    // The last one deletes the list with its children, once its combo box is
    // done with it.
    QObject* items = model();
    if (items->parent() == this && !shared_->members.isEmpty()) {
        items->setParent(shared_->members.first());
    }
}

void DropDown::setUpEditing()
{
    // Editable through an edit part of its own: setEditable(true) would also
    // build the window of the open list at once, which can wait until the
    // list is first opened.
    setLineEdit(new QLineEdit(this));
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(false);
    connect(this, &QComboBox::activated, this, &DropDown::onActivated);
    connect(lineEdit(), &QLineEdit::textEdited, this, &DropDown::onTextEdited);
}

QString DropDown::shownText() const
{
    return lineEdit()->text();
}

bool DropDown::hasSelectedItem() const
{
    return selectedItem() >= 0;
}

int DropDown::selectedItem() const
{
    const QString shown = shownText();
    for (int i = 0; i < count(); ++i) {
        if (itemText(i) == shown) {
            return i;
        }
    }
    return -1;
}

void DropDown::selectItem(int index)
{
    const QSignalBlocker blockBox(this);
    const QSignalBlocker blockEdit(lineEdit());
    setCurrentIndex(index);
    // setCurrentIndex leaves the text alone when the index does not change.
    const QString text = index >= 0 && index < count() ? itemText(index) : QString();
    if (lineEdit()->text() != text) {
        lineEdit()->setText(text);
    }
}

void DropDown::setShownText(const QString& text)
{
    {
        const QSignalBlocker blockBox(this);
        const QSignalBlocker blockEdit(lineEdit());
        lineEdit()->setText(text);
    }
    alignCurrentIndex();
}

void DropDown::refill(const QStringList& items)
{
    const QList<DropDown*> refilled = shared_ ? shared_->members : QList<DropDown*>{this};
    QStringList shown;
    for (const DropDown* dropDown : refilled) {
        shown.append(dropDown->shownText());
    }
    {
        std::vector<QSignalBlocker> blockers;
        blockers.reserve(2 * static_cast<std::size_t>(refilled.size()));
        for (DropDown* dropDown : refilled) {
            blockers.emplace_back(dropDown);
            blockers.emplace_back(dropDown->lineEdit());
        }
        // clear() empties the edit text and the first item added becomes
        // current, so the shown text is put back afterwards.
        for (DropDown* dropDown : refilled) {
            dropDown->clear();
        }
        addItems(items);
        for (qsizetype i = 0; i < refilled.size(); ++i) {
            refilled[i]->lineEdit()->setText(shown[i]);
        }
    }
    for (DropDown* dropDown : refilled) {
        dropDown->alignCurrentIndex();
    }
}

void DropDown::showPopup()
{
    QAbstractItemView* list = view();
    // The list shows the items in the drop-down's own font.
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    // The item's own margins, the list's frame and a scroll bar that may show.
    const int margins = 2 * metrics.averageCharWidth() + 2 * list->frameWidth()
                        + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(widest + margins);
    list->setTextElideMode(Qt::ElideNone);
    QComboBox::showPopup();
}

void DropDown::alignCurrentIndex()
{
    const int index = selectedItem();
    if (index == currentIndex()) {
        return;
    }
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    const int selectionStart = edit->selectionStart();
    const int selectionLength = edit->selectionLength();

    const QSignalBlocker blockBox(this);
    const QSignalBlocker blockEdit(edit);
    setCurrentIndex(index);
    // Index -1 clears the edit text; the user's text and cursor stay.
    if (edit->text() != text) {
        edit->setText(text);
        if (selectionStart >= 0) {
            edit->setSelection(selectionStart, selectionLength);
        } else {
            edit->setCursorPosition(cursor);
        }
    }
}

void DropDown::onActivated()
{
    if (focusOutDepth_ > 0) {
        return;
    }
    alignCurrentIndex();
    emit pickedByUser();
}

void DropDown::onTextEdited()
{
    editPending_ = true;
    if (userInputDepth_ == 0) {
        reportEdit();
    }
}

void DropDown::reportEdit()
{
    if (!editPending_) {
        return;
    }
    editPending_ = false;
    alignCurrentIndex();
    emit editedByUser();
}

void DropDown::keyPressEvent(QKeyEvent* event)
{
    // Asking for the list view makes it, so only ask when it matters.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !view()->isVisible()) {
        // Enter belongs to the window (its default command). Passed on to Qt,
        // it would accept an inline completion and swallow the key, or
        // "activate" the item matching the text.
        event->ignore();
        return;
    }
    // Qt reports the typed text before its inline completion fills in the rest
    // of an item; the edit is reported once the key has been handled.
    {
        const ScopedIncrement inKey(userInputDepth_);
        QComboBox::keyPressEvent(event);
    }
    reportEdit();
}

void DropDown::inputMethodEvent(QInputMethodEvent* event)
{
    {
        const ScopedIncrement inInput(userInputDepth_);
        QComboBox::inputMethodEvent(event);
    }
    reportEdit();
}

void DropDown::focusOutEvent(QFocusEvent* event)
{
    // When editing finishes Qt "activates" the item that matches the text;
    // leaving the drop-down is not a pick.
    {
        const ScopedIncrement leaving(focusOutDepth_);
        QComboBox::focusOutEvent(event);
    }
    if (IsFocusMovedWithinWindow(this, event)) {
        emit focusLeft();
    }
}

void DropDown::wheelEvent(QWheelEvent* event)
{
    // Only the drop-down that has the focus turns with the wheel; over any
    // other the wheel belongs to what lies beneath.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

} // namespace korvane

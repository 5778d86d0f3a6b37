/*
 * Builds the group's radio buttons from a list of texts and keeps them in an exclusive
 * QButtonGroup whose ids are their indices, so the group's checked id is the selected item. The
 * user's clicks reach onButtonClicked, which reports only a change from lastIndex_; setItemIndex
 * also moves lastIndex_, so a user click on an item set from code stays quiet. An event filter on
 * each button turns plain arrows into steps through the items and focus-outs into focusLeft. Each
 * check, resize, style or contents change re-runs the tab stop, layout or style step.
 */
#include "ui/kit/radio_group.h"

#include "ui/kit/focus_moves.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QRect>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>

namespace korvane {

RadioGroup::RadioGroup(int columns, QWidget* parent)
    : QGroupBox(parent), columns_(std::max(1, columns)), group_(new QButtonGroup(this))
{
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::onButtonClicked);
    // The button being unchecked toggles too; only the newly checked one moves the tab stop.
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            updateTabStop();
        }
    });
    // The buttons are named after the group, so renaming the group later renames them all.
    connect(this, &QObject::objectNameChanged, this, &RadioGroup::nameButtons);
}

void RadioGroup::setItems(const QStringList& items)
{
    // Buttons are reused where there are enough, so a button that has the
    // focus keeps it.
    while (buttons_.size() > items.size()) {
        QRadioButton* surplus = buttons_.takeLast();
        group_->removeButton(surplus);
        delete surplus;
    }
    while (buttons_.size() < items.size()) {
        auto* added = new QRadioButton(this);
        followOwnStyle(added);
        added->installEventFilter(this);
        // The id is the button's index in buttons_, which checkedId and idClicked rely on; as
        // buttons are only added and removed at the end, ids keep matching indices.
        group_->addButton(added, static_cast<int>(buttons_.size()));
        buttons_.append(added);
        // A child added to a widget that is already shown stays hidden until it is shown
        // explicitly.
        if (isVisible()) {
            added->show();
        }
    }
    for (int i = 0; i < items.size(); ++i) {
        buttons_[i]->setText(items[i]);
    }
    // This also resets lastIndex_ to -1, so the user's first click on any item is reported.
    setItemIndex(-1);
    nameButtons();
    arrangeButtons();
}

QStringList RadioGroup::items() const
{
    QStringList texts;
    for (const QRadioButton* b : buttons_) {
        texts.append(b->text());
    }
    return texts;
}

int RadioGroup::itemIndex() const
{
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (index >= 0 && index < buttons_.size()) {
        buttons_[index]->setChecked(true);
        // Set here so that a user click on this same item later emits nothing.
        lastIndex_ = index;
    } else {
        // An exclusive group keeps one button checked; lift that for a moment.
        group_->setExclusive(false);
        for (QRadioButton* b : buttons_) {
            b->setChecked(false);
        }
        group_->setExclusive(true);
        lastIndex_ = -1;
    }
    // Needed for the deselect case, where no button toggles to checked and the idToggled handler
    // never runs.
    updateTabStop();
}

QRadioButton* RadioGroup::button(int index) const
{
    return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}

int RadioGroup::indexOf(const QObject* watched) const
{
    for (int i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i] == watched) {
            return i;
        }
    }
    return -1;
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    const int index = indexOf(watched);
    if (index < 0) {
        return QGroupBox::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is dropped so that the arrows on the numeric keypad count as plain
        // arrows.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier) {
            // Every arrow steps through the items in order and wraps around,
            // whatever the columns look like.
            switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Left:
                stepSelection(index, -1);
                return true;
            case Qt::Key_Down:
            case Qt::Key_Right:
                stepSelection(index, +1);
                return true;
            default:
                break;
            }
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Moving between the group's own buttons is no leaving.
        if (IsFocusMovedWithinWindow(this, static_cast<QFocusEvent*>(event))) {
            emit focusLeft();
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void RadioGroup::stepSelection(int from, int step)
{
    const int count = static_cast<int>(buttons_.size());
    // i runs from 1 to count-1, so the starting button is never chosen; if every other button is
    // disabled or hidden, nothing happens. The double modulo wraps negatives, since C++ % keeps
    // the sign: count 4, from 0, step -1 gives ((0-1)%4+4)%4 = 3, the last item.
    for (int i = 1; i < count; ++i) {
        QRadioButton* next = buttons_[((from + step * i) % count + count) % count];
        if (next->isEnabled() && next->isVisible()) {
            next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // click() checks the button and emits idClicked, so itemClicked goes out as it would
            // for a mouse click.
            next->click();
            return;
        }
    }
}

void RadioGroup::onButtonClicked(int index)
{
    // A click on the already selected button emits nothing.
    if (index == lastIndex_) {
        return;
    }
    lastIndex_ = index;
    emit itemClicked(index);
}

void RadioGroup::updateTabStop()
{
    // With nothing selected, itemIndex is -1, so the first button becomes the stop.
    const int stop = std::max(0, itemIndex());
    for (int i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void RadioGroup::nameButtons()
{
    if (objectName().isEmpty()) {
        return;
    }
    for (int i = 0; i < buttons_.size(); ++i) {
        // For example, a group named "shim" gets buttons "shim_item0", "shim_item1" and so on.
        buttons_[i]->setObjectName(objectName() + QStringLiteral("_item") + QString::number(i));
    }
}

void RadioGroup::arrangeButtons()
{
    const int count = static_cast<int>(buttons_.size());
    if (count == 0) {
        return;
    }
    // The client area below the title, shared out in equal cells; the items
    // fill the first column top to bottom, then the next.
    const QRect area = contentsRect();
    // Three items in four columns: (3+3)/4 = 1 per column, so three cells stand side by side and
    // the fourth column stays empty; in one column, all three are stacked.
    const int perColumn = (count + columns_ - 1) / columns_;
    const int cellWidth = area.width() / columns_;
    const int cellHeight = area.height() / perColumn;
    // The rows are centred: a height of 50 for 3 rows gives cells 16 high and a top offset of 1.
    const int top = area.top() + (area.height() % perColumn) / 2;
    for (int i = 0; i < count; ++i) {
        const int column = i / perColumn;
        const int row = i % perColumn;
        buttons_[i]->setGeometry(area.left() + column * cellWidth, top + row * cellHeight,
                                 cellWidth, cellHeight);
    }
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    arrangeButtons();
}

// The buttons are drawn in the group's own style when it has one, as a
// style set on a widget does not pass to its children.
void RadioGroup::followOwnStyle(QRadioButton* button) const
{
    // Only styles set on the widget itself are compared, so setStyle runs only when the button's
    // differs from the group's.
    QStyle* const own = testAttribute(Qt::WA_SetStyle) ? style() : nullptr;
    QStyle* const buttons = button->testAttribute(Qt::WA_SetStyle) ? button->style() : nullptr;
    if (own != buttons) {
        button->setStyle(own);
    }
}

void RadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::StyleChange) {
        for (QRadioButton* b : buttons_) {
            followOwnStyle(b);
        }
    }
    // A new title or font moves the client area.
    if (event->type() == QEvent::ContentsRectChange) {
        arrangeButtons();
    }
}

} // namespace korvane

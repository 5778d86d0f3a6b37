#pragma once

#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QWheelEvent;
class QWidget;

namespace korvane {

// An editable drop-down whose change signals come from the user's hand only:
// picking or refilling from code is silent. "Selected" means that the text
// shown equals one of the items, whatever Qt's current index says.
class DropDown : public QComboBox {
    Q_OBJECT
public:
    // Editable; the user's text never becomes an item.
    explicit DropDown(QWidget* parent = nullptr);
    // The same, offering the items of `sibling` for as long as both live:
    // drop-downs that always offer the same items (the sixteen shim-number
    // selectors) hold one list between them instead of a copy each.
    DropDown(DropDown& sibling, QWidget* parent);
    ~DropDown() override;

    // The edit text as the user sees it, blanks kept (e.g. "   ").
    QString shownText() const;
    // The shown text equals one of the items exactly.
    bool hasSelectedItem() const;
    // Index of the item equal to the shown text, or -1.
    int selectedItem() const;
    // From code: shows that item; emits none of this class's signals.
    void selectItem(int index);
    // From code, silently.
    void setShownText(const QString& text);
    // Replaces all items, keeping the shown text; silently. Drop-downs that
    // share their items are all refilled, each keeping its own shown text.
    void refill(const QStringList& items);

    // The list opens at least as wide as its widest item (items that differ
    // only at their ends are told apart); the closed drop-down keeps its size.
    void showPopup() override;

signals:
    // An item picked from the list by mouse or keyboard (Up/Down in the
    // closed drop-down, or the list).
    void pickedByUser();
    // Text typed into the edit part, reported once Qt's inline completion has
    // settled.
    void editedByUser();
    // The focus moved to another control of the same window; not when the
    // list opens and not when another window was activated.
    void focusLeft();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct SharedItems;

    void setUpEditing();
    void onActivated();
    void onTextEdited();
    void reportEdit();
    // Keeps Qt's current index on the item the shown text names (-1 for
    // none), so Up/Down step from the item shown and Qt finds nothing to
    // "activate" when editing finishes.
    void alignCurrentIndex();

    std::shared_ptr<SharedItems> shared_; // null unless the items are shared
    int userInputDepth_ = 0; // inside a key or input-method event
    int focusOutDepth_ = 0;  // inside a focus-out: Qt's own "activations"
    bool editPending_ = false; // typed text not yet reported
};

} // namespace korvane

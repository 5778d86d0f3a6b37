#pragma once

#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QEvent;
class QObject;
class QRadioButton;
class QResizeEvent;
class QWidget;

namespace korvane {

// A titled group of radio buttons in equal columns, filled column by column
// (three items in three or four columns stand side by side, in one column one
// under the other). The group is one keyboard stop: Tab enters it on the
// checked item, the arrow keys select the next or previous item.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(int columns, QWidget* parent = nullptr);

    // Replaces the items; none is selected afterwards.
    void setItems(const QStringList& items);
    QStringList items() const;
    // -1 when none is selected.
    int itemIndex() const;
    // From code: emits nothing. -1 or an index out of range selects none.
    void setItemIndex(int index);
    // nullptr for an index out of range.
    QRadioButton* button(int index) const;

signals:
    // The user selected another item (mouse or arrow keys).
    void itemClicked(int index);
    // The focus moved from one of the buttons to a control outside the group
    // in the same window.
    void focusLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int indexOf(const QObject* watched) const;
    void followOwnStyle(QRadioButton* button) const;
    void arrangeButtons();
    void nameButtons();
    // Only the selected button (or the first, when none is) is a Tab stop.
    void updateTabStop();
    void onButtonClicked(int index);
    void stepSelection(int from, int step);

    int columns_;
    QButtonGroup* group_;
    QList<QRadioButton*> buttons_;
    int lastIndex_ = -1; // the selection the user's clicks are compared with
};

} // namespace korvane

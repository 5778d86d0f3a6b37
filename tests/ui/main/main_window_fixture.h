#pragma once

// A main window per test function, driven through its controls the way the
// user drives it: mouse clicks, keys, focus moves.

#include "app/program_windows.h"

#include "window_test_support.h"

#include <QColor>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QLabel;
class QPushButton;

namespace korvane {
class DropDown;
class MaskedField;
class RadioGroup;
} // namespace korvane

namespace korvane::testing {

// Base of the test classes: init() opens the program's windows and waits
// until the main window is active; cleanup() fails the test if a message box
// opened that the test did not take, and closes everything.
class MainWindowTest : public QObject {
    Q_OBJECT
protected Q_SLOTS:
    void init();
    void cleanup();

protected:
    TForm1& window() const { return *windows_.form1; }
    TForm2* aboutWindow() const { return windows_.form2; }
    TForm3* placementWindow() const { return windows_.form3; }

    // Deletes the main window and with it the windows it owns.
    void destroyWindows() { windows_ = ProgramWindows{}; }

    // A control of the main window by its objectName; stops the run when missing.
    QWidget* control(const char* objectName) const;
    MaskedField* field(const char* objectName) const;
    DropDown* dropDown(const char* objectName) const;
    RadioGroup* radioGroup(const char* objectName) const;
    QLabel* label(const char* objectName) const;
    QPushButton* button(const char* objectName) const;

    // Clicks into the field (the focus moves there by mouse), clears it and
    // types the keys; blanks in `keys` step over a position and leave it blank.
    void typeInto(MaskedField* field, const QString& keys) const;
    // Clicks into the drop-down's edit part, selects its text and types over it.
    void typeInto(DropDown* dropDown, const QString& keys) const;
    // Picks an item from the open list with the mouse.
    void pick(DropDown* dropDown, int index) const;
    void pick(DropDown* dropDown, const QString& item) const;
    void clickItem(RadioGroup* group, int index) const;
    void click(QWidget* widget) const;
    // Keys go to the control that has the focus.
    void pressTab() const;
    void pressEnter() const;

    // Message boxes seen since the last call; a box nobody takes fails the test.
    std::vector<SeenBox> takeBoxes();
    // The next message box is answered with this button, not its default.
    void answerNextBoxWith(QMessageBox::StandardButton button) { boxes_->answerNextWith(button); }

    QStringList itemsOf(const DropDown* dropDown) const;
    // The background a label shows: its palette's window colour when it
    // fills its background, otherwise none (an invalid colour).
    static QColor backgroundOf(const QLabel* label);

private:
    ProgramWindows windows_;
    std::unique_ptr<ModalBoxAnswerer> boxes_;
};

} // namespace korvane::testing

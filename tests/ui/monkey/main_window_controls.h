#pragma once

// The main window's controls, found once by their object names, so the monkey
// and its checks address them the way the user sees them.

#include "core/settings.h"
#include "core/slots.h"

#include <QString>

#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace korvane {
class DropDown;
class MaskedField;
class RadioGroup;
class TForm1;
} // namespace korvane

namespace korvane::testing {

struct SlotWidgets {
    MaskedField* measuredField = nullptr;
    DropDown* shimNumberSelector = nullptr;
    MaskedField* thicknessField = nullptr;
    QLabel* deviationLabel = nullptr;
    QLabel* installedLabel = nullptr;
    QLabel* recommendedLabel = nullptr;
    QLabel* deviationAfterLabel = nullptr;
};

struct MainWindowControls {
    explicit MainWindowControls(TForm1& mainWindow);

    TForm1& window;
    MaskedField* nominalExhaust = nullptr;   // MaskEdit1
    MaskedField* nominalIntake = nullptr;    // MaskEdit2
    MaskedField* toleranceExhaust = nullptr; // MaskEdit5
    MaskedField* toleranceIntake = nullptr;  // MaskEdit7
    RadioGroup* selectionMode = nullptr;     // RadioGroup1
    QCheckBox* allNew = nullptr;             // CheckBox1
    RadioGroup* cylinders = nullptr;         // RadioGroup2
    DropDown* brandSelector = nullptr;       // ComboBox17
    RadioGroup* shimSize = nullptr;          // RadioGroup3
    std::array<QWidget*, kBrandCount> logos{}; // by Brand value
    QLabel* shimSetLogo = nullptr;           // ShimSetLogo, the set's name in the logo's place
    QWidget* russianFlag = nullptr;          // Image5
    QWidget* englishFlag = nullptr;          // Image6
    std::array<QGroupBox*, 4> inputGroups{};  // by cylinder - 1
    std::array<QGroupBox*, 4> resultGroups{}; // by cylinder - 1
    SlotArray<SlotWidgets> valveSlots; // "slots" is a Qt keyword
    QPushButton* recalculateButton = nullptr; // Button1
    QPushButton* selectionButton = nullptr;   // Button2

    // Every pattern field and every drop-down of the window.
    std::vector<MaskedField*> allFields() const;
    std::vector<DropDown*> allDropDowns() const;
};

// The name a trace shows for a control: its own object name, or that of the
// nearest named parent (the edit part of a drop-down), or "(none)".
QString NameOf(const QWidget* control);

// The drop-down itself or its edit part; nullptr for any other control.
const DropDown* DropDownOf(const QWidget* control);

// 'text', so that blanks show in a message.
QString Quoted(const QString& text);

} // namespace korvane::testing

#pragma once

#include "core/settings.h"
#include "core/slots.h"

#include "core/valve_set.h"
#include "ui/kit/placement_source.h"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace korvane {

class ClickablePicture;
class CompanionWindows;
class DropDown;
class MaskedField;
class RadioGroup;

// The main window: settings, the inputs of the sixteen valves and their
// results. It owns the one valve set of the program for its whole life.
class TForm1 : public QWidget, public PlacementSource {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The About and placement windows, created after this one; they must
    // outlive every command of this window.
    void setCompanionWindows(CompanionWindows* companions);

    UiLanguage language() const { return valveSet_.settings.uiLanguage; }

    ValveSet& currentValveSet() override;
    std::optional<Brand> shownBrand() const override;
    int shownShimSize() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The seven controls bound to one valve slot.
    struct SlotControls {
        MaskedField* measuredField = nullptr;
        DropDown* shimNumberSelector = nullptr;
        MaskedField* thicknessField = nullptr;
        QLabel* deviationLabel = nullptr;
        QLabel* installedLabel = nullptr;
        QLabel* recommendedLabel = nullptr;
        QLabel* deviationAfterLabel = nullptr;
    };

    // Building the window (main_window_layout.cpp).
    void BuildSettingsGroup();
    void BuildCylinderGroups();
    void BuildButtons();
    void ApplyTabOrder();
    void WatchForEnter(QObject* object);

    // Commands (main_window.cpp).
    void Button1Click();
    void Button2Click();
    void Image1Click();
    void BringSettingsInLine();
    void BringInputsInLine();
    void ShowResults();

    // Field rules (field_rule_handlers.cpp).
    void ConnectFieldRules();
    void NominalFieldExit(MaskedField* field, const char* resetText);
    void ToleranceFieldExit(MaskedField* field);
    void MeasuredFieldExit(int slot);
    void ThicknessFieldExit(int slot);
    void ShimNumberSelectorChange(int slot);
    void ShimNumberSelectorExit(int slot);
    void ValidateAllInputs();

    // Brand, shim size and cylinders (catalogue_selection.cpp).
    void ConnectCatalogueSelection();
    void ComboBox17Click();
    void ComboBox17Change();
    void ShowBrandLook(Brand brand);
    void ApplyCatalogue();
    void RadioGroup2Click(int item);
    int CylinderCountShown() const;

    // Interface language (language.cpp).
    void ApplyLanguage();
    void Image5Click();
    void Image6Click();

    ValveSet valveSet_;

    // Settings group.
    QGroupBox* settingsGroup_ = nullptr;       // GroupBox1
    MaskedField* nominalExhaustField_ = nullptr; // MaskEdit1
    MaskedField* nominalIntakeField_ = nullptr;  // MaskEdit2
    MaskedField* toleranceExhaustField_ = nullptr; // MaskEdit5
    MaskedField* toleranceIntakeField_ = nullptr;  // MaskEdit7
    RadioGroup* selectionModeGroup_ = nullptr; // RadioGroup1
    QCheckBox* allNewBox_ = nullptr;           // CheckBox1
    RadioGroup* cylinderGroup_ = nullptr;      // RadioGroup2
    DropDown* brandSelector_ = nullptr;        // ComboBox17
    RadioGroup* shimSizeGroup_ = nullptr;      // RadioGroup3
    std::array<ClickablePicture*, kBrandCount> logos_{}; // by Brand
    ClickablePicture* russianFlag_ = nullptr;  // Image5
    ClickablePicture* englishFlag_ = nullptr;  // Image6

    // Cylinder groups, by cylinder - 1.
    std::array<QGroupBox*, 4> inputGroups_{};
    std::array<QGroupBox*, 4> resultGroups_{};
    SlotArray<SlotControls> slots_;

    QPushButton* recalculateButton_ = nullptr; // Button1
    QPushButton* selectionButton_ = nullptr;   // Button2
    QPushButton* openJobButton_ = nullptr;
    QPushButton* saveJobButton_ = nullptr;

    CompanionWindows* companions_ = nullptr;
};

} // namespace korvane

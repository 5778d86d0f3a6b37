// Results belong to the inputs they were made of. Every change of an input
// compares the inputs shown with those of the last recalculation: while they
// differ, the results are greyed (their texts kept) and the selection command
// waits for the next recalculation. The same check keeps the window title's
// unsaved-changes mark current.

#include "ui/main/main_window.h"

#include "core/number_text.h"
#include "ui/kit/drop_down.h"
#include "ui/kit/general_error.h"
#include "ui/kit/masked_field.h"
#include "ui/kit/radio_group.h"
#include "ui/main/companion_windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <string>

namespace korvane {

namespace {

// A number as a recalculation reads it: "2.   " and "2.000" alike; a text
// that does not read is kept as it is.
std::string ValueRead(const QString& text)
{
    try {
        return GeneralNumberText(ParseDecimal(text.toStdString()));
    } catch (const ParseError&) {
        return "?" + text.toStdString();
    }
}

} // namespace

// Every change of a text, and every user signal after the rule it runs
// (connected later, so called later): rules change texts from code, and a
// drop-down set from code says nothing.
void TForm1::WatchInputs()
{
    const auto note = [this] { RunCommand(this, [this] { NoteInputChange(); }); };
    const auto watchField = [this, &note](MaskedField* field) {
        connect(field, &MaskedField::textChanged, this, note);
        connect(field, &MaskedField::focusLeft, this, note);
    };
    const auto watchDropDown = [this, &note](DropDown* dropDown) {
        connect(dropDown, &DropDown::currentTextChanged, this, note);
        connect(dropDown, &DropDown::editTextChanged, this, note);
        connect(dropDown, &DropDown::pickedByUser, this, note);
        connect(dropDown, &DropDown::editedByUser, this, note);
        connect(dropDown, &DropDown::focusLeft, this, note);
    };
    for (MaskedField* field : {nominalExhaustField_, nominalIntakeField_, toleranceExhaustField_, toleranceIntakeField_})
        watchField(field);
    for (int slot = 1; slot <= kSlots; ++slot) {
        const SlotControls& controls = slots_[slot];
        watchField(controls.measuredField);
        watchField(controls.thicknessField);
        watchDropDown(controls.shimNumberSelector);
    }
    watchDropDown(brandSelector_);
    for (RadioGroup* group : {selectionModeGroup_, cylinderGroup_, shimSizeGroup_}) {
        connect(group, &RadioGroup::itemClicked, this, note);
        connect(group, &RadioGroup::focusLeft, this, note);
    }
    connect(allNewBox_, &QCheckBox::toggled, this, note);
    inputsWatched_ = true;
}

// The inputs as a recalculation reads them, numbers by value, so that a
// field's rule tidying its text changes nothing; the plan's choices are the
// placement window's and change no result.
TForm1::RecalculationInputs TForm1::InputsShown() const
{
    RecalculationInputs inputs;
    Job& shown = inputs.shown;
    shown.brand = brandSelector_->hasSelectedItem() ? static_cast<Brand>(brandSelector_->selectedItem()) : Brand::Honda;
    shown.shimSize = shimSizeGroup_->itemIndex();
    shown.nominalExhaustText = ValueRead(nominalExhaustField_->fieldText());
    shown.nominalIntakeText = ValueRead(nominalIntakeField_->fieldText());
    shown.toleranceDigitExhaustText = ValueRead(toleranceExhaustField_->fieldText());
    shown.toleranceDigitIntakeText = ValueRead(toleranceIntakeField_->fieldText());
    shown.selectionMode = selectionModeGroup_->itemIndex() == 1 ? SelectionMode::Full : SelectionMode::OutOfToleranceOnly;
    shown.allNew = allNewBox_->isChecked();
    shown.cylinderCount = CylinderCountShown();
    for (int slot = 1; slot <= kSlots; ++slot) {
        const SlotControls& controls = slots_[slot];
        SlotInputs& valve = shown.valves[slot];
        valve.measuredText = ValueRead(controls.measuredField->fieldText());
        valve.shimNumberText = controls.shimNumberSelector->shownText().toStdString();
        valve.thicknessText = ValueRead(controls.thicknessField->fieldText());
    }
    inputs.brandInForce = valveSet_.settings.brand;
    inputs.shimSizeInForce = valveSet_.settings.shimSize;
    if (valveSet_.settings.shimSet)
        inputs.shimSetInForce = *valveSet_.settings.shimSet;
    if (const auto set = ShimSetOfItem(brandSelector_->selectedItem()))
        shown.shimSet = *set;
    return inputs;
}

void TForm1::NoteInputChange()
{
    if (!inputsWatched_)
        return;
    bool stale = false;
    if (resultsInputs_)
        stale = InputsShown() != *resultsInputs_;
    if (stale != resultsStale_) {
        resultsStale_ = stale;
        ShowResultsState();
        if (companions_)
            companions_->inputsChanged(stale);
    }
    ShowWindowTitle();
}

void TForm1::ShowResultsState()
{
    selectionButton_->setEnabled(handOffDue_ && !resultsStale_);
    for (const SlotControls& controls : slots_) {
        for (QLabel* label : {controls.deviationLabel, controls.installedLabel, controls.recommendedLabel,
                              controls.deviationAfterLabel})
            label->setEnabled(!resultsStale_);
    }
}

} // namespace korvane

// The field rules of the main window: each field repairs and limits its text
// when the focus moves from it to another control of the window, and every
// shim-number selector keeps its thickness field in step.

#include "ui/main/main_window.h"

#include "core/catalogue_in_force.h"

#include "core/number_text.h"
#include "core/shim_numbers.h"
#include "ui/kit/general_error.h"
#include "ui/kit/drop_down.h"
#include "core/field_rules.h"
#include "ui/kit/masked_field.h"

namespace korvane {

namespace {

std::string TextOf(const MaskedField* field) { return field->fieldText().toStdString(); }

void Write(MaskedField* field, const std::string& text) { field->setFieldText(QString::fromStdString(text)); }

} // namespace

void TForm1::ConnectFieldRules()
{
    connect(nominalExhaustField_, &MaskedField::focusLeft, this,
            [this] { RunCommand(this, [&] { NominalFieldExit(nominalExhaustField_, "0.20"); }); });
    connect(nominalIntakeField_, &MaskedField::focusLeft, this,
            [this] { RunCommand(this, [&] { NominalFieldExit(nominalIntakeField_, "0.15"); }); });
    connect(toleranceExhaustField_, &MaskedField::focusLeft, this,
            [this] { RunCommand(this, [&] { ToleranceFieldExit(toleranceExhaustField_); }); });
    connect(toleranceIntakeField_, &MaskedField::focusLeft, this,
            [this] { RunCommand(this, [&] { ToleranceFieldExit(toleranceIntakeField_); }); });

    for (int slot = 1; slot <= kSlots; ++slot) {
        const SlotControls& controls = slots_[slot];
        connect(controls.measuredField, &MaskedField::focusLeft, this, [this, slot] { RunCommand(this, [&] { MeasuredFieldExit(slot); }); });
        connect(controls.thicknessField, &MaskedField::focusLeft, this, [this, slot] { RunCommand(this, [&] { ThicknessFieldExit(slot); }); });
        connect(controls.shimNumberSelector, &DropDown::pickedByUser, this,
                [this, slot] { RunCommand(this, [&] { ShimNumberSelectorChange(slot); }); });
        connect(controls.shimNumberSelector, &DropDown::editedByUser, this,
                [this, slot] { RunCommand(this, [&] { ShimNumberSelectorChange(slot); }); });
        connect(controls.shimNumberSelector, &DropDown::focusLeft, this,
                [this, slot] { RunCommand(this, [&] { ShimNumberSelectorExit(slot); }); });
    }
}

// The two nominal clearance fields.
void TForm1::NominalFieldExit(MaskedField* field, const char* resetText)
{
    Write(field, NominalRule(TextOf(field), resetText));
}

// The two tolerance digit fields.
void TForm1::ToleranceFieldExit(MaskedField* field) { Write(field, ToleranceRule(TextOf(field))); }

void TForm1::MeasuredFieldExit(int slot)
{
    MaskedField* field = slots_[slot].measuredField;
    Write(field, MeasuredRule(TextOf(field)));
}

void TForm1::ThicknessFieldExit(int slot)
{
    MaskedField* field = slots_[slot].thicknessField;
    const CalcSettings& settings = valveSet_.settings;
    Write(field, ThicknessRule(TextOf(field), settings.minThickness, settings.maxThickness));
}

// A shim picked by its number shows its thickness in a locked field; the
// blank item unlocks the field with the last thickness still in it.
void TForm1::ShimNumberSelectorChange(int slot)
{
    DropDown* selector = slots_[slot].shimNumberSelector;
    MaskedField* thicknessField = slots_[slot].thicknessField;
    if (!selector->hasSelectedItem())
        selector->selectItem(0);
    if (selector->shownText() != QString::fromLatin1(kBlankItem)) {
        thicknessField->setEnabled(false);
        const ShimNumber number = ParseInteger(selector->shownText().toStdString());
        const CatalogueInForce catalogue = CatalogueInForce::Of(valveSet_.settings);
        // A set knows its own numbers only; the selectors list nothing else.
        if (!catalogue.shimSet() || catalogue.Has(number))
            Write(thicknessField, ThicknessText(catalogue.ThicknessOf(number)));
    } else {
        thicknessField->setEnabled(true);
    }
}

// A text that names no shim of the list falls back to the catalogue's first
// number; the thickness field is left as it is.
void TForm1::ShimNumberSelectorExit(int slot)
{
    DropDown* selector = slots_[slot].shimNumberSelector;
    if (!selector->hasSelectedItem())
        selector->selectItem(1);
}

// After a change of catalogue: every thickness inside the new limits, then
// every selector on a number of the new list; a selector moved to another
// number shows that number's thickness, as a pick would.
void TForm1::ValidateAllInputs()
{
    for (int slot = 1; slot <= kSlots; ++slot)
        ThicknessFieldExit(slot);
    for (int slot = 1; slot <= kSlots; ++slot) {
        const QString shown = slots_[slot].shimNumberSelector->shownText();
        ShimNumberSelectorExit(slot);
        if (slots_[slot].shimNumberSelector->shownText() != shown)
            ShimNumberSelectorChange(slot);
    }
}

} // namespace korvane

#include "calc/recalculation.h"

#include "core/catalogue_in_force.h"
#include "core/number_text.h"
#include "core/shim_numbers.h"

#include <cmath>
#include <utility>

namespace korvane {

namespace {

bool ThicknessTyped(const SlotInputs& inputs) { return inputs.shimNumberText == kBlankItem; }

// Deviations after the change are shown to the micrometre; halves go to even
// under the default rounding mode.
long double RoundToMicrometre(long double millimetres)
{
    return std::nearbyint(millimetres * 1000.0L) / 1000.0L;
}

// The nearest whole number of hundredths of a millimetre, rounded once from
// the parsed value; exact for every clearance a field can hold.
long double ToHundredths(long double millimetres)
{
    return std::round(millimetres * 100.0L);
}

} // namespace

std::string InstalledThicknessWarning(int slot)
{
    std::string text = "Проверьте поля ввода номера или толщины шайбы, которая установлена. Ц.";
    text += std::to_string(CylinderOf(slot));
    text += IsExhaustSlot(slot) ? " выпуск " : " впуск ";
    text += IsValveOne(slot) ? "I" : "II";
    return text;
}

// The phases run one after another over all slots, so that a text that does
// not parse is met in the same order as the user would meet it field by field.
void Recalculate(ValveSet& valveSet, const WarningSink& warn)
{
    const CalcSettings& settings = valveSet.settings;
    const SlotArray<SlotInputs>& inputs = valveSet.inputs;
    const CatalogueInForce catalogue = CatalogueInForce::Of(settings);
    ValveResults next;
    SlotArray<SlotResult>& slots = next.slotResults;

    // 1. Typed thicknesses below the catalogue are only warned about.
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (ThicknessTyped(inputs[slot])
            && ParseDecimal(inputs[slot].thicknessText) < settings.minThickness && warn)
            warn(slot, InstalledThicknessWarning(slot));
    }

    // 2. Nominal clearances, then the measured clearances side by side.
    next.nominalExhaust = ParseDecimal(settings.nominalExhaustText);
    next.nominalIntake = ParseDecimal(settings.nominalIntakeText);
    for (int slot : kExhaustSlots)
        slots[slot].measuredClearance = ParseDecimal(inputs[slot].measuredText);
    for (int slot : kIntakeSlots)
        slots[slot].measuredClearance = ParseDecimal(inputs[slot].measuredText);

    const auto nominalOf = [&next](int slot) {
        return IsExhaustSlot(slot) ? next.nominalExhaust : next.nominalIntake;
    };

    // 3. The installed shim, by number or by typed thickness.
    for (int slot = 1; slot <= kSlots; ++slot) {
        SlotResult& result = slots[slot];
        if (ThicknessTyped(inputs[slot])) {
            result.installedThickness = ParseDecimal(inputs[slot].thicknessText);
            result.installedShim =
                catalogue.NumberFor(result.installedThickness, ConversionPurpose::Installed);
        } else {
            result.installedShim = ParseInteger(inputs[slot].shimNumberText);
            // A maker's number always has a thickness; a set's list is all there is.
            if (catalogue.shimSet() && !catalogue.Has(result.installedShim))
                throw ParseError("'" + inputs[slot].shimNumberText + "' is not a shim of the set '"
                                 + catalogue.shimSet()->name + "'");
            result.installedThickness = catalogue.ThicknessOf(result.installedShim);
        }
    }

    // 4. The installed shim's number as the result label shows it.
    for (SlotResult& result : slots)
        result.installedText = std::to_string(result.installedShim);

    // 5. The deviation of the measured clearance from the nominal.
    for (int slot = 1; slot <= kSlots; ++slot) {
        SlotResult& result = slots[slot];
        result.deviation = result.measuredClearance - nominalOf(slot);
        result.deviationText = GeneralNumberText(result.deviation) + " мм";
    }

    // 6. Judged on whole hundredths, where every field lives: in tolerance
    // only strictly inside the limits, so a valve exactly on a limit is out on
    // both sides and for every digit. The extended deviation would put such a
    // valve on either side, as binary rounding falls.
    for (int slot = 1; slot <= kSlots; ++slot) {
        SlotResult& result = slots[slot];
        const std::string& digitText = IsExhaustSlot(slot) ? settings.toleranceDigitExhaustText
                                                           : settings.toleranceDigitIntakeText;
        const long double toleranceHundredths = ParseInteger(digitText);
        const long double deviationHundredths =
            ToHundredths(result.measuredClearance) - ToHundredths(nominalOf(slot));
        result.inTolerance = std::fabs(deviationHundredths) < toleranceHundredths;
        result.deviationColour = result.inTolerance ? kLime : kRed;
    }

    // 7. The thickness that would give the nominal clearance, and the shim
    // of the catalogue closest to it.
    for (int slot = 1; slot <= kSlots; ++slot) {
        SlotResult& result = slots[slot];
        result.idealThickness = (result.installedThickness + result.measuredClearance) - nominalOf(slot);
        result.recommendedShim =
            catalogue.NumberFor(result.idealThickness, ConversionPurpose::Recommended);
    }

    // 8. A valve in tolerance keeps its shim unless a full selection is asked for.
    for (SlotResult& result : slots) {
        result.recommendedText =
            (!result.inTolerance || settings.selectionMode == SelectionMode::Full)
                ? std::to_string(result.recommendedShim)
                : result.installedText;
    }

    // 9. Always with the recommended shim, also where the valve keeps its own.
    for (int slot = 1; slot <= kSlots; ++slot) {
        SlotResult& result = slots[slot];
        const long double after =
            ((result.installedThickness
              - catalogue.ThicknessOf(result.recommendedShim))
             + result.measuredClearance)
            - nominalOf(slot);
        result.deviationAfter = RoundToMicrometre(after);
        result.deviationAfterText = GeneralNumberText(result.deviationAfter);
    }

    next.computed = true;
    valveSet.results = std::move(next);
}

} // namespace korvane

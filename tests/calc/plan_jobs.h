#pragma once

// One-cylinder jobs the plan tests of several layers share: their
// settings and inputs, and the valve set a recalculation and hand-off make
// of them.

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "core/settings.h"
#include "core/shim_set.h"
#include "core/valve_set.h"

#include <memory>
#include <string>

namespace korvane::testing {

// Kawasaki 7.48 mm, exhaust nominal 0.20 ± the digit: exhaust I at 0.10 on a
// shim measured `thickness` (read as 260 from 2.588 to 2.624 mm) wants 250;
// exhaust II at 0.30 on 250 wants 260, and a shim of t mm leaves it the
// deviation 2.600 - t. The intake valves sit at nominal on 250.
inline ValveSet MeasuredShimInputs(const char* toleranceDigit, const std::string& thickness,
                                   UiLanguage language = UiLanguage::Russian)
{
    ValveSet valveSet;
    valveSet.settings.uiLanguage = language;
    valveSet.settings.brand = Brand::Kawasaki;
    valveSet.settings.cylinderCount = 1;
    valveSet.settings.toleranceDigitExhaustText = toleranceDigit;
    // The hidden valves too carry a shim of the Kawasaki list.
    for (SlotInputs& inputs : valveSet.inputs)
        inputs = {inputs.measuredText, "250", "2.500"};
    valveSet.inputs[1] = {"0.10", kBlankItem, thickness};
    valveSet.inputs[2] = {"0.30", "250", "2.500"};
    valveSet.inputs[3] = {"0.15", "250", "2.500"};
    valveSet.inputs[4] = {"0.15", "250", "2.500"};
    return valveSet;
}

// Honda 7.48 mm, every valve, exhaust ±0.07: exhaust I at 0.24 on 200 is
// +0.04, inside the tolerance, yet its recommended shim is 205 (exhaust II and
// the intake valves sit at nominal on 200).
inline ValveSet OwnShimInputs(UiLanguage language = UiLanguage::Russian)
{
    ValveSet valveSet;
    valveSet.settings.uiLanguage = language;
    valveSet.settings.cylinderCount = 1;
    valveSet.settings.selectionMode = SelectionMode::Full;
    valveSet.settings.toleranceDigitExhaustText = "7";
    valveSet.inputs[1] = {"0.24", "200", "2.000"};
    valveSet.inputs[2] = {"0.20", "200", "2.000"};
    valveSet.inputs[3] = {"0.15", "200", "2.000"};
    valveSet.inputs[4] = {"0.15", "200", "2.000"};
    return valveSet;
}

// Kawasaki 7.48 mm, exhaust 0.26 ± 0.04: exhaust I at 0.22 on a shim measured
// 2.668 mm, which reads as 265 and whose ideal 2.628 mm recommends 265 too.
// -0.04 is on the limit, outside; a 265 (2.650) leaves it -0.022. The other
// valves sit at nominal on 265; `exhaustTwo` is exhaust II's.
inline ValveSet TypedKawasakiJob(const SlotInputs& exhaustTwo = {"0.26", "265", "2.650"})
{
    ValveSet valveSet;
    valveSet.settings.brand = Brand::Kawasaki;
    valveSet.settings.cylinderCount = 1;
    valveSet.settings.nominalExhaustText = "0.26";
    valveSet.settings.toleranceDigitExhaustText = "4";
    for (SlotInputs& inputs : valveSet.inputs)
        inputs = {"0.15", "265", "2.650"};
    valveSet.inputs[1] = {"0.22", kBlankItem, "2.668"};
    valveSet.inputs[2] = exhaustTwo;
    return valveSet;
}

// A set of 2.040, 2.060 and 2.150 mm, exhaust 0.20 ± 0.02: exhaust II at 0.15
// on a shim measured 2.100 mm, which reads as 206 (the nearest); its ideal
// 2.050 mm lies halfway between 204 and 206, so 206, the thicker. -0.05 is
// outside; a 206 leaves it -0.01. The other valves sit at nominal on 204.
inline ValveSet TypedSetJob()
{
    ValveSet valveSet;
    valveSet.settings.shimSet = std::make_shared<const ShimSet>(
        ShimSet{"Three shims", "7.48", {{204, 2040, "S-204"}, {206, 2060, "S-206"}, {215, 2150, ""}}});
    valveSet.settings.minThickness = 2.04L;
    valveSet.settings.maxThickness = 2.15L;
    valveSet.settings.cylinderCount = 1;
    valveSet.settings.toleranceDigitExhaustText = "2";
    for (SlotInputs& inputs : valveSet.inputs)
        inputs = {"0.15", "204", "2.040"};
    valveSet.inputs[1] = {"0.20", "204", "2.040"};
    valveSet.inputs[2] = {"0.15", kBlankItem, "2.100"};
    return valveSet;
}

// The valve set as the main window hands it to the placement window.
inline ValveSet HandedOff(ValveSet valveSet)
{
    Recalculate(valveSet, {});
    HandOffSelection(valveSet);
    return valveSet;
}

} // namespace korvane::testing

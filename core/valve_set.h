#pragma once

#include "core/colour.h"
#include "core/settings.h"
#include "core/slots.h"

#include <optional>
#include <string>

namespace korvane {

// The three-space item that heads every shim-number list: choosing it means
// the installed shim's thickness is typed instead of its number.
inline constexpr const char* kBlankItem = "   ";

// What the user typed or picked for one valve, as the fields show it.
struct SlotInputs {
    std::string measuredText;            // pattern d.dd
    std::string shimNumberText = "120";  // a list number or kBlankItem
    std::string thicknessText = "1.200"; // pattern d.ddd

    friend bool operator==(const SlotInputs&, const SlotInputs&) = default;
};

// One valve as the last complete recalculation left it.
struct SlotResult {
    long double measuredClearance = 0;
    ShimNumber installedShim = 0;
    long double installedThickness = 0;
    long double deviation = 0;
    bool inTolerance = false;
    long double idealThickness = 0;
    ShimNumber recommendedShim = 0;
    long double deviationAfter = 0;

    std::string deviationText = "-.--";
    std::string installedText = "---";
    std::string recommendedText = "---";
    std::string deviationAfterText = "-.--";

    // Background of the deviation text: lime in tolerance, red out of it;
    // empty before the first recalculation.
    std::optional<Rgb> deviationColour;

    friend bool operator==(const SlotResult&, const SlotResult&) = default;
};

struct ValveResults {
    bool computed = false; // false until the first complete recalculation
    long double nominalExhaust = 0;
    long double nominalIntake = 0;
    SlotArray<SlotResult> slotResults;

    friend bool operator==(const ValveResults&, const ValveResults&) = default;
};

struct ShimSelection {
    ShimNumber targetShim = 0;
    SlotColour slotColour;      // button face when the slot keeps its shim
    ShimNumber removedShim = 0; // 0 when the slot keeps its shim
    int removedAvailable = 0;   // 1 while the removed shim may go to another slot
};

// The whole state of one shim calculation: settings and inputs (texts the user
// edits), results (written only by Recalculate) and selections (written by the
// hand-off, availability consumed by the interchange planning).
struct ValveSet {
    ValveSet();

    CalcSettings settings;
    SlotArray<SlotInputs> inputs;
    ValveResults results;
    SlotArray<ShimSelection> selection;
};

} // namespace korvane

/*
 * Fills a valve set's results by hand, so that placement tests can set up plans without the
 * calculator. The exception is OneCylinderJob, which runs the real recalculation and handoff.
 */
#include "placement_fixture.h"

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"

#include <string>

namespace korvane::testing {

void KeepEveryShim(ValveSet& valveSet)
{
    for (int slot = 1; slot <= kSlots; ++slot) {
        SlotResult& result = valveSet.results.slotResults[slot];
        // Shim 120 both installed and recommended leaves every slot in tolerance, so no slot asks
        // for a change.
        result.installedShim = 120;
        result.recommendedShim = 120;
        result.inTolerance = true;
        result.installedText = "120";
        result.recommendedText = "120";
    }
}

void ChangeShim(ValveSet& valveSet, int slot, ShimNumber installed, ShimNumber target)
{
    SlotResult& result = valveSet.results.slotResults[slot];
    result.installedShim = installed;
    result.recommendedShim = target;
    // A slot counts as in tolerance only when its target equals its installed shim, as with 125 to
    // 125.
    result.inTolerance = installed == target;
    result.installedText = std::to_string(installed);
    result.recommendedText = std::to_string(target);
}

void OneCylinderJob(ValveSet& valveSet)
{
    valveSet.settings.cylinderCount = 1;
    valveSet.inputs[1] = {"0.25", "125", ""};
    valveSet.inputs[3] = {"0.21", "128", ""};
    // The handoff follows the recalculation so that it works from the fresh results of slots 1 and
    // 3.
    Recalculate(valveSet, {});
    HandOffSelection(valveSet);
}

void WorkedExample(ValveSet& valveSet)
{
    // Starts from every slot kept, then changes slots 1, 3 and 4, while slot 2 stays at 125.
    KeepEveryShim(valveSet);
    ChangeShim(valveSet, 1, 125, 130);
    ChangeShim(valveSet, 2, 125, 125);
    ChangeShim(valveSet, 3, 130, 140);
    ChangeShim(valveSet, 4, 140, 135);
}

} // namespace korvane::testing

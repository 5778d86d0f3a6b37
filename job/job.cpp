/*
 * Compares two jobs the way their files would: a valve whose shim is chosen by number counts as
 * equal whatever its thickness text shows. StartingJob builds the first job from a default
 * ValveSet, so its settings and inputs are the valve set's own defaults.
 */
#include "job/job.h"

#include "job/job_valve_set.h"

namespace korvane {

namespace {

bool SameValve(const SlotInputs& a, const SlotInputs& b)
{
    if (a.measuredText != b.measuredText || a.shimNumberText != b.shimNumberText)
        return false;
    // A valve with a typed number compares by number alone. Only a valve whose number is
    // kBlankItem, meaning its shim was typed as a thickness, also needs the same thickness text.
    return a.shimNumberText != kBlankItem || a.thicknessText == b.thicknessText;
}

} // namespace

// Every member of Job, in order.
bool operator==(const Job& a, const Job& b)
{
    if (a.nominalExhaustText != b.nominalExhaustText || a.nominalIntakeText != b.nominalIntakeText
        || a.toleranceDigitExhaustText != b.toleranceDigitExhaustText
        || a.toleranceDigitIntakeText != b.toleranceDigitIntakeText || a.selectionMode != b.selectionMode
        || a.allNew != b.allNew || a.cylinderCount != b.cylinderCount || a.brand != b.brand
        || a.shimSize != b.shimSize || a.shimSet != b.shimSet)
        return false;
    // Slots run from 1 to kSlots inclusive, so every valve is compared.
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (!SameValve(a.valves[slot], b.valves[slot]))
            return false;
    }
    return a.plan == b.plan && a.spares == b.spares && a.clearanceAfterTexts == b.clearanceAfterTexts
           && a.engine == b.engine && a.odometer == b.odometer && a.aimExhaustText == b.aimExhaustText
           && a.aimIntakeText == b.aimIntakeText;
}

Job StartingJob() { return JobFromValveSet(ValveSet()); }

} // namespace korvane

#pragma once

// The pieces of PlanShims, shared by its two strategies and nothing else.

#include "calc/shim_plan.h"
#include "calc/spare_box.h"
#include "core/catalogue_in_force.h"
#include "core/colour.h"
#include "core/settings.h"
#include "core/slots.h"
#include "core/valve_set.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace korvane {

// A changing valve in whole micrometres. A shim of thickness t leaves it the
// deviation (installed - t) + (measured - nominal).
struct ChangingValve {
    int slot = 0;
    ShimNumber target = 0;
    SlotColour colour;
    std::int64_t installed = 0;
    std::int64_t clearanceOffset = 0; // measured - nominal
    std::int64_t tolerance = 0;       // 10 * digit
    std::int64_t targetThickness = 0;
    // The shim it gives up: the typed thickness when the valve's thickness
    // was typed, else its number's.
    std::int64_t removedThickness = 0;
    // That typed thickness in millimetres when it is not the number's: what
    // the lists show for the shim once it moves.
    std::optional<long double> measuredThickness;
};

// What both strategies read from the valve set and the box, read once: every
// long double taken to whole micrometres by one rounding, then integers only.
class ShimPlanJob {
public:
    // Throws as PlanShims says, the box's own problems apart.
    ShimPlanJob(const ValveSet& valveSet, const SpareBox& box);

    const ValveSet& valveSet() const { return valveSet_; }
    const CatalogueInForce& catalogue() const { return catalogue_; }
    int slotCount() const { return slotCount_; }
    const std::vector<ChangingValve>& changing() const { return changing_; } // in slot order
    // Every slot in use as a changing valve, those the hand-off keeps on
    // their shim too (their target is that shim, of its real thickness, and
    // the colour their slot's): in slot order.
    std::vector<ChangingValve> EveryValve() const;
    const ChangingValve& ChangingAt(int slot) const;
    const std::vector<SpareBoxEntry>& boxEntries() const { return boxEntries_; } // usable ones

    std::int64_t ThicknessOf(ShimNumber shim) const;
    static std::int64_t DeviationAtThickness(const ChangingValve& valve, std::int64_t thickness)
    {
        return valve.installed - thickness + valve.clearanceOffset;
    }
    // A shim of that thickness fits the valve when it is as thick as the
    // target shim or leaves a deviation strictly inside the tolerance.
    static bool Fits(const ChangingValve& valve, std::int64_t thickness);

    // Every slot in use keeping its shim; the strategies then fit the changing ones.
    FittingPlan StartPlan() const;
    // The shim of that number and thickness goes to the valve.
    static void Fit(FittingPlan& plan, const ChangingValve& valve, ShimNumber shim,
                    std::int64_t thickness, ShimSource source, int fromSlot);
    // A new target shim, or one of the box, goes to the valve.
    void FitNominal(FittingPlan& plan, const ChangingValve& valve, ShimNumber shim,
                    ShimSource source) const;
    NewShimRow NewRow(const ChangingValve& valve) const;
    // A new shim of another number than the valve's target.
    NewShimRow NewRow(const ChangingValve& valve, ShimNumber shim) const;
    // 10 * the tolerance digit of the slot's side, micrometres.
    std::int64_t ToleranceOf(int slot) const { return IsExhaustSlot(slot) ? toleranceExhaust_ : toleranceIntake_; }

private:
    const ValveSet& valveSet_;
    CatalogueInForce catalogue_;
    int slotCount_;
    std::vector<SpareBoxEntry> boxEntries_;
    SlotArray<std::int64_t> clearanceOffset_;
    std::int64_t toleranceExhaust_ = 0;
    std::int64_t toleranceIntake_ = 0;
    std::vector<ChangingValve> changing_;
};

FittingPlan ExactFittingPlan(const ShimPlanJob& job);           // shim_plan.cpp
FittingPlan FewerPurchasesFittingPlan(const ShimPlanJob& job);  // shim_plan_fewer_purchases.cpp
FittingPlan LongestIntervalFittingPlan(const ShimPlanJob& job, const FittingPlan& exact,
                                       const DueBasis& basis); // shim_plan_longest_interval.cpp
// Fills in the due odometers of a plan's slots in use and its earliest.
void SetDueOdometers(FittingPlan& plan, const ShimPlanJob& job, const DueBasis& basis); // shim_plan_due.cpp
// A valve's margin above its lower limit, and the score the longest-interval
// plan maximises: its due odometer where its sinking is known (kDueBeyond
// without one, when another valve has one), else that margin.
std::int64_t MarginAbove(std::int64_t deviation, std::int64_t tolerance);
std::int64_t DueScore(const DueBasis& basis, bool known, int slot, std::int64_t margin);

} // namespace korvane

// The exact plan aimed at a clearance inside the tolerance instead of the
// nominal one, and every plan unchanged without an aim.

#include "calc/shim_plan.h"

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace korvane {
namespace {

// One cylinder of a Honda 7.48 mm engine, exhaust 0.20 and intake 0.15 ±0.05,
// recalculated and handed off as the main window does.
ValveSet OneCylinder(const std::array<const char*, 4>& measured, const std::array<const char*, 4>& shims,
                     SelectionMode mode = SelectionMode::OutOfToleranceOnly)
{
    ValveSet valveSet;
    valveSet.settings.cylinderCount = 1;
    valveSet.settings.toleranceDigitExhaustText = "5";
    valveSet.settings.toleranceDigitIntakeText = "5";
    valveSet.settings.selectionMode = mode;
    for (int slot = 1; slot <= 4; ++slot) {
        valveSet.inputs[slot].measuredText = measured[slot - 1];
        valveSet.inputs[slot].shimNumberText = shims[slot - 1];
    }
    Recalculate(valveSet, {});
    HandOffSelection(valveSet);
    return valveSet;
}

TEST(PlanAimTest, TheExactPlanAimsAtTheAimInsteadOfTheNominal)
{
    // Exhaust I: 125 (1.250) at 0.30, ideal 1.350 for the nominal 0.20: 135.
    // Aimed at 0.22 the ideal is 1.330 (a fraction of 0.3 of a tenth: 132,
    // 1.325), at 0.18 it is 1.370 (0.7: 138, 1.375). Intake I: 120 at 0.25,
    // ideal 1.300 (130); aimed at 0.19, 1.260 (0.6: 125). The valves in
    // tolerance keep their shims whatever the aim.
    const ValveSet valveSet = OneCylinder({"0.30", "0.20", "0.25", "0.15"}, {"125", "120", "120", "120"});
    struct Case {
        const char* name;
        PlanAim aim;
        ShimNumber exhaust;
        std::int64_t exhaustDeviation; // from the nominal, as every plan gives it
        ShimNumber intake;
        int exactNewShims;
    };
    const Case cases[] = {
        {"no aim", {}, 135, 0, 130, 2},
        {"exhaust loose", {0.22L, std::nullopt}, 132, 25, 130, 2},
        {"exhaust tight", {0.18L, std::nullopt}, 138, -25, 130, 2},
        // Aimed, intake I takes the 125 exhaust I gives up.
        {"intake only", {std::nullopt, 0.19L}, 135, 0, 125, 1},
        {"aim on the nominal", {0.20L, 0.15L}, 135, 0, 130, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const PlanStrategy strategy : {PlanStrategy::Exact, PlanStrategy::FewerPurchases}) {
            const FittingPlan plan = PlanShims(valveSet, {}, strategy, {}, c.aim);
            if (strategy == PlanStrategy::Exact) {
                EXPECT_EQ(plan.fitted[1].shim, c.exhaust);
                EXPECT_EQ(plan.fitted[1].deviationAfterMicrometres, c.exhaustDeviation);
                EXPECT_EQ(plan.fitted[3].shim, c.intake);
            }
            // The aimed targets are what the other plans count against.
            EXPECT_EQ(plan.exactNewShimCount, c.exactNewShims);
            for (const int kept : {2, 4}) {
                EXPECT_EQ(plan.fitted[kept].shim, 120);
                EXPECT_EQ(plan.fitted[kept].source, ShimSource::Kept);
            }
        }
    }
    // The caller's valve set keeps its own targets.
    EXPECT_EQ(valveSet.selection[1].targetShim, 135);
}

TEST(PlanAimTest, AnAimOnTheNominalGivesTheRecalculationsOwnShims)
{
    // Every valve of a full selection changes; aimed at the nominal, each
    // target is the recommended shim the recalculation worked out.
    const ValveSet valveSet =
        OneCylinder({"0.31", "0.12", "0.27", "0.04"}, {"128", "150", "212", "175"}, SelectionMode::Full);
    const ValveSet aimed = AimedValveSet(valveSet, {0.20L, 0.15L});
    for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(aimed.selection[slot].targetShim, valveSet.results.slotResults[slot].recommendedShim);
        EXPECT_EQ(aimed.selection[slot].removedShim, valveSet.selection[slot].removedShim);
    }
}

TEST(PlanAimTest, WithoutAnAimEveryPlanIsAsBefore)
{
    const ValveSet valveSet =
        OneCylinder({"0.31", "0.12", "0.27", "0.04"}, {"128", "150", "212", "175"}, SelectionMode::Full);
    const SpareBox box{{{130, 1}, {215, 2}}};
    DueBasis basis;
    for (int slot = 1; slot <= 4; ++slot)
        basis.sinking[slot] = ValveSinking{ExactSlope{-1, 100 + slot}, SinkingOrigin::Own};
    for (const PlanStrategy strategy :
         {PlanStrategy::Exact, PlanStrategy::FewerPurchases, PlanStrategy::LongestInterval}) {
        SCOPED_TRACE(static_cast<int>(strategy));
        const FittingPlan before = PlanShims(valveSet, box, strategy, basis);
        const FittingPlan after = PlanShims(valveSet, box, strategy, basis, PlanAim{});
        EXPECT_EQ(after.fitted, before.fitted);
        EXPECT_EQ(after.rows.interchanges, before.rows.interchanges);
        EXPECT_EQ(after.rows.newShims, before.rows.newShims);
        EXPECT_EQ(after.dueAt, before.dueAt);
        EXPECT_EQ(after.newShimCount, before.newShimCount);
    }
    EXPECT_FALSE(PlanAim{}.Any());
}

} // namespace
} // namespace korvane

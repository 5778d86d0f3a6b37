// Plans of jobs whose installed thickness was typed: a removed shim moves
// with the thickness the mechanic measured, not its number's, and a valve a
// plan gives back its own shim keeps it. Jobs go through the real
// recalculation and hand-off.

#include "calc/shim_plan.h"

#include "calc/interchange_plan.h"
#include "calc/map_selection.h"
#include "core/valve_set.h"
#include "tests/calc/plan_jobs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::HandedOff;
using testing::MeasuredShimInputs;
using testing::OwnShimInputs;
using testing::TypedKawasakiJob;
using testing::TypedSetJob;

constexpr PlanStrategy kStrategies[] = {PlanStrategy::Exact, PlanStrategy::FewerPurchases};

std::string StrategyName(PlanStrategy strategy)
{
    return strategy == PlanStrategy::Exact ? "exact" : "fewer purchases";
}

struct EdgeCase {
    const char* toleranceDigit;
    const char* thickness;
    bool reused; // exhaust II takes the measured shim
};

// On a limit is outside, as everywhere in the program.
const EdgeCase kEdgeCases[] = {
    {"1", "2.589", false}, // +0.011
    {"1", "2.590", false}, // +0.010, on the limit
    {"1", "2.591", true},  // +0.009
    {"1", "2.600", true},  // the number's own thickness
    {"1", "2.609", true},  // -0.009
    {"1", "2.610", false}, // -0.010, on the limit
    {"1", "2.611", false}, // -0.011
    {"2", "2.580", false}, // +0.020, on the limit
    {"2", "2.581", true},  // +0.019
    {"2", "2.619", true},  // -0.019
    {"2", "2.620", false}, // -0.020, on the limit
    {"2", "2.624", false}, // -0.024
};

TEST(MeasuredShimPlanTest, ReusedOnlyInsideTheToleranceAndWithItsMeasuredThickness)
{
    for (const EdgeCase& c : kEdgeCases) {
        const ValveSet valveSet = HandedOff(MeasuredShimInputs(c.toleranceDigit, c.thickness));
        ASSERT_EQ(valveSet.selection[1].removedShim, 260);
        ASSERT_EQ(valveSet.selection[1].targetShim, 250);
        ASSERT_EQ(valveSet.selection[2].targetShim, 260);
        const long double thickness = valveSet.results.slotResults[1].installedThickness;
        const auto micrometres = static_cast<std::int64_t>(std::llround(thickness * 1000.0L));
        for (const PlanStrategy strategy : kStrategies) {
            SCOPED_TRACE(std::string("±0.0") + c.toleranceDigit + ", " + c.thickness + " mm, "
                         + StrategyName(strategy));
            const FittingPlan plan = PlanShims(valveSet, {}, strategy);

            // Exhaust I takes the 250 of exhaust II in every case.
            EXPECT_EQ(plan.fitted[1].source, ShimSource::Removed);
            EXPECT_EQ(plan.fitted[1].fromSlot, 2);
            EXPECT_EQ(plan.rows.interchanges.front(),
                      (InterchangeRow{2, 250, 1, valveSet.selection[1].slotColour}));

            const FittedShim& second = plan.fitted[2];
            EXPECT_EQ(second.shim, 260);
            if (c.reused) {
                EXPECT_EQ(second.source, ShimSource::Removed);
                EXPECT_EQ(second.deviationAfterMicrometres, 2600 - micrometres);
                ASSERT_EQ(plan.rows.interchanges.size(), 2U);
                const InterchangeRow& row = plan.rows.interchanges[1];
                EXPECT_EQ(row.fromSlot, 1);
                EXPECT_EQ(row.toSlot, 2);
                // A shim of its number's thickness reads as an untyped one.
                const std::optional<long double> measured =
                    micrometres == 2600 ? std::nullopt : std::optional(thickness);
                EXPECT_EQ(row.measuredThickness, measured);
                EXPECT_EQ(InterchangeRowTexts(row, Brand::Kawasaki, UiLanguage::English)[2],
                          std::string(" ") + c.thickness);
                EXPECT_EQ(plan.newShimCount, 0);
            } else {
                EXPECT_EQ(second.source, ShimSource::New);
                EXPECT_EQ(second.deviationAfterMicrometres, 0);
                EXPECT_EQ(plan.rows.interchanges.size(), 1U);
                ASSERT_EQ(plan.rows.newShims.size(), 1U);
                EXPECT_EQ(plan.rows.newShims[0].toSlot, 2);
                EXPECT_EQ(plan.newShimCount, 1);
            }
        }
    }
}

// A typed shim of another number fits a valve in the fewer-purchases plan by
// its measured thickness too: 2.570 mm reads as 258 (2.575), which would
// leave exhaust II +0.025; measured, it leaves +0.030, beyond ±0.03.
TEST(MeasuredShimPlanTest, FewerPurchasesJudgesAnyNumberByItsMeasuredThickness)
{
    struct Case {
        const char* thickness;
        ShimSource source;
    };
    for (const Case& c : {Case{"2.570", ShimSource::New}, Case{"2.571", ShimSource::Removed}}) {
        SCOPED_TRACE(c.thickness);
        ValveSet inputs = MeasuredShimInputs("3", c.thickness);
        inputs.settings.shimSize = 1;
        const ValveSet valveSet = HandedOff(inputs);
        ASSERT_EQ(valveSet.selection[1].removedShim, 258);

        const FittingPlan plan = PlanShims(valveSet, {}, PlanStrategy::FewerPurchases);
        EXPECT_EQ(plan.fitted[2].source, c.source);
        if (c.source == ShimSource::Removed) {
            EXPECT_EQ(plan.fitted[2].deviationAfterMicrometres, 29);
        }
    }
}

TEST(MeasuredShimPlanTest, AValveGivenBackItsOwnShimKeepsIt)
{
    const ValveSet valveSet = HandedOff(OwnShimInputs());
    ASSERT_EQ(valveSet.selection[1].targetShim, 205);
    ASSERT_EQ(valveSet.selection[1].removedShim, 200);

    const FittingPlan fewer = PlanShims(valveSet, {}, PlanStrategy::FewerPurchases);
    EXPECT_EQ(fewer.fitted[1], (FittedShim{200, ShimSource::Kept, 0, 40, 0.04L, std::nullopt}));
    EXPECT_TRUE(fewer.rows.interchanges.empty());
    EXPECT_TRUE(fewer.rows.newShims.empty());
    EXPECT_EQ(fewer.newShimCount, 0);
    EXPECT_EQ(fewer.exactNewShimCount, 1);

    const FittingPlan exact = PlanShims(valveSet, {}, PlanStrategy::Exact);
    EXPECT_EQ(exact.fitted[1].source, ShimSource::New);
    EXPECT_EQ(exact.fitted[1].shim, 205);
}

// The map (window and printed sheet alike) shows the kept valve with its own
// shim and unmarked; in the exact plan it carries its new shim and its mark.
TEST(MeasuredShimPlanTest, TheMapShowsAKeptValveUnmarked)
{
    const ValveSet valveSet = HandedOff(OwnShimInputs());
    const SlotArray<ShimSelection> fewer =
        MapSelection(valveSet.selection, PlanShims(valveSet, {}, PlanStrategy::FewerPurchases));
    EXPECT_EQ(fewer[1].targetShim, 200);
    EXPECT_EQ(fewer[1].slotColour, SlotColour::ButtonFace());

    const SlotArray<ShimSelection> exact =
        MapSelection(valveSet.selection, PlanShims(valveSet, {}, PlanStrategy::Exact));
    EXPECT_EQ(exact[1].targetShim, 205);
    EXPECT_EQ(exact[1].slotColour, valveSet.selection[1].slotColour);
    EXPECT_NE(exact[1].slotColour, SlotColour::ButtonFace());
}

// A typed shim that reads as the recommended number is not that number: out
// of tolerance, the valve changes it for a shim of the number, from a valve
// that gives one up, the box or the dealer, in both plans.
TEST(MeasuredShimPlanTest, ATypedShimOutOfToleranceIsChangedForItsOwnNumber)
{
    struct Case {
        const char* what;
        ValveSet inputs;
        std::vector<SpareBoxEntry> box;
        int slot;           // the valve on the typed shim
        ShimNumber shim;    // its number, and the shim it must get
        ShimSource source;
        int fromSlot;
        std::int64_t deviationAfter; // micrometres
        int newShims;
    };
    // Exhaust II at 0.36 on 265 wants 275 and gives up its 265 (2.650).
    const ValveSet exhaustTwoChanges = TypedKawasakiJob({"0.36", "265", "2.650"});
    const Case cases[] = {
        {"Kawasaki, bought", TypedKawasakiJob(), {}, 1, 265, ShimSource::New, 0, -22, 1},
        {"Kawasaki, from the box", TypedKawasakiJob(), {{265, 1}}, 1, 265, ShimSource::Box, 0, -22, 0},
        {"Kawasaki, from exhaust II", exhaustTwoChanges, {}, 1, 265, ShimSource::Removed, 2, -22, 1},
        {"shim set, bought", TypedSetJob(), {}, 2, 206, ShimSource::New, 0, -10, 1},
        {"shim set, from the box", TypedSetJob(), {{206, 2}}, 2, 206, ShimSource::Box, 0, -10, 0},
    };
    for (const Case& c : cases) {
        const ValveSet valveSet = HandedOff(c.inputs);
        const SlotResult& result = valveSet.results.slotResults[c.slot];
        ASSERT_EQ(result.installedShim, c.shim) << c.what;
        ASSERT_EQ(result.recommendedShim, c.shim) << c.what;
        ASSERT_FALSE(result.inTolerance) << c.what;
        // The hand-off marks the valve as changing: it gives up its typed shim.
        const ShimSelection& selection = valveSet.selection[c.slot];
        EXPECT_EQ(selection.targetShim, c.shim) << c.what;
        EXPECT_EQ(selection.removedShim, c.shim) << c.what;
        EXPECT_EQ(selection.slotColour, SlotColour::Of(SlotRgb(c.slot))) << c.what;
        for (const PlanStrategy strategy : kStrategies) {
            SCOPED_TRACE(std::string(c.what) + ", " + StrategyName(strategy));
            const FittingPlan plan = PlanShims(valveSet, SpareBox{c.box}, strategy);
            const FittedShim& fitted = plan.fitted[c.slot];
            EXPECT_EQ(fitted.shim, c.shim);
            EXPECT_EQ(fitted.source, c.source);
            EXPECT_EQ(fitted.fromSlot, c.fromSlot);
            EXPECT_EQ(fitted.deviationAfterMicrometres, c.deviationAfter);
            EXPECT_EQ(fitted.deviationAfter, static_cast<long double>(c.deviationAfter) / 1000.0L);
            EXPECT_EQ(plan.newShimCount, c.newShims);
            if (c.source == ShimSource::New) {
                const std::vector<NewShimRow> expected{
                    {c.shim == 206 ? "S-206" : "92180-1020", c.shim, c.slot, selection.slotColour}};
                EXPECT_EQ(plan.rows.newShims, expected);
            }
            // The map marks it, with the number it gets.
            const SlotArray<ShimSelection> map = MapSelection(valveSet.selection, plan);
            EXPECT_EQ(map[c.slot].slotColour, selection.slotColour);
            EXPECT_EQ(map[c.slot].targetShim, c.shim);
        }
    }
}

// The valve keeps its typed shim only where that shim fits as a moved one
// would: strictly inside the tolerance, or as thick as its number. On the
// limit is outside.
TEST(MeasuredShimPlanTest, AValveKeepsItsTypedShimOnlyWhereItFits)
{
    struct Case {
        const char* toleranceDigit;
        const char* measured;
        const char* thickness;
        SelectionMode mode;
        bool keeps;
    };
    const Case cases[] = {
        {"4", "0.22", "2.668", SelectionMode::OutOfToleranceOnly, false}, // -0.04, on the limit
        {"4", "0.23", "2.668", SelectionMode::OutOfToleranceOnly, true},  // -0.03, inside
        {"4", "0.23", "2.668", SelectionMode::Full, true},                // recommends 265 too
        {"4", "0.22", "2.668", SelectionMode::Full, false},
        // ± 0.01, -0.02 over 2.668 or 2.650: both recommend 265; a shim of its
        // number's thickness is that number, as when it is picked from the list.
        {"1", "0.24", "2.668", SelectionMode::OutOfToleranceOnly, false},
        {"1", "0.24", "2.650", SelectionMode::OutOfToleranceOnly, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("±0.0") + c.toleranceDigit + ", " + c.measured + " on " + c.thickness
                     + (c.mode == SelectionMode::Full ? ", full selection" : ""));
        ValveSet inputs = TypedKawasakiJob();
        inputs.settings.selectionMode = c.mode;
        inputs.settings.toleranceDigitExhaustText = c.toleranceDigit;
        inputs.inputs[1] = {c.measured, kBlankItem, c.thickness};
        const ValveSet valveSet = HandedOff(inputs);
        ASSERT_EQ(valveSet.results.slotResults[1].recommendedShim, 265);
        EXPECT_EQ(valveSet.selection[1].removedShim == 0, c.keeps);
        for (const PlanStrategy strategy : kStrategies) {
            const FittingPlan plan = PlanShims(valveSet, {}, strategy);
            EXPECT_EQ(plan.fitted[1].source == ShimSource::Kept, c.keeps) << StrategyName(strategy);
            EXPECT_EQ(plan.fitted[1].shim, 265) << StrategyName(strategy);
        }
    }
}

} // namespace
} // namespace korvane

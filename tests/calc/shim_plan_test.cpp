/*
 * Tests PlanShims in both strategies, Exact and FewerPurchases, against shim fittings worked out
 * by hand. Most jobs are built directly by JobOf, which fills in results and a selection as a
 * recalculation and hand-off would. RecalculatedJob instead drives the real Recalculate and
 * HandOffSelection. Each job goes to PlanShims with a SpareBox. ExpectFits then checks the
 * FittingPlan's per-slot fitted shims and its interchange and new-shim rows against each other.
 * The FewerPurchases rules are table-driven through kFewerCases, one named case per rule, and the
 * last test checks which bad inputs make PlanShims throw.
 */
#include "calc/shim_plan.h"

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "core/number_text.h"
#include "core/shim_catalogue.h"
#include "core/shim_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {
namespace {

// Slots 1, 2, 5, 6, ... are exhaust valves (nominal 0.20), 3, 4, 7, 8, ...
// intake valves (nominal 0.15). A valve's ideal thickness is installed +
// measured - nominal; a shim s leaves it the deviation ideal - thickness(s).
struct Valve {
    int slot;
    ShimNumber installed;
    // Clearance in millimetres; with installed it gives the ideal thickness, e.g. 150 at 0.30 on
    // an exhaust valve gives 1.50 + 0.30 - 0.20 = 1.600.
    long double measured;
    // The shim number the selection asks for, written into selection[slot] as the wanted shim.
    ShimNumber target;
};

// Every slot gets a distinct colour, its number in the red channel, so ExpectFits can rebuild each
// row with its destination slot's colour.
SlotColour TestColour(int slot) { return SlotColour::Of(Rgb{static_cast<std::uint8_t>(slot), 7, 9}); }

// The valve set as a recalculation and hand-off would leave it, written by
// hand: every slot keeps a 120 shim at nominal clearance unless changed.
ValveSet JobOf(const std::vector<Valve>& valves, const char* toleranceDigit = "3",
               bool offerRemoved = true)
{
    ValveSet valveSet;
    valveSet.settings.toleranceDigitExhaustText = toleranceDigit;
    valveSet.settings.toleranceDigitIntakeText = toleranceDigit;
    // Marks the results as computed, as a recalculation would leave them.
    valveSet.results.computed = true;
    valveSet.results.nominalExhaust = 0.2L;
    valveSet.results.nominalIntake = 0.15L;
    for (int slot = 1; slot <= kSlots; ++slot) {
        SlotResult& result = valveSet.results.slotResults[slot];
        result.installedShim = 120;
        result.installedThickness = 1.2L;
        // The measured clearance equals the nominal, so the ideal is 1.2 mm and an unchanged slot
        // deviates by zero.
        result.measuredClearance = IsExhaustSlot(slot) ? 0.2L : 0.15L;
        // Target equals the installed 120 and no removed shim is offered, so an untouched slot
        // needs no work.
        valveSet.selection[slot] = {120, SlotColour::ButtonFace(), 0, 0};
    }
    for (const Valve& valve : valves) {
        SlotResult& result = valveSet.results.slotResults[valve.slot];
        result.installedShim = valve.installed;
        // Thicknesses come from the Honda catalogue, so 150 reads as 1.50 mm and 158 as 1.58 mm.
        result.installedThickness = ShimNumberToThickness(valve.installed, Brand::Honda);
        result.measuredClearance = valve.measured;
        // The slot's installed shim is recorded as removed; offerRemoved false clears the last
        // field, which AllNewLeavesOnlyTheBox uses so the removed shim is not offered to other
        // valves.
        valveSet.selection[valve.slot] = {valve.target, TestColour(valve.slot), valve.installed,
                                          offerRemoved ? 1 : 0};
    }
    return valveSet;
}

// Expected outcome for one slot; fromSlot is the donor slot and matters only for
// ShimSource::Removed.
struct Fit {
    int slot;
    ShimSource source;
    ShimNumber shim;
    int fromSlot = 0;
};

// Checks the shim of every listed slot, and that the two lists say the same
// in destination order.
void ExpectFits(const FittingPlan& plan, std::vector<Fit> fits)
{
    // Sorted by slot because the plan lists its rows in destination order, whatever order the case
    // lists its fits in.
    std::sort(fits.begin(), fits.end(), [](const Fit& a, const Fit& b) { return a.slot < b.slot; });
    std::vector<InterchangeRow> interchanges;
    std::vector<NewShimRow> newShims;
    for (const Fit& fit : fits) {
        SCOPED_TRACE("slot " + std::to_string(fit.slot));
        const FittedShim& fitted = plan.fitted[fit.slot];
        EXPECT_EQ(fitted.source, fit.source);
        EXPECT_EQ(fitted.shim, fit.shim);
        EXPECT_EQ(fitted.fromSlot, fit.fromSlot);
        // Removed shims become interchange rows from their donor slot, box shims interchange rows
        // from kSpareBoxSlot, and new shims new-shim rows with a Honda part number; Kept slots add
        // no row.
        if (fit.source == ShimSource::Removed)
            interchanges.push_back({fit.fromSlot, fit.shim, fit.slot, TestColour(fit.slot)});
        else if (fit.source == ShimSource::Box)
            interchanges.push_back({kSpareBoxSlot, fit.shim, fit.slot, TestColour(fit.slot)});
        else if (fit.source == ShimSource::New)
            newShims.push_back(
                {PartNumberOf(Brand::Honda, 0, fit.shim), fit.shim, fit.slot, TestColour(fit.slot)});
    }
    EXPECT_EQ(plan.rows.interchanges, interchanges);
    EXPECT_EQ(plan.rows.newShims, newShims);
    // Every new-shim row counts as one purchase, so the count must match the rows.
    EXPECT_EQ(plan.newShimCount, static_cast<int>(newShims.size()));
}

// Ideal thicknesses used below: 1.600 (150 at 0.30 on an exhaust valve, target
// 160) fits 158, 160, 162; 1.575 (148 at 0.30, target 158) fits 155, 158, 160.
// Slots 3 and 4 give up shims they cannot use themselves (ideal 1.775 or 1.825).
const Valve kIdeal1600{1, 150, 0.30L, 160};
const Valve kIdeal1600Slot2{2, 150, 0.30L, 160};
const Valve kIdeal1575Slot2{2, 148, 0.30L, 158};
// Intake slot 3: 1.58 + 0.35 - 0.15 = 1.780, so its own 158 would leave +200 um and it buys 178.
const Valve kGives158Slot3{3, 158, 0.35L, 178};
// Intake slot 4: 1.62 + 0.35 - 0.15 = 1.820, target 182, freeing 162 for others.
const Valve kGives162Slot4{4, 162, 0.35L, 182};

// One named FewerPurchases case; toleranceDigit is written to both the exhaust and the intake
// side.
struct FewerCase {
    const char* name;
    std::vector<Valve> valves;
    std::vector<SpareBoxEntry> box;
    std::vector<Fit> expected;
    const char* toleranceDigit = "3";
};

// In the first case, 162 on slot 1 leaves -20 um and 160 on slot 2 leaves -25 um with no purchase,
// which beats 160 on slot 1 (0 um) plus buying 158 for slot 2.
const FewerCase kFewerCases[] = {
    {"fewest new shims first, at more box shims and a larger sum",
     {kIdeal1600, kIdeal1575Slot2},
     {{160, 1}, {162, 1}},
     {{1, ShimSource::Box, 162}, {2, ShimSource::Box, 160}}},
    {"a removed shim before a box shim, at a larger sum",
     {kIdeal1600, kGives158Slot3},
     {{160, 1}},
     {{1, ShimSource::Removed, 158, 3}, {3, ShimSource::New, 178}}},
    {"the smaller sum of deviations before slot order",
     {kIdeal1600, kIdeal1575Slot2},
     {{158, 1}},
     {{1, ShimSource::New, 160}, {2, ShimSource::Box, 158}}},
    {"tie: the earlier valve takes the lower box number",
     {kIdeal1600, kIdeal1600Slot2},
     {{162, 1}, {158, 1}},
     {{1, ShimSource::Box, 158}, {2, ShimSource::Box, 162}}},
    {"tie: the earlier valve takes the removed shim of the lower slot",
     {kIdeal1600, kIdeal1600Slot2, kGives162Slot4, kGives158Slot3},
     {},
     {{1, ShimSource::Removed, 158, 3},
      {2, ShimSource::Removed, 162, 4},
      {3, ShimSource::New, 178},
      {4, ShimSource::New, 182}}},
    {"tie: the earlier valve takes the shim, the later one buys",
     {kIdeal1600, kIdeal1600Slot2},
     {{162, 1}},
     {{1, ShimSource::Box, 162}, {2, ShimSource::New, 160}}},
    {"copies of one number serve several valves",
     {kIdeal1600, kIdeal1600Slot2, {5, 150, 0.30L, 160}},
     {{158, 2}},
     {{1, ShimSource::Box, 158}, {2, ShimSource::Box, 158}, {5, ShimSource::New, 160}}},
    {"box numbers outside the catalogue are not used",
     {kIdeal1600},
     {{161, 2}, {159, 1}},
     {{1, ShimSource::New, 160}}},
    // Ideal 1.630 (target 162): 160 leaves +30 um. Ideal 1.620 (target 162):
    // 165 leaves -30 um.
    {"+30 um is outside a tolerance of 3", {{1, 150, 0.33L, 162}}, {{160, 1}},
     {{1, ShimSource::New, 162}}, "3"},
    {"+30 um is inside a tolerance of 4", {{1, 150, 0.33L, 162}}, {{160, 1}},
     {{1, ShimSource::Box, 160}}, "4"},
    {"-30 um is outside a tolerance of 3", {{3, 150, 0.27L, 162}}, {{165, 1}},
     {{3, ShimSource::New, 162}}, "3"},
    {"-30 um is inside a tolerance of 4", {{3, 150, 0.27L, 162}}, {{165, 1}},
     {{3, ShimSource::Box, 165}}, "4"},
    {"the target number fits even outside the tolerance",
     {{1, 150, 0.33L, 160}},
     {{160, 1}},
     {{1, ShimSource::Box, 160}},
     "3"},
};

TEST(FewerPurchasesPlanTest, Cases)
{
    for (const FewerCase& c : kFewerCases) {
        SCOPED_TRACE(c.name);
        const FittingPlan plan = PlanShims(JobOf(c.valves, c.toleranceDigit), SpareBox{c.box},
                                           PlanStrategy::FewerPurchases);
        ExpectFits(plan, c.expected);
        // exactNewShimCount is what the Exact plan would buy, so a fewer-purchases plan must never
        // buy more.
        EXPECT_LE(plan.newShimCount, plan.exactNewShimCount);
    }
}

TEST(FewerPurchasesPlanTest, ReadsEachSidesToleranceDigit)
{
    // Slot 3 (intake) at -30 um: only the intake digit decides.
    ValveSet valveSet = JobOf({{3, 150, 0.27L, 162}});
    // The exhaust digit 9 would accept -30 um; the intake valve must ignore it.
    valveSet.settings.toleranceDigitExhaustText = "9";
    valveSet.settings.toleranceDigitIntakeText = "3";
    const SpareBox box{{{165, 1}}};

    EXPECT_EQ(PlanShims(valveSet, box, PlanStrategy::FewerPurchases).fitted[3].source,
              ShimSource::New);
    // A leading space is accepted, and 4 lets the -30 um box 165 in.
    valveSet.settings.toleranceDigitIntakeText = " 4";
    EXPECT_EQ(PlanShims(valveSet, box, PlanStrategy::FewerPurchases).fitted[3].source,
              ShimSource::Box);
}

TEST(FewerPurchasesPlanTest, DeviationsOfEveryValveInUse)
{
    // One cylinder: slot 1 takes 158 from slot 3 (+25 um), slot 3 buys 178
    // (1.775 - 1.775 = 0), slot 2 keeps its shim at 0.17 (-30 um), slot 4
    // keeps its shim at nominal.
    ValveSet valveSet = JobOf({kIdeal1600, kGives158Slot3});
    // One cylinder puts only slots 1 to 4 in use, so slot 5 stays a default FittedShim.
    valveSet.settings.cylinderCount = 1;
    // 1.20 + 0.17 - 0.20 = 1.17 against the kept 1.20 gives -30 um.
    valveSet.results.slotResults[2].measuredClearance = 0.17L;

    const FittingPlan plan = PlanShims(valveSet, {}, PlanStrategy::FewerPurchases);

    EXPECT_EQ(plan.slotCount, 4);
    // Fields are shim, source, donor slot, deviation in um and in mm: 1.600 - 1.58 = +0.025.
    EXPECT_EQ(plan.fitted[1], (FittedShim{158, ShimSource::Removed, 3, 25, 0.025L, std::nullopt}));
    EXPECT_EQ(plan.fitted[2], (FittedShim{120, ShimSource::Kept, 0, -30, -0.03L, std::nullopt}));
    EXPECT_EQ(plan.fitted[3], (FittedShim{178, ShimSource::New, 0, 0, 0.0L, std::nullopt}));
    EXPECT_EQ(plan.fitted[4], (FittedShim{120, ShimSource::Kept, 0, 0, 0.0L, std::nullopt}));
    EXPECT_EQ(plan.fitted[5], FittedShim{}); // not in use
    EXPECT_EQ(plan.newShimCount, 1);
    // The Exact plan would buy both 160 and 178, since slot 3's 158 is not slot 1's target.
    EXPECT_EQ(plan.exactNewShimCount, 2);
    EXPECT_EQ(plan.boxShimCount, 0);
}

TEST(FewerPurchasesPlanTest, AllNewLeavesOnlyTheBox)
{
    // The removed 158 of slot 3 would fit slot 1, but is not offered.
    const ValveSet valveSet = JobOf({kIdeal1600, kGives158Slot3}, "3", false);

    ExpectFits(PlanShims(valveSet, {}, PlanStrategy::FewerPurchases),
               {{1, ShimSource::New, 160}, {3, ShimSource::New, 178}});
    ExpectFits(PlanShims(valveSet, SpareBox{{{162, 1}}}, PlanStrategy::FewerPurchases),
               {{1, ShimSource::Box, 162}, {3, ShimSource::New, 178}});
}

// A four-cylinder job through the real recalculation and hand-off.
ValveSet RecalculatedJob(SelectionMode mode, bool allNew)
{
    ValveSet valveSet;
    const char* measured[] = {"0.25", "0.13", "0.20", "0.31", "0.16", "0.22", "0.10", "0.15",
                              "0.28", "0.19", "0.05", "0.24", "0.21", "0.33", "0.18", "0.09"};
    const char* shims[] = {"120", "125", "130", "128", "135", "140", "122", "150",
                           "145", "130", "125", "138", "160", "155", "132", "148"};
    for (int slot = 1; slot <= kSlots; ++slot) {
        valveSet.inputs[slot].measuredText = measured[slot - 1];
        valveSet.inputs[slot].shimNumberText = shims[slot - 1];
    }
    valveSet.settings.selectionMode = mode;
    valveSet.settings.allNew = allNew;
    // Recalculates first, then hands off, so the selection comes from the job's own results.
    Recalculate(valveSet, {});
    HandOffSelection(valveSet);
    return valveSet;
}

TEST(ExactPlanTest, WithAnEmptyBoxIsTheInterchangePlan)
{
    for (const SelectionMode mode : {SelectionMode::OutOfToleranceOnly, SelectionMode::Full}) {
        for (const bool allNew : {false, true}) {
            SCOPED_TRACE(std::string(mode == SelectionMode::Full ? "full" : "out of tolerance")
                         + (allNew ? ", all new" : ""));
            const ValveSet valveSet = RecalculatedJob(mode, allNew);
            // InterchangePlan works on a copy so valveSet's selection stays as the hand-off left
            // it for PlanShims.
            SlotArray<ShimSelection> selection = valveSet.selection;
            const ShimPlan expected = InterchangePlan(selection, kSlots, Brand::Honda, 0);
            // Guards that the job actually needs purchases, so matching the new-shim rows proves
            // something.
            ASSERT_FALSE(expected.newShims.empty());

            const FittingPlan plan = PlanShims(valveSet, {}, PlanStrategy::Exact);

            EXPECT_EQ(plan.rows.interchanges, expected.interchanges);
            EXPECT_EQ(plan.rows.newShims, expected.newShims);
            EXPECT_EQ(plan.newShimCount, static_cast<int>(expected.newShims.size()));
            EXPECT_EQ(plan.exactNewShimCount, plan.newShimCount);
            // The caller's selection is not used up: planning again gives the same.
            const FittingPlan again = PlanShims(valveSet, {}, PlanStrategy::Exact);
            EXPECT_EQ(again.rows.interchanges, expected.interchanges);
        }
    }
}

TEST(ExactPlanTest, BoxShimsOfExactlyTheTargetNumberInListOrder)
{
    // Slot 3's 130 goes to slot 1 as before; slot 2 then takes the box's only
    // 130 and slot 6 buys one; slot 5 takes the box's 145; 140 is not in the box.
    const ValveSet valveSet = JobOf({{1, 125, 0.2L, 130},
                                     {2, 128, 0.2L, 130},
                                     {3, 130, 0.15L, 140},
                                     {5, 150, 0.2L, 145},
                                     {6, 120, 0.2L, 130}});
    // The box's 128 copies match no target; only 145 and one 130 are usable.
    const SpareBox box{{{145, 1}, {130, 1}, {128, 3}}};

    const FittingPlan plan = PlanShims(valveSet, box, PlanStrategy::Exact);

    ExpectFits(plan, {{1, ShimSource::Removed, 130, 3},
                      {2, ShimSource::Box, 130},
                      {3, ShimSource::New, 140},
                      {5, ShimSource::Box, 145},
                      {6, ShimSource::New, 130}});
    EXPECT_EQ(plan.boxShimCount, 2);
    // In destination order, row 1 is slot 2's, the one taken from the box.
    EXPECT_TRUE(IsFromSpareBox(plan.rows.interchanges[1]));
    // 1.25 - 1.30 mm at nominal clearance.
    EXPECT_EQ(plan.fitted[1].deviationAfterMicrometres, -50);
    EXPECT_EQ(plan.fitted[1].deviationAfter, -0.05L);
}

TEST(ExactPlanTest, BoxNumbersOutsideTheCatalogueAreNotUsed)
{
    // 292 is a valid target but no Honda 7.48 mm shim.
    const ValveSet valveSet = JobOf({{1, 125, 0.2L, 292}});
    // Five copies are in the box, yet none is used, because 292 is no catalogue shim.
    const FittingPlan plan = PlanShims(valveSet, SpareBox{{{292, 5}}}, PlanStrategy::Exact);
    ExpectFits(plan, {{1, ShimSource::New, 292}});
}

TEST(PlanShimsTest, RefusesWhatItCannotPlanWith)
{
    const ValveSet valveSet = JobOf({kIdeal1600});
    // A box entry with a count of zero is rejected as an invalid argument.
    EXPECT_THROW(PlanShims(valveSet, SpareBox{{{160, 0}}}, PlanStrategy::Exact),
                 std::invalid_argument);

    ValveSet badDigit = valveSet;
    // The tolerance must be a single digit; "3.5" fails to parse.
    badDigit.settings.toleranceDigitIntakeText = "3.5";
    EXPECT_THROW(PlanShims(badDigit, {}, PlanStrategy::Exact), ParseError);

    ValveSet badClearance = valveSet;
    // Slot 4 is an untouched slot, yet an infinite clearance there still stops the plan, under
    // either strategy.
    badClearance.results.slotResults[4].measuredClearance =
        std::numeric_limits<long double>::infinity();
    EXPECT_THROW(PlanShims(badClearance, {}, PlanStrategy::FewerPurchases), std::out_of_range);
}

} // namespace
} // namespace korvane

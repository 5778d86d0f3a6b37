/*
 * Checks how HandOffSelection turns each slot's results into a shim selection. A slot that changes
 * gets the removed and target shim numbers, a removed-available count and its own slot colour. A
 * slot that keeps its shim gets its installed number as target, zeros and the button-face colour.
 * The fixture first fills every slot with leftover values, so each test also proves that all slots
 * are rewritten. The selection mode, the in-tolerance flag and allNew decide which slots change
 * and what count they carry.
 */
#include "calc/selection_handoff.h"

#include "calc/recalculation.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

TEST(SlotRgbTest, FixedColourPerSlot)
{
    // The expected colour of each slot, indexed by slot - 1, so slots 1 to kSlots use exactly
    // kSlots entries.
    const Rgb table[kSlots] = {
        {255, 68, 68},  {255, 255, 68}, {255, 68, 255}, {68, 255, 255}, {68, 68, 255},
        {68, 255, 68},  {68, 68, 170},  {170, 68, 68},  {68, 170, 68},  {170, 68, 170},
        {68, 170, 170}, {170, 170, 68}, {119, 68, 119}, {68, 119, 68},  {119, 68, 68},
        {238, 119, 170},
    };
    for (int slot = 1; slot <= kSlots; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        EXPECT_EQ(SlotRgb(slot), table[slot - 1]);
    }
}

// Results are set by hand so that each slot shows one combination of
// installed, recommended and tolerance; the selections start as leftovers of
// an earlier hand-off, which must all be replaced.
class HandOffTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every slot up to kSlots is filled, not only those of the configured cylinders, so a slot
        // past the cylinder count starts stale as well.
        for (int slot = 1; slot <= kSlots; ++slot) {
            SlotResult& result = valveSet.results.slotResults[slot];
            result.installedShim = 120;
            result.recommendedShim = 120;
            result.inTolerance = true;
            // No expectation matches these values, so any slot the hand-off leaves untouched fails
            // ExpectKeeps or ExpectChanges.
            valveSet.selection[slot] = {999, SlotColour::Of(kWhite), 998, 1};
        }
        // The results are written by hand, so the computed flag is raised here rather than by
        // Recalculate.
        valveSet.results.computed = true;
    }

    void SetResult(int slot, ShimNumber installed, ShimNumber recommended, bool inTolerance)
    {
        SlotResult& result = valveSet.results.slotResults[slot];
        result.installedShim = installed;
        result.recommendedShim = recommended;
        result.inTolerance = inTolerance;
    }

    void ExpectKeeps(int slot, ShimNumber shim)
    {
        SCOPED_TRACE("slot " + std::to_string(slot) + " keeps its shim");
        const ShimSelection& selection = valveSet.selection[slot];
        EXPECT_EQ(selection.targetShim, shim);
        EXPECT_EQ(selection.removedShim, 0);
        EXPECT_EQ(selection.removedAvailable, 0);
        EXPECT_TRUE(selection.slotColour.isButtonFace());
    }

    // A changing slot's colour must be the fixed one for its slot from SlotRgb, not the leftover
    // white.
    void ExpectChanges(int slot, ShimNumber removed, ShimNumber target, int available)
    {
        SCOPED_TRACE("slot " + std::to_string(slot) + " changes its shim");
        const ShimSelection& selection = valveSet.selection[slot];
        EXPECT_EQ(selection.targetShim, target);
        EXPECT_EQ(selection.removedShim, removed);
        EXPECT_EQ(selection.removedAvailable, available);
        EXPECT_EQ(selection.slotColour, SlotColour::Of(SlotRgb(slot)));
    }

    ValveSet valveSet;
};

TEST_F(HandOffTest, OutOfToleranceOnlyKeepsEveryShimInTolerance)
{
    // In the default mode a recommended 122 that differs from the installed 120 does not change a
    // slot while it is in tolerance.
    for (int slot = 1; slot <= kSlots; ++slot)
        SetResult(slot, 120, 122, true);

    HandOffSelection(valveSet);

    for (int slot = 1; slot <= kSlots; ++slot)
        ExpectKeeps(slot, 120);
}

TEST_F(HandOffTest, OutOfToleranceSlotTakesItsRecommendedShim)
{
    // One slot needs a thicker shim and one a thinner, both out of tolerance. Each gets one
    // removed shim available, and slots left at the SetUp values keep 120.
    SetResult(2, 125, 130, false);
    SetResult(7, 140, 135, false);

    HandOffSelection(valveSet);

    ExpectChanges(2, 125, 130, 1);
    ExpectChanges(7, 140, 135, 1);
    ExpectKeeps(1, 120);
    ExpectKeeps(8, 120);
}

TEST_F(HandOffTest, FullSelectionChangesInToleranceSlotsUnlessTheNumberIsTheSame)
{
    // In Full mode, slot 3 changes although it is in tolerance, because 122 differs from 120.
    // Slots 4 and 5 already carry their recommended 125, so both keep it whatever their tolerance.
    valveSet.settings.selectionMode = SelectionMode::Full;
    SetResult(3, 120, 122, true);
    SetResult(4, 125, 125, true);
    SetResult(5, 125, 125, false);

    HandOffSelection(valveSet);

    ExpectChanges(3, 120, 122, 1);
    ExpectKeeps(4, 125);
    ExpectKeeps(5, 125);
}

TEST_F(HandOffTest, AllNewOffersNoRemovedShim)
{
    // With allNew the changing slots still get their target and colour, but removedAvailable drops
    // to 0.
    valveSet.settings.allNew = true;
    SetResult(1, 125, 130, false);
    SetResult(16, 130, 125, false);

    HandOffSelection(valveSet);

    ExpectChanges(1, 125, 130, 0);
    ExpectChanges(16, 130, 125, 0);
    ExpectKeeps(2, 120);
}

TEST_F(HandOffTest, HiddenSlotsAreHandedOffToo)
{
    // With one cylinder, slot 13 lies past the shown slots yet is still handed off.
    valveSet.settings.cylinderCount = 1;
    SetResult(13, 150, 145, false);

    HandOffSelection(valveSet);

    ExpectChanges(13, 150, 145, 1);
}

// The main window still shows the texts of the old mode, but the hand-off
// follows the mode as it stands now.
TEST(HandOffAfterRecalculationTest, ReadsTheSelectionModeAtHandOff)
{
    ValveSet valveSet;
    valveSet.inputs[1].measuredText = "0.22";
    Recalculate(valveSet, {});
    ASSERT_EQ(valveSet.results.slotResults[1].recommendedText, "120");

    // Recalculate ran in the default mode. Switching to Full afterwards leaves the recommended
    // text as it was, while the hand-off now changes slot 1 and leaves slot 2 without a removed
    // shim.
    valveSet.settings.selectionMode = SelectionMode::Full;
    HandOffSelection(valveSet);

    EXPECT_EQ(valveSet.results.slotResults[1].recommendedText, "120");
    EXPECT_EQ(valveSet.selection[1].targetShim, 122);
    EXPECT_EQ(valveSet.selection[1].removedShim, 120);
    EXPECT_EQ(valveSet.selection[2].removedShim, 0);
}

} // namespace
} // namespace korvane

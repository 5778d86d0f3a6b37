/*
 * Tests how InterchangePlan turns a per-slot shim selection into rows of shims moved between
 * valves and shims to buy, and how rows become four cell texts. SelectionOf builds a selection
 * from a few changed slots, each coloured by TestColour, so an expected row carries its
 * destination's colour. InterchangePlan also lowers each slot's removedAvailable when its shim is
 * reused, which a second run on the same selection sees. Slot names are checked in Russian and
 * English, and shim thicknesses across brands.
 */
#include "calc/interchange_plan.h"
#include "calc/shim_plan.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace korvane {

// Readable failures for the row comparisons.
void PrintTo(const InterchangeRow& row, std::ostream* out)
{
    *out << "(from " << row.fromSlot << ", " << row.shim << ", to " << row.toSlot << ")";
}

// Part number, shim and destination are printed, and the colour is left out.
void PrintTo(const NewShimRow& row, std::ostream* out)
{
    *out << "(\"" << row.partNumber << "\", " << row.shim << ", to " << row.toSlot << ")";
}

namespace {

// A colour of its own per slot, so a row shows whose colour it carries.
SlotColour TestColour(int slot)
{
    // The red channel is the slot number, so slots 1 to 16 each get a distinct colour.
    return SlotColour::Of(Rgb{static_cast<std::uint8_t>(slot), 1, 2});
}

// A slot that gives up its installed shim and wants the target one.
struct Change {
    int slot;
    ShimNumber installed;
    ShimNumber target;
};

// The selection as the hand-off leaves it: slots not listed keep shim 120.
SlotArray<ShimSelection> SelectionOf(const std::vector<Change>& changes, bool allNew)
{
    // Unchanged slots want 120 and give up no shim, with none available.
    SlotArray<ShimSelection> selection;
    for (int slot = 1; slot <= kSlots; ++slot)
        selection[slot] = {120, SlotColour::ButtonFace(), 0, 0};
    // A changed slot offers its installed shim once. allNew makes none available, so every change
    // is bought.
    for (const Change& change : changes)
        selection[change.slot] = {change.target, TestColour(change.slot), change.installed,
                                  allNew ? 0 : 1};
    return selection;
}

// An expected interchange row: the giving slot, the shim and the receiving slot.
struct Moved {
    int from;
    ShimNumber shim;
    int to;
};

// An expected bought row. An empty part number means the shim has none.
struct Bought {
    const char* partNumber;
    ShimNumber shim;
    int to;
};

struct PlanCase {
    const char* name;
    std::vector<Change> changes;
    std::vector<Moved> expectedInterchanges;
    std::vector<Bought> expectedNewShims;
    // Only slots 1 to slotCount are planned. With 4, slots 5 to 16 are ignored even when changed.
    int slotCount = 16;
    bool allNew = false;
};

// Part numbers: Honda 7.48 mm, the i-th quarter step from 120 is "149<ii>-KT7-013".
const PlanCase kPlanCases[] = {
    {"no slot changes", {}, {}, {}},
    {"worked example",
     {{1, 125, 130}, {3, 130, 140}, {4, 140, 135}},
     {{3, 130, 1}, {4, 140, 3}},
     {{"14907-KT7-013", 135, 4}},
     4},
    {"all new: nothing is reused",
     {{1, 125, 130}, {3, 130, 140}, {4, 140, 135}},
     {},
     {{"14905-KT7-013", 130, 1}, {"14909-KT7-013", 140, 3}, {"14907-KT7-013", 135, 4}},
     4,
     true},
    {"swap", {{1, 125, 130}, {2, 130, 125}}, {{2, 130, 1}, {1, 125, 2}}, {}},
    {"chain in destination order",
     {{1, 150, 165}, {3, 160, 170}, {7, 170, 150}},
     {{7, 170, 3}, {1, 150, 7}},
     {{"14919-KT7-013", 165, 1}}},
    {"two destinations, one released shim",
     {{1, 130, 125}, {2, 135, 125}, {4, 125, 140}},
     {{4, 125, 1}},
     {{"14903-KT7-013", 125, 2}, {"14909-KT7-013", 140, 4}}},
    {"two released shims, one destination: the lower slot's goes",
     {{2, 125, 130}, {3, 125, 135}, {4, 140, 125}},
     {{2, 125, 4}},
     {{"14905-KT7-013", 130, 2}, {"14907-KT7-013", 135, 3}}},
    {"one cylinder: slots 5 to 16 are neither source nor destination",
     {{1, 125, 130}, {5, 130, 125}, {16, 140, 150}},
     {},
     {{"14905-KT7-013", 130, 1}},
     4},
    // A typed shim read as its valve's own target number did not fit there.
    {"a slot giving up its target's number is not its own source",
     {{1, 130, 130}, {2, 125, 130}},
     {{1, 130, 2}},
     {{"14905-KT7-013", 130, 1}}},
    {"shims without part number between shims with one",
     {{1, 125, 290}, {2, 130, 292}, {3, 135, 115}, {4, 140, 120}},
     {},
     {{"14969-KT7-013", 290, 1}, {"", 292, 2}, {"", 115, 3}, {"14901-KT7-013", 120, 4}}},
};

// Expected rows take their destination's colour. In the worked example slot 3's 130 goes to 1 and
// slot 4's 140 to 3, slot 1's 125 is wanted nowhere, and 135 is bought for 4.
TEST(InterchangePlanTest, Cases)
{
    for (const PlanCase& c : kPlanCases) {
        SCOPED_TRACE(c.name);
        SlotArray<ShimSelection> selection = SelectionOf(c.changes, c.allNew);

        // Part numbers follow 120 + 2.5·(i - 1), so 135 is i = 7, hence 14907. 292, off that step,
        // and 115, below 120, get "".
        const ShimPlan plan = InterchangePlan(selection, c.slotCount, Brand::Honda, 0);

        std::vector<InterchangeRow> interchanges;
        for (const Moved& m : c.expectedInterchanges)
            interchanges.push_back({m.from, m.shim, m.to, TestColour(m.to)});
        std::vector<NewShimRow> newShims;
        for (const Bought& b : c.expectedNewShims)
            newShims.push_back({b.partNumber, b.shim, b.to, TestColour(b.to)});
        EXPECT_EQ(plan.interchanges, interchanges);
        EXPECT_EQ(plan.newShims, newShims);
    }
}

TEST(InterchangePlanTest, ConsumesTheReusedShimsOnly)
{
    SlotArray<ShimSelection> selection =
        SelectionOf({{1, 125, 130}, {3, 130, 140}, {4, 140, 135}}, false);

    InterchangePlan(selection, 4, Brand::Honda, 0);

    EXPECT_EQ(selection[1].removedAvailable, 1); // its 125 is wanted nowhere
    EXPECT_EQ(selection[3].removedAvailable, 0);
    EXPECT_EQ(selection[4].removedAvailable, 0);

    // A second run on the used-up selection finds no interchange for slot 1.
    const ShimPlan again = InterchangePlan(selection, 4, Brand::Honda, 0);
    // Slots 3 and 4 are used up and slot 1's 125 is still wanted nowhere, so all three changes are
    // bought.
    EXPECT_TRUE(again.interchanges.empty());
    EXPECT_EQ(again.newShims.size(), 3U);
}

TEST(InterchangePlanTest, SixteenChangingSlotsFillAListAtMost)
{
    // A ring: every slot wants the shim of the next one, 200, 205, ... 275.
    std::vector<Change> ring;
    // Slot s holds 195 + 5s and wants the next slot's shim. s % kSlots + 1 wraps slot 16 round to
    // slot 1's 200.
    for (int slot = 1; slot <= kSlots; ++slot)
        ring.push_back({slot, 195 + 5 * slot, 195 + 5 * (slot % kSlots + 1)});

    for (const bool allNew : {false, true}) {
        SCOPED_TRACE(allNew ? "all new" : "reuse");
        SlotArray<ShimSelection> selection = SelectionOf(ring, allNew);
        const ShimPlan plan = InterchangePlan(selection, kSlots, Brand::Honda, 0);

        // With reuse each neighbour supplies the shim, so all 16 are interchanges. With allNew all
        // 16 are bought, with rows in destination order 1 to 16.
        const auto& filled = allNew ? plan.newShims.size() : plan.interchanges.size();
        const auto& empty = allNew ? plan.interchanges.size() : plan.newShims.size();
        EXPECT_EQ(filled, 16U);
        EXPECT_EQ(empty, 0U);
        for (int row = 0; row < static_cast<int>(filled); ++row) {
            const int to = allNew ? plan.newShims[row].toSlot : plan.interchanges[row].toSlot;
            EXPECT_EQ(to, row + 1);
        }
    }
}

TEST(InterchangePlanTest, PartNumbersFollowBrandAndSize)
{
    SlotArray<ShimSelection> selection = SelectionOf({{1, 120, 245}, {2, 120, 248}}, false);

    // The last argument 1 selects the part-number series expected below instead of the one the
    // cases above use.
    const ShimPlan plan = InterchangePlan(selection, 4, Brand::Honda, 1);

    ASSERT_EQ(plan.newShims.size(), 2U);
    EXPECT_EQ(plan.newShims[0].partNumber, "14951-MBB-000");
    EXPECT_EQ(plan.newShims[1].partNumber, "14952-MEB-670");
}

TEST(SlotNameTest, BothLanguages)
{
    struct Row {
        int slot;
        UiLanguage language;
        const char* expected;
    };
    // Within a cylinder the slots run ex. I, ex. II, in. I, in. II. The Russian "вп." has two
    // spaces, so it is as wide as "вып.".
    const Row rows[] = {
        {1, UiLanguage::Russian, "Цилиндр 1 вып. I"},
        {4, UiLanguage::Russian, "Цилиндр 1 вп.  II"},
        {7, UiLanguage::Russian, "Цилиндр 2 вп.  I"},
        {10, UiLanguage::Russian, "Цилиндр 3 вып. II"},
        {1, UiLanguage::English, "Cylinder 1 ex. I"},
        {11, UiLanguage::English, "Cylinder 3 in. I"},
        {14, UiLanguage::English, "Cylinder 4 ex. II"},
        {16, UiLanguage::English, "Cylinder 4 in. II"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(SlotName(row.slot, row.language), row.expected);
    }
}

TEST(RowTextsTest, FourColumns)
{
    // Columns: source slot, shim, thickness, destination. Honda 128 reads 1.275 while Kawasaki 250
    // reads 2.500.
    EXPECT_EQ(InterchangeRowTexts({3, 128, 1, SlotColour::ButtonFace()}, Brand::Honda,
                                  UiLanguage::Russian),
              (RowTexts{"Цилиндр 1 вп.  I", "128", " 1.275", "Цилиндр 1 вып. I"}));
    EXPECT_EQ(InterchangeRowTexts({9, 250, 16, SlotColour::ButtonFace()}, Brand::Kawasaki,
                                  UiLanguage::English),
              (RowTexts{"Cylinder 3 ex. I", "250", " 2.500", "Cylinder 4 in. II"}));
    EXPECT_EQ(NewShimRowTexts({"14903-KT7-013", 125, 6, SlotColour::ButtonFace()}, Brand::Honda,
                              UiLanguage::English),
              (RowTexts{"14903-KT7-013", "125", " 1.250", "Cylinder 2 ex. II"}));
    // Suzuki numbers carry no quarter steps.
    EXPECT_EQ(NewShimRowTexts({"", 122, 2, SlotColour::ButtonFace()}, Brand::Suzuki,
                              UiLanguage::Russian),
              (RowTexts{"", "122", " 1.220", "Цилиндр 1 вып. II"}));
}

// A row of a shim from the spare box names the box, not a valve.
TEST(RowTextsTest, SpareBoxRowNamesTheBox)
{
    // kSpareBoxSlot as the source names the box in both languages.
    const InterchangeRow fromBox{kSpareBoxSlot, 265, 5, SlotColour::ButtonFace()};
    EXPECT_EQ(InterchangeRowTexts(fromBox, Brand::Kawasaki, UiLanguage::Russian),
              (RowTexts{"Запас", "265", " 2.650", "Цилиндр 2 вып. I"}));
    EXPECT_EQ(InterchangeRowTexts(fromBox, Brand::Kawasaki, UiLanguage::English),
              (RowTexts{"Spare box", "265", " 2.650", "Cylinder 2 ex. I"}));
}

} // namespace
} // namespace korvane

// Recalculation, hand-off and both plans with a shim set of the mechanic's in
// place of a maker's catalogue, against results worked out by hand.

#include "calc/interchange_plan.h"
#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "calc/shim_plan.h"
#include "core/number_text.h"
#include "core/shim_set.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace korvane {
namespace {

// 2.000 to 2.200 mm every 0.02 mm: 200, 202, ..., 220, no part numbers.
std::shared_ptr<const ShimSet> Kit002()
{
    return std::make_shared<const ShimSet>(GenerateShimSet("Kit 0.02", "7.48", 2000, 2200, 20));
}

// Numbers printed on the shims that do not follow their thickness.
std::shared_ptr<const ShimSet> NumberedKit()
{
    return std::make_shared<const ShimSet>(ShimSet{
        "Numbered kit", "13.00", {{7, 2000, "NK-7"}, {3, 2050, ""}, {12, 2100, "NK-12"}, {5, 2150, "NK-5"}}});
}

// One cylinder, exhaust 0.20 and intake 0.15 nominal, ±0.03.
ValveSet OneCylinder(std::shared_ptr<const ShimSet> set, const std::vector<SlotInputs>& valves)
{
    ValveSet valveSet;
    valveSet.settings.cylinderCount = 1;
    valveSet.settings.minThickness = static_cast<long double>(set->shims.front().thickness) / 1000;
    valveSet.settings.maxThickness = static_cast<long double>(set->shims.back().thickness) / 1000;
    for (SlotInputs& inputs : valveSet.inputs)
        inputs = {"0.20", std::to_string(set->shims.front().number), "2.000"};
    valveSet.settings.shimSet = std::move(set);
    for (int slot = 1; slot <= 4; ++slot)
        valveSet.inputs[slot] = valves.at(static_cast<std::size_t>(slot - 1));
    Recalculate(valveSet, {});
    HandOffSelection(valveSet);
    return valveSet;
}

struct Expected {
    ShimNumber installed;
    ShimNumber recommended;
    const char* recommendedText;
    const char* deviationAfterText;
};

void ExpectResults(const ValveSet& valveSet, const std::vector<Expected>& expected)
{
    for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const SlotResult& result = valveSet.results.slotResults[slot];
        const Expected& e = expected.at(static_cast<std::size_t>(slot - 1));
        EXPECT_EQ(result.installedShim, e.installed);
        EXPECT_EQ(result.recommendedShim, e.recommended);
        EXPECT_EQ(result.recommendedText, e.recommendedText);
        EXPECT_EQ(result.deviationAfterText, e.deviationAfterText);
    }
}

struct Row {
    int from; // 0 for a new shim
    ShimNumber shim;
    int to;
    std::string partNumber;
    friend bool operator==(const Row&, const Row&) = default;
};

std::vector<Row> Rows(const FittingPlan& plan)
{
    std::vector<Row> rows;
    for (const InterchangeRow& row : plan.rows.interchanges)
        rows.push_back({row.fromSlot, row.shim, row.toSlot, ""});
    for (const NewShimRow& row : plan.rows.newShims)
        rows.push_back({0, row.shim, row.toSlot, row.partNumber});
    return rows;
}

// Exhaust I: 2.000 + 0.31 - 0.20 = 2.110, halfway between 210 and 212: the
// thicker, leaving -0.01. Exhaust II: 2.120 + 0.08 - 0.20 = 2.000, 200.
// Intake I: 2.200 + 0.40 - 0.15 = 2.450, beyond the thickest: 220 stays,
// leaving +0.25. Intake II, typed 2.043: read as 204, 2.043 + 0.23 - 0.15 =
// 2.123, 212, leaving 2.043 - 2.120 + 0.08 = +0.003 from the typed thickness.
TEST(ShimSetPlan, RecalculationExactPlanAndTypedThickness)
{
    const ValveSet valveSet = OneCylinder(
        Kit002(), {{"0.31", "200", "2.000"}, {"0.08", "212", "2.120"}, {"0.40", "220", "2.200"},
                   {"0.23", kBlankItem, "2.043"}});
    ExpectResults(valveSet, {{200, 212, "212", "-0.01"},
                             {212, 200, "200", "0"},
                             {220, 220, "220", "0.25"},
                             {204, 212, "212", "0.003"}});
    EXPECT_EQ(valveSet.results.slotResults[4].installedThickness, 2.043L);
    EXPECT_EQ(valveSet.selection[3].removedShim, 0); // nothing thicker to fit

    const FittingPlan plan = PlanShims(valveSet, {}, PlanStrategy::Exact);
    EXPECT_EQ(Rows(plan), (std::vector<Row>{{2, 212, 1, ""}, {1, 200, 2, ""}, {0, 212, 4, ""}}));
    EXPECT_EQ(plan.fitted[4].deviationAfterMicrometres, 3);
    EXPECT_EQ(plan.fitted[3].source, ShimSource::Kept);
}

// Intake I: 2.000 + 0.05 - 0.15 = 1.900, below the thinnest: 200 stays.
TEST(ShimSetPlan, IdealBelowTheThinnestKeepsTheThinnest)
{
    const ValveSet valveSet = OneCylinder(
        Kit002(), {{"0.20", "200", "2.000"}, {"0.20", "200", "2.000"}, {"0.05", "200", "2.000"},
                   {"0.15", "200", "2.000"}});
    EXPECT_EQ(valveSet.results.slotResults[3].recommendedShim, 200);
    EXPECT_EQ(valveSet.results.slotResults[3].deviationAfterText, "-0.1");
    EXPECT_EQ(valveSet.selection[3].removedShim, 0);
}

// Exhaust I: 2.000 + 0.10 = 2.100, shim 12. Exhaust II: 2.050 + 0.05, 12.
// Intake I: 2.100 + 0.05 = 2.150, shim 5. Intake II: 2.150 - 0.05, 12. The
// first 12 comes out of intake I, the 5 out of intake II; two 12 are bought
// with the set's part number.
TEST(ShimSetPlan, NumberedKitPlansByThicknessAndNamesItsPartNumbers)
{
    const ValveSet valveSet = OneCylinder(
        NumberedKit(), {{"0.30", "7", "2.000"}, {"0.25", "3", "2.050"}, {"0.20", "12", "2.100"},
                        {"0.10", "5", "2.150"}});
    ExpectResults(valveSet, {{7, 12, "12", "0"}, {3, 12, "12", "0"}, {12, 5, "5", "0"}, {5, 12, "12", "0"}});
    const FittingPlan plan = PlanShims(valveSet, {}, PlanStrategy::Exact);
    EXPECT_EQ(Rows(plan), (std::vector<Row>{{3, 12, 1, ""}, {4, 5, 3, ""}, {0, 12, 2, "NK-12"},
                                            {0, 12, 4, "NK-12"}}));
    EXPECT_EQ(InterchangeRowTexts(plan.rows.interchanges[1], CatalogueInForce(valveSet.settings.shimSet),
                                  UiLanguage::English),
              (RowTexts{"Cylinder 1 in. II", "5", " 2.150", "Cylinder 1 in. I"}));
}

// Exhaust I at 0.31 on 200 wants 212; exhaust II at 0.14 on 210 wants 204.
// Exhaust II's 210 leaves exhaust I +0.01, inside ±0.03, so the fewer-purchases
// plan buys the 204 only; exhaust I's 200 would leave exhaust II +0.04.
TEST(ShimSetPlan, FewerPurchasesReusesAShimInsideTheTolerance)
{
    const ValveSet valveSet = OneCylinder(
        Kit002(), {{"0.31", "200", "2.000"}, {"0.14", "210", "2.100"}, {"0.15", "200", "2.000"},
                   {"0.15", "200", "2.000"}});
    const FittingPlan plan = PlanShims(valveSet, {}, PlanStrategy::FewerPurchases);
    EXPECT_EQ(plan.exactNewShimCount, 2);
    EXPECT_EQ(plan.newShimCount, 1);
    EXPECT_EQ(Rows(plan), (std::vector<Row>{{2, 210, 1, ""}, {0, 204, 2, ""}}));
    EXPECT_EQ(plan.fitted[1].deviationAfterMicrometres, 10);
}

// The spare box fits only numbers of the set; 125 is no shim of it.
TEST(ShimSetPlan, SpareBoxTakesTheSetsNumbersOnly)
{
    const ValveSet valveSet = OneCylinder(
        Kit002(), {{"0.31", "200", "2.000"}, {"0.20", "200", "2.000"}, {"0.15", "200", "2.000"},
                   {"0.15", "200", "2.000"}});
    const FittingPlan plan = PlanShims(valveSet, SpareBox{{{125, 3}, {212, 1}}}, PlanStrategy::Exact);
    EXPECT_EQ(plan.boxShimCount, 1);
    EXPECT_EQ(plan.newShimCount, 0);
    EXPECT_EQ(plan.fitted[1].source, ShimSource::Box);
    EXPECT_EQ(UnusableSpareEntries(SpareBox{{{125, 3}, {212, 1}}}, CatalogueInForce(Kit002())),
              (std::vector<SpareBoxEntry>{{125, 3}}));
}

TEST(ShimSetPlan, ANumberNotInTheSetIsRefused)
{
    ValveSet valveSet;
    valveSet.settings.shimSet = Kit002();
    for (SlotInputs& inputs : valveSet.inputs)
        inputs = {"0.20", "200", "2.000"};
    Recalculate(valveSet, {});
    const ValveResults before = valveSet.results;
    valveSet.inputs[6].shimNumberText = "125";
    try {
        Recalculate(valveSet, {});
        ADD_FAILURE() << "125 was taken";
    } catch (const ParseError& error) {
        EXPECT_STREQ(error.what(), "'125' is not a shim of the set 'Kit 0.02'");
    }
    EXPECT_EQ(valveSet.results, before);
}

} // namespace
} // namespace korvane

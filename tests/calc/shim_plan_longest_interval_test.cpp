// The plan for the longest interval: the sinking it works from, the due
// odometers, a worked job, and an exhaustive search over every plan of small
// random jobs.

#include "calc/shim_plan.h"

#include "random_plan_jobs.h"

#include "calc/exact_slope.h"
#include "calc/valve_drift.h"
#include "calc/valve_sinking.h"
#include "core/odometer.h"
#include "core/shim_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace korvane {
namespace {

// 2^100 as a WideInteger. Fractions built from it overflow 64 bits, and their cross products would
// need about 200 bits, so CompareSlopes must order them some other way.
constexpr WideInteger kBig = WideInteger{1} << 100;

TEST(ExactSlopeTest, ComparesAsTheNumbersThemselves)
{
    struct Case {
        const char* name;
        ExactSlope one;
        ExactSlope other;
        std::strong_ordering expected;
    };
    // Orderings are of the values themselves. -1/3 and -2/6 are equal. -355/113 (about -3.14159)
    // lies above -22/7 (about -3.14286). -6/3 = -2 lies above -13/6 (about -2.167).
    const Case cases[] = {
        {"equal fractions unreduced", {-1, 3}, {-2, 6}, std::strong_ordering::equal},
        {"a third above a half, both falling", {-1, 3}, {-1, 2}, std::strong_ordering::greater},
        {"whole parts differ", {-7, 2}, {-5, 2}, std::strong_ordering::less},
        {"zero against falling", {0, 5}, {-1, 1000}, std::strong_ordering::greater},
        {"zero against zero", {0, 5}, {0, 9}, std::strong_ordering::equal},
        {"rising against falling", {1, 7}, {-1, 7}, std::strong_ordering::greater},
        {"same whole part, fractions deep", {-355, 113}, {-22, 7}, std::strong_ordering::greater},
        {"one is whole", {-6, 3}, {-13, 6}, std::strong_ordering::greater},
        // Cross products of these would need 200 bits.
        {"huge, one apart in the denominator", {-kBig, kBig + 1}, {-kBig, kBig}, std::strong_ordering::greater},
        {"huge and equal", {-kBig * 3, kBig * 2}, {-3, 2}, std::strong_ordering::equal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CompareSlopes(c.one, c.other), c.expected);
        // Swapping the arguments must reverse the result: 0 <=> expected turns less into greater
        // and back, and keeps equal.
        EXPECT_EQ(CompareSlopes(c.other, c.one), 0 <=> c.expected);
    }
}

TEST(ExactSlopeTest, AgreesWithCrossMultiplicationOnSmallFractions)
{
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> numerator(-60, 60);
    std::uniform_int_distribution<int> denominator(1, 60);
    for (int trial = 0; trial < 20000; ++trial) {
        const ExactSlope one{numerator(random), denominator(random)};
        const ExactSlope other{numerator(random), denominator(random)};
        // Denominators stay positive and every factor is at most 60, so the cross products stay
        // within 3600. They fit an int and give the exact ordering as a reference.
        const std::strong_ordering expected =
            one.numerator * other.denominator <=> other.numerator * one.denominator;
        ASSERT_EQ(CompareSlopes(one, other), expected) << trial;
    }
}

// Readings whose installed shim is 2.000 mm, so that the stack is 2000 + measured.
std::vector<DriftReading> Readings(std::initializer_list<std::pair<std::int64_t, std::int64_t>> odometerAndMeasured)
{
    std::vector<DriftReading> readings;
    for (const auto& [odometer, measured] : odometerAndMeasured)
        readings.push_back({odometer, measured, 2000, 2000, std::nullopt});
    return readings;
}

TEST(ValveSinkingTest, CountsOnlyAFallBeyondTwoGaugeSteps)
{
    struct Case {
        const char* name;
        std::vector<DriftReading> readings;
        std::optional<ExactSlope> expected;
    };
    // A slope comes back only when the fitted line falls by more than 20 micrometres. The 200 to
    // 180 fall is exactly 20, so it gives none. The 200 to 179 fall gives -210000/10^8 = -0.0021
    // per km, that is -21 over 10000 km. One reading or one odometer gives no line at all. In the
    // four-point case the least-squares sum of dx·dy is +62500, so the line rises although the
    // last reading is below the first.
    const std::vector<Case> cases = {
        {"one check", Readings({{1000, 200}}), std::nullopt},
        {"fell 0.02 mm: two steps, not beyond", Readings({{0, 200}, {10000, 180}}), std::nullopt},
        // n² Σdx·dy = 2·(2·10000·179) - 10000·(200+179) ... as SlopeOf makes it:
        // numerator 2·(10000·179) - 10000·379 = -210000, denominator 2·10^8 - 10^8.
        {"fell 0.021 mm", Readings({{0, 200}, {10000, 179}}), ExactSlope{-210000, 100000000}},
        {"rose", Readings({{0, 150}, {10000, 200}}), std::nullopt},
        {"fell overall but the fitted line rises",
         Readings({{0, 230}, {1000, 100}, {2000, 300}, {3000, 205}}), std::nullopt},
        {"one odometer", Readings({{5000, 200}, {5000, 150}}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MeasurableSinking(c.readings), c.expected);
    }
}

TEST(ValveSinkingTest, ValvesWithoutTheirOwnTakeTheMedianOfTheOthers)
{
    const ExactSlope slow{-1, 1000};
    const ExactSlope middle{-2, 1000};
    const ExactSlope fast{-5, 1000};
    SlotArray<std::optional<ExactSlope>> measurable;
    measurable[1] = fast;
    measurable[2] = slow;
    measurable[3] = middle;
    // Sorted by value, the measurable slopes are -5, -2 and -1 per 1000. The middle one, -2, goes
    // to slot 4, which has none of its own, marked EngineMedian. Slots 1 to 3 keep their own
    // slopes.
    SlotArray<ValveSinking> sinking = EngineSinking(measurable, 4);
    EXPECT_EQ(sinking[1], (ValveSinking{fast, SinkingOrigin::Own}));
    EXPECT_EQ(sinking[4], (ValveSinking{middle, SinkingOrigin::EngineMedian}));
    EXPECT_EQ(sinking[5], ValveSinking{}); // not in use

    // Of two in the middle, the steeper.
    measurable[3].reset();
    // With only -5 and -1 left there are two middle values, and the steeper one, -5, is given to
    // slot 3.
    sinking = EngineSinking(measurable, 4);
    EXPECT_EQ(sinking[3], (ValveSinking{fast, SinkingOrigin::EngineMedian}));

    // With no valve measurable there is no median, so even a slot in use gets an empty
    // ValveSinking.
    EXPECT_EQ(EngineSinking({}, 8)[6], ValveSinking{});
}

TEST(DueOdometerTest, ReachesTheLimitWhereTheExactLineDoes)
{
    struct Case {
        const char* name;
        std::int64_t from;
        std::int64_t margin;
        ExactSlope slope;
        std::int64_t expected;
    };
    // The due odometer is from + margin·denominator/(-numerator), rounded down. For example, 10000
    // + 50·1000/3 = 26666. A margin of zero or less is already due at from. kMaxOdometer - 100 +
    // 2·201/2 passes kMaxOdometer by 101, which gives kDueBeyond.
    const Case cases[] = {
        {"0.01 mm per 1000 km, 0.05 above", 10000, 50, {-1, 100}, 15000},
        {"rounded down, not to the nearest", 10000, 50, {-3, 1000}, 26666},
        {"on the limit", 8000, 0, {-1, 100}, 8000},
        {"below the limit", 8000, -15, {-1, 100}, 8000},
        {"exactly the largest odometer", kMaxOdometer - 100, 1, {-1, 100}, kMaxOdometer},
        {"one past it", kMaxOdometer - 100, 2, {-2, 201}, kDueBeyond},
        {"far past it", 0, 1000000, {-1, 1000000000}, kDueBeyond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DueOdometer(c.from, c.margin, c.slope), c.expected);
    }
}

// Honda 7.48 mm, exhaust 0.20 ± 0.04: exhaust I at 0.30 on 200 wants 210
// (deviation 0, 0.04 above the limit); 208 (2.075 mm) leaves +0.025, 0.065
// above it, and is still inside. Sinking 0.01 mm per 1000 km from 10 000 km:
// due at 14 000 on 210, at 16 500 on 208. The other valves sit at nominal on
// 200 with no sinking of their own.
ValveSet SinkingExhaustJob()
{
    ValveSet valveSet;
    valveSet.settings.cylinderCount = 1;
    valveSet.settings.toleranceDigitExhaustText = "4";
    // Each input holds the measured clearance, the shim number and its thickness. Recalculate and
    // HandOffSelection then run as the main window runs them, so the selection is in place before
    // PlanShims reads it.
    valveSet.inputs[1] = {"0.30", "200", "2.000"};
    valveSet.inputs[2] = {"0.20", "200", "2.000"};
    valveSet.inputs[3] = {"0.15", "200", "2.000"};
    valveSet.inputs[4] = {"0.15", "200", "2.000"};
    Recalculate(valveSet, {});
    HandOffSelection(valveSet);
    return valveSet;
}

TEST(LongestIntervalPlanTest, FitsTheLooserShimWhereTheValveSinks)
{
    const ValveSet valveSet = SinkingExhaustJob();
    DueBasis basis;
    basis.fromOdometer = 10000;
    // Only slot 1 has a slope: -1/100, that is 10 micrometres per 1000 km. On 210 its margin is 0
    // + 40, so it is due at 10000 + 40·100 = 14000. On 208 the margin is 25 + 40 = 65, giving
    // 16500.
    basis.sinking[1] = {ExactSlope{-1, 100}, SinkingOrigin::Own};

    const FittingPlan exact = PlanShims(valveSet, {}, PlanStrategy::Exact, basis);
    EXPECT_EQ(exact.fitted[1].shim, 210);
    EXPECT_EQ(exact.fitted[1].dueAt, 14000);
    EXPECT_EQ(exact.dueAt, 14000);

    const FittingPlan longest = PlanShims(valveSet, {}, PlanStrategy::LongestInterval, basis);
    EXPECT_TRUE(longest.sinkingKnown);
    EXPECT_EQ(longest.fitted[1].shim, 208);
    EXPECT_EQ(longest.fitted[1].source, ShimSource::New);
    EXPECT_EQ(longest.fitted[1].deviationAfterMicrometres, 25);
    EXPECT_EQ(longest.fitted[1].dueAt, 16500);
    EXPECT_EQ(longest.dueAt, 16500);
    // The longest-interval plan also reports when the exact plan would fall due, for comparison.
    EXPECT_EQ(longest.dueAtExactPlan, 14000);
    ASSERT_EQ(longest.rows.newShims.size(), 1U);
    EXPECT_EQ(longest.rows.newShims[0].shim, 208);
    EXPECT_EQ(longest.fitted[2].dueAt, std::nullopt); // no sinking known for it

    // A 208 in the spare box does as well as a new one, and costs nothing.
    const FittingPlan fromBox = PlanShims(valveSet, {{{208, 1}}}, PlanStrategy::LongestInterval, basis);
    EXPECT_EQ(fromBox.fitted[1].source, ShimSource::Box);
    EXPECT_EQ(fromBox.newShimCount, 0);
    EXPECT_EQ(fromBox.dueAt, 16500);
}

TEST(LongestIntervalPlanTest, WithoutSinkingItWidensTheSmallestMarginAndDatesNothing)
{
    // Valves the hand-off keeps take part too. The intake valves (0.15 ±
    // 0.03 on 200) reach 0.055 above their limit at most, on a 198; every
    // valve must then stand at least that far above its own: exhaust I on a
    // 208 (0.065), exhaust II, at nominal on 200 (0.04), on a 198 (0.065).
    const ValveSet valveSet = SinkingExhaustJob();
    const FittingPlan widened = PlanShims(valveSet, {}, PlanStrategy::LongestInterval);
    // With no sinking basis, no due odometer can be dated. The plan then raises the smallest
    // margin, deviation plus tolerance, over every valve.
    EXPECT_FALSE(widened.sinkingKnown);
    EXPECT_EQ(widened.dueAt, std::nullopt);
    // The array is indexed by slot, and index 0 is unused. All four valves end at +25, so all four
    // shims are new, against one in the exact plan.
    const ShimNumber expected[] = {0, 208, 198, 198, 198};
    for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(widened.fitted[slot].shim, expected[slot]);
        EXPECT_EQ(widened.fitted[slot].source, ShimSource::New);
        EXPECT_EQ(widened.fitted[slot].deviationAfterMicrometres, 25);
    }
    EXPECT_EQ(widened.newShimCount, 4);
    // The exact plan keeps them.
    EXPECT_EQ(PlanShims(valveSet, {}, PlanStrategy::Exact).newShimCount, 1);

    // Both exhaust valves changing, the intake valves far inside a wide
    // tolerance keep their shims: each exhaust valve is fitted as loose as it
    // stays inside (exhaust II at 0.10 on 200 wants 190; 188 leaves +0.025).
    ValveSet bothExhaust = valveSet;
    // A digit of 9 gives the intake ±0.09 (the reference turns the digit into 10 × digit
    // micrometres). The intake valves then stay far inside and keep their shims, and only the two
    // exhaust valves are loosened.
    bothExhaust.settings.toleranceDigitIntakeText = "9";
    bothExhaust.inputs[2] = {"0.10", "200", "2.000"};
    Recalculate(bothExhaust, {});
    HandOffSelection(bothExhaust);
    const FittingPlan loose = PlanShims(bothExhaust, {}, PlanStrategy::LongestInterval);
    EXPECT_EQ(loose.fitted[1].shim, 208);
    EXPECT_EQ(loose.fitted[2].shim, 188);
    EXPECT_EQ(loose.fitted[2].deviationAfterMicrometres, 25);
    EXPECT_EQ(loose.newShimCount, 2);
}

// The reference: every valve's fitting sources and new numbers, enumerated.
// The valves the hand-off keeps take part too, each may keep its own shim
// (its real thickness) and offers it to the others unless all are new.
struct Reference {
    // Holds the changing valves and sources from ProblemOf, plus every kept valve and its own
    // shim, which the test appends.
    Problem problem;
    // The catalogue's selector numbers, which are the new shims a valve may be given.
    std::vector<ShimNumber> numbers;
    // Each valve's thickness under the exact plan, found as ideal minus the plan's deviation. It
    // feeds the third objective.
    std::vector<std::int64_t> exactThickness; // per valve
    DueBasis basis;
    // Mirrors basis.Known for the job's slots. When false, scores are margins in micrometres
    // rather than odometers.
    bool known = false;
    std::vector<int> onlyFor;                        // per source: the one slot it may go to, or 0
    std::vector<std::optional<std::int64_t>> own;   // per valve: a kept valve's own thickness

    // A source tied to one slot fits only that slot. Otherwise the problem's fit rule applies, or
    // the source's thickness equals the kept valve's own, so a kept valve may always take back its
    // own shim.
    bool Fits(std::size_t valve, const Source& source, int sourceOnlyFor = 0) const
    {
        const Valve& v = problem.valves[valve];
        if (sourceOnlyFor != 0 && sourceOnlyFor != v.slot)
            return false;
        return problem.Fits(v, source) || (own[valve] && source.thickness == *own[valve]);
    }

    // Higher is better in both modes. Without sinking the score is the margin itself. With sinking
    // it is the due odometer: kDueBeyond for a valve with no slope, fromOdometer once the margin
    // is zero or less, else the line's crossing.
    std::int64_t Score(int slot, std::int64_t margin) const
    {
        if (!known)
            return margin;
        const std::optional<ExactSlope>& slope = basis.sinking[slot].slope;
        if (!slope)
            return kDueBeyond;
        if (margin <= 0)
            return basis.fromOdometer;
        // Uses the same formula DueOdometer is tested against above, in WideInteger so margin
        // times denominator cannot overflow, and capped to kDueBeyond past kMaxOdometer.
        const WideInteger due = basis.fromOdometer + margin * slope->denominator / -slope->numerator;
        return due > kMaxOdometer ? kDueBeyond : static_cast<std::int64_t>(due);
    }
    std::int64_t ScoreOn(const Valve& valve, std::int64_t thickness) const
    {
        // The margin is the distance above the lower limit. A deviation of 0 with tolerance 40
        // gives 40, and a deviation of +25 gives 65.
        return Score(valve.slot, Problem::Deviation(valve, thickness) + valve.tolerance);
    }
};

// -(the smallest score), new shims, sum of distances from the exact plan.
using Objective = std::tuple<std::int64_t, int, std::int64_t>;

// Searches depth first over every plan: each valve takes an unused fitting source or any fitting
// new number. The search returns the least objective, ordered first by the highest smallest score,
// then by fewer new shims, then by the smaller distance from the exact plan. A branch stops once
// it is no better than the best found, because a further valve never lowers any of the three
// parts.
Objective BestObjective(const Reference& reference)
{
    const Problem& problem = reference.problem;
    const std::size_t n = problem.valves.size();
    std::optional<Objective> best;
    std::vector<char> used(problem.sources.size());
    const auto consider = [&](const auto& self, std::size_t i, Objective so) -> void {
        if (best && so >= *best)
            return;
        if (i == n) {
            best = so;
            return;
        }
        const Valve& valve = problem.valves[i];
        const auto step = [&](std::int64_t thickness, bool bought) {
            const auto [negativeMinimum, bought0, distance] = so;
            // The smallest score is carried negated, so max(-a, -b) = -min(a, b) keeps the lower
            // score.
            return Objective{std::max(negativeMinimum, -reference.ScoreOn(valve, thickness)),
                             bought0 + (bought ? 1 : 0),
                             distance + std::abs(thickness - reference.exactThickness[i])};
        };
        for (std::size_t j = 0; j < problem.sources.size(); ++j) {
            if (used[j] || !reference.Fits(i, problem.sources[j], reference.onlyFor[j]))
                continue;
            used[j] = 1;
            self(self, i + 1, step(problem.sources[j].thickness, false));
            used[j] = 0;
        }
        // The exact plan may buy a target beyond the catalogue list, so that target is added for
        // this valve to keep the exact plan among the candidates.
        std::vector<ShimNumber> numbers = reference.numbers;
        if (std::find(numbers.begin(), numbers.end(), valve.target) == numbers.end())
            numbers.push_back(valve.target); // bought by the exact plan beyond the list's end
        for (const ShimNumber number : numbers) {
            // A new shim comes from no slot, has its number's own thickness and is never marked
            // used, so one number may be bought for several valves.
            const Source asNew{number, 0, problem.Thickness(number)};
            if (reference.Fits(i, asNew))
                self(self, i + 1, step(asNew.thickness, true));
        }
    };
    // This start value matches the test's initial smallest of kDueBeyond + 1, so a job with no
    // valves compares equal.
    consider(consider, 0, Objective{-(kDueBeyond + 1), 0, 0});
    return *best;
}

DueBasis RandomBasis(std::mt19937& random, int slotCount)
{
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    DueBasis basis;
    // The four kinds are equally likely. Kind 3 starts within 3000 of kMaxOdometer so that due
    // odometers run into the cap. Slopes fall by 1 to 9 over 100 to 500 km.
    const int kind = pick(0, 3); // none, every valve, some valves, far along the odometer
    basis.fromOdometer = kind == 3 ? kMaxOdometer - pick(0, 3000) : pick(0, 60000);
    if (kind == 0)
        return basis;
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (kind == 2 && pick(0, 1) == 0)
            continue;
        basis.sinking[slot] = {ExactSlope{-pick(1, 9), 100 * pick(1, 5)}, SinkingOrigin::Own};
    }
    return basis;
}

TEST(LongestIntervalExhaustiveTest, AgreesWithEnumerationOnRandomJobs)
{
    std::mt19937 random(9107);
    int jobsLaterThanExact = 0;
    int jobsBuyingOtherNumbers = 0;
    int jobsReusing = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const RandomJob job = MakeRandomJob(random);
        const CalcSettings& settings = job.valveSet.settings;
        const int slotCount = SlotCount(settings.cylinderCount);
        // ProblemOf gives only the changing valves. The loop below adds each kept valve, the ones
        // with no removed shim.
        Reference reference{ProblemOf(job.valveSet, job.box), CatalogueFor(settings.brand, 0).selectorNumbers, {},
                            RandomBasis(random, slotCount), false, {}, {}};
        reference.known = reference.basis.Known(slotCount);
        reference.onlyFor.assign(reference.problem.sources.size(), 0);
        reference.own.assign(reference.problem.valves.size(), std::nullopt);
        for (int slot = 1; slot <= slotCount; ++slot) {
            if (job.valveSet.selection[slot].removedShim != 0)
                continue;
            const SlotResult& result = job.valveSet.results.slotResults[slot];
            const bool exhaust = IsExhaustSlot(slot);
            const auto micrometres = [](long double mm) { return std::llround(mm * 1000.0L); };
            const std::int64_t installed = micrometres(result.installedThickness);
            const std::int64_t nominal =
                micrometres(exhaust ? job.valveSet.results.nominalExhaust : job.valveSet.results.nominalIntake);
            // A kept valve's ideal is installed + measured - nominal, in micrometres. For example,
            // 2000 + 300 - 200 = 2100. Its tolerance is the setting's digit times 10.
            reference.problem.valves.push_back(
                {slot, result.installedShim, installed + micrometres(result.measuredClearance) - nominal,
                 10 * ParseInteger(exhaust ? settings.toleranceDigitExhaustText : settings.toleranceDigitIntakeText)});
            reference.own.push_back(installed);
            reference.problem.sources.push_back({result.installedShim, slot, installed});
            // With allNew a kept valve's own shim may return only to that valve and is offered to
            // no other.
            reference.onlyFor.push_back(settings.allNew ? slot : 0);
        }

        // Runs with the same basis as the plan under test, so the distance part of the objective
        // is measured from this exact plan's thicknesses.
        const FittingPlan exact = PlanShims(job.valveSet, job.box, PlanStrategy::Exact, reference.basis);
        for (const Valve& valve : reference.problem.valves)
            reference.exactThickness.push_back(valve.ideal - exact.fitted[valve.slot].deviationAfterMicrometres);

        const FittingPlan plan = PlanShims(job.valveSet, job.box, PlanStrategy::LongestInterval, reference.basis);
        std::int64_t smallest = kDueBeyond + 1;
        std::int64_t distance = 0;
        bool otherNumber = false;
        for (std::size_t i = 0; i < reference.problem.valves.size(); ++i) {
            const Valve& valve = reference.problem.valves[i];
            const FittedShim& fitted = plan.fitted[valve.slot];
            const std::int64_t thickness = valve.ideal - fitted.deviationAfterMicrometres;
            // Each fitted shim, taken at the thickness the plan implies, must be a choice the
            // reference itself allows for that valve.
            ASSERT_TRUE(reference.Fits(i, {fitted.shim, 0, thickness})) << "slot " << valve.slot;
            smallest = std::min(smallest, reference.ScoreOn(valve, thickness));
            distance += std::abs(thickness - reference.exactThickness[i]);
            otherNumber = otherNumber || (fitted.source == ShimSource::New && fitted.shim != valve.target);
        }
        for (const InterchangeRow& row : plan.rows.interchanges)
            ASSERT_NE(row.fromSlot, row.toSlot);
        // The plan must reach the enumerated optimum on all three parts: its lowest score, its
        // new-shim count and its distance from the exact plan.
        ASSERT_EQ(Objective(-smallest, plan.newShimCount, distance), BestObjective(reference));
        ASSERT_EQ(plan.sinkingKnown, reference.known);
        // Counts jobs whose plan falls due later than the exact plan, or where only the
        // longest-interval plan has a due odometer.
        if (reference.known && plan.dueAt && (!plan.dueAtExactPlan || *plan.dueAt > *plan.dueAtExactPlan))
            ++jobsLaterThanExact;
        jobsBuyingOtherNumbers += otherNumber ? 1 : 0;
        jobsReusing += plan.rows.interchanges.empty() ? 0 : 1;
    }
    // The jobs must exercise what they are meant to.
    EXPECT_GT(jobsLaterThanExact, 100);
    // These floors keep the random jobs reaching later due dates, new numbers other than the exact
    // target, and shims moved between valves.
    EXPECT_GT(jobsBuyingOtherNumbers, 100);
    EXPECT_GT(jobsReusing, 100);
}

} // namespace
} // namespace korvane

// The fewer-purchases plan against an exhaustive search over every way of
// handing the sources to the changing valves, on seeded random jobs small
// enough to enumerate: up to 8 changing valves (two cylinders) and 12 sources.

#include "calc/shim_plan.h"

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "core/number_text.h"
#include "core/shim_catalogue.h"
#include "core/shim_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace korvane {
namespace {

struct Source {
    ShimNumber shim;
    int fromSlot;           // 0 for the box
    std::int64_t thickness; // micrometres: a removed shim's typed thickness, else its number's
};

struct Valve {
    int slot;
    ShimNumber target;
    std::int64_t ideal;     // installed + measured - nominal, micrometres
    std::int64_t tolerance; // micrometres
};

// Straight from the definition, kept apart from the code under test.
struct Problem {
    Brand brand;
    std::vector<Valve> valves;
    std::vector<Source> sources; // removed by slot, then the box by number, copy by copy

    std::int64_t Thickness(ShimNumber shim) const
    {
        return std::llround(ShimNumberToThickness(shim, brand) * 1000.0L);
    }
    static std::int64_t Deviation(const Valve& valve, std::int64_t thickness)
    {
        return valve.ideal - thickness;
    }
    bool Fits(const Valve& valve, const Source& source) const
    {
        return source.thickness == Thickness(valve.target)
               || std::abs(Deviation(valve, source.thickness)) < valve.tolerance;
    }
};

Problem ProblemOf(const ValveSet& valveSet, const SpareBox& box)
{
    const CalcSettings& settings = valveSet.settings;
    Problem problem{settings.brand, {}, {}};
    const int slotCount = SlotCount(settings.cylinderCount);
    const auto micrometres = [](long double mm) { return std::llround(mm * 1000.0L); };
    for (int slot = 1; slot <= slotCount; ++slot) {
        const ShimSelection& selection = valveSet.selection[slot];
        if (selection.removedShim == 0)
            continue;
        const SlotResult& result = valveSet.results.slotResults[slot];
        const bool exhaust = IsExhaustSlot(slot);
        const long double nominal =
            exhaust ? valveSet.results.nominalExhaust : valveSet.results.nominalIntake;
        const std::int64_t digit = ParseInteger(exhaust ? settings.toleranceDigitExhaustText
                                                        : settings.toleranceDigitIntakeText);
        problem.valves.push_back({slot, selection.targetShim,
                                  micrometres(result.installedThickness)
                                      + micrometres(result.measuredClearance) - micrometres(nominal),
                                  10 * digit});
        if (selection.removedAvailable == 1)
            problem.sources.push_back(
                {selection.removedShim, slot, micrometres(result.installedThickness)});
    }
    std::vector<SpareBoxEntry> entries = box.entries;
    std::sort(entries.begin(), entries.end(),
              [](const SpareBoxEntry& a, const SpareBoxEntry& b) { return a.shim < b.shim; });
    const std::vector<ShimNumber>& catalogue =
        CatalogueFor(settings.brand, settings.shimSize).selectorNumbers;
    for (const SpareBoxEntry& entry : entries) {
        if (std::find(catalogue.begin(), catalogue.end(), entry.shim) == catalogue.end())
            continue;
        for (int copy = 0; copy < entry.count; ++copy)
            problem.sources.push_back({entry.shim, 0, problem.Thickness(entry.shim)});
    }
    return problem;
}

// new shims, box shims, sum of |deviation|
using Score = std::tuple<int, int, std::int64_t>;

// Depth first in word order (valves by slot, sources in order, "new" last),
// so the first assignment of the best score found is the wanted one. A branch
// stops as soon as its score so far is no better than the best found: every
// further valve adds nothing negative to any of the three.
std::vector<int> BestAssignment(const Problem& problem, Score& bestScore)
{
    const int n = static_cast<int>(problem.valves.size());
    const int newShim = -1;
    std::vector<int> current(static_cast<std::size_t>(n));
    std::vector<int> best;
    std::optional<Score> bestSoFar;
    std::vector<char> used(problem.sources.size());
    const auto search = [&](const auto& self, int i, Score score) -> void {
        if (bestSoFar && score >= *bestSoFar)
            return;
        if (i == n) {
            bestSoFar = score;
            best = current;
            return;
        }
        const Valve& valve = problem.valves[static_cast<std::size_t>(i)];
        for (std::size_t j = 0; j < problem.sources.size(); ++j) {
            const Source& source = problem.sources[j];
            if (used[j] || !problem.Fits(valve, source))
                continue;
            used[j] = 1;
            current[static_cast<std::size_t>(i)] = static_cast<int>(j);
            auto [bought, fromBox, sum] = score;
            self(self, i + 1,
                 Score{bought, fromBox + (source.fromSlot == 0 ? 1 : 0),
                       sum + std::abs(Problem::Deviation(valve, source.thickness))});
            used[j] = 0;
        }
        current[static_cast<std::size_t>(i)] = newShim;
        auto [bought, fromBox, sum] = score;
        self(self, i + 1,
             Score{bought + 1, fromBox,
                   sum + std::abs(Problem::Deviation(valve, problem.Thickness(valve.target)))});
    };
    search(search, 0, Score{0, 0, 0});
    bestScore = *bestSoFar;
    return best;
}

// A random job of one or two cylinders through the real recalculation and
// hand-off: shims from a narrow band so that removed shims and box shims fit
// other valves often, measured clearances spread around nominal, and now and
// then a typed thickness off the number grid.
struct RandomJob {
    ValveSet valveSet;
    SpareBox box;
};

RandomJob MakeRandomJob(std::mt19937& random)
{
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    RandomJob job;
    CalcSettings& settings = job.valveSet.settings;
    settings.cylinderCount = pick(1, 2);
    settings.brand = pick(0, 3) == 0 ? Brand::Suzuki : Brand::Honda;
    settings.selectionMode = pick(0, 2) == 0 ? SelectionMode::Full : SelectionMode::OutOfToleranceOnly;
    settings.allNew = pick(0, 5) == 0;
    settings.toleranceDigitExhaustText = std::to_string(pick(1, 5));
    settings.toleranceDigitIntakeText = std::to_string(pick(1, 5));

    const std::vector<ShimNumber>& catalogue = CatalogueFor(settings.brand, 0).selectorNumbers;
    const int bandStart = pick(0, static_cast<int>(catalogue.size()) - 8);
    const auto bandShim = [&]() { return catalogue[static_cast<std::size_t>(bandStart + pick(0, 7))]; };

    for (int slot = 1; slot <= kSlots; ++slot) {
        SlotInputs& inputs = job.valveSet.inputs[slot];
        inputs.measuredText = "0." + std::to_string(pick(5, 35));
        if (inputs.measuredText.size() == 3)
            inputs.measuredText.insert(2, "0");
        if (pick(0, 9) == 0) {
            inputs.shimNumberText = kBlankItem;
            const int thousandths = 1200 + pick(0, 1000);
            inputs.thicknessText = std::to_string(thousandths / 1000) + "."
                                   + std::to_string(1000 + thousandths % 1000).substr(1);
        } else {
            inputs.shimNumberText = std::to_string(bandShim());
        }
    }
    Recalculate(job.valveSet, {});
    HandOffSelection(job.valveSet);

    int offered = 0;
    for (int slot = 1; slot <= SlotCount(settings.cylinderCount); ++slot)
        offered += job.valveSet.selection[slot].removedAvailable;
    int room = pick(0, 12 - offered);
    while (room > 0) {
        // Now and then a number the catalogue does not have (159, 161, ...).
        const ShimNumber shim = pick(0, 7) == 0 ? bandShim() + 1 : bandShim();
        const int count = std::min(room, pick(1, 3));
        auto entry = std::find_if(job.box.entries.begin(), job.box.entries.end(),
                                  [shim](const SpareBoxEntry& e) { return e.shim == shim; });
        if (entry == job.box.entries.end())
            job.box.entries.push_back({shim, count});
        else if (entry->count + count <= kMaxSpareCount)
            entry->count += count;
        room -= count;
    }
    return job;
}

TEST(FewerPurchasesExhaustiveTest, AgreesWithEnumerationOnRandomJobs)
{
    std::mt19937 random(7013);
    int jobsWithSaving = 0;
    int jobsWithBoxUse = 0;
    int valvesKeepingTheirShim = 0;
    int typedShimsMoved = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        const RandomJob job = MakeRandomJob(random);
        const Problem problem = ProblemOf(job.valveSet, job.box);
        ASSERT_LE(problem.valves.size(), 8U);
        ASSERT_LE(problem.sources.size(), 12U);
        SCOPED_TRACE("trial " + std::to_string(trial));

        Score expectedScore;
        const std::vector<int> expected = BestAssignment(problem, expectedScore);
        const FittingPlan plan = PlanShims(job.valveSet, job.box, PlanStrategy::FewerPurchases);

        std::int64_t sum = 0;
        for (std::size_t i = 0; i < problem.valves.size(); ++i) {
            const Valve& valve = problem.valves[i];
            const FittedShim& fitted = plan.fitted[valve.slot];
            SCOPED_TRACE("slot " + std::to_string(valve.slot));
            std::int64_t thickness = problem.Thickness(valve.target);
            if (expected[i] < 0) {
                ASSERT_EQ(fitted.source, ShimSource::New);
                ASSERT_EQ(fitted.shim, valve.target);
            } else {
                const Source& source = problem.sources[static_cast<std::size_t>(expected[i])];
                thickness = source.thickness;
                ASSERT_EQ(fitted.shim, source.shim);
                if (source.fromSlot == valve.slot) {
                    // Its own shim given back: kept.
                    ASSERT_EQ(fitted.source, ShimSource::Kept);
                    ASSERT_EQ(fitted.fromSlot, 0);
                    ++valvesKeepingTheirShim;
                } else {
                    ASSERT_EQ(fitted.source,
                              source.fromSlot == 0 ? ShimSource::Box : ShimSource::Removed);
                    ASSERT_EQ(fitted.fromSlot, source.fromSlot);
                    typedShimsMoved += source.fromSlot != 0
                        && source.thickness != problem.Thickness(source.shim) ? 1 : 0;
                }
            }
            ASSERT_EQ(fitted.deviationAfterMicrometres, Problem::Deviation(valve, thickness));
            sum += std::abs(fitted.deviationAfterMicrometres);
        }
        for (const InterchangeRow& row : plan.rows.interchanges)
            ASSERT_NE(row.fromSlot, row.toSlot);
        ASSERT_EQ(Score(plan.newShimCount, plan.boxShimCount, sum), expectedScore);
        ASSERT_LE(plan.newShimCount, plan.exactNewShimCount);
        jobsWithSaving += plan.newShimCount < plan.exactNewShimCount ? 1 : 0;
        jobsWithBoxUse += plan.boxShimCount > 0 ? 1 : 0;
    }
    // The jobs must exercise what they are meant to.
    EXPECT_GT(jobsWithSaving, 400);
    EXPECT_GT(jobsWithBoxUse, 400);
    EXPECT_GT(valvesKeepingTheirShim, 20);
    EXPECT_GT(typedShimsMoved, 20);
}

} // namespace
} // namespace korvane

// The fewer-purchases plan against an exhaustive search over every way of
// handing the sources to the changing valves, on seeded random jobs small
// enough to enumerate: up to 8 changing valves (two cylinders) and 12 sources.

#include "calc/shim_plan.h"

#include "random_plan_jobs.h"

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

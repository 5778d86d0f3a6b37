#include "calc/shim_plan_job.h"

#include "calc/min_cost_assignment.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace korvane {

namespace {

std::int64_t Magnitude(std::int64_t value) { return value < 0 ? -value : value; }

// A removed or box shim that may go to a valve.
struct Source {
    ShimNumber shim = 0;
    int fromSlot = kSpareBoxSlot;
    std::int64_t thickness = 0; // what it really measures
    int onlyFor = 0;            // the one slot it may go to (its own), or 0 for any
};

// One way of fitting one valve: a source, or a new shim of a number.
struct Option {
    std::int64_t score = 0;    // DueScore of the valve on it
    std::int64_t distance = 0; // |its thickness - the exact plan's|
};

// Everything the search reads, worked out once.
struct Problem {
    std::vector<Source> sources;                  // removed by slot, then the box by number, copy by copy
    std::vector<std::vector<std::optional<Option>>> onSource; // [valve][source]: none where it does not fit
    std::vector<std::vector<ShimNumber>> newNumbers;           // [valve]: the numbers that fit it
    std::vector<std::vector<Option>> onNew;                    // [valve][k], as newNumbers
};

Problem ProblemOf(const ShimPlanJob& job, const std::vector<ChangingValve>& valves, const FittingPlan& exact,
                  const DueBasis& basis, bool known)
{
    Problem problem;
    for (const ChangingValve& valve : valves) {
        const ShimSelection& selection = job.valveSet().selection[valve.slot];
        if (selection.removedShim == 0) // kept by the hand-off: it may stay, or go where it fits unless all are new
            problem.sources.push_back({valve.target, valve.slot, valve.removedThickness,
                                       job.valveSet().settings.allNew ? valve.slot : 0});
        else if (selection.removedAvailable == 1)
            problem.sources.push_back({selection.removedShim, valve.slot, valve.removedThickness, 0});
    }
    // More copies of a box number than there are changing valves are never used.
    const auto copiesWanted = static_cast<int>(valves.size());
    for (const SpareBoxEntry& entry : job.boxEntries()) {
        for (int copy = 0; copy < std::min(entry.count, copiesWanted); ++copy)
            problem.sources.push_back({entry.shim, kSpareBoxSlot, job.ThicknessOf(entry.shim), 0});
    }

    const std::vector<ShimNumber> catalogueNumbers = job.catalogue().SelectorNumbers();
    for (const ChangingValve& valve : valves) {
        // The target, which the exact plan buys, even where the list stops short of it.
        std::vector<ShimNumber> numbers = catalogueNumbers;
        if (std::find(numbers.begin(), numbers.end(), valve.target) == numbers.end())
            numbers.push_back(valve.target);
        const std::int64_t exactThickness =
            valve.installed + valve.clearanceOffset - exact.fitted[valve.slot].deviationAfterMicrometres;
        const auto option = [&](std::int64_t thickness) {
            const std::int64_t margin = MarginAbove(ShimPlanJob::DeviationAtThickness(valve, thickness), valve.tolerance);
            return Option{DueScore(basis, known, valve.slot, margin), Magnitude(thickness - exactThickness)};
        };
        std::vector<std::optional<Option>>& onSource = problem.onSource.emplace_back();
        for (const Source& source : problem.sources) {
            if ((source.onlyFor == 0 || source.onlyFor == valve.slot) && ShimPlanJob::Fits(valve, source.thickness))
                onSource.push_back(option(source.thickness));
            else
                onSource.emplace_back();
        }
        std::vector<ShimNumber>& fitting = problem.newNumbers.emplace_back();
        std::vector<Option>& onNew = problem.onNew.emplace_back();
        for (const ShimNumber number : numbers) {
            const std::int64_t thickness = job.ThicknessOf(number);
            if (ShimPlanJob::Fits(valve, thickness)) {
                fitting.push_back(number);
                onNew.push_back(option(thickness));
            }
        }
    }
    return problem;
}

// The new number of a valve that reaches the threshold nearest the exact
// plan's thickness (the first such in catalogue order); none when none does.
std::optional<std::size_t> BestNew(const Problem& problem, std::size_t valve, std::int64_t threshold)
{
    std::optional<std::size_t> best;
    const std::vector<Option>& options = problem.onNew[valve];
    for (std::size_t k = 0; k < options.size(); ++k) {
        if (options[k].score >= threshold && (!best || options[k].distance < options[*best].distance))
            best = k;
    }
    return best;
}

// Whether every valve can reach the threshold: those with a new shim that
// does always can; the others need a source each (a bipartite matching).
bool Feasible(const Problem& problem, std::int64_t threshold)
{
    const std::size_t valveCount = problem.onSource.size();
    std::vector<int> valveOfSource(problem.sources.size(), -1);
    for (std::size_t v = 0; v < valveCount; ++v) {
        if (BestNew(problem, v, threshold))
            continue;
        std::vector<char> visited(problem.sources.size(), 0);
        const auto augment = [&](const auto& self, std::size_t valve) -> bool {
            for (std::size_t j = 0; j < problem.sources.size(); ++j) {
                const std::optional<Option>& option = problem.onSource[valve][j];
                if (visited[j] || !option || option->score < threshold)
                    continue;
                visited[j] = 1;
                if (valveOfSource[j] < 0 || self(self, static_cast<std::size_t>(valveOfSource[j]))) {
                    valveOfSource[j] = static_cast<int>(valve);
                    return true;
                }
            }
            return false;
        };
        if (!augment(augment, v))
            return false;
    }
    return true;
}

// The highest score every changing valve can reach at once.
std::int64_t BestThreshold(const Problem& problem)
{
    std::vector<std::int64_t> scores;
    for (std::size_t v = 0; v < problem.onSource.size(); ++v) {
        for (const std::optional<Option>& option : problem.onSource[v]) {
            if (option)
                scores.push_back(option->score);
        }
        for (const Option& option : problem.onNew[v])
            scores.push_back(option.score);
    }
    std::sort(scores.begin(), scores.end());
    scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
    // The lowest is always reachable: every valve fits its target shim, new.
    std::size_t low = 0;
    std::size_t high = scores.size() - 1;
    while (low < high) {
        const std::size_t middle = low + (high - low + 1) / 2;
        if (Feasible(problem, scores[middle]))
            low = middle;
        else
            high = middle - 1;
    }
    return scores[low];
}

} // namespace

// Every valve in use takes part, those the hand-off keeps on their shim too:
// a valve that sinks fast may want a looser shim though it is in tolerance.
// The threshold first (a bottleneck assignment: a binary search over the
// scores with a matching as its test); then, among the assignments that
// reach it, the fewest bought and the nearest to the exact plan, by the
// minimum-cost assignment.
FittingPlan LongestIntervalFittingPlan(const ShimPlanJob& job, const FittingPlan& exact, const DueBasis& basis)
{
    const std::vector<ChangingValve> valves = job.EveryValve();
    FittingPlan plan = job.StartPlan();
    if (valves.empty())
        return plan;
    const bool known = basis.Known(plan.slotCount);
    const Problem problem = ProblemOf(job, valves, exact, basis, known);
    const std::int64_t threshold = BestThreshold(problem);

    const std::size_t n = valves.size();
    const std::size_t sourceCount = problem.sources.size();
    std::vector<std::optional<std::size_t>> bestNew(n);
    std::int64_t largest = 0;
    for (std::size_t v = 0; v < n; ++v) {
        bestNew[v] = BestNew(problem, v, threshold);
        if (bestNew[v])
            largest = std::max(largest, problem.onNew[v][*bestNew[v]].distance);
        for (const std::optional<Option>& option : problem.onSource[v]) {
            if (option && option->score >= threshold)
                largest = std::max(largest, option->distance);
        }
    }
    // One cost carries the criteria, each weight above the most everything
    // below it can add up to: a shim bought; the distance from the exact
    // plan; a shim moved to another valve (so that no valve hands a shim to
    // its neighbour for one just like it).
    const auto count = static_cast<std::int64_t>(n);
    const std::int64_t distanceWeight = count + 1;
    const std::int64_t newWeight = count * largest * distanceWeight + count + 1;

    CostMatrix cost(static_cast<int>(n), static_cast<int>(sourceCount + n));
    for (std::size_t v = 0; v < n; ++v) {
        for (std::size_t j = 0; j < sourceCount; ++j) {
            const std::optional<Option>& option = problem.onSource[v][j];
            if (option && option->score >= threshold)
                cost.set(static_cast<int>(v), static_cast<int>(j),
                         option->distance * distanceWeight + (problem.sources[j].fromSlot == valves[v].slot ? 0 : 1));
        }
        if (bestNew[v])
            cost.set(static_cast<int>(v), static_cast<int>(sourceCount + v),
                     newWeight + problem.onNew[v][*bestNew[v]].distance * distanceWeight + 1);
    }
    // The threshold was found reachable, so an assignment exists.
    const Assignment assignment = MinCostAssignment(cost).value();

    for (std::size_t v = 0; v < n; ++v) {
        const ChangingValve& valve = valves[v];
        const auto column = static_cast<std::size_t>(assignment.columnOfRow[v]);
        if (column >= sourceCount) {
            const ShimNumber number = problem.newNumbers[v][*bestNew[v]];
            job.FitNominal(plan, valve, number, ShimSource::New);
            plan.rows.newShims.push_back(job.NewRow(valve, number));
            continue;
        }
        const Source& source = problem.sources[column];
        if (source.fromSlot == valve.slot)
            continue; // given back its own shim: kept, as the plan starts
        const bool fromBox = source.fromSlot == kSpareBoxSlot;
        ShimPlanJob::Fit(plan, valve, source.shim, source.thickness,
                         fromBox ? ShimSource::Box : ShimSource::Removed, source.fromSlot);
        const auto from = std::find_if(valves.begin(), valves.end(),
                                       [&source](const ChangingValve& v) { return v.slot == source.fromSlot; });
        const std::optional<long double> measured = fromBox ? std::nullopt : from->measuredThickness;
        plan.rows.interchanges.push_back({source.fromSlot, source.shim, valve.slot, valve.colour, measured});
        if (fromBox)
            ++plan.boxShimCount;
    }
    plan.newShimCount = static_cast<int>(plan.rows.newShims.size());
    return plan;
}

} // namespace korvane

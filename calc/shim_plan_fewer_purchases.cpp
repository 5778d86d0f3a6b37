#include "calc/shim_plan_job.h"

#include "calc/min_cost_assignment.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace korvane {

namespace {

// A shim that may go to a changing valve: removed from a slot, or from the box.
struct Source {
    ShimNumber shim = 0;
    int fromSlot = kSpareBoxSlot;
};

std::int64_t Magnitude(std::int64_t value) { return value < 0 ? -value : value; }

// Which changing valves each candidate number fits, and the |deviation| it
// leaves them, worked out once per number rather than once per shim.
class FitTable {
public:
    FitTable(const ShimPlanJob& job, std::vector<ShimNumber> numbers)
        : valveCount_(job.changing().size()), numbers_(std::move(numbers))
    {
        std::sort(numbers_.begin(), numbers_.end());
        numbers_.erase(std::unique(numbers_.begin(), numbers_.end()), numbers_.end());
        deviation_.assign(numbers_.size() * valveCount_, kDoesNotFit);
        fittingValves_.assign(numbers_.size(), 0);
        for (std::size_t k = 0; k < numbers_.size(); ++k) {
            const std::int64_t thickness = job.ThicknessOf(numbers_[k]);
            for (std::size_t v = 0; v < valveCount_; ++v) {
                const ChangingValve& valve = job.changing()[v];
                const std::int64_t deviation = ShimPlanJob::DeviationAtThickness(valve, thickness);
                if (numbers_[k] == valve.target || Magnitude(deviation) < valve.tolerance) {
                    deviation_[k * valveCount_ + v] = Magnitude(deviation);
                    ++fittingValves_[k];
                }
            }
        }
    }

    // The index of a number the table was built with.
    std::size_t IndexOf(ShimNumber shim) const
    {
        return static_cast<std::size_t>(
            std::lower_bound(numbers_.begin(), numbers_.end(), shim) - numbers_.begin());
    }
    int FittingValves(std::size_t number) const { return fittingValves_[number]; }
    // |deviation|, or kDoesNotFit.
    std::int64_t Deviation(std::size_t number, std::size_t valve) const
    {
        return deviation_[number * valveCount_ + valve];
    }

    static constexpr std::int64_t kDoesNotFit = -1;

private:
    std::size_t valveCount_;
    std::vector<ShimNumber> numbers_; // ascending, distinct
    std::vector<std::int64_t> deviation_;
    std::vector<int> fittingValves_;
};

// A source with the index of its number in the fit table.
struct Candidate {
    Source source;
    std::size_t number = 0;
};

// The sources in source order, leaving out those that fit no changing valve
// and the copies of a box number beyond the valves it fits: the preferred
// assignment never uses them, so the problem shrinks without changing its answer.
std::vector<Candidate> CandidatesOf(const ShimPlanJob& job, const FitTable& table)
{
    std::vector<Candidate> candidates;
    for (const ChangingValve& valve : job.changing()) {
        const ShimSelection& selection = job.valveSet().selection[valve.slot];
        if (selection.removedAvailable != 1)
            continue;
        const std::size_t number = table.IndexOf(selection.removedShim);
        if (table.FittingValves(number) > 0)
            candidates.push_back({{selection.removedShim, valve.slot}, number});
    }
    for (const SpareBoxEntry& entry : job.boxEntries()) {
        const std::size_t number = table.IndexOf(entry.shim);
        const int copies = std::min(entry.count, table.FittingValves(number));
        for (int copy = 0; copy < copies; ++copy)
            candidates.push_back({{entry.shim, kSpareBoxSlot}, number});
    }
    return candidates;
}

} // namespace

// Rows: the changing valves in slot order. Columns: the sources in source
// order, then one "buy new" column per valve. One cost carries the three
// criteria, each weight above the most that everything below it can add up
// to; the solver's own tie-break is the fourth.
FittingPlan FewerPurchasesFittingPlan(const ShimPlanJob& job)
{
    const std::vector<ChangingValve>& valves = job.changing();
    std::vector<ShimNumber> numbers;
    for (const ChangingValve& valve : valves) {
        numbers.push_back(valve.target);
        if (job.valveSet().selection[valve.slot].removedAvailable == 1)
            numbers.push_back(job.valveSet().selection[valve.slot].removedShim);
    }
    for (const SpareBoxEntry& entry : job.boxEntries())
        numbers.push_back(entry.shim);
    const FitTable table(job, std::move(numbers));
    const std::vector<Candidate> candidates = CandidatesOf(job, table);
    const std::size_t n = valves.size();
    const std::size_t sourceCount = candidates.size();

    // The largest |deviation| any allowed pairing leaves, a new target shim included.
    std::int64_t largest = 0;
    for (std::size_t v = 0; v < n; ++v) {
        largest = std::max(largest, table.Deviation(table.IndexOf(valves[v].target), v));
        for (const Candidate& candidate : candidates)
            largest = std::max(largest, table.Deviation(candidate.number, v));
    }
    const std::int64_t count = static_cast<std::int64_t>(n);
    const std::int64_t boxWeight = count * largest + 1;     // above any sum of |deviation|
    const std::int64_t newWeight = (count + 1) * boxWeight; // above any box count and sum

    CostMatrix cost(static_cast<int>(n), static_cast<int>(sourceCount + n));
    for (std::size_t v = 0; v < n; ++v) {
        const int row = static_cast<int>(v);
        for (std::size_t j = 0; j < sourceCount; ++j) {
            const std::int64_t deviation = table.Deviation(candidates[j].number, v);
            if (deviation != FitTable::kDoesNotFit) {
                const bool fromBox = candidates[j].source.fromSlot == kSpareBoxSlot;
                cost.set(row, static_cast<int>(j), (fromBox ? boxWeight : 0) + deviation);
            }
        }
        cost.set(row, static_cast<int>(sourceCount + v),
                 newWeight + table.Deviation(table.IndexOf(valves[v].target), v));
    }
    // Every valve may buy new, so an assignment always exists.
    const Assignment assignment = MinCostAssignment(cost).value();

    FittingPlan plan = job.StartPlan();
    for (std::size_t v = 0; v < n; ++v) {
        const ChangingValve& valve = valves[v];
        const auto column = static_cast<std::size_t>(assignment.columnOfRow[v]);
        if (column >= sourceCount) {
            job.Fit(plan, valve, valve.target, ShimSource::New, 0);
            plan.rows.newShims.push_back(job.NewRow(valve));
            continue;
        }
        const Source& source = candidates[column].source;
        const bool fromBox = source.fromSlot == kSpareBoxSlot;
        job.Fit(plan, valve, source.shim, fromBox ? ShimSource::Box : ShimSource::Removed,
                source.fromSlot);
        plan.rows.interchanges.push_back({source.fromSlot, source.shim, valve.slot, valve.colour});
        if (fromBox)
            ++plan.boxShimCount;
    }
    plan.newShimCount = static_cast<int>(plan.rows.newShims.size());
    return plan;
}

} // namespace korvane

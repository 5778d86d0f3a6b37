#include "calc/shim_plan_job.h"

#include "calc/min_cost_assignment.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace korvane {

namespace {

// A shim that may go to a changing valve: removed from a slot, or from the box.
struct Source {
    ShimNumber shim = 0;
    int fromSlot = kSpareBoxSlot;
    std::int64_t thickness = 0; // what it really measures: a removed shim's may be typed
};

std::int64_t Magnitude(std::int64_t value) { return value < 0 ? -value : value; }

// Which changing valves each candidate thickness fits, and the |deviation| it
// leaves them, worked out once per thickness rather than once per shim.
class FitTable {
public:
    FitTable(const ShimPlanJob& job, std::vector<std::int64_t> thicknesses)
        : valveCount_(job.changing().size()), thicknesses_(std::move(thicknesses))
    {
        std::sort(thicknesses_.begin(), thicknesses_.end());
        thicknesses_.erase(std::unique(thicknesses_.begin(), thicknesses_.end()), thicknesses_.end());
        deviation_.assign(thicknesses_.size() * valveCount_, kDoesNotFit);
        fittingValves_.assign(thicknesses_.size(), 0);
        for (std::size_t k = 0; k < thicknesses_.size(); ++k) {
            for (std::size_t v = 0; v < valveCount_; ++v) {
                const ChangingValve& valve = job.changing()[v];
                if (ShimPlanJob::Fits(valve, thicknesses_[k])) {
                    deviation_[k * valveCount_ + v] =
                        Magnitude(ShimPlanJob::DeviationAtThickness(valve, thicknesses_[k]));
                    ++fittingValves_[k];
                }
            }
        }
    }

    // The index of a thickness the table was built with.
    std::size_t IndexOf(std::int64_t thickness) const
    {
        return static_cast<std::size_t>(
            std::lower_bound(thicknesses_.begin(), thicknesses_.end(), thickness) - thicknesses_.begin());
    }
    int FittingValves(std::size_t thickness) const { return fittingValves_[thickness]; }
    // |deviation|, or kDoesNotFit.
    std::int64_t Deviation(std::size_t thickness, std::size_t valve) const
    {
        return deviation_[thickness * valveCount_ + valve];
    }

    static constexpr std::int64_t kDoesNotFit = -1;

private:
    std::size_t valveCount_;
    std::vector<std::int64_t> thicknesses_; // ascending, distinct
    std::vector<std::int64_t> deviation_;
    std::vector<int> fittingValves_;
};

// A source with the index of its thickness in the fit table.
struct Candidate {
    Source source;
    std::size_t thickness = 0;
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
        const std::size_t thickness = table.IndexOf(valve.removedThickness);
        if (table.FittingValves(thickness) > 0)
            candidates.push_back(
                {{selection.removedShim, valve.slot, valve.removedThickness}, thickness});
    }
    for (const SpareBoxEntry& entry : job.boxEntries()) {
        const std::int64_t micrometres = job.ThicknessOf(entry.shim);
        const std::size_t thickness = table.IndexOf(micrometres);
        const int copies = std::min(entry.count, table.FittingValves(thickness));
        for (int copy = 0; copy < copies; ++copy)
            candidates.push_back({{entry.shim, kSpareBoxSlot, micrometres}, thickness});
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
    std::vector<std::int64_t> thicknesses;
    for (const ChangingValve& valve : valves) {
        thicknesses.push_back(valve.targetThickness);
        if (job.valveSet().selection[valve.slot].removedAvailable == 1)
            thicknesses.push_back(valve.removedThickness);
    }
    for (const SpareBoxEntry& entry : job.boxEntries())
        thicknesses.push_back(job.ThicknessOf(entry.shim));
    const FitTable table(job, std::move(thicknesses));
    const std::vector<Candidate> candidates = CandidatesOf(job, table);
    const std::size_t n = valves.size();
    const std::size_t sourceCount = candidates.size();

    // The largest |deviation| any allowed pairing leaves, a new target shim included.
    std::int64_t largest = 0;
    for (std::size_t v = 0; v < n; ++v) {
        largest = std::max(largest, table.Deviation(table.IndexOf(valves[v].targetThickness), v));
        for (const Candidate& candidate : candidates)
            largest = std::max(largest, table.Deviation(candidate.thickness, v));
    }
    const std::int64_t count = static_cast<std::int64_t>(n);
    const std::int64_t boxWeight = count * largest + 1;     // above any sum of |deviation|
    const std::int64_t newWeight = (count + 1) * boxWeight; // above any box count and sum

    CostMatrix cost(static_cast<int>(n), static_cast<int>(sourceCount + n));
    for (std::size_t v = 0; v < n; ++v) {
        const int row = static_cast<int>(v);
        for (std::size_t j = 0; j < sourceCount; ++j) {
            const std::int64_t deviation = table.Deviation(candidates[j].thickness, v);
            if (deviation != FitTable::kDoesNotFit) {
                const bool fromBox = candidates[j].source.fromSlot == kSpareBoxSlot;
                cost.set(row, static_cast<int>(j), (fromBox ? boxWeight : 0) + deviation);
            }
        }
        cost.set(row, static_cast<int>(sourceCount + v),
                 newWeight + table.Deviation(table.IndexOf(valves[v].targetThickness), v));
    }
    // Every valve may buy new, so an assignment always exists.
    const Assignment assignment = MinCostAssignment(cost).value();

    FittingPlan plan = job.StartPlan();
    for (std::size_t v = 0; v < n; ++v) {
        const ChangingValve& valve = valves[v];
        const auto column = static_cast<std::size_t>(assignment.columnOfRow[v]);
        if (column >= sourceCount) {
            job.FitNominal(plan, valve, valve.target, ShimSource::New);
            plan.rows.newShims.push_back(job.NewRow(valve));
            continue;
        }
        const Source& source = candidates[column].source;
        // A valve given back its own shim keeps it, as the plan starts.
        if (source.fromSlot == valve.slot)
            continue;
        const bool fromBox = source.fromSlot == kSpareBoxSlot;
        ShimPlanJob::Fit(plan, valve, source.shim, source.thickness,
                         fromBox ? ShimSource::Box : ShimSource::Removed, source.fromSlot);
        const std::optional<long double> measured =
            fromBox ? std::nullopt : job.ChangingAt(source.fromSlot).measuredThickness;
        plan.rows.interchanges.push_back(
            {source.fromSlot, source.shim, valve.slot, valve.colour, measured});
        if (fromBox)
            ++plan.boxShimCount;
    }
    plan.newShimCount = static_cast<int>(plan.rows.newShims.size());
    return plan;
}

} // namespace korvane

#include "calc/shim_plan.h"

#include "calc/min_cost_assignment.h"
#include "core/number_text.h"
#include "core/shim_catalogue.h"
#include "core/shim_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {

namespace {

// Far beyond any shim or clearance, yet every shim number's thickness fits,
// and sums of micrometres stay well inside the assignment costs' range.
constexpr long double kMaxMillimetres = 1.0e8L;

// `what` names the value in the error, followed by `number` when not 0.
std::int64_t Micrometres(long double millimetres, const char* what, int number = 0)
{
    if (!std::isfinite(millimetres) || std::fabs(millimetres) > kMaxMillimetres) {
        std::string name = what;
        if (number != 0)
            name += " " + std::to_string(number);
        throw std::out_of_range(name + ", " + GeneralNumberText(millimetres)
                                + " mm, is out of range for the shim plan");
    }
    return std::llround(millimetres * 1000.0L);
}

// A changing valve in whole micrometres. A shim s of thickness t leaves it the
// deviation (installed - t) + (measured - nominal).
struct ChangingValve {
    int slot = 0;
    ShimNumber target = 0;
    SlotColour colour;
    std::int64_t installed = 0;
    std::int64_t clearanceOffset = 0; // measured - nominal
    std::int64_t tolerance = 0;       // 10 * digit
};

// A shim that may go to a changing valve: removed from a slot, or from the box.
struct Source {
    ShimNumber shim = 0;
    int fromSlot = kSpareBoxSlot;
};

// What both strategies read from the valve set, once.
class Job {
public:
    Job(const ValveSet& valveSet, const SpareBox& box)
        : valveSet_(valveSet),
          brand_(valveSet.settings.brand),
          shimSize_(valveSet.settings.shimSize),
          slotCount_(SlotCount(valveSet.settings.cylinderCount)),
          boxEntries_(UsableSpareEntries(box, brand_, shimSize_))
    {
        const CalcSettings& settings = valveSet.settings;
        const std::int64_t toleranceExhaust =
            10 * static_cast<std::int64_t>(ParseInteger(settings.toleranceDigitExhaustText));
        const std::int64_t toleranceIntake =
            10 * static_cast<std::int64_t>(ParseInteger(settings.toleranceDigitIntakeText));
        const std::int64_t nominalExhaust =
            Micrometres(valveSet.results.nominalExhaust, "The nominal exhaust clearance");
        const std::int64_t nominalIntake =
            Micrometres(valveSet.results.nominalIntake, "The nominal intake clearance");

        for (int slot = 1; slot <= slotCount_; ++slot) {
            const SlotResult& result = valveSet.results.slotResults[slot];
            const bool exhaust = IsExhaustSlot(slot);
            clearanceOffset_[slot] =
                Micrometres(result.measuredClearance, "The measured clearance of slot", slot)
                - (exhaust ? nominalExhaust : nominalIntake);

            const ShimSelection& selection = valveSet.selection[slot];
            if (selection.removedShim == 0)
                continue;
            changing_.push_back(
                {slot, selection.targetShim, selection.slotColour,
                 Micrometres(result.installedThickness, "The installed thickness of slot", slot),
                 clearanceOffset_[slot], exhaust ? toleranceExhaust : toleranceIntake});
        }
    }

    const ValveSet& valveSet() const { return valveSet_; }
    Brand brand() const { return brand_; }
    int shimSize() const { return shimSize_; }
    int slotCount() const { return slotCount_; }
    const std::vector<ChangingValve>& changing() const { return changing_; }
    const std::vector<SpareBoxEntry>& boxEntries() const { return boxEntries_; }

    std::int64_t DeviationAfter(const ChangingValve& valve, ShimNumber shim) const
    {
        return valve.installed
               - Micrometres(ShimNumberToThickness(shim, brand_), "The thickness of shim", shim)
               + valve.clearanceOffset;
    }

    bool Fits(const ChangingValve& valve, ShimNumber shim) const
    {
        if (shim == valve.target)
            return true;
        const std::int64_t deviation = DeviationAfter(valve, shim);
        return (deviation < 0 ? -deviation : deviation) < valve.tolerance;
    }

    // Every slot in use as it stands before any shim is fitted: a changing
    // valve marked as buying its target, the others keeping theirs.
    FittingPlan StartPlan() const
    {
        FittingPlan plan;
        plan.slotCount = slotCount_;
        for (int slot = 1; slot <= slotCount_; ++slot) {
            const std::int64_t deviation = clearanceOffset_[slot];
            plan.fitted[slot] = {valveSet_.results.slotResults[slot].installedShim,
                                 ShimSource::Kept, 0, deviation, Millimetres(deviation)};
        }
        return plan;
    }

    void Fit(FittingPlan& plan, const ChangingValve& valve, ShimNumber shim, ShimSource source,
             int fromSlot) const
    {
        const std::int64_t deviation = DeviationAfter(valve, shim);
        plan.fitted[valve.slot] = {shim, source, fromSlot, deviation, Millimetres(deviation)};
    }

    NewShimRow NewRow(const ChangingValve& valve) const
    {
        return {PartNumberOf(brand_, shimSize_, valve.target), valve.target, valve.slot,
                valve.colour};
    }

private:
    static long double Millimetres(std::int64_t micrometres)
    {
        return static_cast<long double>(micrometres) / 1000.0L;
    }

    const ValveSet& valveSet_;
    Brand brand_;
    int shimSize_;
    int slotCount_;
    std::vector<SpareBoxEntry> boxEntries_;
    SlotArray<std::int64_t> clearanceOffset_;
    std::vector<ChangingValve> changing_;
};

const ChangingValve& ValveAt(const Job& job, int slot)
{
    for (const ChangingValve& valve : job.changing()) {
        if (valve.slot == slot)
            return valve;
    }
    throw std::logic_error("no changing valve in slot " + std::to_string(slot));
}

void SortByDestination(std::vector<InterchangeRow>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const InterchangeRow& a, const InterchangeRow& b) {
        return a.toSlot < b.toSlot;
    });
}

// The interchange plan on a copy of the selection, then the box's shims of
// exactly the wanted number for the valves still buying, in list order.
FittingPlan ExactPlan(const Job& job)
{
    FittingPlan plan = job.StartPlan();
    SlotArray<ShimSelection> selection = job.valveSet().selection;
    ShimPlan interchange = InterchangePlan(selection, job.slotCount(), job.brand(), job.shimSize());

    for (const InterchangeRow& row : interchange.interchanges) {
        job.Fit(plan, ValveAt(job, row.toSlot), row.shim, ShimSource::Removed, row.fromSlot);
        plan.rows.interchanges.push_back(row);
    }

    std::vector<SpareBoxEntry> box = job.boxEntries();
    for (const NewShimRow& row : interchange.newShims) {
        const ChangingValve& valve = ValveAt(job, row.toSlot);
        const auto entry = std::find_if(box.begin(), box.end(), [&row](const SpareBoxEntry& e) {
            return e.shim == row.shim && e.count > 0;
        });
        if (entry != box.end()) {
            --entry->count;
            job.Fit(plan, valve, row.shim, ShimSource::Box, 0);
            plan.rows.interchanges.push_back({kSpareBoxSlot, row.shim, row.toSlot, row.colour});
            ++plan.boxShimCount;
        } else {
            job.Fit(plan, valve, row.shim, ShimSource::New, 0);
            plan.rows.newShims.push_back(row);
        }
    }
    SortByDestination(plan.rows.interchanges);
    plan.newShimCount = static_cast<int>(plan.rows.newShims.size());
    plan.exactNewShimCount = plan.newShimCount;
    return plan;
}

// The sources in source order, leaving out those that fit no changing valve
// and the copies of a box number beyond the valves it fits: the preferred
// assignment never uses them, so the problem shrinks without changing its answer.
std::vector<Source> SourcesOf(const Job& job)
{
    const auto fittingValves = [&job](ShimNumber shim) {
        return static_cast<int>(std::count_if(
            job.changing().begin(), job.changing().end(),
            [&](const ChangingValve& valve) { return job.Fits(valve, shim); }));
    };
    std::vector<Source> sources;
    for (const ChangingValve& valve : job.changing()) {
        const ShimSelection& selection = job.valveSet().selection[valve.slot];
        if (selection.removedAvailable == 1 && fittingValves(selection.removedShim) > 0)
            sources.push_back({selection.removedShim, valve.slot});
    }
    for (const SpareBoxEntry& entry : job.boxEntries()) {
        const int copies = std::min(entry.count, fittingValves(entry.shim));
        for (int copy = 0; copy < copies; ++copy)
            sources.push_back({entry.shim, kSpareBoxSlot});
    }
    return sources;
}

std::int64_t Magnitude(std::int64_t value) { return value < 0 ? -value : value; }

// Rows: the changing valves in slot order. Columns: the sources in source
// order, then one "buy new" column per valve. One cost carries the three
// criteria, each weight above the most that everything below it can add up
// to; the solver's own tie-break is the fourth.
FittingPlan FewerPurchasesPlan(const Job& job)
{
    const std::vector<ChangingValve>& valves = job.changing();
    const std::vector<Source> sources = SourcesOf(job);
    const int n = static_cast<int>(valves.size());
    const int sourceCount = static_cast<int>(sources.size());

    // |deviation| of every allowed pairing; -1 where the shim does not fit.
    std::vector<std::int64_t> deviation(static_cast<std::size_t>(n * (sourceCount + 1)), -1);
    const auto at = [sourceCount](int valve, int column) {
        return static_cast<std::size_t>(valve * (sourceCount + 1) + column);
    };
    std::int64_t largest = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < sourceCount; ++j) {
            if (job.Fits(valves[static_cast<std::size_t>(i)], sources[static_cast<std::size_t>(j)].shim))
                deviation[at(i, j)] = Magnitude(job.DeviationAfter(
                    valves[static_cast<std::size_t>(i)], sources[static_cast<std::size_t>(j)].shim));
        }
        const ChangingValve& valve = valves[static_cast<std::size_t>(i)];
        deviation[at(i, sourceCount)] = Magnitude(job.DeviationAfter(valve, valve.target));
    }
    for (const std::int64_t d : deviation)
        largest = std::max(largest, d);

    const std::int64_t boxWeight = n * largest + 1;        // above any sum of |deviation|
    const std::int64_t newWeight = (n + 1) * boxWeight;    // above any box count and sum
    CostMatrix cost(n, sourceCount + n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < sourceCount; ++j) {
            if (deviation[at(i, j)] >= 0) {
                const bool fromBox = sources[static_cast<std::size_t>(j)].fromSlot == kSpareBoxSlot;
                cost.set(i, j, (fromBox ? boxWeight : 0) + deviation[at(i, j)]);
            }
        }
        cost.set(i, sourceCount + i, newWeight + deviation[at(i, sourceCount)]);
    }
    // Every valve may buy new, so an assignment always exists.
    const Assignment assignment = MinCostAssignment(cost).value();

    FittingPlan plan = job.StartPlan();
    for (int i = 0; i < n; ++i) {
        const ChangingValve& valve = valves[static_cast<std::size_t>(i)];
        const int column = assignment.columnOfRow[static_cast<std::size_t>(i)];
        if (column >= sourceCount) {
            job.Fit(plan, valve, valve.target, ShimSource::New, 0);
            plan.rows.newShims.push_back(job.NewRow(valve));
            continue;
        }
        const Source& source = sources[static_cast<std::size_t>(column)];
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

} // namespace

FittingPlan PlanShims(const ValveSet& valveSet, const SpareBox& box, PlanStrategy strategy)
{
    if (const std::string problem = SpareBoxProblem(box); !problem.empty())
        throw std::invalid_argument(problem);
    const Job job(valveSet, box);
    FittingPlan exact = ExactPlan(job);
    if (strategy == PlanStrategy::Exact)
        return exact;
    FittingPlan fewer = FewerPurchasesPlan(job);
    fewer.exactNewShimCount = exact.newShimCount;
    return fewer;
}

} // namespace korvane

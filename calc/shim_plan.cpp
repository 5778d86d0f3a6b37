#include "calc/shim_plan.h"

#include "calc/shim_plan_job.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {

namespace {

void SortByDestination(std::vector<InterchangeRow>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const InterchangeRow& a, const InterchangeRow& b) {
        return a.toSlot < b.toSlot;
    });
}

} // namespace

// The interchange plan on a copy of the selection, then the box's shims of
// exactly the wanted number for the valves still buying, in list order. A
// removed shim of the wanted number whose typed thickness would leave the
// receiving valve outside its tolerance is not reused.
FittingPlan ExactFittingPlan(const ShimPlanJob& job)
{
    FittingPlan plan = job.StartPlan();
    SlotArray<ShimSelection> selection = job.valveSet().selection;
    const auto fits = [&job](int source, int destination) {
        return ShimPlanJob::Fits(job.ChangingAt(destination), job.ChangingAt(source).removedThickness);
    };
    ShimPlan interchange =
        InterchangePlan(selection, job.slotCount(), job.catalogue(), fits);

    for (InterchangeRow row : interchange.interchanges) {
        const ChangingValve& from = job.ChangingAt(row.fromSlot);
        ShimPlanJob::Fit(plan, job.ChangingAt(row.toSlot), row.shim, from.removedThickness,
                         ShimSource::Removed, row.fromSlot);
        row.measuredThickness = from.measuredThickness;
        plan.rows.interchanges.push_back(row);
    }

    std::vector<SpareBoxEntry> box = job.boxEntries();
    for (const NewShimRow& row : interchange.newShims) {
        const ChangingValve& valve = job.ChangingAt(row.toSlot);
        const auto entry = std::find_if(box.begin(), box.end(), [&row](const SpareBoxEntry& e) {
            return e.shim == row.shim && e.count > 0;
        });
        if (entry != box.end()) {
            --entry->count;
            job.FitNominal(plan, valve, row.shim, ShimSource::Box);
            plan.rows.interchanges.push_back({kSpareBoxSlot, row.shim, row.toSlot, row.colour});
            ++plan.boxShimCount;
        } else {
            job.FitNominal(plan, valve, row.shim, ShimSource::New);
            plan.rows.newShims.push_back(row);
        }
    }
    SortByDestination(plan.rows.interchanges);
    plan.newShimCount = static_cast<int>(plan.rows.newShims.size());
    plan.exactNewShimCount = plan.newShimCount;
    return plan;
}

FittingPlan PlanShims(const ValveSet& valveSet, const SpareBox& box, PlanStrategy strategy,
                      const DueBasis& basis, const PlanAim& aim)
{
    if (const std::string problem = SpareBoxProblem(box); !problem.empty())
        throw std::invalid_argument(problem);
    // Without an aim the valve set is read as it is, not copied.
    std::optional<ValveSet> aimed;
    if (aim.Any())
        aimed = AimedValveSet(valveSet, aim);
    const ShimPlanJob job(aimed ? *aimed : valveSet, box);
    FittingPlan exact = ExactFittingPlan(job);
    SetDueOdometers(exact, job, basis);
    exact.dueAtExactPlan = exact.dueAt;
    if (strategy == PlanStrategy::Exact)
        return exact;
    FittingPlan plan = strategy == PlanStrategy::FewerPurchases ? FewerPurchasesFittingPlan(job)
                                                                : LongestIntervalFittingPlan(job, exact, basis);
    plan.exactNewShimCount = exact.newShimCount;
    SetDueOdometers(plan, job, basis);
    plan.dueAtExactPlan = exact.dueAt;
    return plan;
}

} // namespace korvane

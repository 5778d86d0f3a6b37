/*
 * Turns a job into a shim plan. The job becomes a valve set in the given language, is recalculated
 * and has its selection handed off. The plan is then made with the job's spares, strategy and
 * aims. The catalogue in force comes from the same handed-off settings.
 */
#include "job/job_plan.h"

#include "calc/selection_handoff.h"
#include "job/job_aim.h"
#include "job/job_valve_set.h"

#include <utility>

namespace korvane {

ValveSet HandedOffValveSet(const Job& job, UiLanguage language, const WarningSink& warn)
{
    ValveSet valveSet = ValveSetFromJob(job);
    valveSet.settings.uiLanguage = language;
    Recalculate(valveSet, warn);
    HandOffSelection(valveSet);
    return valveSet;
}

JobPlan PlanOfValveSet(ValveSet handedOff, const SpareBox& box, PlanStrategy strategy, const DueBasis& basis,
                       const PlanAim& aim)
{
    FittingPlan plan = PlanShims(handedOff, box, strategy, basis, aim);
    // The catalogue is read before handedOff is moved into the result.
    CatalogueInForce catalogue = CatalogueInForce::Of(handedOff.settings);
    return {std::move(handedOff), std::move(plan), std::move(catalogue)};
}

JobPlan PlanJob(const Job& job, UiLanguage language, const WarningSink& warn, const DueBasis& basis)
{
    // Only the longest-interval plan receives the dating basis; every other strategy gets an empty
    // one.
    const DueBasis dating = job.plan == PlanStrategy::LongestInterval ? basis : DueBasis{};
    return PlanOfValveSet(HandedOffValveSet(job, language, warn), SpareBox{job.spares}, job.plan, dating,
                          PlanAimOfJob(job));
}

} // namespace korvane

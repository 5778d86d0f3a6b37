// A job planned as every part of the program plans it: the typed-shim jobs
// the plan tests share, saved as jobs with their strategy and spare box.

#include "job/job_plan.h"

#include "job/job_valve_set.h"
#include "tests/calc/plan_jobs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

// The valve on a typed shim out of tolerance gets a shim of the number it
// reads as: bought, or from the job's box; the plan is of the job's own
// catalogue, a maker's or its shim set, whose thickness the number has.
TEST(PlanJob, PlansWithTheJobsBoxStrategyAndCatalogue)
{
    struct Case {
        const char* what;
        Job job;
        std::vector<SpareBoxEntry> spares;
        int slot;               // the valve on the typed shim
        long double installed;  // its typed thickness
        ShimNumber shim;        // the number it reads as, and the shim it gets
        ShimSource source;
        std::int64_t deviationAfter; // micrometres
        long double fitted;     // the catalogue's thickness of the shim
        const char* catalogue;  // the set's name, none for a maker's
    };
    const Job kawasaki = JobFromValveSet(testing::TypedKawasakiJob());
    const Job shimSet = JobFromValveSet(testing::TypedSetJob());
    const Case cases[] = {
        {"Kawasaki, bought", kawasaki, {}, 1, 2.668L, 265, ShimSource::New, -22, 2.65L, nullptr},
        {"Kawasaki, from the box", kawasaki, {{265, 1}}, 1, 2.668L, 265, ShimSource::Box, -22, 2.65L, nullptr},
        {"shim set, bought", shimSet, {}, 2, 2.1L, 206, ShimSource::New, -10, 2.06L, "Three shims"},
        {"shim set, from the box", shimSet, {{206, 2}}, 2, 2.1L, 206, ShimSource::Box, -10, 2.06L, "Three shims"},
    };
    for (const PlanStrategy strategy : {PlanStrategy::Exact, PlanStrategy::FewerPurchases}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (strategy == PlanStrategy::Exact ? ", exact" : ", fewer purchases"));
            Job job = c.job;
            job.spares = c.spares;
            job.plan = strategy;
            const JobPlan planned = PlanJob(job);

            ASSERT_TRUE(planned.valveSet.results.computed);
            const SlotResult& result = planned.valveSet.results.slotResults[c.slot];
            EXPECT_EQ(result.installedShim, c.shim);
            EXPECT_EQ(result.installedThickness, c.installed);
            EXPECT_EQ(planned.valveSet.selection[c.slot].removedShim, c.shim); // handed off

            const FittedShim& fitted = planned.plan.fitted[c.slot];
            EXPECT_EQ(fitted.shim, c.shim);
            EXPECT_EQ(fitted.source, c.source);
            EXPECT_EQ(fitted.deviationAfterMicrometres, c.deviationAfter);
            EXPECT_EQ(planned.plan.slotCount, 4);
            EXPECT_EQ(planned.plan.newShimCount, c.source == ShimSource::New ? 1 : 0);
            EXPECT_EQ(planned.plan.boxShimCount, c.source == ShimSource::Box ? 1 : 0);

            EXPECT_EQ(planned.catalogue.ThicknessOf(c.shim), c.fitted);
            if (c.catalogue) {
                ASSERT_TRUE(planned.catalogue.shimSet());
                EXPECT_EQ(planned.catalogue.shimSet()->name, c.catalogue);
            } else {
                EXPECT_FALSE(planned.catalogue.shimSet());
                EXPECT_EQ(planned.catalogue.brand(), Brand::Kawasaki);
            }
        }
    }
}

// The installed-thickness warnings reach the caller, the valve set speaks
// the language given, and a strategy or box of the caller's own replaces
// the job's (--plan --strategy, --spares tray).
TEST(PlanJob, GivesTheWarningsTheLanguageAndTheCallersChoices)
{
    Job job = JobFromValveSet(testing::TypedKawasakiJob());
    job.valves[3] = {"0.15", kBlankItem, "0.900"}; // typed, below every Kawasaki shim
    std::vector<int> warned;
    const ValveSet handedOff =
        HandedOffValveSet(job, UiLanguage::English, [&warned](int slot, const std::string&) { warned.push_back(slot); });
    EXPECT_EQ(warned, std::vector<int>{3});
    EXPECT_EQ(handedOff.settings.uiLanguage, UiLanguage::English);

    job = JobFromValveSet(testing::TypedKawasakiJob());
    const JobPlan own = PlanJob(job);
    EXPECT_EQ(own.plan.fitted[1].source, ShimSource::New);
    const JobPlan boxed = PlanOfValveSet(own.valveSet, SpareBox{{{265, 1}}}, PlanStrategy::Exact);
    EXPECT_EQ(boxed.plan.fitted[1].source, ShimSource::Box);
}

} // namespace
} // namespace korvane

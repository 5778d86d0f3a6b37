// What a check records of a job, worked out by hand for a one-cylinder
// Honda 7.48 job (nominal 0.20 / 0.15, tolerance digits 3).

#include "logbook_fixture.h"

#include "job/job_valve_set.h"
#include "logbook/check_of_job.h"
#include "tests/calc/plan_jobs.h"

namespace korvane::logbook_test {
namespace {

TEST(CheckValvesOfJob, RecordsTheValvesInUseWithThePlansFittedShims)
{
    Job job = OneCylinderJob();
    // Exhaust I: 0.25 over 125, 0.05 over the nominal: 130 is its shim.
    // Intake II: 0.25 over a shim measured 1.303 (read as 130), 0.10 over:
    // it needs 140, and its own shim goes to exhaust I, keeping its 1.303.
    job.valves[4] = {"0.25", kBlankItem, "1.303"};
    job.clearanceAfterTexts[1] = "0.2 ";
    job.clearanceAfterTexts[5] = "0.30"; // cylinder 2, not in use
    const std::vector<CheckValve> valves = CheckValvesOfJob(job);
    ASSERT_EQ(valves.size(), 4u);
    const std::optional<std::int64_t> none;
    const CheckValve expected[] = {
        {1, 250, 125, 1250, 130, 1303, 200, {}},
        {2, 200, 120, 1200, 120, 1200, none, {}},
        {3, 150, 120, 1200, 120, 1200, none, {}},
        {4, 250, 130, 1303, 140, 1400, none, {}},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(valves[i].slot, expected[i].slot);
        EXPECT_EQ(valves[i].measured, expected[i].measured);
        EXPECT_EQ(valves[i].installedShim, expected[i].installedShim);
        EXPECT_EQ(valves[i].installedThickness, expected[i].installedThickness);
        EXPECT_EQ(valves[i].fittedShim, expected[i].fittedShim);
        EXPECT_EQ(valves[i].fittedThickness, expected[i].fittedThickness);
        EXPECT_EQ(valves[i].clearanceAfter, expected[i].clearanceAfter);
    }
}

TEST(CheckValvesOfJob, FollowsTheJobsPlanAndSpareBox)
{
    // With a 130 in the box the exact plan takes it instead of buying one.
    Job job = OneCylinderJob();
    job.spares = {{130, 1}};
    EXPECT_EQ(CheckValvesOfJob(job)[0].fittedShim, 130);
    EXPECT_EQ(CheckValvesOfJob(job)[0].fittedThickness, 1300);
    // The fewer-purchases plan fits the box's 128, which is 1.275 mm
    // (deviation 0.025 < 0.03), rather than buy the 130.
    job.spares = {{128, 1}};
    EXPECT_EQ(CheckValvesOfJob(job)[0].fittedShim, 130);
    job.plan = PlanStrategy::FewerPurchases;
    EXPECT_EQ(CheckValvesOfJob(job)[0].fittedShim, 128);
    EXPECT_EQ(CheckValvesOfJob(job)[0].fittedThickness, 1275);
}

// A numbered kit whose numbers do not follow the thickness: the fitted
// shim's thickness is the kit's, never a maker's reading of its number.
TEST(CheckValvesOfJob, TakesTheFittedThicknessFromTheJobsShimSet)
{
    Job job = OneCylinderJob();
    job.shimSet = ShimSet{"Bucket kit", "13.00", {{7, 1250, ""}, {3, 1275, ""}, {9, 1300, ""}, {5, 1325, ""}}};
    for (SlotInputs& valve : job.valves)
        valve = {valve.measuredText, "7", "1.250"}; // the kit's numbers everywhere
    job.valves[1] = {"0.25", "7", "1.250"};
    CheckValve valve = CheckValvesOfJob(job)[0];
    EXPECT_EQ(valve.installedThickness, 1250);
    EXPECT_EQ(valve.fittedShim, 9);
    EXPECT_EQ(valve.fittedThickness, 1300);
    job.spares = {{3, 1}};
    job.plan = PlanStrategy::FewerPurchases;
    valve = CheckValvesOfJob(job)[0];
    EXPECT_EQ(valve.fittedShim, 3);
    EXPECT_EQ(valve.fittedThickness, 1275);
}

// Exhaust I of a Kawasaki 7.48 job, 0.22 against 0.26 ± 0.04 on a shim
// measured 2.668 (read as 265), gets a new 265: the check records 2.668 out
// and 2.650 in, never the measured shim kept.
TEST(CheckValvesOfJob, RecordsTheNewShimOfATypedShimOutOfTolerance)
{
    for (const PlanStrategy plan : {PlanStrategy::Exact, PlanStrategy::FewerPurchases}) {
        SCOPED_TRACE(plan == PlanStrategy::Exact ? "exact" : "fewer purchases");
        Job job = JobFromValveSet(testing::TypedKawasakiJob());
        job.plan = plan;
        const CheckValve valve = CheckValvesOfJob(job).at(0);
        EXPECT_EQ(valve.installedShim, 265);
        EXPECT_EQ(valve.installedThickness, 2668);
        EXPECT_EQ(valve.fittedShim, 265);
        EXPECT_EQ(valve.fittedThickness, 2650);
    }
}

} // namespace
} // namespace korvane::logbook_test

// The tray and a job, worked out by hand for one-cylinder Honda 7.48 jobs
// (nominal 0.20 / 0.15, tolerance digits 3): the tray's shims as the box,
// and which shims fitting the plan takes from the tray and puts into it.

#include "logbook_fixture.h"

#include "job/job_valve_set.h"
#include "logbook/tray_of_job.h"
#include "tests/calc/plan_jobs.h"

#include <vector>

namespace korvane::logbook_test {
namespace {

const QString k748 = QStringLiteral("7.48");

TEST(SpareBoxFromTray, TakesTheCataloguesThicknessesOfItsDiameter)
{
    const std::vector<TrayShim> tray = {
        {k748, 1250, 2},
        {k748, 1275, 1},
        {k748, 1303, 1},   // a measured thickness no number has
        {k748, 1400, 150}, // more than a box entry holds
        {QStringLiteral("9.48"), 1300, 1},
    };
    const std::vector<SpareBoxEntry> expected748 = {{125, 2}, {128, 1}, {140, kMaxSpareCount}};
    EXPECT_EQ(SpareBoxFromTray(tray, Brand::Honda, 0).entries, expected748);
    const std::vector<SpareBoxEntry> expected948 = {{130, 1}};
    EXPECT_EQ(SpareBoxFromTray(tray, Brand::Honda, 1).entries, expected948);
    EXPECT_TRUE(SpareBoxFromTray(tray, Brand::Honda, 2).entries.empty());
}

// A numbered kit of 13.00 mm whose numbers do not follow the thickness.
ShimSet NumberedKit()
{
    return {"Bucket kit", "13.00", {{7, 1250, ""}, {3, 1275, ""}, {9, 1300, ""}, {5, 1325, ""}}};
}

// A job planned with the kit: exhaust I 0.25 over the kit's 7 (1.250 mm).
Job KitJob()
{
    Job job = OneCylinderJob();
    job.shimSet = NumberedKit();
    for (SlotInputs& valve : job.valves)
        valve = {valve.measuredText, "7", "1.250"}; // the kit's numbers everywhere
    job.valves[1] = {"0.25", "7", "1.250"};
    return job;
}

TEST(SpareBoxFromTray, TakesAShimSetsThicknessesOfItsDiameterByNumber)
{
    const std::vector<TrayShim> tray = {
        {QStringLiteral("13.00"), 1275, 2},
        {QStringLiteral("13"), 1300, 1},    // a Kawasaki's third size is the kit's 13.00 mm
        {QStringLiteral("13.00"), 1310, 1}, // no shim of the kit has it
        {k748, 1250, 4},                    // another diameter
    };
    const std::vector<SpareBoxEntry> expected = {{3, 2}, {9, 1}};
    EXPECT_EQ(SpareBoxFromTray(tray, CatalogueOfJob(KitJob())).entries, expected);
    // ... and the other way round.
    const std::vector<SpareBoxEntry> kawasaki = {{250, 1}};
    EXPECT_EQ(SpareBoxFromTray({{QStringLiteral("13.00"), 2500, 1}}, Brand::Kawasaki, 2).entries, kawasaki);
}

// With a shim set the kit's thicknesses and diameter move through the tray,
// never a maker's reading of the same numbers.
TEST(TrayChangesOfJob, UsesTheJobsShimSet)
{
    Job job = KitJob();
    job.spares = {{3, 1}};
    job.plan = PlanStrategy::FewerPurchases;
    // The kit's 13.00 mm is the tray's 13, a Kawasaki's third size.
    const QString k13 = QStringLiteral("13");
    const std::vector<TrayChange> expected = {{k13, 1275, -1}, {k13, 1250, 1}};
    EXPECT_EQ(TrayChangesOfJob(job), expected);
}

TEST(TrayChangesOfJob, TakesTheFittedBoxShimsAndPutsTheUnusedRemovedOnes)
{
    struct Case {
        const char* what;
        Job job;
        std::vector<TrayChange> expected;
    };
    // Exhaust I: 0.25 over 125 needs 130. Intake II: 0.25 over a shim
    // measured 1.303 needs 140; its 1.303 goes to exhaust I, so only the
    // 1.250 of exhaust I is left over. The 140 comes from the box.
    Job swapped = OneCylinderJob();
    swapped.valves[4] = {"0.25", kBlankItem, "1.303"};
    swapped.spares = {{140, 1}, {150, 1}};
    // The fewer-purchases plan fits the box's 128 (1.275 mm) to exhaust I.
    Job fewer = OneCylinderJob();
    fewer.spares = {{128, 1}};
    fewer.plan = PlanStrategy::FewerPurchases;
    // Nothing changes: nothing leaves or enters the tray.
    Job inTolerance = OneCylinderJob();
    inTolerance.valves[1] = {"0.20", "125", "1.250"};
    inTolerance.spares = {{130, 1}};
    const std::vector<Case> cases = {
        {"a removed shim reused, a box shim fitted", swapped, {{k748, 1400, -1}, {k748, 1250, 1}}},
        {"a box shim in tolerance", fewer, {{k748, 1275, -1}, {k748, 1250, 1}}},
        {"nothing to change", inTolerance, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TrayChangesOfJob(c.job), c.expected);
    }
}

// The shim measured 2.668 mm that exhaust I of the typed Kawasaki job gives
// up for a 265 goes into the tray; the 265 comes from it when it holds one.
TEST(TrayChangesOfJob, PutsBackATypedShimOutOfTolerance)
{
    for (const PlanStrategy plan : {PlanStrategy::Exact, PlanStrategy::FewerPurchases}) {
        SCOPED_TRACE(plan == PlanStrategy::Exact ? "exact" : "fewer purchases");
        Job job = JobFromValveSet(testing::TypedKawasakiJob());
        job.plan = plan;
        EXPECT_EQ(TrayChangesOfJob(job), (std::vector<TrayChange>{{k748, 2668, 1}}));
        job.spares = {{265, 1}};
        EXPECT_EQ(TrayChangesOfJob(job), (std::vector<TrayChange>{{k748, 2650, -1}, {k748, 2668, 1}}));
    }
}

// The job above recorded against a tray that holds its 140: the 140 leaves,
// the 1.250 enters, in the check's own transaction.
TEST_P(LogbookBackendTest, RecordingWithTheTrayMovesExactlyThePlansShims)
{
    ASSERT_TRUE(folder_.isValid());
    auto logbook = OpenForWriting(Path());
    ASSERT_TRUE(logbook);
    Expect(logbook->ChangeTray({{k748, 1400, 1}, {k748, 2000, 1}}));
    Job job = OneCylinderJob();
    job.valves[4] = {"0.25", kBlankItem, "1.303"};
    job.spares = SpareBoxFromTray(Expect(logbook->Tray()), job.brand, job.shimSize).entries;
    CheckToRecord check = CheckOf(QStringLiteral("CB 500"), "2026-05-01", 1000);
    check.trayChanges = TrayChangesOfJob(job);
    Expect(logbook->RecordCheck(check));
    EXPECT_EQ(Expect(logbook->Tray()), (std::vector<TrayShim>{{k748, 1250, 1}, {k748, 2000, 1}}));
    // Recorded again later, the tray no longer holds the 140: nothing is recorded.
    check.odometer = 1100;
    const LogbookError error = Refused(logbook->RecordCheck(check));
    EXPECT_EQ(error.kind, LogbookErrorKind::TrayShort);
    EXPECT_EQ(error.detail, QStringLiteral("7.48:1.400"));
    const auto engines = Expect(logbook->Engines());
    ASSERT_EQ(engines.size(), 1u);
    EXPECT_EQ(engines[0].checkCount, 1);
    EXPECT_EQ(Expect(logbook->Tray()), (std::vector<TrayShim>{{k748, 1250, 1}, {k748, 2000, 1}}));
}

} // namespace
} // namespace korvane::logbook_test

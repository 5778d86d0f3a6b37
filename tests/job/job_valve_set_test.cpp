// The valve set a job opens into, and what the calculation makes of it.

#include "job/job_valve_set.h"

#include "calc/recalculation.h"
#include "core/shim_catalogue.h"
#include "job/job.h"
#include "job/job_reader.h"
#include "job/job_writer.h"
#include "job_printing.h"
#include "job_test_files.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using job_test::File;
using job_test::Valve;
using job_test::Valves;

Job Read(const QByteArray& bytes)
{
    const JobReading reading = ReadJob(bytes);
    if (!std::holds_alternative<Job>(reading)) {
        ADD_FAILURE() << ::testing::PrintToString(reading);
        return StartingJob();
    }
    return std::get<Job>(reading);
}

TEST(ValveSetFromJob, HoldsTheJobsSettingsInputsAndCatalogueLimits)
{
    const Job job = Read(File(R"("nominalExhaust": "0.28", "nominalIntake": "0.12", "toleranceExhaust": "4",
        "toleranceIntake": "2", "selectionMode": "full", "allNew": true, "cylinders": 1, "brand": "Suzuki",
        "shimSize": "25", "plan": "fewer-purchases", "spares": [{"shim": "300", "count": 2}], )"
        + Valves(Valve(R"("measured": "0.33", "thickness": "2.47")"))));
    const ValveSet valveSet = ValveSetFromJob(job);
    const CalcSettings& settings = valveSet.settings;
    EXPECT_EQ(settings.nominalExhaustText, "0.28");
    EXPECT_EQ(settings.nominalIntakeText, "0.12");
    EXPECT_EQ(settings.toleranceDigitExhaustText, "4");
    EXPECT_EQ(settings.toleranceDigitIntakeText, "2");
    EXPECT_EQ(settings.selectionMode, SelectionMode::Full);
    EXPECT_TRUE(settings.allNew);
    EXPECT_EQ(settings.cylinderCount, 1);
    EXPECT_EQ(settings.brand, Brand::Suzuki);
    EXPECT_EQ(settings.shimSize, 2);
    EXPECT_EQ(settings.minThickness, 2.15L); // Suzuki 29.5 mm
    EXPECT_EQ(settings.maxThickness, 3.1L);
    EXPECT_EQ(settings.uiLanguage, CalcSettings().uiLanguage);
    EXPECT_EQ(valveSet.inputs, job.valves);
    EXPECT_FALSE(valveSet.results.computed);

    // Back to a job: everything but the plan and the spares, which a valve
    // set does not hold.
    Job withoutPurchases = job;
    withoutPurchases.plan = PlanStrategy::Exact;
    withoutPurchases.spares.clear();
    EXPECT_EQ(JobFromValveSet(valveSet), withoutPurchases);
}

TEST(ValveSetFromJob, EveryAcceptedJobCanBeRecalculated)
{
    const Job job = Read(File(R"("brand": "Kawasaki", "shimSize": "9.48", )"
                              + Valves(Valve(R"("measured": "0.31", "shim": "248")") + ","
                                       + Valve(R"("measured": "0.05", "thickness": "2.6")", 3, "intake", "II"))));
    ValveSet valveSet = ValveSetFromJob(job);
    int warnings = 0;
    Recalculate(valveSet, [&warnings](int, const std::string&) { ++warnings; });
    EXPECT_EQ(warnings, 0);
    ASSERT_TRUE(valveSet.results.computed);
    EXPECT_EQ(valveSet.results.slotResults[1].installedShim, 248);
    EXPECT_EQ(valveSet.results.slotResults[1].installedThickness, 2.475L);
    EXPECT_EQ(valveSet.results.slotResults[12].installedThickness, 2.6L);
}

TEST(ValveSetFromJob, TheStartingJobReadBackCalculatesTheSame)
{
    // A fresh window shows "1.200" in the locked fields beside "120", where a
    // pick of 120 shows "1.2  ". The file keeps the number only, so the text
    // comes back as a pick shows it; the calculation does not read it.
    const Job start = StartingJob();
    const Job readBack = Read(WriteJob(start));
    EXPECT_EQ(readBack.valves[1].thicknessText, "1.2  ");
    EXPECT_EQ(readBack, start);

    ValveSet fromStart = ValveSetFromJob(start);
    ValveSet fromFile = ValveSetFromJob(readBack);
    Recalculate(fromStart, nullptr);
    Recalculate(fromFile, nullptr);
    EXPECT_EQ(fromFile.results, fromStart.results);
}

} // namespace
} // namespace korvane

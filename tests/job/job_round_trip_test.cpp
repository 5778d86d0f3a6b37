// Written and read back, a job is the same job: every brand and size, one,
// two and four cylinders, numbers and typed thicknesses, spares and plans.

#include "core/catalogue_fit.h"
#include "core/field_rules.h"
#include "core/shim_catalogue.h"
#include "core/shim_numbers.h"
#include "job/job.h"
#include "job/job_reader.h"
#include "job/job_writer.h"
#include "job_printing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

// "1.223" for 122: a typed thickness just above a list number.
std::string TypedNear(ShimNumber number)
{
    const std::string hundredths = std::to_string(number);
    return hundredths.substr(0, 1) + "." + hundredths.substr(1) + "3";
}

// A job as the reader gives it: valves chosen by number show the thickness
// of a pick, typed thicknesses have all three decimals.
Job VariedJob(Brand brand, int shimSize, int cylinderCount, int variant)
{
    const CatalogueEntry& catalogue = CatalogueFor(brand, shimSize);
    const std::vector<ShimNumber>& list = catalogue.selectorNumbers;
    Job job = StartingJob();
    job.brand = brand;
    job.shimSize = shimSize;
    job.cylinderCount = cylinderCount;
    job.nominalExhaustText = variant % 2 == 0 ? "0.30" : "0.60";
    job.nominalIntakeText = variant % 2 == 0 ? "0.01" : "0.18";
    job.toleranceDigitExhaustText = std::to_string(1 + variant % 9);
    job.toleranceDigitIntakeText = std::to_string(9 - variant % 9);
    job.selectionMode = variant % 2 == 0 ? SelectionMode::Full : SelectionMode::OutOfToleranceOnly;
    job.allNew = variant % 3 == 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
        SlotInputs& inputs = job.valves[slot];
        inputs.measuredText = "0." + std::to_string(10 + (slot * 7 + variant) % 81); // 0.10 to 0.90
        if (slot % 4 == 0) {
            inputs.shimNumberText = kBlankItem;
            const std::string limits[] = {BlankRepair(ThicknessText(catalogue.minThickness), 5),
                                          BlankRepair(ThicknessText(catalogue.maxThickness), 5),
                                          TypedNear(list[1])};
            inputs.thicknessText = limits[(slot / 4 + variant) % 3];
        } else {
            const ShimNumber number = list[static_cast<std::size_t>(slot * 5 + variant) % list.size()];
            inputs.shimNumberText = std::to_string(number);
            inputs.thicknessText = ThicknessText(ShimNumberToThickness(number, brand));
        }
    }
    job.plan = static_cast<PlanStrategy>(variant % 3);
    if (variant % 4 == 1) {
        job.engine = "Мотор \"" + std::to_string(variant) + "\"";
        job.odometer = variant * 12345;
    }
    if (variant % 5 == 3) {
        job.aimExhaustText = job.nominalExhaustText; // always strictly inside
        job.aimIntakeText = job.nominalIntakeText;
    }
    if (variant % 3 != 2)
        job.spares = {{list.back(), 99}, {list.front(), 1}, {list[list.size() / 2], 7}};
    return job;
}

TEST(JobRoundTrip, WrittenAndReadBackIsTheSameJob)
{
    static constexpr int kCylinderCounts[] = {1, 2, 4};
    int variant = 0;
    for (int brand = 0; brand < kBrandCount; ++brand) {
        for (int shimSize = 0; shimSize < kShimSizeCount; ++shimSize, ++variant) {
            const Job job = VariedJob(static_cast<Brand>(brand), shimSize, kCylinderCounts[variant % 3], variant);
            SCOPED_TRACE(::testing::PrintToString(job));
            const QByteArray written = WriteJob(job);
            const JobReading reading = ReadJob(written);
            ASSERT_TRUE(std::holds_alternative<Job>(reading)) << ::testing::PrintToString(reading);
            EXPECT_EQ(std::get<Job>(reading), job);
            EXPECT_EQ(std::get<Job>(reading).valves, job.valves); // the fields' texts too
            EXPECT_EQ(WriteJob(std::get<Job>(reading)), written);
        }
    }
}

TEST(JobRoundTrip, AFreshWindowsValvesInEveryCatalogueComeBackTheSame)
{
    // The start values brought in line with each catalogue, as a file that
    // leaves the valves out gives them: locked fields show "1.200" or the
    // catalogue's lower limit, which the file does not keep.
    for (int brand = 0; brand < kBrandCount; ++brand) {
        for (int shimSize = 0; shimSize < kShimSizeCount; ++shimSize) {
            Job job = StartingJob();
            job.brand = static_cast<Brand>(brand);
            job.shimSize = shimSize;
            for (SlotInputs& inputs : job.valves)
                inputs = FitToCatalogue(inputs, CatalogueFor(job.brand, shimSize));
            SCOPED_TRACE(::testing::PrintToString(job));
            const JobReading reading = ReadJob(WriteJob(job));
            ASSERT_TRUE(std::holds_alternative<Job>(reading)) << ::testing::PrintToString(reading);
            EXPECT_EQ(std::get<Job>(reading), job);
        }
    }
}

} // namespace
} // namespace korvane

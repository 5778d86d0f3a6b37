// What makes two jobs the same: everything their files keep.

#include "job/job.h"

#include "job_printing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace korvane {
namespace {

// Each case changes one member of a fresh starting job and expects it to compare unequal, so
// leaving any of these members out of the job's equality would fail here. A member the file starts
// to keep needs its own case, or nothing catches its absence from the comparison.
TEST(Job, DiffersInEveryMemberItsFileKeeps)
{
    struct Case {
        const char* name;
        std::function<void(Job&)> change;
    };
    // "number or thickness" only sets the slot's shim number to the blank item, which turns the
    // valve from a chosen number into a typed thickness; that switch alone must make the jobs
    // differ.
    const Case cases[] = {
        {"nominal exhaust", [](Job& job) { job.nominalExhaustText = "0.21"; }},
        {"nominal intake", [](Job& job) { job.nominalIntakeText = "0.16"; }},
        {"tolerance exhaust", [](Job& job) { job.toleranceDigitExhaustText = "4"; }},
        {"tolerance intake", [](Job& job) { job.toleranceDigitIntakeText = "4"; }},
        {"selection mode", [](Job& job) { job.selectionMode = SelectionMode::Full; }},
        {"all new", [](Job& job) { job.allNew = true; }},
        {"cylinders", [](Job& job) { job.cylinderCount = 2; }},
        {"brand", [](Job& job) { job.brand = Brand::Suzuki; }},
        {"shim size", [](Job& job) { job.shimSize = 1; }},
        {"a measured clearance", [](Job& job) { job.valves[16].measuredText = "0.16"; }},
        {"a shim number", [](Job& job) { job.valves[9].shimNumberText = "122"; }},
        {"number or thickness", [](Job& job) { job.valves[9].shimNumberText = kBlankItem; }},
        {"plan", [](Job& job) { job.plan = PlanStrategy::FewerPurchases; }},
        {"spares", [](Job& job) { job.spares = {{120, 1}}; }},
    };
    // The trace names the case, since otherwise a failure inside the loop would not say which
    // change compared equal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Job changed = StartingJob();
        c.change(changed);
        // Each side is a new call to StartingJob, so this relies on StartingJob giving equal jobs
        // every time.
        EXPECT_NE(changed, StartingJob());
    }

    // With the number blank, the thickness text is the valve's value and counts: 1.300 against
    // 1.301 differs.
    Job typed = StartingJob();
    typed.valves[4] = {"0.15", kBlankItem, "1.300"};
    Job otherThickness = typed;
    otherThickness.valves[4].thicknessText = "1.301";
    EXPECT_NE(otherThickness, typed);

    // Spares compare as an ordered list, so the same two entries in the other order make another
    // job.
    Job counted = StartingJob();
    counted.spares = {{120, 1}, {125, 2}};
    Job otherOrder = counted;
    otherOrder.spares = {{125, 2}, {120, 1}};
    EXPECT_NE(otherOrder, counted);
}

TEST(Job, ALockedThicknessTextDoesNotCount)
{
    // Beside a chosen number the thickness text is only what the locked field shows, so job
    // equality ignores it while the valves array still sees it; the round-trip tests compare both.
    Job picked = StartingJob();
    picked.valves[7].thicknessText = "1.2  "; // beside "120", as after a pick
    EXPECT_EQ(picked, StartingJob());
    EXPECT_NE(picked.valves, StartingJob().valves);
}

} // namespace
} // namespace korvane

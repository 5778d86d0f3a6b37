// How many shims the fewer-purchases plan saves against the exact plan, over
// seeded random four-cylinder Honda 7.48 mm jobs: measured clearances within
// 0.10 mm of nominal (0.20 exhaust, 0.15 intake) in steps of 0.01, tolerance
// digit 3, installed shims from the catalogue list; without a spare box and
// with a box of ten random catalogue shims. The same seed gives the same jobs.
//
// Usage: korvane_plan_savings (no arguments)

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "calc/shim_plan.h"
#include "core/shim_catalogue.h"
#include "core/valve_set.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace korvane;

constexpr int kJobs = 10000;
constexpr unsigned kSeed = 20240611;

// Where the installed shims of one engine come from.
enum class Installed {
    AnyListShim, // each valve any shim of the list
    OneBand,     // each valve a shim within 0.10 mm of the engine's own centre
};

struct Totals {
    long changingValves = 0;
    long exactNew = 0;
    long fewerNew = 0;
    long exactBox = 0;
    long fewerBox = 0;
    long jobsSaving = 0;
    long fewerNewSumDeviation = 0; // sum of |deviation after| over changing valves, um
    long exactNewSumDeviation = 0;
};

std::string Hundredths(int hundredths)
{
    std::string text = std::to_string(hundredths / 100) + ".";
    const int fraction = hundredths % 100;
    text += (fraction < 10 ? "0" : "") + std::to_string(fraction);
    return text;
}

ValveSet RandomJob(std::mt19937& random, Installed installed)
{
    const std::vector<ShimNumber>& list = CatalogueFor(Brand::Honda, 0).selectorNumbers;
    const int last = static_cast<int>(list.size()) - 1;
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // A band of nine list numbers (quarter steps) is about 0.20 mm wide.
    const int centre = pick(4, last - 4);

    ValveSet valveSet;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const int nominal = IsExhaustSlot(slot) ? 20 : 15;
        valveSet.inputs[slot].measuredText = Hundredths(nominal + pick(-10, 10));
        const int index = installed == Installed::AnyListShim ? pick(0, last) : centre + pick(-4, 4);
        valveSet.inputs[slot].shimNumberText = std::to_string(list[static_cast<std::size_t>(index)]);
    }
    Recalculate(valveSet, {});
    HandOffSelection(valveSet);
    return valveSet;
}

SpareBox RandomBox(std::mt19937& random, int shims)
{
    const std::vector<ShimNumber>& list = CatalogueFor(Brand::Honda, 0).selectorNumbers;
    SpareBox box;
    for (int i = 0; i < shims; ++i) {
        const ShimNumber shim = list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
        bool counted = false;
        for (SpareBoxEntry& entry : box.entries) {
            if (entry.shim == shim) {
                ++entry.count;
                counted = true;
            }
        }
        if (!counted)
            box.entries.push_back({shim, 1});
    }
    return box;
}

long SumOfDeviations(const FittingPlan& plan, const ValveSet& valveSet)
{
    long sum = 0;
    for (int slot = 1; slot <= plan.slotCount; ++slot) {
        if (valveSet.selection[slot].removedShim != 0) {
            const auto deviation = plan.fitted[slot].deviationAfterMicrometres;
            sum += static_cast<long>(deviation < 0 ? -deviation : deviation);
        }
    }
    return sum;
}

Totals Run(Installed installed, int boxShims)
{
    // Jobs and boxes drawn apart, so the rows with and without a box plan the same jobs.
    std::mt19937 jobRandom(kSeed);
    std::mt19937 boxRandom(kSeed + 1);
    Totals totals;
    for (int job = 0; job < kJobs; ++job) {
        const ValveSet valveSet = RandomJob(jobRandom, installed);
        const SpareBox box = RandomBox(boxRandom, boxShims);
        const FittingPlan exact = PlanShims(valveSet, box, PlanStrategy::Exact);
        const FittingPlan fewer = PlanShims(valveSet, box, PlanStrategy::FewerPurchases);
        for (int slot = 1; slot <= kSlots; ++slot)
            totals.changingValves += valveSet.selection[slot].removedShim != 0 ? 1 : 0;
        totals.exactNew += exact.newShimCount;
        totals.fewerNew += fewer.newShimCount;
        totals.exactBox += exact.boxShimCount;
        totals.fewerBox += fewer.boxShimCount;
        totals.jobsSaving += fewer.newShimCount < exact.newShimCount ? 1 : 0;
        totals.exactNewSumDeviation += SumOfDeviations(exact, valveSet);
        totals.fewerNewSumDeviation += SumOfDeviations(fewer, valveSet);
        if (fewer.newShimCount > exact.newShimCount || fewer.exactNewShimCount != exact.newShimCount) {
            std::fprintf(stderr, "job %d: the fewer-purchases plan buys more than the exact plan\n", job);
            std::exit(1);
        }
    }
    return totals;
}

void Print(const char* installedText, int boxShims, const Totals& t)
{
    const double jobs = kJobs;
    std::printf("%-26s %-9s %7.2f %9.2f %9.2f %7.1f%% %8.1f%% %6.2f/%-6.2f %6.1f/%-6.1f\n",
                installedText, boxShims == 0 ? "none" : "ten", t.changingValves / jobs,
                t.exactNew / jobs, t.fewerNew / jobs,
                t.exactNew == 0 ? 0.0 : 100.0 * static_cast<double>(t.exactNew - t.fewerNew) / static_cast<double>(t.exactNew),
                100.0 * static_cast<double>(t.jobsSaving) / jobs, t.exactBox / jobs, t.fewerBox / jobs,
                t.changingValves == 0 ? 0.0 : static_cast<double>(t.exactNewSumDeviation) / static_cast<double>(t.changingValves),
                t.changingValves == 0 ? 0.0 : static_cast<double>(t.fewerNewSumDeviation) / static_cast<double>(t.changingValves));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1) {
        std::fprintf(stderr, "korvane_plan_savings: unexpected argument '%s'; it takes none\n",
                     argv[1]);
        return 2;
    }
    std::printf("%d jobs per row, seed %u; counts are means per job\n", kJobs, kSeed);
    std::printf("%-26s %-9s %7s %9s %9s %8s %9s %13s %13s\n", "installed shims", "box",
                "changing", "new shims", "new shims", "shims", "jobs", "box shims", "mean |dev|");
    std::printf("%-26s %-9s %7s %9s %9s %8s %9s %13s %13s\n", "", "", "valves", "exact", "fewer",
                "saved", "saving", "exact/fewer", "um ex./fewer");
    for (const Installed installed : {Installed::AnyListShim, Installed::OneBand}) {
        const char* text = installed == Installed::AnyListShim ? "any shim of the list"
                                                               : "one band of 0.20 mm";
        for (const int boxShims : {0, 10})
            Print(text, boxShims, Run(installed, boxShims));
    }
    return 0;
}

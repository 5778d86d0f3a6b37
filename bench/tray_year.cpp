// A year of a workshop with and without the shim tray, seeded: 500 jobs on
// 50 four-cylinder Honda 7.48 mm engines, each job on a random engine, its
// clearances as in korvane_plan_savings (within 0.10 mm of nominal, steps of
// 0.01, tolerance digit 3). Every engine starts on shims of one band of
// 0.20 mm and keeps what each job fitted. With the tray: the fewer-purchases
// plan with the tray as the box, box shims fitted leaving the tray and
// removed shims fitted nowhere going into it. Without: the exact plan, no
// box, removed shims thrown away. The same seed gives the same year.
//
// Usage: korvane_tray_year (no arguments)

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "calc/shim_plan.h"
#include "core/shim_catalogue.h"
#include "core/shim_numbers.h"
#include "job/job.h"
#include "job/job_valve_set.h"
#include "logbook/tray_of_job.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace korvane;

constexpr int kEngines = 50;
constexpr int kJobs = 500;
constexpr unsigned kSeed = 20261214;

std::string Hundredths(int hundredths)
{
    std::string text = std::to_string(hundredths / 100) + ".";
    const int fraction = hundredths % 100;
    return text + (fraction < 10 ? "0" : "") + std::to_string(fraction);
}

std::string ThousandthsOf(ShimNumber shim)
{
    const long long um = std::llround(ShimNumberToThickness(shim, Brand::Honda) * 1000);
    const long long fraction = um % 1000;
    return std::to_string(um / 1000) + "." + (fraction < 100 ? "0" : "") + (fraction < 10 ? "0" : "")
           + std::to_string(fraction);
}

using Engine = std::array<ShimNumber, kSlots + 1>; // by slot

std::vector<Engine> StartingEngines(std::mt19937& random)
{
    const std::vector<ShimNumber>& list = CatalogueFor(Brand::Honda, 0).selectorNumbers;
    const int last = static_cast<int>(list.size()) - 1;
    std::vector<Engine> engines(kEngines);
    for (Engine& engine : engines) {
        const int centre = std::uniform_int_distribution<int>(4, last - 4)(random);
        for (int slot = 1; slot <= kSlots; ++slot)
            engine[slot] = list[static_cast<std::size_t>(centre + std::uniform_int_distribution<int>(-4, 4)(random))];
    }
    return engines;
}

struct Year {
    long bought = 0;
    long fromTray = 0;
    std::vector<int> traySize; // after each job
};

Year Run(bool withTray)
{
    std::mt19937 engineRandom(kSeed);
    std::mt19937 jobRandom(kSeed + 1);
    std::vector<Engine> engines = StartingEngines(engineRandom);
    std::vector<TrayShim> tray;
    Year year;
    for (int n = 0; n < kJobs; ++n) {
        Engine& engine = engines[std::uniform_int_distribution<std::size_t>(0, kEngines - 1)(jobRandom)];
        Job job = StartingJob();
        for (int slot = 1; slot <= kSlots; ++slot) {
            const int nominal = IsExhaustSlot(slot) ? 20 : 15;
            job.valves[slot] = {Hundredths(nominal + std::uniform_int_distribution<int>(-10, 10)(jobRandom)),
                                std::to_string(engine[slot]), ThousandthsOf(engine[slot])};
        }
        if (withTray) {
            job.plan = PlanStrategy::FewerPurchases;
            job.spares = SpareBoxFromTray(tray, job.brand, job.shimSize).entries;
        }
        ValveSet valveSet = ValveSetFromJob(job);
        Recalculate(valveSet, {});
        HandOffSelection(valveSet);
        const FittingPlan plan = PlanShims(valveSet, SpareBox{job.spares}, job.plan);
        year.bought += plan.newShimCount;
        year.fromTray += plan.boxShimCount;
        if (withTray) {
            for (const TrayChange& change : TrayChangesOfJob(job)) {
                auto found = std::find_if(tray.begin(), tray.end(), [&](const TrayShim& shim) {
                    return shim.diameter == change.diameter && shim.thickness == change.thickness;
                });
                if (found == tray.end())
                    found = tray.insert(tray.end(), TrayShim{change.diameter, change.thickness, 0});
                found->count += change.count;
                if (found->count < 0) {
                    std::fprintf(stderr, "job %d: the tray went below zero\n", n);
                    std::exit(1);
                }
            }
        }
        for (int slot = 1; slot <= plan.slotCount; ++slot)
            engine[slot] = plan.fitted[slot].shim;
        int size = 0;
        for (const TrayShim& shim : tray)
            size += shim.count;
        year.traySize.push_back(size);
    }
    return year;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1) {
        std::fprintf(stderr, "korvane_tray_year: unexpected argument '%s'; it takes none\n", argv[1]);
        return 2;
    }
    const Year exact = Run(false);
    const Year tray = Run(true);
    std::printf("%d jobs on %d engines, seed %u\n", kJobs, kEngines, kSeed);
    std::printf("exact plan, no tray:            %.2f shims bought per job\n", double(exact.bought) / kJobs);
    std::printf("fewer purchases with the tray:  %.2f shims bought per job, %.2f from the tray\n",
                double(tray.bought) / kJobs, double(tray.fromTray) / kJobs);
    std::printf("tray size (shims) after job:");
    for (int n = 49; n < kJobs; n += 50)
        std::printf(" %d:%d", n + 1, tray.traySize[static_cast<std::size_t>(n)]);
    std::printf("\n");
    return 0;
}

// Planning sixteen changing valves against their sixteen removed shims and a
// spare box of a hundred shims (116 candidate sources), exact, with fewer
// purchases and for the longest interval.

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "calc/shim_plan.h"
#include "core/valve_set.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace korvane;

// Every valve changes and offers its shim; the shims lie in one band of
// 1.40 to 1.70 mm, so most removed and box shims fit several valves.
ValveSet BusyJob(bool alike)
{
    ValveSet valveSet;
    const char* measuredExhaust[] = {"0.26", "0.13", "0.29", "0.11", "0.24", "0.15", "0.30", "0.09"};
    const char* measuredIntake[] = {"0.21", "0.08", "0.24", "0.06", "0.19", "0.10", "0.25", "0.04"};
    const char* shims[] = {"140", "145", "150", "155", "160", "165", "170", "142",
                           "148", "152", "158", "162", "168", "138", "135", "132"};
    int exhaust = 0;
    int intake = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
        SlotInputs& inputs = valveSet.inputs[slot];
        if (alike) {
            // Ideal thicknesses 1.550 and 1.575 mm with a tolerance of
            // 0.09 mm: every removed shim and seven box numbers fit every valve.
            inputs.shimNumberText = slot % 2 == 0 ? "150" : "152";
            inputs.measuredText = IsExhaustSlot(slot) ? "0.25" : "0.20";
        } else {
            inputs.shimNumberText = shims[slot - 1];
            inputs.measuredText = IsExhaustSlot(slot) ? measuredExhaust[exhaust++ % 8]
                                                      : measuredIntake[intake++ % 8];
        }
    }
    valveSet.settings.selectionMode = SelectionMode::Full;
    if (alike) {
        valveSet.settings.toleranceDigitExhaustText = "9";
        valveSet.settings.toleranceDigitIntakeText = "9";
    }
    Recalculate(valveSet, {});
    HandOffSelection(valveSet);
    return valveSet;
}

// A hundred shims: five each of twenty numbers from 1.40 mm up.
SpareBox HundredShimBox()
{
    SpareBox box;
    const ShimNumber numbers[] = {140, 142, 145, 148, 150, 152, 155, 158, 160, 162,
                                  165, 168, 170, 172, 175, 178, 180, 182, 185, 188};
    for (const ShimNumber shim : numbers)
        box.entries.push_back({shim, 5});
    return box;
}

bool SixteenChanging(const ValveSet& valveSet)
{
    for (const ShimSelection& selection : valveSet.selection) {
        if (selection.removedShim == 0 || selection.removedAvailable != 1)
            return false;
    }
    return true;
}

// Every valve sinking, 1 to 4 micrometres per 1000 units, from 20 000.
DueBasis SinkingEngine()
{
    DueBasis basis;
    basis.fromOdometer = 20000;
    for (int slot = 1; slot <= kSlots; ++slot)
        basis.sinking[slot] = {ExactSlope{-(slot % 4 + 1), 1000}, SinkingOrigin::Own};
    return basis;
}

void Plan(benchmark::State& state, bool alike, PlanStrategy strategy, const DueBasis& basis = {})
{
    const ValveSet valveSet = BusyJob(alike);
    const SpareBox box = HundredShimBox();
    if (!SixteenChanging(valveSet)) {
        state.SkipWithError("the job does not change all sixteen valves");
        return;
    }
    for (auto _ : state) {
        FittingPlan plan = PlanShims(valveSet, box, strategy, basis);
        benchmark::DoNotOptimize(plan);
    }
    const FittingPlan plan = PlanShims(valveSet, box, strategy, basis);
    state.counters["new"] = plan.newShimCount;
    state.counters["box"] = plan.boxShimCount;
    state.counters["exact_new"] = plan.exactNewShimCount;
}

void BM_PlanExact(benchmark::State& state) { Plan(state, false, PlanStrategy::Exact); }
BENCHMARK(BM_PlanExact)->Unit(benchmark::kMicrosecond);

void BM_PlanFewerPurchases(benchmark::State& state)
{
    Plan(state, false, PlanStrategy::FewerPurchases);
}
BENCHMARK(BM_PlanFewerPurchases)->Unit(benchmark::kMicrosecond);

// A denser case: every valve has 16 removed and 35 box shims to choose from.
void BM_PlanFewerPurchasesAllAlike(benchmark::State& state)
{
    Plan(state, true, PlanStrategy::FewerPurchases);
}
BENCHMARK(BM_PlanFewerPurchasesAllAlike)->Unit(benchmark::kMicrosecond);

// The longest interval with every valve's sinking known, and with none
// (the smallest margin above the limit instead).
void BM_PlanLongestInterval(benchmark::State& state)
{
    Plan(state, false, PlanStrategy::LongestInterval, SinkingEngine());
}
BENCHMARK(BM_PlanLongestInterval)->Unit(benchmark::kMicrosecond);

void BM_PlanLongestIntervalNoSinking(benchmark::State& state)
{
    Plan(state, false, PlanStrategy::LongestInterval);
}
BENCHMARK(BM_PlanLongestIntervalNoSinking)->Unit(benchmark::kMicrosecond);

void BM_PlanLongestIntervalAllAlike(benchmark::State& state)
{
    Plan(state, true, PlanStrategy::LongestInterval, SinkingEngine());
}
BENCHMARK(BM_PlanLongestIntervalAllAlike)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

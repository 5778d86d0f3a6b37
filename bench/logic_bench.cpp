// Medians of the three operations a user triggers: recalculating all sixteen
// valves, handing the selection off and planning the interchanges, and
// building the report's text.

#include "calc/interchange_plan.h"
#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "core/valve_set.h"
#include "report/report_text.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvane;

// A realistic four-cylinder job: clearances spread around nominal so that most
// valves change and some shims can move between valves.
ValveSet SampleJob()
{
    // Each pass of the loop reads the slot's text at slot - 1, so both arrays need one entry for
    // every slot from 1 to kSlots.
    ValveSet valveSet;
    const char* measured[] = {"0.25", "0.13", "0.20", "0.31", "0.16", "0.22", "0.10", "0.15",
                              "0.28", "0.19", "0.05", "0.24", "0.21", "0.33", "0.18", "0.09"};
    const char* shims[] = {"120", "125", "130", "128", "135", "140", "122", "150",
                           "145", "130", "125", "138", "160", "155", "132", "148"};
    for (int slot = 1; slot <= kSlots; ++slot) {
        valveSet.inputs[slot].measuredText = measured[slot - 1];
        valveSet.inputs[slot].shimNumberText = shims[slot - 1];
    }
    return valveSet;
}

// Discards every warning, so that reporting them adds nothing to the measured time.
void NoWarnings(int, const std::string&) {}

void BM_Recalculate(benchmark::State& state)
{
    ValveSet valveSet = SampleJob();
    for (auto _ : state) {
        // The same valveSet is recalculated from its inputs in every pass. DoNotOptimize keeps the
        // results from being optimised away.
        Recalculate(valveSet, NoWarnings);
        benchmark::DoNotOptimize(valveSet.results);
    }
}
BENCHMARK(BM_Recalculate);

void BM_HandOffAndPlan(benchmark::State& state)
{
    ValveSet valveSet = SampleJob();
    // Runs once, outside the timed loop, so that only the handoff and the planning are measured,
    // on a recalculated set.
    Recalculate(valveSet, NoWarnings);
    for (auto _ : state) {
        HandOffSelection(valveSet);
        // The slot count follows the configured cylinder count, so the plan covers only the slots
        // that engine has.
        ShimPlan plan = InterchangePlan(valveSet.selection, SlotCount(valveSet.settings.cylinderCount),
                                        valveSet.settings.brand, valveSet.settings.shimSize);
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_HandOffAndPlan);

void BM_ReportText(benchmark::State& state)
{
    ValveSet valveSet = SampleJob();
    Recalculate(valveSet, NoWarnings);
    HandOffSelection(valveSet);
    const ShimPlan plan = InterchangePlan(valveSet.selection, SlotCount(valveSet.settings.cylinderCount),
                                          valveSet.settings.brand, valveSet.settings.shimSize);
    // The report data, the fixed date and time texts and the plan rows are all filled in before
    // the loop, so that each pass builds the same text.
    ReportData data = ReportDataFrom(valveSet);
    data.dateText = "13.12.2026";
    data.timeText = "12:00:00";
    const auto language = valveSet.settings.uiLanguage;
    for (const auto& row : plan.interchanges) {
        // Only the first, second and fourth of each row's texts go into the report row.
        const auto texts = InterchangeRowTexts(row, valveSet.settings.brand, language);
        data.interchangeRows.push_back({texts[0], texts[1], texts[3]});
    }
    for (const auto& row : plan.newShims) {
        const auto texts = NewShimRowTexts(row, valveSet.settings.brand, language);
        data.newShimRows.push_back({texts[0], texts[1], texts[3]});
    }
    // Only the building of the report lines is timed.
    for (auto _ : state) {
        auto lines = ResultsReportLines(data);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_ReportText);

} // namespace

BENCHMARK_MAIN();

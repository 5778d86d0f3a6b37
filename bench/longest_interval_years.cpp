// Engines whose valves sink at known rates, checked over their life: each
// check measures every clearance (to the feeler gauge's 0.01 mm), plans with
// the exact plan or with the plan for the longest interval (the latter reading
// each valve's sinking from the checks so far, as the logbook gives it), fits
// the shims, and the next check comes when the first valve really reaches its
// lower limit. Prints the odometer between checks and the shims bought per
// check for both plans. Seeded: the same engines every run.
//
// Usage: korvane_longest_interval_years (no arguments)

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "calc/shim_plan.h"
#include "calc/valve_drift.h"
#include "calc/valve_sinking.h"
#include "core/shim_catalogue.h"
#include "core/shim_numbers.h"
#include "core/valve_set.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace korvane;

constexpr int kEngines = 40;
constexpr unsigned kSeed = 20261215;
constexpr std::int64_t kLife = 120000; // km the engines are followed for

// Micrometres as the gauge reads them: to the nearest 10, "0.23".
std::string GaugeText(std::int64_t micrometres)
{
    const std::int64_t hundredths = std::clamp<std::int64_t>((micrometres + 5) / 10, 0, 90);
    char text[8];
    std::snprintf(text, sizeof text, "0.%02lld", static_cast<long long>(hundredths));
    return text;
}

struct Engine {
    SlotArray<std::int64_t> clearance; // the real one, micrometres
    SlotArray<double> sinking;         // micrometres per km, positive
    SlotArray<ShimNumber> shim;
};

Engine MakeEngine(std::mt19937& random)
{
    Engine engine;
    std::uniform_real_distribution<double> exhaust(0.002, 0.008);
    std::uniform_real_distribution<double> intake(0.001, 0.004);
    std::uniform_int_distribution<int> offset(-25, 25);
    for (int slot = 1; slot <= kSlots; ++slot) {
        engine.sinking[slot] = IsExhaustSlot(slot) ? exhaust(random) : intake(random);
        engine.clearance[slot] = (IsExhaustSlot(slot) ? 200 : 150) + offset(random);
        engine.shim[slot] = 200;
    }
    return engine;
}

struct Outcome {
    long checks = 0;
    long odometer = 0;
    long bought = 0;
};

Outcome FollowEngine(Engine engine, bool longest)
{
    const std::int64_t limits[2] = {200 - 40, 150 - 30}; // exhaust, intake: nominal - tolerance
    SlotArray<std::vector<DriftReading>> history;
    Outcome outcome;
    std::int64_t odometer = 0;
    while (odometer < kLife) {
        ValveSet valveSet;
        valveSet.settings.selectionMode = SelectionMode::Full;
        valveSet.settings.toleranceDigitExhaustText = "4";
        valveSet.settings.toleranceDigitIntakeText = "3";
        for (int slot = 1; slot <= kSlots; ++slot)
            valveSet.inputs[slot] = {GaugeText(engine.clearance[slot]), std::to_string(engine.shim[slot]), ""};
        Recalculate(valveSet, {});
        HandOffSelection(valveSet);

        DueBasis basis;
        if (longest) {
            SlotArray<std::optional<ExactSlope>> measurable;
            for (int slot = 1; slot <= kSlots; ++slot)
                measurable[slot] = MeasurableSinking(history[slot]);
            basis.sinking = EngineSinking(measurable, kSlots);
            basis.fromOdometer = odometer;
        }
        const FittingPlan plan = PlanShims(valveSet, {}, longest ? PlanStrategy::LongestInterval : PlanStrategy::Exact,
                                           basis);
        ++outcome.checks;
        outcome.bought += plan.newShimCount;

        std::int64_t next = kLife * 10;
        for (int slot = 1; slot <= kSlots; ++slot) {
            const std::int64_t installed = std::llround(ShimNumberToThickness(engine.shim[slot], Brand::Honda) * 1000);
            const std::int64_t measured = std::stoll(GaugeText(engine.clearance[slot]).substr(2)) * 10;
            const ShimNumber fitted = plan.fitted[slot].shim;
            const std::int64_t fittedThickness = std::llround(ShimNumberToThickness(fitted, Brand::Honda) * 1000);
            history[slot].push_back({odometer, measured, installed, fittedThickness, std::nullopt});
            engine.clearance[slot] += installed - fittedThickness;
            engine.shim[slot] = fitted;
            const std::int64_t margin = engine.clearance[slot] - limits[IsExhaustSlot(slot) ? 0 : 1];
            next = std::min(next, odometer + std::max<std::int64_t>(
                                                 500, static_cast<std::int64_t>(margin / engine.sinking[slot])));
        }
        next = std::min(next, kLife);
        for (int slot = 1; slot <= kSlots; ++slot)
            engine.clearance[slot] -= std::llround(engine.sinking[slot] * static_cast<double>(next - odometer));
        odometer = next;
    }
    outcome.odometer = odometer;
    return outcome;
}

} // namespace

int main()
{
    std::mt19937 random(kSeed);
    Outcome exact;
    Outcome longest;
    for (int e = 0; e < kEngines; ++e) {
        const Engine engine = MakeEngine(random);
        for (auto [strategy, total] : {std::pair{false, &exact}, std::pair{true, &longest}}) {
            const Outcome one = FollowEngine(engine, strategy);
            total->checks += one.checks;
            total->odometer += one.odometer;
            total->bought += one.bought;
        }
    }
    std::printf("%d four-cylinder engines followed for %lld km each, seed %u\n", kEngines,
                static_cast<long long>(kLife), kSeed);
    std::printf("%-18s %8s %16s %18s %18s\n", "plan", "checks", "km per check", "shims bought", "shims per check");
    for (auto [name, total] : {std::pair{"exact", &exact}, std::pair{"longest interval", &longest}})
        std::printf("%-18s %8ld %16.0f %18ld %18.2f\n", name, total->checks,
                    static_cast<double>(total->odometer) / static_cast<double>(total->checks), total->bought,
                    static_cast<double>(total->bought) / static_cast<double>(total->checks));
    return 0;
}

#pragma once

// Seeded random jobs small enough for an exhaustive search over every plan,
// shared by the plans' exhaustive tests.

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "calc/spare_box.h"
#include "core/number_text.h"
#include "core/shim_catalogue.h"
#include "core/shim_numbers.h"
#include "core/valve_set.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace korvane {

struct Source {
    ShimNumber shim;
    int fromSlot;           // 0 for the box
    std::int64_t thickness; // micrometres: a removed shim's typed thickness, else its number's
};

struct Valve {
    int slot;
    ShimNumber target;
    std::int64_t ideal;     // installed + measured - nominal, micrometres
    std::int64_t tolerance; // micrometres
};

// Straight from the definition, kept apart from the code under test.
struct Problem {
    Brand brand;
    std::vector<Valve> valves;
    std::vector<Source> sources; // removed by slot, then the box by number, copy by copy

    std::int64_t Thickness(ShimNumber shim) const
    {
        return std::llround(ShimNumberToThickness(shim, brand) * 1000.0L);
    }
    static std::int64_t Deviation(const Valve& valve, std::int64_t thickness)
    {
        return valve.ideal - thickness;
    }
    bool Fits(const Valve& valve, const Source& source) const
    {
        return source.thickness == Thickness(valve.target)
               || std::abs(Deviation(valve, source.thickness)) < valve.tolerance;
    }
};

inline Problem ProblemOf(const ValveSet& valveSet, const SpareBox& box)
{
    const CalcSettings& settings = valveSet.settings;
    Problem problem{settings.brand, {}, {}};
    const int slotCount = SlotCount(settings.cylinderCount);
    const auto micrometres = [](long double mm) { return std::llround(mm * 1000.0L); };
    for (int slot = 1; slot <= slotCount; ++slot) {
        const ShimSelection& selection = valveSet.selection[slot];
        if (selection.removedShim == 0)
            continue;
        const SlotResult& result = valveSet.results.slotResults[slot];
        const bool exhaust = IsExhaustSlot(slot);
        const long double nominal =
            exhaust ? valveSet.results.nominalExhaust : valveSet.results.nominalIntake;
        const std::int64_t digit = ParseInteger(exhaust ? settings.toleranceDigitExhaustText
                                                        : settings.toleranceDigitIntakeText);
        problem.valves.push_back({slot, selection.targetShim,
                                  micrometres(result.installedThickness)
                                      + micrometres(result.measuredClearance) - micrometres(nominal),
                                  10 * digit});
        if (selection.removedAvailable == 1)
            problem.sources.push_back(
                {selection.removedShim, slot, micrometres(result.installedThickness)});
    }
    std::vector<SpareBoxEntry> entries = box.entries;
    std::sort(entries.begin(), entries.end(),
              [](const SpareBoxEntry& a, const SpareBoxEntry& b) { return a.shim < b.shim; });
    const std::vector<ShimNumber>& catalogue =
        CatalogueFor(settings.brand, settings.shimSize).selectorNumbers;
    for (const SpareBoxEntry& entry : entries) {
        if (std::find(catalogue.begin(), catalogue.end(), entry.shim) == catalogue.end())
            continue;
        for (int copy = 0; copy < entry.count; ++copy)
            problem.sources.push_back({entry.shim, 0, problem.Thickness(entry.shim)});
    }
    return problem;
}

// A random job of one or two cylinders through the real recalculation and
// hand-off: shims from a narrow band so that removed shims and box shims fit
// other valves often, measured clearances spread around nominal, and now and
// then a typed thickness off the number grid.
struct RandomJob {
    ValveSet valveSet;
    SpareBox box;
};

inline RandomJob MakeRandomJob(std::mt19937& random)
{
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    RandomJob job;
    CalcSettings& settings = job.valveSet.settings;
    settings.cylinderCount = pick(1, 2);
    settings.brand = pick(0, 3) == 0 ? Brand::Suzuki : Brand::Honda;
    settings.selectionMode = pick(0, 2) == 0 ? SelectionMode::Full : SelectionMode::OutOfToleranceOnly;
    settings.allNew = pick(0, 5) == 0;
    settings.toleranceDigitExhaustText = std::to_string(pick(1, 5));
    settings.toleranceDigitIntakeText = std::to_string(pick(1, 5));

    const std::vector<ShimNumber>& catalogue = CatalogueFor(settings.brand, 0).selectorNumbers;
    const int bandStart = pick(0, static_cast<int>(catalogue.size()) - 8);
    const auto bandShim = [&]() { return catalogue[static_cast<std::size_t>(bandStart + pick(0, 7))]; };

    for (int slot = 1; slot <= kSlots; ++slot) {
        SlotInputs& inputs = job.valveSet.inputs[slot];
        inputs.measuredText = "0." + std::to_string(pick(5, 35));
        if (inputs.measuredText.size() == 3)
            inputs.measuredText.insert(2, "0");
        if (pick(0, 9) == 0) {
            inputs.shimNumberText = kBlankItem;
            const int thousandths = 1200 + pick(0, 1000);
            inputs.thicknessText = std::to_string(thousandths / 1000) + "."
                                   + std::to_string(1000 + thousandths % 1000).substr(1);
        } else {
            inputs.shimNumberText = std::to_string(bandShim());
        }
    }
    Recalculate(job.valveSet, {});
    HandOffSelection(job.valveSet);

    int offered = 0;
    for (int slot = 1; slot <= SlotCount(settings.cylinderCount); ++slot)
        offered += job.valveSet.selection[slot].removedAvailable;
    int room = pick(0, 12 - offered);
    while (room > 0) {
        // Now and then a number the catalogue does not have (159, 161, ...).
        const ShimNumber shim = pick(0, 7) == 0 ? bandShim() + 1 : bandShim();
        const int count = std::min(room, pick(1, 3));
        auto entry = std::find_if(job.box.entries.begin(), job.box.entries.end(),
                                  [shim](const SpareBoxEntry& e) { return e.shim == shim; });
        if (entry == job.box.entries.end())
            job.box.entries.push_back({shim, count});
        else if (entry->count + count <= kMaxSpareCount)
            entry->count += count;
        room -= count;
    }
    return job;
}

} // namespace korvane

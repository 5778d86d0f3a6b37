#pragma once

#include "core/catalogue_in_force.h"
#include "core/colour.h"
#include "core/settings.h"
#include "core/slots.h"
#include "core/valve_set.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

struct InterchangeRow {
    int fromSlot = 0;
    ShimNumber shim = 0;
    int toSlot = 0;
    SlotColour colour;
    // The thickness the mechanic measured and typed for the removed shim, when
    // it differs from its number's; empty for a shim of its number's thickness.
    std::optional<long double> measuredThickness = std::nullopt;
    friend bool operator==(const InterchangeRow&, const InterchangeRow&) = default;
};

struct NewShimRow {
    std::string partNumber; // empty when the catalogue has none
    ShimNumber shim = 0;
    int toSlot = 0;
    SlotColour colour;
    friend bool operator==(const NewShimRow&, const NewShimRow&) = default;
};

struct ShimPlan {
    std::vector<InterchangeRow> interchanges; // at most 16
    std::vector<NewShimRow> newShims;         // at most 16
};

// Whether the removed shim of slot `source` may go to slot `destination`.
using ReuseCheck = std::function<bool(int source, int destination)>;

// Plans where every changing slot's new shim comes from, slots 1..slotCount:
// the first removed shim of the wanted number that another slot gives up and
// that is still free (and that `mayReuse` accepts, when given), else a new
// shim. Consumes the RemovedAvailable flags of the shims it reuses.
ShimPlan InterchangePlan(SlotArray<ShimSelection>& selection, int slotCount,
                         const CatalogueInForce& catalogue, const ReuseCheck& mayReuse = {});
// The same with a maker's catalogue.
ShimPlan InterchangePlan(SlotArray<ShimSelection>& selection, int slotCount, Brand brand,
                         int shimSize, const ReuseCheck& mayReuse = {});

// "Цилиндр 1 вып. I", "Cylinder 4 in. II", ...
std::string SlotName(int slot, UiLanguage language);

// "Запас", "Spare box": where a shim taken from the spare box comes from.
std::string SpareBoxName(UiLanguage language);

// The four cells of a row as the placement window and the report show them;
// a row of a shim from the spare box names the box where a valve would be,
// and a row of a measured shim shows its measured thickness.
using RowTexts = std::array<std::string, 4>;
RowTexts InterchangeRowTexts(const InterchangeRow& row, const CatalogueInForce& catalogue,
                             UiLanguage language);
RowTexts NewShimRowTexts(const NewShimRow& row, const CatalogueInForce& catalogue,
                         UiLanguage language);
// The same with a maker's catalogue: the brand alone gives a number's thickness.
RowTexts InterchangeRowTexts(const InterchangeRow& row, Brand brand, UiLanguage language);
RowTexts NewShimRowTexts(const NewShimRow& row, Brand brand, UiLanguage language);

} // namespace korvane

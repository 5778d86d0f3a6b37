#include "calc/interchange_plan.h"

#include "core/number_text.h"
#include "core/shim_catalogue.h"
#include "core/shim_numbers.h"
#include "calc/cell_texts.h"
#include "calc/shim_plan.h"


namespace korvane {

namespace {

// The first other slot in use whose removed shim is exactly the wanted
// number, still free and accepted for the destination, or 0 when there is
// none. A slot that gives up a typed shim of its own target number gives it
// up because it does not fit there.
int SourceOf(const SlotArray<ShimSelection>& selection, int slotCount, int destination,
             const ReuseCheck& mayReuse)
{
    const ShimNumber wanted = selection[destination].targetShim;
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (slot != destination && selection[slot].removedShim == wanted
            && selection[slot].removedAvailable == 1 && (!mayReuse || mayReuse(slot, destination)))
            return slot;
    }
    return 0;
}

std::string ThicknessText(long double thickness)
{
    return ThreeDecimalText(GeneralNumberText(thickness));
}

} // namespace

// Greedy first-fit: lower-numbered destinations choose first and nothing is
// re-planned, so the lists read in the order of the valves.
ShimPlan InterchangePlan(SlotArray<ShimSelection>& selection, int slotCount,
                         const CatalogueInForce& catalogue, const ReuseCheck& mayReuse)
{
    ShimPlan plan;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const ShimSelection& destination = selection[slot];
        if (destination.removedShim == 0)
            continue;

        const ShimNumber wanted = destination.targetShim;
        if (const int source = SourceOf(selection, slotCount, slot, mayReuse); source != 0) {
            plan.interchanges.push_back({source, wanted, slot, destination.slotColour});
            selection[source].removedAvailable = 0;
        } else {
            plan.newShims.push_back(
                {catalogue.PartNumberOf(wanted), wanted, slot, destination.slotColour});
        }
    }
    return plan;
}

ShimPlan InterchangePlan(SlotArray<ShimSelection>& selection, int slotCount, Brand brand,
                         int shimSize, const ReuseCheck& mayReuse)
{
    return InterchangePlan(selection, slotCount, CatalogueInForce(brand, shimSize), mayReuse);
}

std::string SlotName(int slot, UiLanguage language)
{
    const bool russian = language == UiLanguage::Russian;
    std::string name = russian ? "Цилиндр " : "Cylinder ";
    name += std::to_string(CylinderOf(slot));
    if (IsExhaustSlot(slot))
        name += russian ? " вып. " : " ex. ";
    else
        name += russian ? " вп.  " : " in. ";
    name += IsValveOne(slot) ? "I" : "II";
    return name;
}

std::string SpareBoxName(UiLanguage language)
{
    return language == UiLanguage::Russian ? "Запас" : "Spare box";
}

RowTexts InterchangeRowTexts(const InterchangeRow& row, const CatalogueInForce& catalogue,
                             UiLanguage language)
{
    const long double thickness = row.measuredThickness ? *row.measuredThickness
                                                        : catalogue.ThicknessOf(row.shim);
    return {IsFromSpareBox(row) ? SpareBoxName(language) : SlotName(row.fromSlot, language),
            std::to_string(row.shim), ThicknessText(thickness), SlotName(row.toSlot, language)};
}

RowTexts NewShimRowTexts(const NewShimRow& row, const CatalogueInForce& catalogue,
                         UiLanguage language)
{
    return {row.partNumber, std::to_string(row.shim), ThicknessText(catalogue.ThicknessOf(row.shim)),
            SlotName(row.toSlot, language)};
}

// A number's thickness depends on the brand only, so any of its sizes will do.
RowTexts InterchangeRowTexts(const InterchangeRow& row, Brand brand, UiLanguage language)
{
    return InterchangeRowTexts(row, CatalogueInForce(brand, 0), language);
}

RowTexts NewShimRowTexts(const NewShimRow& row, Brand brand, UiLanguage language)
{
    return NewShimRowTexts(row, CatalogueInForce(brand, 0), language);
}

} // namespace korvane

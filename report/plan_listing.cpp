/*
 * Gathers a recalculated valve set and its fitting plan into a PlanListing. Header values come
 * from the settings and the plan, and each slot gets a ListedValve built from its result and its
 * fitted shim. The new-shim and interchange rows follow, with thicknesses in three decimals, and
 * the purchase list is then grouped from the new-shim rows. The odometer unit is left for the
 * caller to fill.
 */
#include "report/plan_listing.h"

#include "core/number_text.h"
#include "core/catalogue_in_force.h"
#include "core/shim_set.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>

namespace korvane {

namespace {

// The deviation label shows the number and its unit; the listing the number.
std::string WithoutUnit(const std::string& label)
{
    // Only a trailing " мм" is cut; a label without it comes back unchanged.
    constexpr std::string_view kUnit = " мм";
    if (label.size() >= kUnit.size() && label.compare(label.size() - kUnit.size(), kUnit.size(), kUnit) == 0)
        return label.substr(0, label.size() - kUnit.size());
    return label;
}

// A thickness as the window's thickness fields show it: three decimals,
// "1.700".
std::string ListedThickness(long double thickness)
{
    char buffer[64];
    // Fixed notation with three decimals, so 1.7 becomes "1.700", with no locale involved.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, thickness, std::chars_format::fixed, 3);
    if (ec != std::errc{})
        return GeneralNumberText(thickness); // cannot happen: a shim is a few millimetres
    return std::string(buffer, end);
}

std::string ThicknessText(ShimNumber shim, const CatalogueInForce& catalogue)
{
    return ListedThickness(catalogue.ThicknessOf(shim));
}

ListedValve ValveOf(const ValveSet& valveSet, const FittingPlan& plan, int slot)
{
    const SlotResult& result = valveSet.results.slotResults[slot];
    const FittedShim& fitted = plan.fitted[slot];
    ListedValve valve;
    valve.slot = slot;
    valve.measured = valveSet.inputs[slot].measuredText;
    valve.deviation = WithoutUnit(result.deviationText);
    valve.inTolerance = result.inTolerance;
    valve.installedShim = result.installedShim;
    valve.installedThickness = ListedThickness(result.installedThickness);
    valve.recommendedShim = result.recommendedShim;
    // Taken from the label's text rather than from recommendedShim, so it matches what the
    // window's "to install" label shows.
    valve.shimToInstall = ParseInteger(result.recommendedText);
    valve.deviationAfter = result.deviationAfterText;
    valve.shimFitted = fitted.shim;
    valve.source = fitted.source;
    // fromSlot is carried only for a removed shim; every other source lists 0.
    valve.fromSlot = fitted.source == ShimSource::Removed ? fitted.fromSlot : 0;
    valve.deviationAfterPlan = GeneralNumberText(fitted.deviationAfter);
    valve.dueAt = fitted.dueAt;
    return valve;
}

} // namespace

PlanListing PlanListingFor(const ValveSet& valveSet, const FittingPlan& plan,
                           PlanStrategy strategy)
{
    // Slot results are read only from a recalculated set, so an uncomputed one is refused with
    // std::logic_error.
    if (!valveSet.results.computed)
        throw std::logic_error("the plan listing needs a recalculated valve set");
    const CalcSettings& settings = valveSet.settings;
    PlanListing listing;
    listing.brand = settings.brand;
    listing.shimSize = settings.shimSize;
    if (settings.shimSet) {
        listing.shimSetName = settings.shimSet->name;
        listing.shimSetDiameter = settings.shimSet->diameterText;
    }
    const CatalogueInForce catalogue = CatalogueInForce::Of(settings);
    listing.cylinderCount = settings.cylinderCount;
    listing.selectionMode = settings.selectionMode;
    listing.allNew = settings.allNew;
    listing.plan = strategy;
    listing.newShimCount = plan.newShimCount;
    listing.newShimCountExactPlan = plan.exactNewShimCount;
    listing.sinkingKnown = plan.sinkingKnown;
    listing.dueAt = plan.dueAt;
    listing.dueAtExactPlan = plan.dueAtExactPlan;

    // Slots run from 1 to slotCount inclusive and index the results and the fitted shims directly
    // by slot number.
    for (int slot = 1; slot <= plan.slotCount; ++slot)
        listing.valves.push_back(ValveOf(valveSet, plan, slot));
    for (const NewShimRow& row : plan.rows.newShims)
        listing.newShims.push_back(
            {row.partNumber, row.shim, ThicknessText(row.shim, catalogue), row.toSlot});
    for (const InterchangeRow& row : plan.rows.interchanges) {
        // A shim whose thickness was typed in is listed with that measured value; otherwise its
        // catalogue thickness is used.
        const long double thickness =
            row.measuredThickness ? *row.measuredThickness : catalogue.ThicknessOf(row.shim);
        listing.interchange.push_back({row.fromSlot, row.shim, ListedThickness(thickness), row.toSlot});
    }
    listing.purchase = PurchaseList(listing.newShims);
    return listing;
}

std::vector<ListedPurchase> PurchaseList(const std::vector<ListedNewShim>& newShims)
{
    std::vector<ListedPurchase> purchase;
    for (const ListedNewShim& row : newShims) {
        // A linear search per row keeps groups in first-seen order: rows (A,265), (B,270), (A,265)
        // give (A,265)×2 and then (B,270)×1, each group keeping the thickness of its first row.
        const auto same = std::find_if(purchase.begin(), purchase.end(), [&row](const ListedPurchase& p) {
            return p.partNumber == row.partNumber && p.shim == row.shim;
        });
        if (same != purchase.end())
            ++same->quantity;
        else
            purchase.push_back({row.partNumber, row.shim, row.thickness, 1});
    }
    return purchase;
}

} // namespace korvane

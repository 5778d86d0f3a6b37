#pragma once

// The listing of a planned job for the command line: per valve what the main
// window shows and what the plan fits, the placement window's two lists and a
// shopping list, printed as JSON, as a table for a person or as CSV. Plain
// data built from the valve set and the plan; the printers use the standard
// library only.

#include "calc/shim_plan.h"
#include "core/settings.h"
#include "core/slots.h"
#include "core/valve_set.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

// One valve in use. Texts are the texts the main window shows, without units.
struct ListedValve {
    int slot = 1;
    std::string measured;           // the measured-clearance field, "0.25"
    std::string deviation;          // the deviation label without " мм", "0.05"
    bool inTolerance = false;
    ShimNumber installedShim = 0;
    std::string installedThickness; // three decimals, "1.200"
    ShimNumber recommendedShim = 0; // the shim the maker's grid rounds the ideal to
    ShimNumber shimToInstall = 0;   // the "to install" label: the installed number when kept
    std::string deviationAfter;     // the label after the change, "0"
    // What the plan fits, and from where.
    ShimNumber shimFitted = 0;
    ShimSource source = ShimSource::Kept;
    int fromSlot = 0;                // ShimSource::Removed only
    std::string deviationAfterPlan; // GeneralNumberText of the plan's deviation
    // When its clearance reaches the lower limit, sinking as the logbook
    // says (FittedShim::dueAt); listed only when the plan knows a sinking.
    std::optional<std::int64_t> dueAt;
};

// A row of the placement window's new-shim list.
struct ListedNewShim {
    std::string partNumber; // empty when the catalogue has none
    ShimNumber shim = 0;
    std::string thickness; // the number's thickness with three decimals, "1.700"
    int toSlot = 1;
};

// A row of its interchange list; fromSlot is kSpareBoxSlot for a box shim.
struct ListedInterchange {
    int fromSlot = 0;
    ShimNumber shim = 0;
    std::string thickness; // the measured one of a typed shim, else its number's
    int toSlot = 1;
};

// The new-shim list grouped by part number and shim number.
struct ListedPurchase {
    std::string partNumber;
    ShimNumber shim = 0;
    std::string thickness;
    int quantity = 0;
};

struct PlanListing {
    Brand brand = Brand::Honda;
    int shimSize = 0;
    // With the mechanic's shim set in force, its name and diameter in place
    // of brand and size; empty names with a maker's catalogue.
    std::string shimSetName;
    std::string shimSetDiameter;
    int cylinderCount = 4;
    SelectionMode selectionMode = SelectionMode::OutOfToleranceOnly;
    bool allNew = false;
    PlanStrategy plan = PlanStrategy::Exact;
    int newShimCount = 0;
    int newShimCountExactPlan = 0;
    // The due odometers (FittingPlan), listed when a sinking is known or the
    // plan is the longest-interval one; the engine's unit ("km", "mi", "h").
    bool sinkingKnown = false;
    std::optional<std::int64_t> dueAt;
    std::optional<std::int64_t> dueAtExactPlan;
    std::string odometerUnit;

    std::vector<ListedValve> valves; // the valves in use, in slot order
    std::vector<ListedNewShim> newShims;
    std::vector<ListedInterchange> interchange;
    std::vector<ListedPurchase> purchase;
};

// Whether the listing gives due odometers: a sinking is known, or the plan
// is the longest-interval one (which then says none is known).
inline bool Dated(const PlanListing& listing)
{
    return listing.sinkingKnown || listing.plan == PlanStrategy::LongestInterval;
}

// The listing of a valve set after Recalculate and HandOffSelection and of
// the plan PlanShims made of it with `strategy`; the odometer unit is the caller's.
PlanListing PlanListingFor(const ValveSet& valveSet, const FittingPlan& plan,
                           PlanStrategy strategy);

// New-shim rows grouped by part number and shim number, in the order each
// first appears, with how many rows each group has.
std::vector<ListedPurchase> PurchaseList(const std::vector<ListedNewShim>& newShims);

// The JSON text of the listing (the README's contract), ending in a newline.
std::string PlanListingJson(const PlanListing& listing);

// The listing for a person, in columns, in the language given.
std::string PlanListingText(const PlanListing& listing, UiLanguage language);

// One CSV record per valve in use under a header of the JSON valve keys,
// RFC 4180: CR LF after every record, fields quoted where they need it.
std::string PlanListingCsv(const PlanListing& listing);

} // namespace korvane

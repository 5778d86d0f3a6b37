#pragma once

#include "calc/interchange_plan.h"
#include "calc/spare_box.h"
#include "calc/valve_sinking.h"
#include "core/slots.h"
#include "core/valve_set.h"

#include <cstdint>
#include <optional>

namespace korvane {

enum class PlanStrategy {
    // Every changing valve gets exactly its target number: a removed shim of
    // that number first (the interchange plan), then one from the box, else a
    // new one.
    Exact,
    // Any shim that brings the valve strictly inside its tolerance will do, so
    // that as few shims as possible are bought; see PlanShims.
    FewerPurchases,
    // Every valve strictly inside its tolerance, the earliest due odometer of
    // all valves as late as it can be; see PlanShims.
    LongestInterval,
};

enum class ShimSource {
    Kept,    // the valve keeps its shim, or is given it back
    New,     // its target shim, bought
    Removed, // a shim taken out of a changing valve (fromSlot)
    Box,     // a shim from the spare box
};

// In an interchange row, the "slot" a shim from the spare box comes from.
inline constexpr int kSpareBoxSlot = 0;

constexpr bool IsFromSpareBox(const InterchangeRow& row) { return row.fromSlot == kSpareBoxSlot; }

// The shim one valve ends up with.
struct FittedShim {
    ShimNumber shim = 0;
    ShimSource source = ShimSource::Kept;
    int fromSlot = 0; // the slot it comes out of, for ShimSource::Removed only
    // The clearance after the change minus the nominal clearance:
    // (installed - fitted thickness) + measured - nominal, in whole micrometres
    // and the same in millimetres.
    std::int64_t deviationAfterMicrometres = 0;
    long double deviationAfter = 0;
    // Where its clearance after the change, falling at the valve's sinking,
    // reaches the lower limit (see DueBasis); none without a sinking or past
    // any odometer the logbook takes.
    std::optional<std::int64_t> dueAt;

    friend bool operator==(const FittedShim&, const FittedShim&) = default;
};

struct FittingPlan {
    int slotCount = 0;             // the slots in use, 1..slotCount
    SlotArray<FittedShim> fitted;  // slots past slotCount are left as they start

    // The lists the placement window and the report show. Interchange rows go
    // in destination order; a row with IsFromSpareBox(row) takes a box shim.
    // New-shim rows go in destination order too.
    ShimPlan rows;

    int newShimCount = 0;      // shims to buy: rows.newShims.size()
    int boxShimCount = 0;      // shims taken from the box
    int exactNewShimCount = 0; // what the exact plan buys for the same job and box

    // With a sinking known for some valve (DueBasis::Known): the earliest
    // dueAt of the slots in use, for this plan and for the exact plan of the
    // same job and box; none when that is past any odometer the logbook takes.
    bool sinkingKnown = false;
    std::optional<std::int64_t> dueAt;
    std::optional<std::int64_t> dueAtExactPlan;
};

// What the due odometers are worked out from: each slot's sinking (from the
// engine's logbook, EngineSinking) and the odometer the clearances after the
// change start falling from (the job's, else the last check's).
struct DueBasis {
    SlotArray<ValveSinking> sinking;
    std::int64_t fromOdometer = 0;

    bool Known(int slotCount) const;
};

// The clearances the exact plan aims at in place of the nominal ones, side
// by side, in millimetres; none: the nominal. The job checks that an aim
// lies strictly inside the nominal ± tolerance.
struct PlanAim {
    std::optional<long double> exhaust;
    std::optional<long double> intake;

    bool Any() const { return exhaust.has_value() || intake.has_value(); }
};

// The valve set with the target of every changing valve (a slot the hand-off
// gave a removed shim) on an aimed side rounded, as the recalculation rounds
// the ideal thickness, to the shim that leaves its aim (installed + measured
// - aim); the recommended shims, the deviations from the nominal and which
// valves change are left as they are. Without an aim, the valve set itself.
ValveSet AimedValveSet(const ValveSet& valveSet, const PlanAim& aim);

// Plans the shims of the changing valves - the slots in use that the hand-off
// gave a removed shim, their targets aimed as AimedValveSet says - from the last recalculation (installed thickness,
// measured clearance, nominal clearances), the tolerance digits of the
// settings and the selection as handed off. Reads the valve set only: the
// selection's availability flags are not used up.
//
// Thicknesses and clearances are taken in whole micrometres, rounded once. A
// new or box shim has its number's thickness; a removed shim has the
// installed thickness of its valve, typed or its number's. A shim fits a
// valve when it is as thick as the valve's target shim or leaves a deviation
// strictly inside the tolerance (|deviation| < 10 * digit micrometres); the
// exact plan reuses a removed shim of the target number only when it fits.
// The sources are the removed shims still offered for reuse and the box's
// shims of catalogue numbers. A changing valve given back its own shim keeps
// it: ShimSource::Kept, and no row.
//
// FewerPurchases gives each changing valve at most one fitting source, each
// source to one valve at most, and a new target shim to every valve left
// without, choosing, in this order: the fewest shims bought; the fewest
// taken from the box; the smallest sum of |deviation| over the changing
// valves; then, valve by valve in slot order, the first source in source
// order (removed shims by slot, then the box by number, a new shim last).
// It never buys more than the exact plan.
//
// LongestInterval leaves every valve strictly inside its tolerance (or on its
// target shim where nothing else is), giving each changing valve a removed or
// box shim (each once, by its real thickness) or a new shim of any number of
// the catalogue, and chooses, in this order: the latest earliest due
// odometer over all slots in use (kept valves included; with no sinking known
// anywhere, the largest smallest margin above the lower limit instead); the
// fewest shims bought; the smallest sum over the changing valves of the
// distance of the fitted thickness from the exact plan's; then, valve by valve
// in slot order, the first source in source order (a new shim last).
//
// With a sinking known, every plan's fitted shims and the plan carry their
// due odometers (FittedShim::dueAt, FittingPlan::dueAt, dueAtExactPlan).
//
// Throws ParseError for a tolerance digit that does not read as an integer,
// std::invalid_argument when SpareBoxProblem finds something wrong, and
// std::out_of_range for a thickness or clearance beyond 1000 m.
FittingPlan PlanShims(const ValveSet& valveSet, const SpareBox& box, PlanStrategy strategy,
                      const DueBasis& basis = {}, const PlanAim& aim = {});

} // namespace korvane

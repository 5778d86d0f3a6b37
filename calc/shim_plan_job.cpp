/*
 * Reads the valve set once into whole micrometres for the plan strategies. The constructor
 * converts clearances and installed thicknesses, keeps each slot's measured-minus-nominal offset,
 * and lists as changing valves the slots whose hand-off selection removes a shim. StartPlan then
 * gives every slot its installed shim with that offset as deviation, and Fit or FitNominal
 * overwrite the changing slots' entries. Every conversion goes through Micrometres, which throws
 * std::out_of_range on a non-finite or oversized value and names it in the message.
 */
#include "calc/shim_plan_job.h"

#include "calc/selection_handoff.h"
#include "core/number_text.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace korvane {

namespace {

// Far beyond any shim or clearance, yet every shim number's thickness fits,
// and sums of micrometres stay well inside the assignment costs' range.
constexpr long double kMaxMillimetres = 1.0e8L;

// `what` names the value in the error, followed by `number` when not 0.
std::int64_t Micrometres(long double millimetres, const char* what, int number = 0)
{
    // The bound is checked before scaling, so llround only sees values up to 1e11 micrometres,
    // well inside std::int64_t.
    if (!std::isfinite(millimetres) || std::fabs(millimetres) > kMaxMillimetres) {
        std::string name = what;
        if (number != 0)
            name += " " + std::to_string(number);
        throw std::out_of_range(name + ", " + GeneralNumberText(millimetres)
                                + " mm, is out of range for the shim plan");
    }
    // One rounding to the nearest micrometre, so 0.1234 mm becomes 123.
    return std::llround(millimetres * 1000.0L);
}

long double Millimetres(std::int64_t micrometres)
{
    return static_cast<long double>(micrometres) / 1000.0L;
}

} // namespace

ShimPlanJob::ShimPlanJob(const ValveSet& valveSet, const SpareBox& box)
    : valveSet_(valveSet),
      catalogue_(CatalogueInForce::Of(valveSet.settings)),
      slotCount_(SlotCount(valveSet.settings.cylinderCount)),
      boxEntries_(UsableSpareEntries(box, catalogue_))
{
    const CalcSettings& settings = valveSet.settings;
    // A tolerance digit of 5 becomes 50 micrometres, the bound that Fits compares a deviation
    // against.
    toleranceExhaust_ = 10 * static_cast<std::int64_t>(ParseInteger(settings.toleranceDigitExhaustText));
    toleranceIntake_ = 10 * static_cast<std::int64_t>(ParseInteger(settings.toleranceDigitIntakeText));
    const std::int64_t nominalExhaust =
        Micrometres(valveSet.results.nominalExhaust, "The nominal exhaust clearance");
    const std::int64_t nominalIntake =
        Micrometres(valveSet.results.nominalIntake, "The nominal intake clearance");

    for (int slot = 1; slot <= slotCount_; ++slot) {
        const SlotResult& result = valveSet.results.slotResults[slot];
        const bool exhaust = IsExhaustSlot(slot);
        // This is kept for every slot, not only changing ones, because StartPlan and EveryValve
        // read it for kept slots too. For example, a measured 0.28 mm against a nominal 0.25 mm
        // gives +30.
        clearanceOffset_[slot] =
            Micrometres(result.measuredClearance, "The measured clearance of slot", slot)
            - (exhaust ? nominalExhaust : nominalIntake);

        // The hand-off marks a changing valve by the shim it removes, as the
        // interchange plan reads it.
        const ShimSelection& selection = valveSet.selection[slot];
        if (selection.removedShim == 0)
            continue;
        const std::int64_t installed =
            Micrometres(result.installedThickness, "The installed thickness of slot", slot);
        const std::int64_t numbersThickness = ThicknessOf(result.installedShim);
        // A blank shim number means the thickness was typed. In that case the removed shim is
        // described by the typed thickness, and measuredThickness holds it in millimetres only
        // when its rounded value differs from the catalogue thickness of the installed number.
        const bool typed = valveSet.inputs[slot].shimNumberText == kBlankItem;
        std::optional<long double> measured;
        if (typed && installed != numbersThickness)
            measured = result.installedThickness;
        // Slots are pushed in ascending order, which changing()'s slot-order promise and
        // EveryValve's merge both rely on.
        changing_.push_back({slot, selection.targetShim, selection.slotColour, installed,
                             clearanceOffset_[slot], ToleranceOf(slot),
                             ThicknessOf(selection.targetShim),
                             typed ? installed : numbersThickness, measured});
    }
}

std::vector<ChangingValve> ShimPlanJob::EveryValve() const
{
    std::vector<ChangingValve> valves;
    // Walks changing_ alongside the slot loop. This merge works only because both run in ascending
    // slot order.
    auto nextChanging = changing_.begin();
    for (int slot = 1; slot <= slotCount_; ++slot) {
        if (nextChanging != changing_.end() && nextChanging->slot == slot) {
            valves.push_back(*nextChanging++);
            continue;
        }
        const SlotResult& result = valveSet_.results.slotResults[slot];
        const std::int64_t installed =
            Micrometres(result.installedThickness, "The installed thickness of slot", slot);
        const bool typed = valveSet_.inputs[slot].shimNumberText == kBlankItem;
        std::optional<long double> measured;
        if (typed && installed != ThicknessOf(result.installedShim))
            measured = result.installedThickness;
        // A kept slot's target and removed thicknesses are its installed thickness, so Fits
        // accepts it as its own target. Its colour comes from the slot position.
        valves.push_back({slot, result.installedShim, SlotColour::Of(SlotRgb(slot)), installed,
                          clearanceOffset_[slot], ToleranceOf(slot), installed, installed, measured});
    }
    return valves;
}

const ChangingValve& ShimPlanJob::ChangingAt(int slot) const
{
    for (const ChangingValve& valve : changing_) {
        if (valve.slot == slot)
            return valve;
    }
    // Only slots that are changing may be asked for, so any other slot is a logic error.
    throw std::logic_error("no changing valve in slot " + std::to_string(slot));
}

std::int64_t ShimPlanJob::ThicknessOf(ShimNumber shim) const
{
    // Catalogue millimetres are rounded the same way as measurements, so they compare exactly with
    // installed thicknesses.
    return Micrometres(catalogue_.ThicknessOf(shim), "The thickness of shim", shim);
}

FittingPlan ShimPlanJob::StartPlan() const
{
    FittingPlan plan;
    plan.slotCount = slotCount_;
    for (int slot = 1; slot <= slotCount_; ++slot) {
        // Before any change, a slot's deviation is its offset: DeviationAtThickness at its own
        // installed thickness gives installed - installed + offset.
        const std::int64_t deviation = clearanceOffset_[slot];
        plan.fitted[slot] = {valveSet_.results.slotResults[slot].installedShim, ShimSource::Kept, 0,
                             deviation, Millimetres(deviation), std::nullopt};
    }
    return plan;
}

bool ShimPlanJob::Fits(const ChangingValve& valve, std::int64_t thickness)
{
    const std::int64_t deviation = DeviationAtThickness(valve, thickness);
    // The target always fits, even outside tolerance. Otherwise the strict comparison rejects a
    // deviation equal to the tolerance, such as ±50 against 50.
    return thickness == valve.targetThickness
           || (deviation < 0 ? -deviation : deviation) < valve.tolerance;
}

void ShimPlanJob::Fit(FittingPlan& plan, const ChangingValve& valve, ShimNumber shim,
                      std::int64_t thickness, ShimSource source, int fromSlot)
{
    const std::int64_t deviation = DeviationAtThickness(valve, thickness);
    plan.fitted[valve.slot] = {shim, source, fromSlot, deviation, Millimetres(deviation), std::nullopt};
}

void ShimPlanJob::FitNominal(FittingPlan& plan, const ChangingValve& valve, ShimNumber shim,
                             ShimSource source) const
{
    // The thickness used is the catalogue's for the number, never a typed one, and fromSlot is 0
    // because the shim comes from no slot.
    Fit(plan, valve, shim, ThicknessOf(shim), source, 0);
}

NewShimRow ShimPlanJob::NewRow(const ChangingValve& valve) const
{
    return NewRow(valve, valve.target);
}

NewShimRow ShimPlanJob::NewRow(const ChangingValve& valve, ShimNumber shim) const
{
    return {catalogue_.PartNumberOf(shim), shim, valve.slot, valve.colour};
}

} // namespace korvane

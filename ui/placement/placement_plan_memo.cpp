/*
 * Turns a fitting plan into memo lines: the count of new shims against the exact plan's count,
 * then each valve whose fitted shim differs from its target, with the clearance it will have in
 * millimetres. Clearances are handled as whole micrometres and formatted by
 * ClearanceMillimetreText.
 */
#include "ui/placement/placement_plan_memo.h"

#include "calc/interchange_plan.h"
#include "core/slots.h"
#include "ui/placement/placement_texts.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace korvane {

QString ClearanceMillimetreText(std::int64_t micrometres)
{
    const std::int64_t size = std::llabs(micrometres);
    // Adding 1000 and dropping the first digit pads the remainder to three digits: 225 gives
    // "225", 5 gives "005", and 200 gives "200", whose last 0 is then dropped, giving "20".
    std::string decimals = std::to_string(1000 + size % 1000).substr(1);
    if (decimals.back() == '0')
        decimals.pop_back();
    // The sign is added separately because the digits come from the absolute value: -50 gives
    // "-0.05".
    const std::string text =
        (micrometres < 0 ? "-" : "") + std::to_string(size / 1000) + "." + decimals;
    return QString::fromStdString(text);
}

QStringList PlanMemoLines(const FittingPlan& plan, const ValveSet& opened, UiLanguage language)
{
    const PlacementTexts& texts = PlacementTextsFor(language);
    QStringList lines;
    lines << QString::fromUtf8(texts.planNewShims).arg(plan.newShimCount).arg(plan.exactNewShimCount);
    lines << QString();

    // The nominal clearance in millimetres becomes whole, rounded micrometres, so the deviation
    // adds exactly: 0.20 mm becomes 200.
    const std::int64_t nominalExhaust = std::llround(opened.results.nominalExhaust * 1000.0L);
    const std::int64_t nominalIntake = std::llround(opened.results.nominalIntake * 1000.0L);
    QStringList others;
    // Slots run from 1 to slotCount, and fitted and selection are indexed the same way.
    for (int slot = 1; slot <= plan.slotCount; ++slot) {
        const FittedShim& fitted = plan.fitted[slot];
        // A valve keeping its target shim is left out of the list.
        if (fitted.shim == opened.selection[slot].targetShim)
            continue;
        const std::int64_t nominal = IsExhaustSlot(slot) ? nominalExhaust : nominalIntake;
        others << QString::fromUtf8(texts.planOtherShim)
                      .arg(QString::fromStdString(SlotName(slot, language)))
                      .arg(fitted.shim)
                      .arg(ClearanceMillimetreText(nominal + fitted.deviationAfterMicrometres));
    }
    // With no valve listed, one line says so instead of a heading with nothing under it.
    if (others.isEmpty()) {
        lines << QString::fromUtf8(texts.planNoOtherShims);
    } else {
        lines << QString::fromUtf8(texts.planOtherShimsHead);
        lines << others;
    }
    return lines;
}

} // namespace korvane

#pragma once

#include "calc/shim_plan.h"
#include "core/settings.h"
#include "core/valve_set.h"

#include <QStringList>

#include <cstdint>

namespace korvane {

// "0.225", "0.23", "0.20": a clearance in micrometres as millimetres, with two
// decimals at least and a third only when it is not 0.
QString ClearanceMillimetreText(std::int64_t micrometres);

// What the placement window's Memo1 shows with the fewer-purchases plan: how
// many new shims it buys and the exact plan would buy, then every valve given
// a shim other than its target in `opened` (the valve set the plan was made
// of), with that shim and the clearance after the change (the nominal
// clearance plus the deviation the plan leaves), in slot order.
QStringList PlanMemoLines(const FittingPlan& plan, const ValveSet& opened, UiLanguage language);

} // namespace korvane

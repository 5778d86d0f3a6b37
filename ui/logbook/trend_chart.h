#pragma once

#include "core/settings.h"
#include "logbook/engine_history.h"

#include <vector>

class QChart;

namespace korvane {

// Fills `chart` anew with the chosen valves against the odometer, per valve:
// the tolerance band of each check's job shaded (an area series), the
// clearance measured at each check, the clearance after fitting (measured
// after fitting where it was, else the stack minus the fitted shim) and the
// stack h. Millimetres on the vertical axis.
void FillTrendChart(QChart& chart, const EngineHistory& history, const std::vector<int>& chosenSlots,
                    UiLanguage language);

} // namespace korvane

#pragma once

#include "core/settings.h"
#include "logbook/engine_history.h"

class QChart;

namespace korvane {

// Fills `chart` anew with the valve in `slot` (none for 0) against the
// odometer, as ChartOfValve works it out: the tolerance band, the lower
// limit, the clearance as a sawtooth (measured, then after fitting), the
// stack h on an axis of its own, the projection to the limit with the
// odometer where it gets there, and the next service. The title says which
// valve and when it is due, or why no projection is drawn; the axes carry
// the engine's unit and millimetres, ticked at round values.
void FillTrendChart(QChart& chart, const EngineHistory& history, int slot, UiLanguage language);

} // namespace korvane

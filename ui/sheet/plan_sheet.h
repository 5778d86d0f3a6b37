#pragma once

#include "calc/shim_plan.h"
#include "calc/spare_box.h"
#include "core/slots.h"
#include "core/valve_set.h"
#include "report/plan_listing.h"
#include "report/report_text.h"
#include "ui/sheet/sheet_canvas.h"

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <string_view>
#include <vector>

class QPagedPaintDevice;

namespace korvane {

// The sheet a mechanic takes to the bike: the plan of a job on the engine
// map, a row per valve with a box to write the clearance after fitting, the
// new shims and the shopping list, in the report's language.
struct PlanSheet {
    ReportData report;   // language, date and time, clearances, the plan's name
    PlanListing listing; // the rows and the lists
    SlotArray<QColor> fills;
    SlotArray<QString> mapNumbers;
    QString jobFileName; // empty when the job has no file
};

// The sheet of a valve set after Recalculate and HandOffSelection, in its
// interface language, for the plan PlanShims made of it with `strategy` and
// `spares`; the date and time of `moment` as the report writes them. A
// longest-interval plan's sheet says when its next check is due, in the
// engine's `odometerUnit` ("km" when empty), as the report does; an exact
// plan `aimed` at clearances other than the nominal is named so.
PlanSheet PlanSheetFor(const ValveSet& valveSet, const FittingPlan& plan, PlanStrategy strategy,
                       const std::vector<SpareBoxEntry>& spares, const QDateTime& moment,
                       const QLocale& locale, const QString& jobFileName, std::string_view odometerUnit = {},
                       bool aimed = false);

// Paints the sheet on the device's current page, within its margins.
SheetPlaces PaintPlanSheet(QPagedPaintDevice& device, const PlanSheet& sheet);

} // namespace korvane

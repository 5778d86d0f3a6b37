#pragma once

#include "core/settings.h"
#include "ui/sheet/sheet_canvas.h"

#include <QString>

#include <optional>

class QPagedPaintDevice;

namespace korvane {

// The blank sheet filled in while measuring: the engine map with a box per
// valve for the clearance and one for the installed shim.
struct MeasuringSheet {
    UiLanguage language = UiLanguage::Russian;
    int cylinderCount = 4;
    // The job's nominal clearances ("0.20") and tolerance digits ("3"), when
    // a job is open; otherwise lines to write them in.
    struct Nominal {
        QString exhaust;
        QString exhaustToleranceDigit;
        QString intake;
        QString intakeToleranceDigit;
    };
    std::optional<Nominal> nominal;
};

// Paints the sheet on the device's current page, within its margins.
SheetPlaces PaintMeasuringSheet(QPagedPaintDevice& device, const MeasuringSheet& sheet);

} // namespace korvane

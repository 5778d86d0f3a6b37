#pragma once

#include "core/settings.h"
#include "core/slots.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <optional>

namespace korvane {

class SheetCanvas;

// What the engine map of a sheet shows: one group per cylinder in use with a
// circle per valve (exhaust row on top, valve I on the left), as the
// placement window draws it.
struct EngineMapLook {
    int cylinderCount = 4;
    UiLanguage language = UiLanguage::Russian;
    SlotArray<QColor> fills;      // white when left out
    SlotArray<QString> numbers;   // the shim number in each circle; may be empty
    bool writingBoxes = false;    // the blank sheet: boxes for the clearance and the shim
};

// The colour of a valve that keeps its shim, on paper.
QColor SheetButtonFace();

// The map's height for its look.
double EngineMapHeight(const EngineMapLook& look);

// Paints the map with its top left corner at `topLeft`, at most `width`
// wide; returns the circles' centres in the canvas's points.
SlotArray<QPointF> PaintEngineMap(SheetCanvas& canvas, const EngineMapLook& look, QPointF topLeft,
                                  double width);

} // namespace korvane

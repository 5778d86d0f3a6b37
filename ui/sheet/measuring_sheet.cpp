/*
 * Paints the blank measuring sheet down one page: a title, then writing lines for the date,
 * odometer and engine. The nominal clearances follow, printed from the job or left as lines to
 * fill in, then the engine map with writing boxes, a notes area and the two signature lines. A
 * running y in points, measured from the printable area's top left through SheetCanvas, places
 * each block in turn. The map's circle centres are moved into page points and returned, with the
 * bottom, through Finish.
 */
#include "ui/sheet/measuring_sheet.h"

#include "ui/sheet/engine_map_painting.h"
#include "ui/sheet/sheet_canvas.h"
#include "ui/sheet/sheet_texts.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace korvane {

SheetPlaces PaintMeasuringSheet(QPagedPaintDevice& device, const MeasuringSheet& sheet)
{
    QPainter painter(&device);
    SheetCanvas canvas(painter, device);
    const SheetTexts& texts = SheetTextsFor(sheet.language);
    const auto text = [](const char* utf8) { return QString::fromUtf8(utf8); };
    const double width = canvas.width();
    const QFont normal = SheetCanvas::Font(10);

    double y = 0;
    canvas.Text(QRectF(0, y, width, 22), Qt::AlignLeft | Qt::AlignVCenter, text(texts.blankTitle),
                SheetCanvas::Font(15, true));
    y += 44;
    canvas.WritingLines(y, text(texts.dateLabel), text(texts.odometerLabel), normal);
    y += 24;
    canvas.WritingLine(QPointF(0, y), width, text(texts.engineLabel), normal);
    y += 24;
    // With a job open, each clearance is printed in a box that ends at the baseline y, so it sits
    // like a writing line; otherwise both go as blank lines on one baseline.
    if (sheet.nominal) {
        const MeasuringSheet::Nominal& nominal = *sheet.nominal;
        canvas.Text(QRectF(0, y - 14, width, 14), Qt::AlignLeft | Qt::AlignBottom,
                    text(texts.nominalExhaust).arg(nominal.exhaust, nominal.exhaustToleranceDigit), normal);
        y += 18;
        canvas.Text(QRectF(0, y - 14, width, 14), Qt::AlignLeft | Qt::AlignBottom,
                    text(texts.nominalIntake).arg(nominal.intake, nominal.intakeToleranceDigit), normal);
    } else {
        canvas.WritingLines(y, text(texts.nominalExhaustBlank), text(texts.nominalIntakeBlank), normal);
    }
    y += 20;

    EngineMapLook look;
    look.cylinderCount = sheet.cylinderCount;
    look.language = sheet.language;
    look.writingBoxes = true;
    SheetPlaces places;
    const SlotArray<QPointF> centres = PaintEngineMap(canvas, look, QPointF(0, y), width);
    // Only the slots in use are copied, four per cylinder: with 4 cylinders, slots 1 to 16. Adding
    // pageOffset turns canvas points into page points.
    for (int slot = 1; slot <= 4 * sheet.cylinderCount; ++slot)
        places.circleCentres[slot] = centres[slot] + canvas.pageOffset();
    y += EngineMapHeight(look) + 24;

    // Room for what else was seen, then who measured and who checked.
    canvas.Text(QRectF(0, y, width, 14), Qt::AlignLeft | Qt::AlignVCenter, text(texts.notes), normal);
    y += 14;
    // Four ruled lines for notes, 22 points apart, each drawn after y moves down.
    for (int i = 0; i < 4; ++i) {
        y += 22;
        canvas.Line(QPointF(0, y), QPointF(width, y), 0.5);
    }
    y += 40;
    canvas.WritingLines(y, text(texts.measuredBy), text(texts.checkedBy), normal);
    canvas.Finish(places, y);
    return places;
}

} // namespace korvane

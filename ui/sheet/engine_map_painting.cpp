/*
 * Paints the engine map onto a sheet canvas, in points: a caption for each row, then per cylinder
 * a framed group with its title, and per slot a valve caption, a filled circle with its shim
 * number shrunk to fit and, on the blank sheet, two labelled writing boxes below. Every size
 * depends only on look.writingBoxes through SizesFor, and EngineMapHeight uses the same block
 * height as the painting, so a caller can reserve the map's space before painting it.
 * PaintEngineMap returns the circle centre of each slot it drew.
 */
#include "ui/sheet/engine_map_painting.h"

#include "ui/sheet/sheet_canvas.h"
#include "ui/sheet/sheet_texts.h"

#include <QRectF>

#include <algorithm>
#include <array>

namespace korvane {

namespace {

// Sizes in points.
struct MapSizes {
    double radius;
    // BlockHeight and PaintEngineMap test boxHeight > 0 to decide whether the writing boxes exist.
    double boxHeight; // 0 without writing boxes
    double boxLabel;
};

constexpr double kRowLabelWidth = 52;
constexpr double kGroupTitle = 15;
constexpr double kValveCaption = 11;
constexpr double kGroupGap = 6;
constexpr double kBlockGap = 6;

MapSizes SizesFor(const EngineMapLook& look)
{
    return look.writingBoxes ? MapSizes{12, 24, 9} : MapSizes{14, 0, 0};
}

// One side's block: caption, circle and, on the blank sheet, two boxes.
double BlockHeight(const MapSizes& sizes)
{
    // Without boxes a block is 11 + 28 + 6 = 45; with boxes 11 + 24 + 6 = 41, plus 2 × (9 + 24) +
    // 4 = 70, gives 111.
    double height = kValveCaption + 2 * sizes.radius + kBlockGap;
    if (sizes.boxHeight > 0)
        height += 2 * (sizes.boxLabel + sizes.boxHeight) + 4;
    return height;
}

} // namespace

// A fixed light grey stands for the button face on paper, whatever the window's palette.
QColor SheetButtonFace() { return QColor(224, 224, 224); }

double EngineMapHeight(const EngineMapLook& look)
{
    // Without boxes 15 + 2 × 45 + 4 = 109 points; with boxes 15 + 2 × 111 + 4 = 241.
    return kGroupTitle + 2 * BlockHeight(SizesFor(look)) + 4;
}

SlotArray<QPointF> PaintEngineMap(SheetCanvas& canvas, const EngineMapLook& look, QPointF topLeft,
                                  double width)
{
    const SheetTexts& texts = SheetTextsFor(look.language);
    const MapSizes sizes = SizesFor(look);
    const double block = BlockHeight(sizes);
    // The width left after the row labels is shared by the cylinders less a gap each, then capped:
    // width 500 and 4 cylinders give (500 − 52) / 4 − 6 = 106, cut to 92 without boxes.
    const double groupWidth =
        std::min((width - kRowLabelWidth) / look.cylinderCount - kGroupGap, look.writingBoxes ? 180.0 : 92.0);
    const QFont bold = SheetCanvas::Font(9, true);
    const QFont number = SheetCanvas::Font(8.5, true);
    const QFont small = SheetCanvas::Font(7);

    // Row captions beside the circles.
    const std::array<const char*, 2> rows{texts.exhaustRow, texts.intakeRow};
    for (int side = 0; side < 2; ++side) {
        // Side 0 is the exhaust row and side 1 the intake row, one block lower, matching the
        // blocks drawn per slot.
        const double circleTop = topLeft.y() + kGroupTitle + side * block + kValveCaption;
        canvas.Text(QRectF(topLeft.x(), circleTop, kRowLabelWidth - 4, 2 * sizes.radius),
                    Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(rows[static_cast<std::size_t>(side)]),
                    bold);
    }

    SlotArray<QPointF> centres;
    for (int cylinder = 1; cylinder <= look.cylinderCount; ++cylinder) {
        const double left = topLeft.x() + kRowLabelWidth + (cylinder - 1) * (groupWidth + kGroupGap);
        // The frame starts 5 points below the top, so the 11-point title box sits across its upper
        // edge.
        const QRectF group(left, topLeft.y() + 5, groupWidth, EngineMapHeight(look) - 5);
        canvas.Box(group);
        const QString title = QString::fromUtf8(texts.cylinder).arg(cylinder);
        const double titleWidth = canvas.TextWidth(bold, title) + 8;
        // The title gets a white box over the frame's top edge, sized to the text plus 8 points.
        canvas.Box(QRectF(left + 6, topLeft.y(), titleWidth, 11), Qt::white, 0);
        canvas.Text(QRectF(left + 6, topLeft.y(), titleWidth, 11), Qt::AlignCenter, title, bold);

        for (int k = 1; k <= 4; ++k) {
            const int slot = SlotOf(cylinder, k);
            const double columnWidth = groupWidth / 2;
            const double columnLeft = left + (IsValveOne(slot) ? 0 : columnWidth);
            const double blockTop = topLeft.y() + kGroupTitle + (IsExhaustSlot(slot) ? 0 : block);
            canvas.Text(QRectF(columnLeft, blockTop, columnWidth, kValveCaption), Qt::AlignCenter,
                        IsValveOne(slot) ? QStringLiteral("I") : QStringLiteral("II"), bold);
            const QPointF centre(columnLeft + columnWidth / 2, blockTop + kValveCaption + sizes.radius);
            // A slot whose fill is not a valid colour is drawn white.
            canvas.Circle(centre, sizes.radius, look.fills[slot].isValid() ? look.fills[slot] : QColor(Qt::white));
            if (!look.numbers[slot].isEmpty()) {
                // Four digits (a 0.025 mm step) stay inside the circle too.
                QFont fitting = number;
                // The size drops by 0.5 points while the number is wider than the diameter less 4
                // (20 points at radius 12), and never below 5 points.
                while (canvas.TextWidth(fitting, look.numbers[slot]) > 2 * sizes.radius - 4 && fitting.pointSizeF() > 5)
                    fitting.setPointSizeF(fitting.pointSizeF() - 0.5);
                canvas.Text(QRectF(centre.x() - sizes.radius, centre.y() - 6, 2 * sizes.radius, 12), Qt::AlignCenter,
                            look.numbers[slot], fitting);
            }
            centres[slot] = centre;

            if (sizes.boxHeight > 0) {
                // The boxes start 2 points below the circle; each label is followed by its box and
                // a 2-point gap.
                double y = centre.y() + sizes.radius + 2;
                for (const char* caption : {texts.clearanceBox, texts.shimBox}) {
                    canvas.Text(QRectF(columnLeft + 4, y, columnWidth - 8, sizes.boxLabel),
                                Qt::AlignLeft | Qt::AlignBottom, QString::fromUtf8(caption), small);
                    y += sizes.boxLabel;
                    canvas.Box(QRectF(columnLeft + 4, y, columnWidth - 8, sizes.boxHeight), Qt::white);
                    y += sizes.boxHeight + 2;
                }
            }
        }
    }
    // Slots of cylinders past look.cylinderCount keep a default QPointF in the returned array.
    return centres;
}

} // namespace korvane

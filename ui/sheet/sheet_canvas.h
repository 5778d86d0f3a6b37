#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "core/slots.h"

#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace korvane {

// Where a sheet's painting went, in points from the page's top left corner.
struct SheetPlaces {
    SlotArray<QPointF> circleCentres; // the valves in use only
    double bottom = 0;                // the lowest thing painted
    double printableBottom = 0;       // where the page's margin begins
};

// A page to paint a sheet on, measured in points (1/72 inch) from the top
// left corner of its printable area, whatever the device's resolution. Text
// goes to the device as text, so a PDF keeps it selectable.
class SheetCanvas {
public:
    SheetCanvas(QPainter& painter, const QPagedPaintDevice& device);

    double width() const { return size_.width(); }
    double height() const { return size_.height(); }
    // Where the printable area starts on the page, in points.
    QPointF pageOffset() const { return offset_; }

    static QFont Font(double points, bool bold = false);
    double TextWidth(const QFont& font, const QString& text) const;

    void Text(const QRectF& box, int flags, const QString& text, const QFont& font);
    void Box(const QRectF& box, const QColor& fill = QColor(), double line = 0.6);
    void Line(QPointF from, QPointF to, double line = 0.6);
    void Circle(QPointF centre, double radius, const QColor& fill);

    // A label followed by a line to write on, ending at `right`.
    void WritingLine(QPointF baseLeft, double right, const QString& label, const QFont& font);
    // Two writing lines side by side on `baseline`, each half the width.
    void WritingLines(double baseline, const QString& left, const QString& right, const QFont& font);

    // The painting ends at `y`: where that is on the page, and the margin.
    void Finish(SheetPlaces& places, double y) const;

private:
    QRectF Device(const QRectF& box) const;
    QPointF Device(QPointF point) const;

    QPainter& painter_;
    const QPagedPaintDevice& device_;
    double dots_ = 1; // device units per point
    QPointF offset_;
    QRectF size_;
};

// A table of texts in columns: each as wide as its widest cell, numbers to
// the right, the stretching column taking what is left; the font is made
// smaller until the columns fit the width.
struct SheetColumn {
    QString header;
    bool right = false;
    bool stretch = false; // an empty column to write in
};

struct SheetTable {
    std::vector<SheetColumn> columns;
    std::vector<QStringList> rows;
};

// Paints the table from `top` across `left` .. `left + width`, each row
// `rowHeight` high; returns the bottom.
double PaintSheetTable(SheetCanvas& canvas, const SheetTable& table, double left, double top,
                       double width, double rowHeight, double fontPoints);

} // namespace korvane

/*
 * Implements SheetCanvas and PaintSheetTable. SheetCanvas lets sheets be laid out in points from
 * the printable area's top left, multiplying every coordinate, size and pen width by dots_ to get
 * device units. Each painting call sets the font, pen and brush it needs, so the order of calls
 * does not matter. PaintSheetTable first shrinks the font until the columns fit, then paints a
 * grey header row and the body rows, each cell boxed.
 */
#include "ui/sheet/sheet_canvas.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstddef>

namespace korvane {

namespace {

constexpr double kCellPadding = 3;
constexpr double kSmallestFont = 5;

} // namespace

SheetCanvas::SheetCanvas(QPainter& painter, const QPagedPaintDevice& device)
    : painter_(painter), device_(device), dots_(device.logicalDpiX() / 72.0)
{
    // The paint rect leaves out the margins. offset_ keeps its place on the page for pageOffset
    // and Finish, while size_ is only read for width and height.
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Point);
    offset_ = area.topLeft();
    size_ = QRectF(0, 0, area.width(), area.height());
    painter_.setRenderHint(QPainter::Antialiasing);
}

QFont SheetCanvas::Font(double points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

double SheetCanvas::TextWidth(const QFont& font, const QString& text) const
{
    // The device's own metrics: a printer's resolution is not the screen's.
    return QFontMetricsF(font, &device_).horizontalAdvance(text) / dots_;
}

QRectF SheetCanvas::Device(const QRectF& box) const
{
    return QRectF(box.x() * dots_, box.y() * dots_, box.width() * dots_, box.height() * dots_);
}

QPointF SheetCanvas::Device(QPointF point) const { return point * dots_; }

void SheetCanvas::Text(const QRectF& box, int flags, const QString& text, const QFont& font)
{
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    painter_.drawText(Device(box), flags, text);
}

void SheetCanvas::Box(const QRectF& box, const QColor& fill, double line)
{
    painter_.setPen(QPen(Qt::black, line * dots_));
    // The default, invalid colour draws only the outline.
    painter_.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    painter_.drawRect(Device(box));
}

void SheetCanvas::Line(QPointF from, QPointF to, double line)
{
    painter_.setPen(QPen(Qt::black, line * dots_));
    painter_.drawLine(Device(from), Device(to));
}

void SheetCanvas::Circle(QPointF centre, double radius, const QColor& fill)
{
    painter_.setPen(QPen(Qt::black, 0.8 * dots_));
    painter_.setBrush(fill);
    painter_.drawEllipse(Device(centre), radius * dots_, radius * dots_);
}

void SheetCanvas::WritingLine(QPointF baseLeft, double right, const QString& label, const QFont& font)
{
    const double labelWidth = TextWidth(font, label);
    // The label box is 1.5 times the font size tall and ends on the baseline, aligned to its
    // bottom, so the text sits on the line; the line itself starts 4 points past the label.
    const double labelHeight = font.pointSizeF() * 1.5;
    Text(QRectF(baseLeft.x(), baseLeft.y() - labelHeight, labelWidth + 1, labelHeight), Qt::AlignLeft | Qt::AlignBottom,
         label, font);
    Line(QPointF(baseLeft.x() + labelWidth + 4, baseLeft.y()), QPointF(right, baseLeft.y()), 0.5);
}

void SheetCanvas::WritingLines(double baseline, const QString& left, const QString& right, const QFont& font)
{
    constexpr double kGap = 16;
    // On a 500-point-wide canvas each half is 242 points, and the right line's label starts at
    // 258.
    const double half = (width() - kGap) / 2;
    WritingLine(QPointF(0, baseline), half, left, font);
    WritingLine(QPointF(half + kGap, baseline), width(), right, font);
}

void SheetCanvas::Finish(SheetPlaces& places, double y) const
{
    // Both are turned into page points by adding the printable area's top.
    places.bottom = offset_.y() + y;
    places.printableBottom = offset_.y() + height();
}

double PaintSheetTable(SheetCanvas& canvas, const SheetTable& table, double left, double top,
                       double width, double rowHeight, double fontPoints)
{
    const std::size_t count = table.columns.size();
    std::vector<double> widths(count, 0);
    QFont font;
    QFont bold;
    // Tries the given size, then 0.25 points smaller each time. Each column is measured as its
    // widest cell or bold header plus padding on both sides. The loop stops at the first size that
    // fits, or at 5 points, where the table can stay wider than `width`.
    for (double points = fontPoints;; points -= 0.25) {
        font = SheetCanvas::Font(points);
        bold = SheetCanvas::Font(points, true);
        double total = 0;
        for (std::size_t c = 0; c < count; ++c) {
            double widest = canvas.TextWidth(bold, table.columns[c].header);
            for (const QStringList& row : table.rows) {
                // A row with fewer cells than columns adds nothing to the later columns' widths.
                if (static_cast<qsizetype>(c) < row.size())
                    widest = std::max(widest, canvas.TextWidth(font, row[static_cast<qsizetype>(c)]));
            }
            widths[c] = widest + 2 * kCellPadding;
            total += widths[c];
        }
        if (total <= width || points <= kSmallestFont) {
            // The stretching columns share what is left.
            const auto stretching = static_cast<double>(std::count_if(
                table.columns.begin(), table.columns.end(), [](const SheetColumn& column) { return column.stretch; }));
            for (std::size_t c = 0; c < count; ++c) {
                if (table.columns[c].stretch)
                    widths[c] += std::max(0.0, width - total) / stretching;
            }
            break;
        }
    }

    const auto paintRow = [&](double y, double height, const QStringList& cells, const QFont& rowFont,
                              bool header) {
        double x = left;
        for (std::size_t c = 0; c < count; ++c) {
            const QRectF cell(x, y, widths[c], height);
            // Only the header row is filled, in light grey; body cells get an outline.
            canvas.Box(cell, header ? QColor(235, 235, 235) : QColor());
            const QString text = static_cast<qsizetype>(c) < cells.size() ? cells[static_cast<qsizetype>(c)] : QString();
            // Headers are always aligned left; only body cells of right-aligned columns go right.
            const int align = table.columns[c].right && !header ? Qt::AlignRight : Qt::AlignLeft;
            canvas.Text(cell.adjusted(kCellPadding, 0, -kCellPadding, 0), align | Qt::AlignVCenter, text, rowFont);
            x += widths[c];
        }
    };

    QStringList headers;
    for (const SheetColumn& column : table.columns)
        headers << column.header;
    double y = top;
    // The header row is no taller than a body row and at most 1.9 times the bold font's size.
    const double headerHeight = std::min(rowHeight, bold.pointSizeF() * 1.9);
    paintRow(y, headerHeight, headers, bold, true);
    y += headerHeight;
    for (const QStringList& row : table.rows) {
        paintRow(y, rowHeight, row, font, false);
        y += rowHeight;
    }
    return y;
}

} // namespace korvane

/*
 * Paints a Shape in its fill colour with a 1-pixel black outline, as a centred circle or a
 * rectangle; a new fill repaints only when it differs from the current one.
 */
#include "ui/kit/shape.h"

#include <QPainter>

namespace korvane {

Shape::Shape(Kind kind, const QColor& fill, QWidget* parent)
    : QWidget(parent), kind_(kind), fill_(fill)
{
}

void Shape::setFillColour(const QColor& fill)
{
    if (fill == fill_)
        return;
    fill_ = fill;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(fill_);
    if (kind_ == Kind::Circle) {
        // The largest circle that fits, its outline kept inside the widget.
        const int side = qMin(width(), height());
        painter.setRenderHint(QPainter::Antialiasing);
        // Inset by half a pixel and one pixel smaller so the pen stays inside: a 20×10 widget
        // gives side 10 and a circle at (5.5, 0.5) with diameter 9.
        painter.drawEllipse(QRectF((width() - side) / 2.0 + 0.5, (height() - side) / 2.0 + 0.5,
                                   side - 1.0, side - 1.0));
    } else {
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

} // namespace korvane

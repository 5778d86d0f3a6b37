/*
 * Shows a picture that is drawn only when first needed and emits clicked for a left press and
 * release inside the label.
 */
#include "ui/kit/clickable_picture.h"

#include <QMouseEvent>
#include <QShowEvent>

#include <utility>

namespace korvane {

ClickablePicture::ClickablePicture(QWidget* parent) : QLabel(parent) {}

void ClickablePicture::setPictureSource(std::function<QPixmap()> draw)
{
    draw_ = std::move(draw);
    // A label already visible gets no further showEvent, so its picture is drawn here at once.
    if (isVisible()) {
        setPixmap(draw_());
        draw_ = nullptr;
    }
}

void ClickablePicture::showEvent(QShowEvent* event)
{
    if (draw_) {
        setPixmap(draw_());
        draw_ = nullptr;
    }
    QLabel::showEvent(event);
}

void ClickablePicture::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// A click is a press and a release of the left button over the picture.
void ClickablePicture::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging out before releasing, or releasing another button, is no click; pressed_ is reset
    // either way.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace korvane

/*
 * Encodes a text into a QR module grid with libqrencode and paints it in whole device pixels.
 * setText keeps the grid as a flat, row-by-row vector of dark flags with its side, and asks for a
 * new layout and repaint. paintEvent draws the grid with a four-module white border onto an image
 * sized to fit, then centres that image in the widget. The size hints reserve room for at least 33
 * modules per side while no larger code is set.
 */
#include "ui/phone/phone_qr_code.h"

#include <QImage>
#include <QPainter>

#include <qrencode.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace korvane {

namespace {

// Lets unique_ptr release the QRcode through the library's own free function.
struct QrCodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

} // namespace

PhoneQrCode::PhoneQrCode(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PhoneQrCode::setText(const QString& text)
{
    text_ = text;
    // Cleared first, so an empty text or a failed encode leaves no code, and modulesPerSide
    // reports 0.
    side_ = 0;
    dark_.clear();
    if (!text.isEmpty()) {
        // Case-sensitive 8-bit mode: the token is base64url, its case is its bits.
        const QByteArray bytes = text.toUtf8();
        // Version 0 lets the library choose the smallest symbol the bytes fit in.
        const std::unique_ptr<QRcode, QrCodeDeleter> code(
            QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1));
        // A null result leaves side_ at 0: nothing is painted, and the hints fall back to 33
        // modules.
        if (code) {
            side_ = code->width;
            dark_.resize(static_cast<std::size_t>(side_) * static_cast<std::size_t>(side_));
            // Only the lowest bit of each libqrencode byte marks a dark module; the other bits
            // describe the module's kind.
            for (std::size_t i = 0; i < dark_.size(); ++i)
                dark_[i] = (code->data[i] & 1) != 0;
        }
    }
    updateGeometry();
    update();
}

QSize PhoneQrCode::sizeHint() const
{
    // A floor of 33 modules: a 25-module code plus its quiet zone gives 33, hinting 198 by 198
    // pixels.
    const int modules = std::max(modulesPerSide(), 33);
    return {modules * 6, modules * 6};
}

QSize PhoneQrCode::minimumSizeHint() const
{
    const int modules = std::max(modulesPerSide(), 33);
    return {modules * 3, modules * 3};
}

void PhoneQrCode::paintEvent(QPaintEvent*)
{
    const int modules = modulesPerSide();
    if (modules == 0)
        return;
    // A module of whole device pixels, the largest that fits.
    const qreal ratio = devicePixelRatioF();
    const int room = static_cast<int>(std::floor(std::min(width(), height()) * ratio));
    // Example: a 300-pixel widget at ratio 1.5 gives room 450; with 33 modules a module is 13
    // device pixels, and the code is 429.
    const int module = room / modules;
    // Below one device pixel per module nothing is drawn, rather than a code with blurred modules.
    if (module < 1)
        return;
    const int pixels = module * modules;
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter modulePainter(&image);
        for (int y = 0; y < side_; ++y)
            for (int x = 0; x < side_; ++x)
                if (dark_[static_cast<std::size_t>(y * side_ + x)])
                    modulePainter.fillRect((x + kQrQuietZone) * module, (y + kQrQuietZone) * module, module, module,
                                           Qt::black);
    }
    // With the ratio set, the image spans pixels / ratio logical pixels and is drawn one-to-one
    // onto device pixels.
    image.setDevicePixelRatio(ratio);
    // Centred, on a whole device pixel.
    const int left = (static_cast<int>(std::floor(width() * ratio)) - pixels) / 2;
    const int top = (static_cast<int>(std::floor(height() * ratio)) - pixels) / 2;
    QPainter painter(this);
    // Dividing by the ratio turns the device-pixel offsets back into logical coordinates for the
    // painter.
    painter.drawImage(QPointF(left / ratio, top / ratio), image);
}

} // namespace korvane

#include "ui/kit/pictures.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QIconEngine>
#include <QList>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRectF>
#include <QResource>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>

namespace korvane {

namespace {

// Brand colours, as commonly used by the makers.
const QColor kHondaRed(204, 0, 0);
const QColor kYamahaBlue(0, 51, 160);
const QColor kKawasakiGreen(102, 204, 0);
const QColor kKawasakiDarkGreen(30, 125, 30);
const QColor kSuzukiBlue(0, 51, 153);
const QColor kSuzukiRed(222, 0, 24);

QPixmap TransparentPixmap(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The wordmark font: a heavy sans face that fontconfig finds on any desktop.
QFont WordmarkFont(bool italic)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(100);
    font.setWeight(QFont::Black);
    font.setItalic(italic);
    return font;
}

// The outline of a text scaled to fill a box. The text is drawn as a path so
// that it fills its box exactly whatever the font's metrics; it keeps its
// proportions except for a slight horizontal stretch or squeeze where the box
// asks for one.
QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& box)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty())
        return path;
    const qreal scaleY = std::min(box.height() / bounds.height(), box.width() / (bounds.width() * 0.85));
    const qreal scaleX = std::clamp(box.width() / bounds.width(), scaleY * 0.85, scaleY * 1.15);
    QTransform toBox;
    toBox.translate(box.center().x(), box.center().y());
    toBox.scale(scaleX, scaleY);
    toBox.translate(-bounds.center().x(), -bounds.center().y());
    return toBox.map(path);
}

void FillText(QPainter& painter, const QString& text, const QFont& font, const QRectF& box, const QColor& colour)
{
    painter.fillPath(FittedText(text, font, box), colour);
}

// Honda: a red badge with a white double chevron pointing ahead, then the name.
QPixmap HondaLogo()
{
    QPixmap pixmap = TransparentPixmap(217, 40);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF badge(2, 3, 40, 34);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHondaRed);
    painter.drawRoundedRect(badge, 6, 6);
    QPen chevron(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(chevron);
    painter.setBrush(Qt::NoBrush);
    for (qreal x : {11.0, 22.0})
        painter.drawPolyline(QPolygonF({QPointF(x, 11), QPointF(x + 9, 20), QPointF(x, 29)}));

    FillText(painter, QStringLiteral("HONDA"), WordmarkFont(false), QRectF(50, 6, 164, 28), kHondaRed);
    return pixmap;
}

// Yamaha: a blue diamond with a white diamond inside, then the name.
QPixmap YamahaLogo()
{
    QPixmap pixmap = TransparentPixmap(217, 49);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(24, 24.5);
    auto diamond = [&centre](qreal radius) {
        return QPolygonF({centre + QPointF(0, -radius), centre + QPointF(radius, 0), centre + QPointF(0, radius),
                          centre + QPointF(-radius, 0)});
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(kYamahaBlue);
    painter.drawPolygon(diamond(22));
    painter.setBrush(Qt::white);
    painter.drawPolygon(diamond(14));
    painter.setBrush(kYamahaBlue);
    painter.drawPolygon(diamond(7));

    FillText(painter, QStringLiteral("YAMAHA"), WordmarkFont(false), QRectF(56, 10, 158, 29), kYamahaBlue);
    return pixmap;
}

// Kawasaki: three green speed stripes over the name.
QPixmap KawasakiLogo()
{
    QPixmap pixmap = TransparentPixmap(122, 74);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(kKawasakiDarkGreen, 1.2));
    painter.setBrush(kKawasakiGreen);
    for (int stripe = 0; stripe < 3; ++stripe) {
        const qreal left = 20 + stripe * 28;
        painter.drawPolygon(QPolygonF({QPointF(left + 14, 6), QPointF(left + 36, 6), QPointF(left + 22, 38),
                                       QPointF(left, 38)}));
    }

    FillText(painter, QStringLiteral("KAWASAKI"), WordmarkFont(true), QRectF(3, 46, 116, 22), kKawasakiDarkGreen);
    return pixmap;
}

// Suzuki: a red disc with a white ring, like a shim seen from above, over the
// name in blue.
QPixmap SuzukiLogo()
{
    QPixmap pixmap = TransparentPixmap(114, 75);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(57, 23);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSuzukiRed);
    painter.drawEllipse(centre, 20, 20);
    painter.setPen(QPen(Qt::white, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 11, 11);

    FillText(painter, QStringLiteral("SUZUKI"), WordmarkFont(false), QRectF(4, 50, 106, 21), kSuzukiBlue);
    return pixmap;
}

// A thin frame so that a flag's light edge stays visible on the window's grey.
void FrameFlag(QPainter& painter, int width, int height)
{
    painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
}

} // namespace

QPixmap BrandLogo(Brand brand)
{
    switch (brand) {
    case Brand::Honda:
        return HondaLogo();
    case Brand::Yamaha:
        return YamahaLogo();
    case Brand::Kawasaki:
        return KawasakiLogo();
    case Brand::Suzuki:
        return SuzukiLogo();
    }
    return HondaLogo();
}

QPixmap EnglishFlag()
{
    constexpr int width = 35;
    constexpr int height = 20;
    const QColor blue(1, 33, 105);
    const QColor red(200, 16, 46);

    QPixmap pixmap(width, height);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // Drawn on the flag's own 60 x 30 grid, squeezed into the picture.
    painter.save();
    painter.scale(width / 60.0, height / 30.0);
    painter.setClipRect(QRectF(0, 0, 60, 30));
    painter.fillRect(QRectF(0, 0, 60, 30), blue);

    QPainterPath saltire;
    saltire.moveTo(0, 0);
    saltire.lineTo(60, 30);
    saltire.moveTo(60, 0);
    saltire.lineTo(0, 30);
    painter.strokePath(saltire, QPen(Qt::white, 6, Qt::SolidLine, Qt::FlatCap));

    // The red saltire is counterchanged: in each quarter it lies on the side
    // of the diagonal that runs clockwise from the centre.
    QPainterPath counterchange;
    counterchange.addPolygon(QPolygonF({QPointF(30, 15), QPointF(60, 15), QPointF(60, 30)}));
    counterchange.addPolygon(QPolygonF({QPointF(30, 15), QPointF(30, 30), QPointF(0, 30)}));
    counterchange.addPolygon(QPolygonF({QPointF(30, 15), QPointF(0, 15), QPointF(0, 0)}));
    counterchange.addPolygon(QPolygonF({QPointF(30, 15), QPointF(30, 0), QPointF(60, 0)}));
    painter.save();
    painter.setClipPath(counterchange, Qt::IntersectClip);
    painter.strokePath(saltire, QPen(red, 4, Qt::SolidLine, Qt::FlatCap));
    painter.restore();

    QPainterPath cross;
    cross.moveTo(30, 0);
    cross.lineTo(30, 30);
    cross.moveTo(0, 15);
    cross.lineTo(60, 15);
    painter.strokePath(cross, QPen(Qt::white, 10, Qt::SolidLine, Qt::FlatCap));
    painter.strokePath(cross, QPen(red, 6, Qt::SolidLine, Qt::FlatCap));
    painter.restore();

    painter.setRenderHint(QPainter::Antialiasing, false);
    FrameFlag(painter, width, height);
    return pixmap;
}

QPixmap RussianFlag()
{
    constexpr int width = 34;
    constexpr int height = 19;
    QPixmap pixmap(width, height);
    QPainter painter(&pixmap);
    // Whole-pixel bands keep the stripes crisp at this size: 6, 7 and 6 rows.
    painter.fillRect(0, 0, width, 6, Qt::white);
    painter.fillRect(0, 6, width, 7, QColor(0, 57, 166));
    painter.fillRect(0, 13, width, 6, QColor(213, 43, 30));
    FrameFlag(painter, width, height);
    return pixmap;
}

namespace {

// The icon on a 256 x 256 grid: a steel shim (a flat ring) and the fanned
// blades of a feeler gauge, the two tools of a valve adjustment.
QPixmap IconPicture(int size)
{
    QPixmap pixmap = TransparentPixmap(size, size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = size / 256.0;
    painter.scale(scale, scale);
    // Outlines stay at least one device pixel wide at the small sizes.
    auto outline = [scale](qreal width) { return std::max(width, 1.0 / scale); };

    const QPointF centre(156, 100);
    QPainterPath ring;
    ring.addEllipse(centre, 92, 92);
    ring.addEllipse(centre, 40, 40);
    QLinearGradient steel(QPointF(70, 10), QPointF(240, 190));
    steel.setColorAt(0, QColor(245, 247, 249));
    steel.setColorAt(0.55, QColor(175, 184, 192));
    steel.setColorAt(1, QColor(100, 110, 120));
    painter.setPen(QPen(QColor(40, 46, 52), outline(7)));
    painter.setBrush(steel);
    painter.drawPath(ring);
    if (size >= 32) {
        painter.setPen(QPen(QColor(255, 255, 255, 160), outline(4)));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, 70, 70);
    }

    // The blades turn about the gauge's rivet in the lower left corner.
    const QColor bladeEdge(70, 50, 20);
    const QPointF rivet(30, 226);
    struct Blade {
        qreal angle;
        QColor light;
        QColor dark;
    };
    const Blade blades[] = {
        {-4, QColor(215, 222, 230), QColor(140, 152, 165)},
        {-22, QColor(215, 222, 230), QColor(140, 152, 165)},
        {-40, QColor(250, 215, 110), QColor(200, 140, 30)},
    };
    for (const Blade& blade : blades) {
        painter.save();
        painter.translate(rivet);
        painter.rotate(blade.angle);
        QPainterPath path;
        path.addRoundedRect(QRectF(-20, -17, 220, 34), 17, 17);
        QLinearGradient shade(QPointF(0, -17), QPointF(0, 17));
        shade.setColorAt(0, blade.light);
        shade.setColorAt(1, blade.dark);
        painter.setPen(QPen(bladeEdge, outline(6)));
        painter.setBrush(shade);
        painter.drawPath(path);
        painter.restore();
    }
    painter.setPen(QPen(bladeEdge, outline(5)));
    painter.setBrush(QColor(120, 90, 40));
    painter.drawEllipse(rivet, 11, 11);
    return pixmap;
}

} // namespace

namespace {

constexpr std::array<int, 7> kIconSizes{16, 24, 32, 48, 64, 128, 256};

// The icon is made only when a picture of it is first wanted (a window
// system that shows window icons asks when the window is first shown; the
// offscreen platform never does), then kept. Every other answer is that of a
// plain icon holding the seven pictures, which it delegates to once drawn.
class DrawnIconEngine final : public QIconEngine {
public:
    DrawnIconEngine() : drawn_(std::make_shared<QIcon>()) {}

    QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

    bool isNull() override { return false; }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (const int side : kIconSizes)
                sizes.append(QSize(side, side));
        return sizes;
    }

    // The smallest picture at least as large as asked for, or else the
    // largest; shrunk to fit the size asked for.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int wanted = size.width() * size.height();
        int best = kIconSizes.back();
        for (auto side = kIconSizes.rbegin(); side != kIconSizes.rend(); ++side)
            if (*side * *side >= wanted)
                best = *side;
        QSize actual(best, best);
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawn().pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        if (!(scale > 1.0))
            return pixmap(size, mode, state);
        return drawn().pixmap(size / scale, scale, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qGuiApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        drawn().addPixmap(pixmap, mode, state);
    }

    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        drawn().addFile(fileName, size, mode, state);
    }

private:
    // The pictures the build drew, where the program carries them (raw
    // premultiplied ARGB32 pixels, uncompressed); otherwise drawn here.
    QIcon& drawn()
    {
        if (drawn_->isNull()) {
            for (const int side : kIconSizes) {
                const QResource built(QStringLiteral(":/korvane/icon/%1.argb").arg(side));
                const qint64 bytes = qint64{side} * side * 4;
                if (built.isValid() && built.compressionAlgorithm() == QResource::NoCompression
                    && built.size() == bytes)
                    drawn_->addPixmap(QPixmap::fromImage(
                        QImage(built.data(), side, side, side * 4, QImage::Format_ARGB32_Premultiplied)));
                else
                    drawn_->addPixmap(IconPicture(side));
            }
        }
        return *drawn_;
    }

    // Shared by the copies Qt makes of the engine.
    std::shared_ptr<QIcon> drawn_;
};

} // namespace

QIcon ProgramIcon()
{
    // One icon for every window, wanted as long as the application lives. It is
    // never deleted: as a static object it would be destroyed after the
    // application object, which pictures must not outlive.
    static const QIcon* const icon = new QIcon(new DrawnIconEngine);
    return *icon;
}

} // namespace korvane

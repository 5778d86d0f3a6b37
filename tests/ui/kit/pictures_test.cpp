// The main window's drawn pictures: exact sizes for the picture controls,
// recognisable colours, and the icon's sizes.

#include "ui/kit/pictures.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QTest>

using korvane::Brand;

Q_DECLARE_METATYPE(Brand)

namespace {

enum class Hue { Red, Green, Blue };

bool IsOfHue(QColor colour, Hue hue)
{
    const int r = colour.red();
    const int g = colour.green();
    const int b = colour.blue();
    switch (hue) {
    case Hue::Red:
        return r > 150 && r > g + 80 && r > b + 80;
    case Hue::Green:
        return g > 90 && g > r + 40 && g > b + 40;
    case Hue::Blue:
        return b > 100 && b > r + 60 && b > g + 40;
    }
    return false;
}

// Share of a region's pixels that are opaque and of the hue.
double ShareOfHue(const QImage& image, const QRect& region, Hue hue)
{
    int matching = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.alpha() > 200 && IsOfHue(colour, hue))
                ++matching;
        }
    return double(matching) / (region.width() * region.height());
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void pictureSizes_data();
    void pictureSizes();
    void logoWordmarkInBrandColour_data();
    void logoWordmarkInBrandColour();
    void russianFlagBandsTopToBottom();
    void unionFlagCrossOnBlue();
    void iconSizes();
};

void PicturesTest::pictureSizes_data()
{
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Honda logo") << korvane::BrandLogo(Brand::Honda) << QSize(217, 40);
    QTest::newRow("Yamaha logo") << korvane::BrandLogo(Brand::Yamaha) << QSize(217, 49);
    QTest::newRow("Kawasaki logo") << korvane::BrandLogo(Brand::Kawasaki) << QSize(122, 74);
    QTest::newRow("Suzuki logo") << korvane::BrandLogo(Brand::Suzuki) << QSize(114, 75);
    QTest::newRow("English flag") << korvane::EnglishFlag() << QSize(35, 20);
    QTest::newRow("Russian flag") << korvane::RussianFlag() << QSize(34, 19);
}

void PicturesTest::pictureSizes()
{
    QFETCH(QPixmap, picture);
    QFETCH(QSize, size);
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.devicePixelRatio(), 1.0);
}

// The wordmark is drawn from a system font: a missing font would leave the
// name out and only the emblem drawn. The regions are where each name sits.
void PicturesTest::logoWordmarkInBrandColour_data()
{
    QTest::addColumn<Brand>("brand");
    QTest::addColumn<QRect>("wordmark");
    QTest::addColumn<int>("hue");
    QTest::newRow("Honda red") << Brand::Honda << QRect(50, 0, 167, 40) << int(Hue::Red);
    QTest::newRow("Yamaha blue") << Brand::Yamaha << QRect(56, 0, 161, 49) << int(Hue::Blue);
    QTest::newRow("Kawasaki green") << Brand::Kawasaki << QRect(0, 44, 122, 30) << int(Hue::Green);
    QTest::newRow("Suzuki blue") << Brand::Suzuki << QRect(0, 48, 114, 27) << int(Hue::Blue);
}

void PicturesTest::logoWordmarkInBrandColour()
{
    QFETCH(Brand, brand);
    QFETCH(QRect, wordmark);
    QFETCH(int, hue);
    const QImage logo = korvane::BrandLogo(brand).toImage();
    QVERIFY(logo.hasAlphaChannel());
    QVERIFY2(ShareOfHue(logo, wordmark, Hue(hue)) > 0.15, "the name is missing or not in the brand's colour");
    // The background stays clear so the logo sits on the window's own grey.
    QCOMPARE(logo.pixelColor(logo.width() - 1, logo.height() - 1).alpha(), 0);
}

void PicturesTest::russianFlagBandsTopToBottom()
{
    const QImage flag = korvane::RussianFlag().toImage();
    const int x = flag.width() / 2;
    const QColor top = flag.pixelColor(x, 3);
    QVERIFY2(top.red() > 240 && top.green() > 240 && top.blue() > 240, "top band is not white");
    QVERIFY2(IsOfHue(flag.pixelColor(x, 9), Hue::Blue), "middle band is not blue");
    QVERIFY2(IsOfHue(flag.pixelColor(x, 16), Hue::Red), "bottom band is not red");
}

void PicturesTest::unionFlagCrossOnBlue()
{
    const QImage flag = korvane::EnglishFlag().toImage();
    // The red cross of St George through the middle, both ways.
    QVERIFY(IsOfHue(flag.pixelColor(17, 10), Hue::Red));
    QVERIFY(IsOfHue(flag.pixelColor(17, 2), Hue::Red));
    QVERIFY(IsOfHue(flag.pixelColor(3, 10), Hue::Red));
    // Blue field between the arms of the crosses, in two quarters.
    const QColor field = flag.pixelColor(11, 2);
    QVERIFY(field.blue() > field.red() + 40 && field.blue() > field.green() + 40);
    const QColor lowerField = flag.pixelColor(23, 17);
    QVERIFY(lowerField.blue() > lowerField.red() + 40 && lowerField.blue() > lowerField.green() + 40);
}

void PicturesTest::iconSizes()
{
    const QIcon icon = korvane::ProgramIcon();
    QVERIFY(!icon.isNull());
    for (int side : {16, 32, 48, 256}) {
        QVERIFY2(icon.availableSizes().contains(QSize(side, side)), qPrintable(QString::number(side)));
        const QImage picture = icon.pixmap(QSize(side, side)).toImage();
        QCOMPARE(picture.size(), QSize(side, side));
        // Drawn, not empty: a point on the shim's ring is opaque.
        QVERIFY(picture.pixelColor(side * 3 / 5, side / 6).alpha() > 200);
    }
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"

#include "ui/main/main_window_style.h"

namespace korvane {

namespace {

QFont PixelFont(const char* family, int pixelSize, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(false);
    return font;
}

} // namespace

QFont WindowFont() { return PixelFont("Liberation Sans", 11, false); }

QFont BoldWindowFont() { return PixelFont("Liberation Sans", 11, true); }

QFont GroupCaptionFont() { return PixelFont("Liberation Sans", 11, true); }

QFont BrandSelectorFont() { return PixelFont("Liberation Sans", 11, true); }

// Captions standing on the frame line keep the controls placed under them
// inside the frame. Under a style sheet radio buttons no longer take their
// group's font, so theirs is named here; the tighter gap to the mark lets the
// four shim diameters fit their narrow columns.
QString MainWindowStyleSheet()
{
    return QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
                          "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                          " left: 7px; top: 0px; }"
                          "QRadioButton { font-family: \"%1\"; font-size: %2px; spacing: 3px; margin-left: 4px; }")
        .arg(WindowFont().family())
        .arg(WindowFont().pixelSize());
}

} // namespace korvane

#pragma once

#include "core/colour.h"

#include <QColor>

namespace korvane {

inline QColor ToQColor(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// The colour to paint a slot's mark with; the button face is the window's own.
inline QColor SlotQColor(SlotColour colour, const QColor& buttonFace)
{
    return colour.isButtonFace() ? buttonFace : ToQColor(colour.rgb());
}

} // namespace korvane

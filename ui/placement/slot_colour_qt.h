#pragma once

#include "core/colour.h"

#include <QColor>

namespace korvane {

// The colour to paint a slot's mark with; the button face is the window's own.
inline QColor SlotQColor(SlotColour colour, const QColor& buttonFace)
{
    if (colour.isButtonFace())
        return buttonFace;
    const Rgb rgb = colour.rgb();
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace korvane

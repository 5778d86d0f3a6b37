#pragma once

#include <QFont>

namespace korvane {

// The window was laid out for 8-point "MS Sans Serif" and "Tahoma"; Liberation
// Sans has close metrics and is installed wherever the program runs, so every
// caption keeps its place in both languages.
inline QFont PlacementFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    // Set explicitly so that a bold parent does not pass its weight on.
    font.setBold(false);
    return font;
}

inline QFont PlacementBoldFont()
{
    QFont font = PlacementFont();
    font.setBold(true);
    return font;
}

} // namespace korvane

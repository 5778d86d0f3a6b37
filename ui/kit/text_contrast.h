#pragma once

#include <QColor>

namespace korvane {

// The contrast of two colours as the Web Content Accessibility Guidelines
// measure it: 1 (none) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);

// Black or white, whichever reads better on the background.
QColor TextColourOn(const QColor& background);

} // namespace korvane

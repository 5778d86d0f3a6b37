/*
 * Computes the WCAG contrast ratio from each colour's relative luminance, and uses it to choose
 * black or white text.
 */
#include "ui/kit/text_contrast.h"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour)
{
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // Adding 0.05 to both keeps the ratio finite: white against black gives (1 + 0.05) / (0 +
    // 0.05) = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor TextColourOn(const QColor& background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // A tie goes to black.
    return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

} // namespace korvane

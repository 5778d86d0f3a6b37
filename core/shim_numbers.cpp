#include "core/shim_numbers.h"

#include <cmath>

namespace korvane {

namespace {

enum class Grid { Fine, Coarse };

// Shims of the engine may have any quarter step; a recommended Yamaha shim and
// most makers' ranges come in half steps only. Kawasaki's 9.48 mm range has
// quarter steps only between 2.40 and 2.60 mm.
Grid GridFor(long double thickness, ConversionPurpose purpose, Brand brand, int shimSize)
{
    switch (brand) {
    case Brand::Honda:
        return shimSize == 2 ? Grid::Coarse : Grid::Fine;
    case Brand::Yamaha:
        return purpose == ConversionPurpose::Installed ? Grid::Fine : Grid::Coarse;
    case Brand::Kawasaki:
        if (shimSize == 1 && 2.413L < thickness && thickness < 2.588L) {
            return Grid::Fine;
        }
        return Grid::Coarse;
    case Brand::Suzuki:
        break;
    }
    return Grid::Coarse;
}

// f is the part of the thickness below the whole tenth e, in tenths of a mm.
long long FineGridNumber(long long e, long double f)
{
    if (f < 0.13L) {
        return 10 * e;
    }
    if (f < 0.38L) {
        return 10 * e + 2;
    }
    if (f < 0.65L) {
        return 10 * e + 5;
    }
    if (f < 0.87L) {
        return 10 * e + 8;
    }
    // Up to 0.999999999 the next tenth; above it (unreachable from three
    // decimals, the nudge keeps f away from 1) the next tenth too.
    return 10 * (e + 1);
}

long long CoarseGridNumber(long long e, long double f)
{
    if (f < 0.25L) {
        return 10 * e;
    }
    if (f < 0.75L) {
        return 10 * e + 5;
    }
    // Up to 0.9999999999 and, unreachably, beyond: the next tenth.
    return 10 * (e + 1);
}

} // namespace

long double ShimNumberToThickness(ShimNumber number, Brand brand)
{
    const long double v = static_cast<long double>(number) / 100.0L;
    if (brand == Brand::Suzuki) {
        return v;
    }
    // A last digit 2 is a quarter step above its hundredths, 8 one below.
    // The remainder keeps the sign of the number, so negative numbers and
    // digits other than 0, 2, 5, 8 are left at v.
    switch (number % 10) {
    case 2:
        return v + 0.005L;
    case 8:
        return v - 0.005L;
    default:
        return v;
    }
}

ShimNumber ThicknessToShimNumber(long double thickness, ConversionPurpose purpose, Brand brand,
                                 int shimSize)
{
    // The nudge puts a thickness lying exactly on a boundary (1.225 on the
    // coarse grid) on its upper side.
    const long double t = (thickness + 0.00001L) * 10.0L;
    const long long e = static_cast<long long>(std::trunc(t));
    long double f = t - static_cast<long double>(e);
    if (f < 0) {
        f = 1 - std::fabs(f);
    }
    const long long number = GridFor(thickness, purpose, brand, shimSize) == Grid::Fine
                                 ? FineGridNumber(e, f)
                                 : CoarseGridNumber(e, f);
    return static_cast<ShimNumber>(number);
}

} // namespace korvane

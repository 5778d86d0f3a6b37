#include "calc/exact_slope.h"

#include "calc/valve_drift.h"

namespace korvane {

ExactSlope SlopeOf(const std::vector<DriftReading>& readings)
{
    const auto n = static_cast<WideInteger>(readings.size());
    WideInteger sumX = 0;
    WideInteger sumY = 0;
    WideInteger sumXX = 0;
    WideInteger sumXY = 0;
    for (const DriftReading& reading : readings) {
        const WideInteger x = reading.odometer;
        const WideInteger y = reading.Stack();
        sumX += x;
        sumY += y;
        sumXX += x * x;
        sumXY += x * y;
    }
    return {n * sumXY - sumX * sumY, n * sumXX - sumX * sumX};
}

namespace {

// a / b with b > 0, rounded towards minus infinity, and what is left (0 <= r < b).
struct FloorDivision {
    WideInteger quotient;
    WideInteger remainder;
};

FloorDivision DivideDown(WideInteger a, WideInteger b)
{
    WideInteger quotient = a / b;
    WideInteger remainder = a % b;
    if (remainder < 0) {
        --quotient;
        remainder += b;
    }
    return {quotient, remainder};
}

} // namespace

std::strong_ordering CompareSlopes(const ExactSlope& one, const ExactSlope& other)
{
    // a/b against c/d: their whole parts first; on a tie the fractional parts
    // r/b and s/d, compared as the reciprocals d/s and b/r the other way round.
    WideInteger a = one.numerator;
    WideInteger b = one.denominator;
    WideInteger c = other.numerator;
    WideInteger d = other.denominator;
    bool flipped = false;
    for (;;) {
        const FloorDivision x = DivideDown(a, b);
        const FloorDivision y = DivideDown(c, d);
        if (x.quotient != y.quotient) {
            const std::strong_ordering order =
                x.quotient < y.quotient ? std::strong_ordering::less : std::strong_ordering::greater;
            return flipped ? 0 <=> order : order;
        }
        if (x.remainder == 0 || y.remainder == 0) {
            const std::strong_ordering order = (x.remainder != 0) <=> (y.remainder != 0);
            return flipped ? 0 <=> order : order;
        }
        // r/b < s/d exactly when b/r > d/s.
        a = b;
        b = x.remainder;
        c = d;
        d = y.remainder;
        flipped = !flipped;
    }
}

} // namespace korvane

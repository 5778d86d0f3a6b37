#pragma once

// The least-squares slope of a valve's stack (installed shim + measured
// clearance, micrometres) against the odometer, kept as an exact fraction, and
// fractions of that kind compared without overflow.

#include <compare>
#include <vector>

namespace korvane {

struct DriftReading;

__extension__ using WideInteger = __int128;

// numerator / denominator micrometres per unit of the odometer, both n² times
// the mean-centred sums Σdx·dy and Σdx², so its sign and a slope of 0 are
// exact. The denominator is 0 when every reading has the same odometer, and
// positive otherwise.
struct ExactSlope {
    WideInteger numerator = 0;
    WideInteger denominator = 0;

    friend bool operator==(const ExactSlope&, const ExactSlope&) = default;
};

// Readings within the drift's bounds (see ComputeValveDrift).
ExactSlope SlopeOf(const std::vector<DriftReading>& readings);

// Two slopes of positive denominators compared as the numbers they are, by
// their continued fractions: no product of two 128-bit values is formed.
std::strong_ordering CompareSlopes(const ExactSlope& one, const ExactSlope& other);

} // namespace korvane

#include "calc/valve_drift.h"

#include <cmath>
#include <stdexcept>

namespace korvane {

namespace {

// The exact least-squares slope in micrometres per unit, or none when every
// reading has the same odometer.
std::optional<long double> Slope(const std::vector<DriftReading>& readings)
{
    long double meanX = 0;
    long double meanY = 0;
    for (const DriftReading& reading : readings) {
        meanX += static_cast<long double>(reading.odometer);
        meanY += static_cast<long double>(reading.Stack());
    }
    const auto n = static_cast<long double>(readings.size());
    meanX /= n;
    meanY /= n;
    long double covariance = 0;
    long double variance = 0;
    for (const DriftReading& reading : readings) {
        const long double dx = static_cast<long double>(reading.odometer) - meanX;
        covariance += dx * (static_cast<long double>(reading.Stack()) - meanY);
        variance += dx * dx;
    }
    if (variance == 0)
        return std::nullopt;
    return covariance / variance;
}

} // namespace

ValveDrift ComputeValveDrift(const std::vector<DriftReading>& readings, std::int64_t limit,
                             std::optional<std::int64_t> serviceInterval)
{
    if (readings.empty())
        throw std::invalid_argument("a valve's drift needs at least one check");
    const DriftReading& first = readings.front();
    const DriftReading& last = readings.back();

    ValveDrift drift;
    drift.checks = static_cast<int>(readings.size());
    drift.stackDrop = first.Stack() - last.Stack();
    drift.clearanceNow = last.clearanceAfter.value_or(last.Stack() - last.fittedThickness);
    drift.limit = limit;
    drift.seatWarning = drift.stackDrop > kSeatDropMicrometres;

    const std::optional<long double> slope = Slope(readings);
    if (slope)
        drift.slopePer10000 = std::llround(*slope * kSlopeSpan);
    if (slope && *slope < 0) {
        const std::int64_t margin = drift.clearanceNow - limit;
        drift.limitAt = margin <= 0 ? last.odometer
                                    : last.odometer + std::llround(static_cast<long double>(margin) / -*slope);
    }
    if (drift.limitAt && serviceInterval)
        drift.intervalWarning = *drift.limitAt < last.odometer + *serviceInterval;
    return drift;
}

} // namespace korvane

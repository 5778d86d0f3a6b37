#include "calc/valve_drift.h"

#include "calc/exact_slope.h"

#include <stdexcept>
#include <string>

namespace korvane {

namespace {

// Wide enough for every sum and product below within the drift's bounds:
// with odometers below 2^27, stacks and margins below 2^23 and at most 2^20
// readings, n·Σx² and Σx·Σy stay below 2^94, 2·10000·|numerator| below
// 2^104 and 2·margin·denominator below 2^118.
using Wide = WideInteger;

Wide Magnitude(Wide value) { return value < 0 ? -value : value; }

// numerator / denominator (denominator > 0) to the nearest whole number,
// halves away from 0.
Wide RoundedQuotient(Wide numerator, Wide denominator)
{
    const Wide magnitude = (2 * Magnitude(numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

void RequireMicrometres(std::int64_t value, const char* what, const DriftReading* reading)
{
    if (value >= -kMaxDriftMicrometres && value <= kMaxDriftMicrometres)
        return;
    std::string text = std::string(what) + " " + std::to_string(value) + " micrometres";
    if (reading)
        text += " at odometer " + std::to_string(reading->odometer);
    throw std::out_of_range(text + " is out of range for the drift (" + std::to_string(-kMaxDriftMicrometres) + " to "
                            + std::to_string(kMaxDriftMicrometres) + ")");
}

} // namespace

void RequireDriftBounds(const std::vector<DriftReading>& readings, std::int64_t limit)
{
    if (readings.size() > kMaxDriftReadings)
        throw std::out_of_range(std::to_string(readings.size()) + " checks of a valve are more than the drift takes ("
                                + std::to_string(kMaxDriftReadings) + ")");
    for (const DriftReading& reading : readings) {
        if (reading.odometer < 0 || reading.odometer > kMaxOdometer)
            throw std::out_of_range("the odometer " + std::to_string(reading.odometer) + " is not from 0 to "
                                    + std::to_string(kMaxOdometer));
        RequireMicrometres(reading.measured, "the measured clearance", &reading);
        RequireMicrometres(reading.installedThickness, "the installed thickness", &reading);
        RequireMicrometres(reading.fittedThickness, "the fitted thickness", &reading);
        if (reading.clearanceAfter)
            RequireMicrometres(*reading.clearanceAfter, "the clearance after fitting", &reading);
    }
    RequireMicrometres(limit, "the lower limit", nullptr);
}

namespace {

// The drift from what it is made of: the first and the last reading, how many
// there are and their exact slope.
ValveDrift DriftOf(const DriftReading& first, const DriftReading& last, std::size_t count, const ExactSlope& slope,
                   std::int64_t limit, std::optional<std::int64_t> serviceInterval)
{
    ValveDrift drift;
    drift.checks = static_cast<int>(count);
    drift.stackDrop = first.Stack() - last.Stack();
    drift.clearanceNow = last.clearanceAfter.value_or(last.Stack() - last.fittedThickness);
    drift.limit = limit;
    drift.seatWarning = drift.stackDrop > kSeatDropMicrometres;

    if (slope.denominator == 0)
        return drift;
    drift.slopePer10000 = static_cast<std::int64_t>(RoundedQuotient(slope.numerator * kSlopeSpan, slope.denominator));
    if (slope.numerator >= 0)
        return drift;
    // Falling |slope| per unit, a margin above the limit is gone
    // margin / |slope| units on; 128 bits hold it past kMaxOdometer too.
    const auto lastOdometer = static_cast<Wide>(last.odometer);
    const Wide margin = drift.clearanceNow - limit;
    const Wide reached =
        margin <= 0 ? lastOdometer : lastOdometer + RoundedQuotient(margin * slope.denominator, -slope.numerator);
    if (reached <= kMaxOdometer)
        drift.limitAt = static_cast<std::int64_t>(reached);
    if (serviceInterval)
        drift.intervalWarning = reached < lastOdometer + *serviceInterval;
    return drift;
}

} // namespace

ValveDrift ComputeValveDrift(const std::vector<DriftReading>& readings, std::int64_t limit,
                             std::optional<std::int64_t> serviceInterval)
{
    if (readings.empty())
        throw std::invalid_argument("a valve's drift needs at least one check");
    RequireDriftBounds(readings, limit);
    return DriftOf(readings.front(), readings.back(), readings.size(), SlopeOf(readings), limit, serviceInterval);
}

void RunningDrift::Add(const DriftReading& reading)
{
    if (count_ == kMaxDriftReadings)
        throw std::out_of_range(std::to_string(count_ + 1) + " checks of a valve are more than the drift takes ("
                                + std::to_string(kMaxDriftReadings) + ")");
    // The reading's own bounds, as RequireDriftBounds checks them (its limit
    // is checked by Drift).
    RequireDriftBounds({reading}, 0);
    if (count_ == 0)
        first_ = reading;
    last_ = reading;
    ++count_;
    const Wide x = reading.odometer;
    const Wide y = reading.Stack();
    sumX_ += x;
    sumY_ += y;
    sumXX_ += x * x;
    sumXY_ += x * y;
}

ValveDrift RunningDrift::Drift(std::int64_t limit, std::optional<std::int64_t> serviceInterval) const
{
    if (count_ == 0)
        throw std::invalid_argument("a valve's drift needs at least one check");
    RequireMicrometres(limit, "the lower limit", nullptr);
    const auto n = static_cast<Wide>(count_);
    const ExactSlope slope{n * sumXY_ - sumX_ * sumY_, n * sumXX_ - sumX_ * sumX_};
    return DriftOf(first_, last_, count_, slope, limit, serviceInterval);
}

} // namespace korvane

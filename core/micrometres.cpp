#include "core/micrometres.h"

#include <cmath>

namespace korvane {

std::int64_t Micrometres(long double millimetres) { return std::llround(millimetres * 1000.0L); }

std::string MillimetreText(std::int64_t micrometres)
{
    // The magnitude's digits, unsigned so that the most negative value has one.
    const std::uint64_t magnitude =
        micrometres < 0 ? 0 - static_cast<std::uint64_t>(micrometres) : static_cast<std::uint64_t>(micrometres);
    std::string decimals = std::to_string(magnitude % 1000);
    decimals.insert(0, 3 - decimals.size(), '0');
    return (micrometres < 0 ? "-" : "") + std::to_string(magnitude / 1000) + "." + decimals;
}

} // namespace korvane

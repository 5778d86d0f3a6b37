// The conversions never misbehave for any shim number, or for any thickness a
// d.ddd field can hold, under every brand, size and purpose; and a thickness
// converts to a number whose own thickness lies within half a grid step.

#include "core/shim_numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 7)
        return 0;
    std::int32_t number = 0;
    std::memcpy(&number, data, sizeof number);
    const auto brand = static_cast<Brand>(data[4] % 4);
    const int shimSize = data[5] % 3;
    const auto purpose = data[6] % 2 ? ConversionPurpose::Recommended : ConversionPurpose::Installed;

    const long double fromNumber = ShimNumberToThickness(number, brand);
    if (!std::isfinite(fromNumber))
        std::abort();

    // Thousandths from 0.000 to 9.999 mm, as the pattern fields allow.
    const int thousandths = static_cast<int>(static_cast<std::uint32_t>(number) % 10000u);
    const long double thickness = static_cast<long double>(thousandths) / 1000.0L;
    const ShimNumber shim = ThicknessToShimNumber(thickness, purpose, brand, shimSize);
    const long double shimThickness = ShimNumberToThickness(shim, brand);
    if (std::fabs(shimThickness - thickness) > 0.0376L)
        std::abort();
    return 0;
}

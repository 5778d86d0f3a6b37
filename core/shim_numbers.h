#pragma once

#include "core/settings.h"
#include "core/slots.h"

namespace korvane {

// A shim in the engine may have any quarter step; a recommended Yamaha shim
// is always a half-step shim.
enum class ConversionPurpose { Installed, Recommended };

long double ShimNumberToThickness(ShimNumber number, Brand brand);

ShimNumber ThicknessToShimNumber(long double thickness, ConversionPurpose purpose,
                                 Brand brand, int shimSize);

} // namespace korvane

#pragma once

#include "core/settings.h"
#include "core/slots.h"

#include <string>
#include <utility>
#include <vector>

namespace korvane {

struct CatalogueEntry {
    std::string diameterText;
    std::vector<ShimNumber> selectorNumbers; // ascending, no duplicates
    long double minThickness = 0;
    long double maxThickness = 0;
    std::vector<std::pair<ShimNumber, std::string>> partNumberPairs;
};

// The twelve catalogues, built once from the makers' numbering rules.
const CatalogueEntry& CatalogueFor(Brand brand, int shimSize);

// The maker's part number of exactly that shim number, or "" when none.
std::string PartNumberOf(Brand brand, int shimSize, ShimNumber number);

} // namespace korvane

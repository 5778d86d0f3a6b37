#include "calc/spare_box.h"

#include "core/shim_catalogue.h"

#include <algorithm>

namespace korvane {

std::string SpareBoxProblem(const SpareBox& box)
{
    for (auto entry = box.entries.begin(); entry != box.entries.end(); ++entry) {
        const std::string shim = std::to_string(entry->shim);
        if (entry->count < kMinSpareCount || entry->count > kMaxSpareCount)
            return "Spare box: the count of shim " + shim + " is " + std::to_string(entry->count)
                   + ", not 1 to 99";
        const auto same = [entry](const SpareBoxEntry& other) { return other.shim == entry->shim; };
        if (std::find_if(box.entries.begin(), entry, same) != entry)
            return "Spare box: shim " + shim + " is listed twice";
    }
    return {};
}

bool InCatalogue(ShimNumber shim, Brand brand, int shimSize)
{
    const std::vector<ShimNumber>& numbers = CatalogueFor(brand, shimSize).selectorNumbers;
    return std::binary_search(numbers.begin(), numbers.end(), shim);
}

std::vector<SpareBoxEntry> UsableSpareEntries(const SpareBox& box, Brand brand, int shimSize)
{
    std::vector<SpareBoxEntry> usable;
    for (const SpareBoxEntry& entry : box.entries) {
        if (InCatalogue(entry.shim, brand, shimSize))
            usable.push_back(entry);
    }
    std::sort(usable.begin(), usable.end(),
              [](const SpareBoxEntry& a, const SpareBoxEntry& b) { return a.shim < b.shim; });
    return usable;
}

std::vector<SpareBoxEntry> UnusableSpareEntries(const SpareBox& box, Brand brand, int shimSize)
{
    std::vector<SpareBoxEntry> unusable;
    for (const SpareBoxEntry& entry : box.entries) {
        if (!InCatalogue(entry.shim, brand, shimSize))
            unusable.push_back(entry);
    }
    return unusable;
}

} // namespace korvane

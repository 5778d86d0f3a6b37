/*
 * Checks the entries of a spare box and sorts them by a catalogue. SpareBoxProblem returns the
 * first bad count or repeated number as a message, or "" when there is none. The usable and
 * unusable functions split the entries by whether the catalogue has their number. The
 * brand-and-size overloads build a CatalogueInForce and pass it to the catalogue overloads, so
 * both paths filter the same way.
 */
#include "calc/spare_box.h"

#include <algorithm>

namespace korvane {

std::string SpareBoxProblem(const SpareBox& box)
{
    // Entries are checked in box order, and the first fault found is returned, so a box with
    // several faults reports only the earliest one.
    for (auto entry = box.entries.begin(); entry != box.entries.end(); ++entry) {
        const std::string shim = std::to_string(entry->shim);
        if (entry->count < kMinSpareCount || entry->count > kMaxSpareCount)
            return "Spare box: the count of shim " + shim + " is " + std::to_string(entry->count)
                   + ", not 1 to 99";
        const auto same = [entry](const SpareBoxEntry& other) { return other.shim == entry->shim; };
        // Only the entries before this one are searched, so the second of two equal numbers is the
        // one reported, and only once: shims 5, 7, 5 are reported at the third entry.
        if (std::find_if(box.entries.begin(), entry, same) != entry)
            return "Spare box: shim " + shim + " is listed twice";
    }
    return {};
}

bool InCatalogue(ShimNumber shim, Brand brand, int shimSize)
{
    return CatalogueInForce(brand, shimSize).Has(shim);
}

std::vector<SpareBoxEntry> UsableSpareEntries(const SpareBox& box, Brand brand, int shimSize)
{
    return UsableSpareEntries(box, CatalogueInForce(brand, shimSize));
}

std::vector<SpareBoxEntry> UnusableSpareEntries(const SpareBox& box, Brand brand, int shimSize)
{
    return UnusableSpareEntries(box, CatalogueInForce(brand, shimSize));
}

std::vector<SpareBoxEntry> UsableSpareEntries(const SpareBox& box, const CatalogueInForce& catalogue)
{
    std::vector<SpareBoxEntry> usable;
    for (const SpareBoxEntry& entry : box.entries) {
        if (catalogue.Has(entry.shim))
            usable.push_back(entry);
    }
    // Sorting by number makes the usable list independent of box order. The unusable list keeps
    // box order.
    std::sort(usable.begin(), usable.end(),
              [](const SpareBoxEntry& a, const SpareBoxEntry& b) { return a.shim < b.shim; });
    return usable;
}

std::vector<SpareBoxEntry> UnusableSpareEntries(const SpareBox& box,
                                                const CatalogueInForce& catalogue)
{
    std::vector<SpareBoxEntry> unusable;
    for (const SpareBoxEntry& entry : box.entries) {
        if (!catalogue.Has(entry.shim))
            unusable.push_back(entry);
    }
    return unusable;
}

} // namespace korvane

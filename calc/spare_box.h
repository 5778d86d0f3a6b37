#pragma once

#include "core/catalogue_in_force.h"
#include "core/settings.h"
#include "core/slots.h"

#include <string>
#include <vector>

namespace korvane {

inline constexpr int kMinSpareCount = 1;
inline constexpr int kMaxSpareCount = 99;

// So many shims of one number lying in the workshop's box.
struct SpareBoxEntry {
    ShimNumber shim = 0;
    int count = kMinSpareCount; // kMinSpareCount..kMaxSpareCount

    friend bool operator==(const SpareBoxEntry&, const SpareBoxEntry&) = default;
};

// The shims on hand before anything is bought, one entry per number. The box
// may hold numbers of other makers or sizes; only those the catalogue in
// force sells are fitted.
struct SpareBox {
    std::vector<SpareBoxEntry> entries;
};

// What is wrong with the box, naming the entry ("" when nothing is): a count
// outside 1..99, or a number listed twice.
std::string SpareBoxProblem(const SpareBox& box);

// Whether the catalogue of that brand and shim size has the number.
bool InCatalogue(ShimNumber shim, Brand brand, int shimSize);

// The entries the planning uses: those in the catalogue, by number ascending.
std::vector<SpareBoxEntry> UsableSpareEntries(const SpareBox& box, const CatalogueInForce& catalogue);
std::vector<SpareBoxEntry> UsableSpareEntries(const SpareBox& box, Brand brand, int shimSize);

// The entries it leaves aside, in box order.
std::vector<SpareBoxEntry> UnusableSpareEntries(const SpareBox& box,
                                                const CatalogueInForce& catalogue);
std::vector<SpareBoxEntry> UnusableSpareEntries(const SpareBox& box, Brand brand, int shimSize);

} // namespace korvane

#pragma once

// The catalogue a calculation plans with: one of the makers' twelve, or a
// shim set of the mechanic's. Everything the calculation asks of a catalogue
// - a number's thickness, the shim for a thickness, part numbers, the list
// the selectors show, the limits of a typed thickness - goes through here, so
// a maker's catalogue answers exactly as its own functions do.

#include "core/settings.h"
#include "core/shim_numbers.h"
#include "core/shim_set.h"
#include "core/slots.h"

#include <memory>
#include <string>
#include <vector>

namespace korvane {

class CatalogueInForce {
public:
    CatalogueInForce(Brand brand, int shimSize);
    explicit CatalogueInForce(std::shared_ptr<const ShimSet> set);
    // The settings' shim set when they hold one, else their brand and size.
    static CatalogueInForce Of(const CalcSettings& settings);

    const ShimSet* shimSet() const { return set_.get(); }
    Brand brand() const { return brand_; }
    int shimSize() const { return shimSize_; }

    // A maker's: ShimNumberToThickness. A set's: the thickness of its shim of
    // that number; std::out_of_range for a number the set does not have.
    long double ThicknessOf(ShimNumber number) const;
    // A maker's: ThicknessToShimNumber. A set's, for either purpose: its shim
    // nearest to the thickness, a tie going to the thicker (NearestSetShim).
    ShimNumber NumberFor(long double thickness, ConversionPurpose purpose) const;
    // The part number of exactly that shim, "" when there is none.
    std::string PartNumberOf(ShimNumber number) const;
    bool Has(ShimNumber number) const;
    // The numbers the installed-shim selectors list: a maker's ascending, a
    // set's in the set's order (by thickness).
    std::vector<ShimNumber> SelectorNumbers() const;
    // The limits of a typed installed thickness. A maker's: its thinnest and
    // thickest shim. A set's: any thickness a set's shim may have (0.500 to
    // 9.999 mm), not the set's own range: the shim in the engine need not be
    // one of the set's, and its real thickness is what the plan starts from.
    long double MinThickness() const;
    long double MaxThickness() const;
    std::string DiameterText() const;

    // The same maker's catalogue, or sets of the same name, diameter and shims.
    friend bool operator==(const CatalogueInForce& one, const CatalogueInForce& other);

private:
    Brand brand_ = Brand::Honda;
    int shimSize_ = 0;
    std::shared_ptr<const ShimSet> set_;
};

} // namespace korvane

/*
 * Answers each catalogue question from one of two sources. Without a shim set, it uses the maker's
 * functions and CatalogueFor tables for the stored brand and size. With a set, it uses the set's
 * shims. Every method checks set_ first, so brand_ and shimSize_ matter only when no set is held.
 */
#include "core/catalogue_in_force.h"

#include "core/shim_catalogue.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace korvane {

CatalogueInForce::CatalogueInForce(Brand brand, int shimSize) : brand_(brand), shimSize_(shimSize) {}

CatalogueInForce::CatalogueInForce(std::shared_ptr<const ShimSet> set) : set_(std::move(set))
{
    // A null or empty set is refused here, so every later method can dereference set_ and will
    // find at least one shim.
    if (!set_ || set_->shims.empty())
        throw std::invalid_argument("a shim set in force needs shims");
}

CatalogueInForce CatalogueInForce::Of(const CalcSettings& settings)
{
    if (settings.shimSet)
        return CatalogueInForce(settings.shimSet);
    return CatalogueInForce(settings.brand, settings.shimSize);
}

long double CatalogueInForce::ThicknessOf(ShimNumber number) const
{
    if (!set_)
        return ShimNumberToThickness(number, brand_);
    if (const auto thickness = SetShimThickness(*set_, number))
        return *thickness;
    // The maker's branch passes any number on to ShimNumberToThickness, but a set throws for a
    // number it lacks.
    throw std::out_of_range("shim " + std::to_string(number) + " is not in the shim set '"
                            + set_->name + "'");
}

ShimNumber CatalogueInForce::NumberFor(long double thickness, ConversionPurpose purpose) const
{
    if (!set_)
        return ThicknessToShimNumber(thickness, purpose, brand_, shimSize_);
    return NearestSetShim(*set_, thickness).number;
}

std::string CatalogueInForce::PartNumberOf(ShimNumber number) const
{
    if (!set_)
        return korvane::PartNumberOf(brand_, shimSize_, number);
    // The first shim with that number supplies the part number. A number the set lacks gives "".
    for (const SetShim& shim : set_->shims) {
        if (shim.number == number)
            return shim.partNumber;
    }
    return {};
}

bool CatalogueInForce::Has(ShimNumber number) const
{
    if (!set_) {
        const std::vector<ShimNumber>& numbers = CatalogueFor(brand_, shimSize_).selectorNumbers;
        // binary_search relies on the maker's selectorNumbers being ascending. A set is in
        // thickness order, so it is searched linearly.
        return std::binary_search(numbers.begin(), numbers.end(), number);
    }
    return std::any_of(set_->shims.begin(), set_->shims.end(),
                       [number](const SetShim& shim) { return shim.number == number; });
}

std::vector<ShimNumber> CatalogueInForce::SelectorNumbers() const
{
    if (!set_)
        return CatalogueFor(brand_, shimSize_).selectorNumbers;
    std::vector<ShimNumber> numbers;
    numbers.reserve(set_->shims.size());
    for (const SetShim& shim : set_->shims)
        numbers.push_back(shim.number);
    return numbers;
}

long double CatalogueInForce::MinThickness() const
{
    if (!set_)
        return CatalogueFor(brand_, shimSize_).minThickness;
    // The set limits are divided by 1000 to give the millimetres that the maker's limits use.
    return static_cast<long double>(kShimSetMinThickness) / 1000.0L;
}

long double CatalogueInForce::MaxThickness() const
{
    if (!set_)
        return CatalogueFor(brand_, shimSize_).maxThickness;
    return static_cast<long double>(kShimSetMaxThickness) / 1000.0L;
}

std::string CatalogueInForce::DiameterText() const
{
    return set_ ? set_->diameterText : CatalogueFor(brand_, shimSize_).diameterText;
}

bool operator==(const CatalogueInForce& one, const CatalogueInForce& other)
{
    // A set equals only another set, and only when their contents are equal. A maker's catalogue
    // never equals a set, and two makers' catalogues compare by brand and size alone.
    if (one.set_ || other.set_)
        return one.set_ && other.set_ && *one.set_ == *other.set_;
    return one.brand_ == other.brand_ && one.shimSize_ == other.shimSize_;
}

} // namespace korvane

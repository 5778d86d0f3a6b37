/*
 * Brings one valve's typed shim inputs in line with a catalogue. Fit holds the thickness to the
 * catalogue's limits through ThicknessRule, then replaces a shim-number text that the list does
 * not name. When a shim set is at either end, CarryToCatalogue first turns a number whose
 * thickness differs in the new catalogue into a typed thickness. It then runs the same fit and
 * records whether the new limits moved the thickness.
 */
#include "core/catalogue_fit.h"

#include "core/field_rules.h"
#include "core/micrometres.h"
#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvane {

namespace {

bool InShimList(const std::string& text, const std::vector<ShimNumber>& numbers)
{
    if (text == kBlankItem)
        return true;
    // Each number is written with std::to_string and compared with the text, so only that spelling
    // matches: "07" does not match 7. The blank item always passes.
    return std::any_of(numbers.begin(), numbers.end(),
                       [&text](ShimNumber number) { return std::to_string(number) == text; });
}

SlotInputs Fit(SlotInputs inputs, const std::vector<ShimNumber>& numbers, long double minThickness,
               long double maxThickness)
{
    inputs.thicknessText = ThicknessRule(inputs.thicknessText, minThickness, maxThickness);
    // With an empty list the text stays as it is, since there is no first number to fall back on.
    if (!InShimList(inputs.shimNumberText, numbers) && !numbers.empty())
        inputs.shimNumberText = std::to_string(numbers.front());
    return inputs;
}

// The number of the list that the text names, written as the list shows it.
std::optional<ShimNumber> ListNumber(const std::string& text, const std::vector<ShimNumber>& numbers)
{
    const auto found = std::find_if(numbers.begin(), numbers.end(),
                                    [&text](ShimNumber number) { return std::to_string(number) == text; });
    if (found == numbers.end())
        return std::nullopt;
    return *found;
}

// The thickness field's five positions: "2.65" is typed as "2.650".
constexpr std::size_t kThicknessPositions = 5;

} // namespace

SlotInputs FitToCatalogue(SlotInputs inputs, const CatalogueEntry& catalogue)
{
    return Fit(std::move(inputs), catalogue.selectorNumbers, catalogue.minThickness,
               catalogue.maxThickness);
}

SlotInputs FitToCatalogue(SlotInputs inputs, const CatalogueInForce& catalogue)
{
    return Fit(std::move(inputs), catalogue.SelectorNumbers(), catalogue.MinThickness(),
               catalogue.MaxThickness());
}

CarriedShim CarryToCatalogue(SlotInputs inputs, const CatalogueInForce& from, const CatalogueInForce& to)
{
    CarriedShim carried;
    const bool setInvolved = from.shimSet() || to.shimSet();
    if (setInvolved) {
        // Only a text that names a number of the old list is carried. A blank or unlisted text
        // goes straight to the fit below.
        if (const auto number = ListNumber(inputs.shimNumberText, from.SelectorNumbers())) {
            const long double thickness = from.ThicknessOf(*number);
            // Thicknesses are compared as whole micrometres, so a kept number names the same shim,
            // to the micrometre, in both catalogues.
            if (to.Has(*number) && Micrometres(to.ThicknessOf(*number)) == Micrometres(thickness)) {
                inputs.thicknessText = ThicknessText(to.ThicknessOf(*number));
            } else {
                inputs.shimNumberText = kBlankItem;
                inputs.thicknessText = BlankRepair(ThicknessText(thickness), kThicknessPositions);
                carried.byThickness = true;
            }
        }
    }
    // The same rule with limits of 0 and the largest long double leaves the thickness as typed or
    // carried. Comparing it with the fitted text below shows whether the new catalogue's limits
    // moved it.
    const std::string unheld =
        ThicknessRule(inputs.thicknessText, 0.0L, std::numeric_limits<long double>::max());
    carried.inputs = FitToCatalogue(std::move(inputs), to);
    // Held is set only with a shim set involved and a blank number. Parsed values are compared, so
    // text that differs only in how it is written does not count.
    carried.held = setInvolved && carried.inputs.shimNumberText == kBlankItem
                   && ParseDecimal(carried.inputs.thicknessText) != ParseDecimal(unheld);
    return carried;
}

} // namespace korvane

#include "core/catalogue_fit.h"

#include "core/field_rules.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace korvane {

namespace {

bool InShimList(const std::string& text, const std::vector<ShimNumber>& numbers)
{
    if (text == kBlankItem)
        return true;
    return std::any_of(numbers.begin(), numbers.end(),
                       [&text](ShimNumber number) { return std::to_string(number) == text; });
}

SlotInputs Fit(SlotInputs inputs, const std::vector<ShimNumber>& numbers, long double minThickness,
               long double maxThickness)
{
    inputs.thicknessText = ThicknessRule(inputs.thicknessText, minThickness, maxThickness);
    if (!InShimList(inputs.shimNumberText, numbers) && !numbers.empty())
        inputs.shimNumberText = std::to_string(numbers.front());
    return inputs;
}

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

} // namespace korvane

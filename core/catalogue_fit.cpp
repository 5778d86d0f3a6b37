#include "core/catalogue_fit.h"

#include "core/field_rules.h"

#include <algorithm>
#include <string>

namespace korvane {

namespace {

bool InShimList(const std::string& text, const CatalogueEntry& catalogue)
{
    if (text == kBlankItem)
        return true;
    return std::any_of(catalogue.selectorNumbers.begin(), catalogue.selectorNumbers.end(),
                       [&text](ShimNumber number) { return std::to_string(number) == text; });
}

} // namespace

SlotInputs FitToCatalogue(SlotInputs inputs, const CatalogueEntry& catalogue)
{
    inputs.thicknessText =
        ThicknessRule(inputs.thicknessText, catalogue.minThickness, catalogue.maxThickness);
    if (!InShimList(inputs.shimNumberText, catalogue) && !catalogue.selectorNumbers.empty())
        inputs.shimNumberText = std::to_string(catalogue.selectorNumbers.front());
    return inputs;
}

} // namespace korvane

/*
 * Turns a value typed on the phone into the text the window's measured or shim field would hold,
 * by the same laying and limit rules.
 */
#include "phone/phone_value_rules.h"

#include "core/field_rules.h"
#include "job/typed_decimal.h"
#include "phone/phone_desk_texts.h"

#include <QRegularExpression>

namespace korvane {

std::optional<std::string> PhoneMeasuredText(const QString& typed)
{
    // Laying to two decimals fails for text that is no clearance; only a laid text reaches
    // MeasuredRule.
    const std::optional<std::string> laid = LaidDecimal(typed, 2);
    if (!laid)
        return std::nullopt;
    return MeasuredRule(*laid);
}

std::variant<SlotInputs, PhoneShimRefusal> PhoneShimInputs(const QString& typed, const SlotInputs& now,
                                                           const CatalogueInForce& catalogue, UiLanguage language)
{
    const PhoneDeskTexts& texts = PhoneDeskTextsFor(language);
    const QString text = NormalisedDecimal(typed);
    // Starts from the valve's current inputs, so fields other than the shim's number and thickness
    // text stay as they are.
    SlotInputs inputs = now;
    static const QRegularExpression number(QStringLiteral("^[0-9]{2,4}$"));
    // Two to four bare digits are taken as a catalogue number: "265" is one, while "2,668" or a
    // lone "5" falls through to the thickness path.
    if (number.match(text).hasMatch()) {
        const ShimNumber shim = text.toInt();
        if (!catalogue.Has(shim)) {
            const std::vector<ShimNumber> numbers = catalogue.SelectorNumbers();
            // The range shows the selector's first and last numbers, or is empty when the selector
            // lists none.
            const QString range = numbers.empty() ? QString()
                                                  : QStringLiteral("%1–%2").arg(numbers.front()).arg(numbers.back());
            return PhoneShimRefusal{QString::fromUtf8(texts.noSuchShim).arg(shim).arg(range)};
        }
        inputs.shimNumberText = std::to_string(shim);
        inputs.thicknessText = ThicknessText(catalogue.ThicknessOf(shim));
        return inputs;
    }
    const std::optional<std::string> laid = LaidDecimal(typed, 3);
    if (!laid)
        return PhoneShimRefusal{QString::fromUtf8(texts.badShim).arg(typed.trimmed())};
    inputs.shimNumberText = kBlankItem;
    inputs.thicknessText = ThicknessRule(*laid, catalogue.MinThickness(), catalogue.MaxThickness());
    return inputs;
}

} // namespace korvane

#include "phone/phone_value_rules.h"

#include "core/field_rules.h"
#include "phone/phone_desk_texts.h"

#include <QRegularExpression>

namespace korvane {

namespace {

// Blanks trimmed, a comma read as the point, a leading point given its zero.
QString Decimal(const QString& typed)
{
    QString text = typed.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    return text;
}

// d, d. or d.d... up to `decimals` places: what a d.dd or d.ddd field holds.
bool FitsPattern(const QString& text, int decimals)
{
    const QRegularExpression form(QStringLiteral("^[0-9](\\.[0-9]{0,%1})?$").arg(decimals));
    return form.match(text).hasMatch();
}

std::string Laid(const QString& text, int decimals)
{
    return BlankRepair(LayIntoPattern(text.toStdString(), decimals), static_cast<std::size_t>(2 + decimals));
}

} // namespace

std::optional<std::string> PhoneMeasuredText(const QString& typed)
{
    const QString text = Decimal(typed);
    if (!FitsPattern(text, 2))
        return std::nullopt;
    return MeasuredRule(Laid(text, 2));
}

std::variant<SlotInputs, PhoneShimRefusal> PhoneShimInputs(const QString& typed, const SlotInputs& now,
                                                           const CatalogueInForce& catalogue, UiLanguage language)
{
    const PhoneDeskTexts& texts = PhoneDeskTextsFor(language);
    const QString text = Decimal(typed);
    SlotInputs inputs = now;
    static const QRegularExpression number(QStringLiteral("^[0-9]{2,4}$"));
    if (number.match(text).hasMatch()) {
        const ShimNumber shim = text.toInt();
        if (!catalogue.Has(shim)) {
            const std::vector<ShimNumber> numbers = catalogue.SelectorNumbers();
            const QString range = numbers.empty() ? QString()
                                                  : QStringLiteral("%1–%2").arg(numbers.front()).arg(numbers.back());
            return PhoneShimRefusal{QString::fromUtf8(texts.noSuchShim).arg(shim).arg(range)};
        }
        inputs.shimNumberText = std::to_string(shim);
        inputs.thicknessText = ThicknessText(catalogue.ThicknessOf(shim));
        return inputs;
    }
    if (!FitsPattern(text, 3))
        return PhoneShimRefusal{QString::fromUtf8(texts.badShim).arg(typed.trimmed())};
    inputs.shimNumberText = kBlankItem;
    inputs.thicknessText = ThicknessRule(Laid(text, 3), catalogue.MinThickness(), catalogue.MaxThickness());
    return inputs;
}

} // namespace korvane

/*
 * Turns hand-typed decimals into d.dd-style text: NormalisedDecimal tidies the typing, and
 * LaidDecimal checks its form before LayIntoPattern and BlankRepair lay it out.
 */
#include "job/typed_decimal.h"

#include "core/field_rules.h"

#include <QRegularExpression>

#include <cstddef>

namespace korvane {

QString NormalisedDecimal(const QString& typed)
{
    QString text = typed.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    return text;
}

std::optional<std::string> LaidDecimal(const QString& typed, int decimals)
{
    const QString text = NormalisedDecimal(typed);
    // The places count goes into the pattern, so with 2 places "0." and "0.2" match but "0.205"
    // and "12.5" do not.
    const QRegularExpression form(QStringLiteral("^[0-9](\\.[0-9]{0,%1})?$").arg(decimals));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    // The width passed is one digit, the point and the places: 4 for two places, 5 for three.
    return BlankRepair(LayIntoPattern(text.toStdString(), decimals), static_cast<std::size_t>(2 + decimals));
}

} // namespace korvane

/*
 * Reads and writes the tray's texts: diameters, thicknesses in micrometres, and shims written
 * DIAMETER:THICKNESS[xCOUNT]. NumberParts splits a digits-and-one-point text and underlies the
 * diameter check, the canonical form, the ordering and ThicknessOf. ReadTrayShim returns a
 * TrayChange or a one-line reason, and ParseTrayShim keeps only the TrayChange. RefusalWithoutTray
 * builds the TrayShort error for changes that have no tray to draw on.
 */
#include "logbook/tray_types.h"

#include "core/micrometres.h"

#include <QStringList>

namespace korvane {

namespace {

bool AllDigits(QStringView text)
{
    // An empty part is not digits, so "7." and ".5" are refused; "7.4.8" fails because its
    // decimals hold a point.
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The whole millimetres and the decimals of a thickness or diameter written
// with digits and at most one point; none for anything else.
std::optional<std::pair<QStringView, QStringView>> NumberParts(QStringView text)
{
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? text : text.left(point);
    const QStringView fraction = point < 0 ? QStringView() : text.mid(point + 1);
    if (!AllDigits(whole) || (point >= 0 && !AllDigits(fraction)))
        return std::nullopt;
    return std::pair{whole, fraction};
}

// Micrometres of a thickness with up to three decimals, in or out of the
// tray's range (its whole part at most 3 digits); none when it is not one.
std::optional<std::int64_t> ThicknessOf(QStringView text)
{
    const auto parts = NumberParts(text);
    if (!parts || parts->first.size() > 3 || parts->second.size() > 3)
        return std::nullopt;
    // The whole part has at most 3 digits, so this stays under 1,000,000. Each decimal is scaled
    // by place: "1.5" gives 1000 + 5·100 = 1500, and "1.505" gives 1505.
    std::int64_t micrometres = parts->first.toInt() * 1000;
    std::int64_t scale = 100;
    for (const QChar c : parts->second) {
        micrometres += (c.unicode() - u'0') * scale;
        scale /= 10;
    }
    return micrometres;
}

bool InTrayRange(std::int64_t micrometres)
{
    return micrometres >= kMinTrayThickness && micrometres <= kMaxTrayThickness;
}

std::string ShapeProblem(const QString& text)
{
    return "a shim is DIAMETER:THICKNESS[xCOUNT] (7.48:1.500x2, a thickness from "
           + ThicknessText(kMinTrayThickness).toStdString() + " to " + ThicknessText(kMaxTrayThickness).toStdString()
           + " mm, a count from 1 to " + std::to_string(kMaxTrayCount) + "), not '" + text.toStdString() + "'";
}

} // namespace

std::optional<std::int64_t> ParseTrayThickness(QStringView text)
{
    const std::optional<std::int64_t> micrometres = ThicknessOf(text);
    if (!micrometres || !InTrayRange(*micrometres))
        return std::nullopt;
    return micrometres;
}

bool IsTrayDiameter(const QString& diameter)
{
    // At most 8 characters, digits and one point.
    return diameter.size() <= 8 && NumberParts(diameter).has_value();
}

QString CanonicalTrayDiameter(const QString& diameter)
{
    if (!IsTrayDiameter(diameter))
        return diameter;
    auto [whole, fraction] = *NumberParts(diameter);
    // Leading zeros are stripped from the whole part but one digit is kept, and trailing decimal
    // zeros are dropped: "07.480" becomes "7.48", "13.00" becomes "13" and "00" becomes "0".
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole = whole.mid(1);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return fraction.isEmpty() ? whole.toString() : whole.toString() + u'.' + fraction.toString();
}

bool TrayDiameterLess(const QString& a, const QString& b)
{
    const QString first = CanonicalTrayDiameter(a);
    const QString second = CanonicalTrayDiameter(b);
    const auto x = NumberParts(first);
    const auto y = NumberParts(second);
    // Of one diameter and one non-diameter, the diameter sorts first; two non-diameters compare as
    // texts.
    if (!x || !y) // a text that is no diameter after every diameter
        return x.has_value() != y.has_value() ? x.has_value() : first < second;
    // No leading zeros: the longer whole part is the larger number.
    if (x->first.size() != y->first.size())
        return x->first.size() < y->first.size();
    // Whole parts of equal length compare as texts in the same order as numbers.
    if (const int whole = x->first.compare(y->first); whole != 0)
        return whole < 0;
    // No trailing zeros: the decimals compare as texts.
    return x->second.compare(y->second) < 0;
}

QString ThicknessText(std::int64_t micrometres) { return QString::fromStdString(MillimetreText(micrometres)); }

QString TrayShimText(const QString& diameter, std::int64_t thickness)
{
    return diameter + u':' + ThicknessText(thickness);
}

std::variant<TrayChange, std::string> ReadTrayShim(const QString& text)
{
    // The text must hold exactly one ':', and the part before it must be a diameter.
    const QStringList parts = text.split(u':');
    if (parts.size() != 2 || !IsTrayDiameter(parts[0]))
        return ShapeProblem(text);
    QStringView rest = parts[1];
    int count = 1;
    if (const qsizetype times = rest.indexOf(u'x'); times >= 0) {
        const QStringView digits = rest.mid(times + 1);
        if (!AllDigits(digits))
            return ShapeProblem(text);
        // A count longer than 4 digits becomes 0 so that toInt cannot overflow; 0 is then refused
        // by the range check. An empty count ("1.5x") is refused as a shape problem.
        count = digits.size() > 4 ? 0 : digits.toInt();
        if (count < 1 || count > kMaxTrayCount)
            return "a shim's count is 1 to " + std::to_string(kMaxTrayCount) + ", not " + digits.toString().toStdString()
                   + " in '" + text.toStdString() + "'";
        rest = rest.left(times);
    }
    // More than 3 decimals gets the shape message. A whole part longer than 3 digits passes here
    // and gets the range message below.
    if (const auto number = NumberParts(rest); !number || number->second.size() > 3)
        return ShapeProblem(text);
    const std::optional<std::int64_t> thickness = ThicknessOf(rest); // none past 999 mm
    if (!thickness || !InTrayRange(*thickness))
        return "a shim's thickness is " + ThicknessText(kMinTrayThickness).toStdString() + " to "
               + ThicknessText(kMaxTrayThickness).toStdString() + " mm, not " + rest.toString().toStdString() + " in '"
               + text.toStdString() + "'";
    // The diameter is stored in canonical form, as the tray keeps it.
    return TrayChange{CanonicalTrayDiameter(parts[0]), *thickness, count};
}

std::optional<TrayChange> ParseTrayShim(const QString& text)
{
    auto read = ReadTrayShim(text);
    if (auto* shim = std::get_if<TrayChange>(&read))
        return std::move(*shim);
    return std::nullopt;
}

std::optional<LogbookError> RefusalWithoutTray(const QString& location, const std::vector<TrayChange>& changes)
{
    for (const TrayChange& change : changes) {
        // Puts are skipped, and the first take decides the shim. Its trayAsked adds the size of
        // every take of that diameter and thickness, the first included: takes of 2 and 1 of
        // 7.48:2.5 ask for 3.
        if (change.count >= 0)
            continue;
        const QString diameter = CanonicalTrayDiameter(change.diameter);
        LogbookError error;
        error.kind = LogbookErrorKind::TrayShort;
        error.location = location;
        error.detail = TrayShimText(diameter, change.thickness);
        // Without a tray, the error says it held none.
        error.trayCount = 0;
        for (const TrayChange& other : changes) {
            if (other.count < 0 && other.thickness == change.thickness
                && CanonicalTrayDiameter(other.diameter) == diameter)
                error.trayAsked -= other.count;
        }
        return error;
    }
    return std::nullopt;
}

} // namespace korvane

/*
 * Turns what the user types into the logbook's values and refuses what it may not hold. Unit words
 * map to OdometerUnit and back by index into kOdometerUnitNames. Engine names are trimmed and
 * scanned code point by code point for control, format, separator, noncharacter and
 * default-ignorable characters. Engine fields are trimmed and checked, and check dates and
 * odometer counts are parsed under fixed patterns. Failures come back as an empty optional or as a
 * LogbookError carrying the kind and, where it helps, the text, code point and its position.
 */
#include "logbook/logbook_values.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <utility>

namespace korvane {

// The enum's value is its word's index, so "mi" gives 1, Miles; an unknown or differently cased
// word gives nothing.
std::optional<OdometerUnit> OdometerUnitNamed(std::string_view name)
{
    for (std::size_t i = 0; i < kOdometerUnitNames.size(); ++i) {
        if (kOdometerUnitNames[i] == name)
            return static_cast<OdometerUnit>(i);
    }
    return std::nullopt;
}

// at() throws std::out_of_range for a value beyond the three words instead of reading past the
// array.
std::string_view OdometerUnitName(OdometerUnit unit) { return kOdometerUnitNames.at(static_cast<std::size_t>(unit)); }

namespace {

// Default-ignorable code points that are not format characters (those are
// refused by their category): Unicode's DerivedCoreProperties.
constexpr std::pair<char32_t, char32_t> kIgnorableRanges[] = {
    {0x034F, 0x034F},   {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2065, 0x2065},
    {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8},   {0xE0000, 0xE0FFF},
};

bool IsForbiddenInName(char32_t character)
{
    // The category is tested first; the ranges then catch characters in other categories, such as
    // U+3164 from the table.
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    if (QChar::isNonCharacter(character))
        return true;
    return std::any_of(std::begin(kIgnorableRanges), std::end(kIgnorableRanges),
                       [&](const auto& range) { return character >= range.first && character <= range.second; });
}

// Calls `each(character)` for the name's characters in order; a surrogate
// without its other half is a character of its own.
template <class Each>
void ForEachCharacter(const QString& name, Each each)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar unit = name[i];
        // A valid pair becomes one code point above U+FFFF; a lone half passes as its own value,
        // which IsForbiddenInName refuses as Other_Surrogate.
        if (unit.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            each(QChar::surrogateToUcs4(unit, name[i + 1]));
            ++i;
        } else {
            each(char32_t(unit.unicode()));
        }
    }
}

} // namespace

QString EngineName(const QString& name) { return name.trimmed(); }

QString CodePointText(char32_t character)
{
    // Upper-case hex of at least four digits: 0x9 gives "U+0009", 0x1F600 gives "U+1F600".
    return QStringLiteral("U+") + QString::number(uint(character), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

std::optional<NameCharacter> ForbiddenNameCharacter(const QString& name)
{
    std::optional<NameCharacter> found;
    // Counts code points of the trimmed name from 1, a surrogate pair once; only the first
    // forbidden character is kept.
    int position = 0;
    ForEachCharacter(EngineName(name), [&](char32_t character) {
        ++position;
        if (!found && IsForbiddenInName(character))
            found = NameCharacter{character, position};
    });
    return found;
}

QString VisibleName(const QString& name)
{
    QString visible;
    // The name is not trimmed here, and each forbidden character shows as its code, a tab as
    // "<U+0009>".
    ForEachCharacter(name, [&](char32_t character) {
        if (IsForbiddenInName(character))
            visible += QLatin1Char('<') + CodePointText(character) + QLatin1Char('>');
        else
            visible += QString::fromUcs4(&character, 1);
    });
    return visible;
}

// Two names equal after trimming and case folding get one key, which the name_key column's UNIQUE
// refuses.
QString EngineNameKey(const QString& name) { return name.trimmed().toCaseFolded(); }

LogbookResult<EngineFields> CheckedEngineFields(const EngineFields& fields)
{
    EngineFields kept = fields;
    kept.name = EngineName(fields.name);
    // Counted in code points, not UTF-16 units; a blank name trims to 0 and is refused.
    const auto length = kept.name.toUcs4().size();
    if (length < 1 || length > kMaxEngineNameLength) {
        LogbookError error;
        error.kind = LogbookErrorKind::BadEngineName;
        // This error reports the name as given, the character error below the trimmed one.
        error.engineName = fields.name;
        return error;
    }
    if (const auto forbidden = ForbiddenNameCharacter(kept.name)) {
        LogbookError error;
        error.kind = LogbookErrorKind::BadEngineCharacter;
        error.engineName = kept.name;
        error.detail = CodePointText(forbidden->character);
        error.position = forbidden->position;
        return error;
    }
    kept.maker = fields.maker.trimmed();
    kept.model = fields.model.trimmed();
    kept.note = fields.note.trimmed();
    if (kept.vin) {
        *kept.vin = kept.vin->trimmed();
        // A VIN of blanks only is stored as none.
        if (kept.vin->isEmpty())
            kept.vin.reset();
    }
    // An interval must lie in 1..kMaxOdometer; the error carries the number as given.
    if (kept.serviceInterval && (*kept.serviceInterval < 1 || *kept.serviceInterval > kMaxOdometer)) {
        LogbookError error;
        error.kind = LogbookErrorKind::BadInterval;
        error.detail = QString::number(*kept.serviceInterval);
        return error;
    }
    return kept;
}

std::optional<QDate> CheckDate(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    // The pattern demands four, two and two digits; QDate then refuses a month 13 or a 31st of a
    // 30-day month.
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<std::int64_t> CheckedUnits(const QString& text, std::int64_t low)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,8}$"));
    // At most eight digits, so toLongLong cannot overflow; leading zeros pass, "007" giving 7,
    // before the low..kMaxOdometer test.
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    const std::int64_t value = text.toLongLong();
    if (value < low || value > kMaxOdometer)
        return std::nullopt;
    return value;
}

} // namespace korvane

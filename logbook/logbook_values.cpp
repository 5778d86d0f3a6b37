#include "logbook/logbook_values.h"

#include <QRegularExpression>

namespace korvane {

std::optional<OdometerUnit> OdometerUnitNamed(std::string_view name)
{
    for (std::size_t i = 0; i < kOdometerUnitNames.size(); ++i) {
        if (kOdometerUnitNames[i] == name)
            return static_cast<OdometerUnit>(i);
    }
    return std::nullopt;
}

std::string_view OdometerUnitName(OdometerUnit unit) { return kOdometerUnitNames.at(static_cast<std::size_t>(unit)); }

QString EngineName(const QString& name) { return name.trimmed(); }

QString EngineNameKey(const QString& name) { return name.trimmed().toCaseFolded(); }

LogbookResult<EngineFields> CheckedEngineFields(const EngineFields& fields)
{
    EngineFields kept = fields;
    kept.name = EngineName(fields.name);
    const auto length = kept.name.toUcs4().size();
    if (length < 1 || length > kMaxEngineNameLength) {
        LogbookError error;
        error.kind = LogbookErrorKind::BadEngineName;
        error.engineName = fields.name;
        return error;
    }
    kept.maker = fields.maker.trimmed();
    kept.model = fields.model.trimmed();
    kept.note = fields.note.trimmed();
    if (kept.vin) {
        *kept.vin = kept.vin->trimmed();
        if (kept.vin->isEmpty())
            kept.vin.reset();
    }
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
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    const std::int64_t value = text.toLongLong();
    if (value < low || value > kMaxOdometer)
        return std::nullopt;
    return value;
}

} // namespace korvane

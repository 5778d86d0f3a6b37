#include "logbook/logbook_query.h"

#include <QMetaType>

namespace korvane {

void Refuse(LogbookError error) { throw LogbookRefusal{std::move(error)}; }

void Refuse(LogbookErrorKind kind, const QString& location, const QString& detail)
{
    LogbookError error;
    error.kind = kind;
    error.location = location;
    error.detail = detail;
    Refuse(std::move(error));
}

LogbookError SqlFailure(const QSqlError& sqlError, const QString& location)
{
    LogbookError error;
    error.location = location;
    error.detail = sqlError.databaseText().isEmpty() ? sqlError.text() : sqlError.databaseText();
    // SQLite's primary result codes, the low byte of an extended one.
    bool isNumber = false;
    const int code = sqlError.nativeErrorCode().toInt(&isNumber) & 0xFF;
    error.kind = LogbookErrorKind::Failed;
    if (isNumber && code == 8) // SQLITE_READONLY
        error.kind = LogbookErrorKind::ReadOnly;
    else if (isNumber && code == 26) // SQLITE_NOTADB
        error.kind = LogbookErrorKind::NotALogbook;
    else if (isNumber && code == 14) // SQLITE_CANTOPEN
        error.kind = LogbookErrorKind::CannotOpen;
    return error;
}

QVariant NullableInteger(const std::optional<std::int64_t>& value)
{
    if (value)
        return QVariant::fromValue(static_cast<qlonglong>(*value));
    return QVariant(QMetaType::fromType<qlonglong>());
}

std::optional<std::int64_t> OptionalInteger(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong();
}

QSqlQuery Statements::Run(const QString& sql, Bindings bindings) const
{
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        Refuse(SqlFailure(query.lastError(), location_));
    for (const auto& [name, value] : bindings)
        query.bindValue(QString::fromLatin1(name), value);
    if (!query.exec())
        Refuse(SqlFailure(query.lastError(), location_));
    return query;
}

} // namespace korvane

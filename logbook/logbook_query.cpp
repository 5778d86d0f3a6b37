#include "logbook/internal/logbook_query.h"

#include <QMetaType>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlField>

#include <chrono>
#include <thread>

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

namespace {

constexpr const char* kPostgresDriver = "QPSQL";

// A database's message on one line, without the "(SQLSTATE)" Qt's
// PostgreSQL driver puts after it.
QString OneLine(const QString& text)
{
    static const QRegularExpression state(QStringLiteral("\\s*\\([0-9A-Z]{0,5}\\)$"));
    return text.simplified().remove(state);
}

LogbookErrorKind PostgresFailure(const QString& state)
{
    // No SQLSTATE: libpq's own failure, the connection gone.
    if (state.isEmpty() || state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P")))
        return LogbookErrorKind::ServerLost;
    if (state == QLatin1String("40001") || state == QLatin1String("40P01"))
        return LogbookErrorKind::Conflict;
    if (state == QLatin1String("25006") || state == QLatin1String("42501"))
        return LogbookErrorKind::ReadOnly;
    return LogbookErrorKind::Failed;
}

} // namespace

LogbookError SqlFailure(const QSqlError& sqlError, const QString& location, const QString& driver)
{
    LogbookError error;
    error.location = location;
    error.detail = OneLine(sqlError.databaseText().isEmpty() ? sqlError.text() : sqlError.databaseText());
    if (driver == QLatin1String(kPostgresDriver)) {
        error.kind = PostgresFailure(sqlError.nativeErrorCode());
        return error;
    }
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

void WaitBeforeAttempt(int attempt)
{
    const int most = 10 * std::min(attempt, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(1 + QRandomGenerator::global()->bounded(most)));
}

Statements::OpenTransaction::~OpenTransaction()
{
    if (committed_ || !database_.isOpen())
        return;
    // Nothing may leave a destructor; a rollback that fails leaves the
    // database to end the transaction with the connection.
    try {
        QSqlQuery(database_).exec(QString::fromLatin1(logbook_sql::kRollback));
    } catch (...) {
    }
}

QString Statements::Inlined(const QString& sql, Bindings bindings) const
{
    QString inlined;
    inlined.reserve(sql.size() * 2);
    for (qsizetype i = 0; i < sql.size();) {
        if (sql[i] != QLatin1Char(':') || i + 1 == sql.size() || !sql[i + 1].isLetter()) {
            inlined += sql[i++];
            continue;
        }
        qsizetype end = i + 1;
        while (end < sql.size() && sql[end].isLetterOrNumber())
            ++end;
        const QStringView name = QStringView(sql).mid(i, end - i);
        const auto bound = std::find_if(bindings.begin(), bindings.end(),
                                        [&](const auto& binding) { return name == QLatin1String(binding.first); });
        if (bound == bindings.end())
            Refuse(LogbookErrorKind::Failed, location_, QStringLiteral("no value for %1").arg(name));
        QSqlField field(QString(), bound->second.metaType());
        field.setValue(bound->second);
        inlined += database_.driver()->formatValue(field);
        i = end;
    }
    return inlined;
}

QSqlQuery Statements::Run(const QString& sql, Bindings bindings) const
{
    const QString driver = database_.driverName();
    // Qt's PostgreSQL driver closes a connection the server dropped.
    if (!database_.isOpen())
        Refuse(LogbookErrorKind::ServerLost, location_, QStringLiteral("no connection"));
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    if (driver == QLatin1String(kPostgresDriver)) {
        if (!query.exec(Inlined(sql, bindings)))
            Refuse(SqlFailure(query.lastError(), location_, driver));
        return query;
    }
    if (!query.prepare(sql))
        Refuse(SqlFailure(query.lastError(), location_, driver));
    for (const auto& [name, value] : bindings)
        query.bindValue(QString::fromLatin1(name), value);
    if (!query.exec())
        Refuse(SqlFailure(query.lastError(), location_, driver));
    return query;
}

} // namespace korvane

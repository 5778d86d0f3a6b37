#include "logbook/internal/logbook_query.h"

#include <QMetaType>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlField>

#include <algorithm>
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

LogbookError SqlFailure(const QSqlError& sqlError, const QString& location, const SqlDialect& dialect)
{
    LogbookError error;
    error.location = location;
    error.detail = OneLine(sqlError.databaseText().isEmpty() ? sqlError.text() : sqlError.databaseText());
    if (dialect.engine == SqlEngine::Postgres) {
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
    return IntegerOf(value);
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

namespace {

bool StartsName(QChar c) { return c.isLetter(); }
bool InName(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Where the quoted text opened at `open` (its quote character) ends: past
// its closing quote, a doubled quote standing for one; a backslash escapes
// the next character where `backslashes`. The end of `sql` when unclosed.
qsizetype PastQuoted(QStringView sql, qsizetype open, bool backslashes)
{
    const QChar quote = sql[open];
    for (qsizetype i = open + 1; i < sql.size(); ++i) {
        if (backslashes && sql[i] == u'\\') {
            ++i;
        } else if (sql[i] == quote) {
            if (i + 1 < sql.size() && sql[i + 1] == quote)
                ++i;
            else
                return i + 1;
        }
    }
    return sql.size();
}

// The length of the dollar quote's tag ("$$", "$body$") opening at `at`, or
// 0 where no dollar quote opens ($1 is a parameter).
qsizetype DollarTagLength(QStringView sql, qsizetype at)
{
    qsizetype end = at + 1;
    if (end < sql.size() && (sql[end].isLetter() || sql[end] == u'_')) {
        while (end < sql.size() && InName(sql[end]))
            ++end;
    }
    return end < sql.size() && sql[end] == u'$' ? end + 1 - at : 0;
}

// Past a /* */ comment opened at `open`, comments nested inside it closed
// too, as PostgreSQL reads them.
qsizetype PastBlockComment(QStringView sql, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i + 1 < sql.size(); ++i) {
        if (sql[i] == u'/' && sql[i + 1] == u'*') {
            ++depth;
            ++i;
        } else if (sql[i] == u'*' && sql[i + 1] == u'/') {
            ++i;
            if (--depth == 0)
                return i + 1;
        }
    }
    return sql.size();
}

} // namespace

QString WithValuesWritten(const QString& sql, const std::function<QString(QStringView name)>& value)
{
    const QStringView text(sql);
    QString written;
    written.reserve(sql.size() * 2);
    qsizetype i = 0;
    // Copies the text up to `end` as it is.
    const auto copyTo = [&](qsizetype end) {
        written += text.mid(i, end - i);
        i = end;
    };
    while (i < text.size()) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        const bool afterName = i > 0 && (InName(text[i - 1]) || text[i - 1] == u'$');
        if (c == u'\'') {
            // E'...' (e'...') takes backslash escapes; a name ending in E does not.
            const bool escapes = i > 0 && (text[i - 1] == u'E' || text[i - 1] == u'e')
                                 && (i == 1 || !(InName(text[i - 2]) || text[i - 2] == u'$'));
            copyTo(PastQuoted(text, i, escapes));
        } else if (c == u'"') {
            copyTo(PastQuoted(text, i, false));
        } else if (c == u'-' && next == u'-') {
            const qsizetype end = text.indexOf(u'\n', i);
            copyTo(end < 0 ? text.size() : end);
        } else if (c == u'/' && next == u'*') {
            copyTo(PastBlockComment(text, i));
        } else if (c == u'$' && !afterName && DollarTagLength(text, i) > 0) {
            const qsizetype tag = DollarTagLength(text, i);
            const qsizetype close = text.indexOf(text.mid(i, tag), i + tag);
            copyTo(close < 0 ? text.size() : close + tag);
        } else if (c == u':' && next == u':') {
            copyTo(i + 2); // a cast: the type that follows is no value
            while (i < text.size() && InName(text[i]))
                copyTo(i + 1);
        } else if (c == u':' && StartsName(next)) {
            qsizetype end = i + 1;
            while (end < text.size() && InName(text[end]))
                ++end;
            written += value(text.mid(i + 1, end - i - 1));
            i = end;
        } else {
            copyTo(i + 1);
        }
    }
    return written;
}

Statements::Statements(QSqlDatabase database, QString location)
    : database_(std::move(database)), location_(std::move(location)), dialect_(DialectOfDriver(database_.driverName()))
{
}

QString Statements::Inlined(const QString& sql, Bindings bindings) const
{
    return WithValuesWritten(sql, [&](QStringView name) {
        const auto bound = std::find_if(bindings.begin(), bindings.end(), [&](const auto& binding) {
            return name == QLatin1String(binding.first).mid(1);
        });
        if (bound == bindings.end())
            Refuse(LogbookErrorKind::Failed, location_, QStringLiteral("no value for :%1").arg(name));
        QSqlField field(QString(), bound->second.metaType());
        field.setValue(bound->second);
        return database_.driver()->formatValue(field);
    });
}

QSqlQuery Statements::Run(const QString& sql, Bindings bindings) const
{
    // Qt's PostgreSQL driver closes a connection the server dropped.
    if (!database_.isOpen())
        Refuse(LogbookErrorKind::ServerLost, location_, QStringLiteral("no connection"));
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    if (dialect_.inlinesValues) {
        if (!query.exec(Inlined(sql, bindings)))
            Refuse(SqlFailure(query.lastError(), location_, dialect_));
        return query;
    }
    if (!query.prepare(sql))
        Refuse(SqlFailure(query.lastError(), location_, dialect_));
    for (const auto& [name, value] : bindings)
        query.bindValue(QString::fromLatin1(name), value);
    // A placeholder left without a value is refused, as where the values are
    // written in, rather than read as NULL.
    const QVariantList bound = query.boundValues();
    if (std::any_of(bound.begin(), bound.end(), [](const QVariant& value) { return !value.isValid(); }))
        Refuse(LogbookErrorKind::Failed, location_, QStringLiteral("no value for a placeholder of: %1").arg(sql));
    if (!query.exec())
        Refuse(SqlFailure(query.lastError(), location_, dialect_));
    return query;
}

} // namespace korvane

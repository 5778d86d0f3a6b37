#pragma once

// The logbook's own helpers around Qt SQL, for its files only: a statement
// that fails ends the operation with a LogbookError, and a write runs in
// one transaction that is rolled back on any way out but its commit.

#include "logbook/logbook_error.h"
#include "logbook/internal/logbook_sql.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <utility>

namespace korvane {

// Thrown inside the logbook only: the first failure ends the operation.
struct LogbookRefusal {
    LogbookError error;
};

[[noreturn]] void Refuse(LogbookError error);
[[noreturn]] void Refuse(LogbookErrorKind kind, const QString& location = {}, const QString& detail = {});

// The error for a statement the database refused: ReadOnly, NotALogbook,
// CannotOpen, ServerLost or Conflict where the database's code (SQLite's
// result code, PostgreSQL's SQLSTATE) says so, else Failed.
LogbookError SqlFailure(const QSqlError& error, const QString& location, const SqlDialect& dialect);

// `sql` with each :name placeholder (a letter, then letters, digits and
// underscores) replaced by `value(name)`, the name without its colon. Only
// the statement's own text is read for placeholders: never a string literal
// ('...' with '' inside, E'...' with its backslash escapes), a quoted
// identifier ("..."), a dollar-quoted text ($$...$$, $tag$...$tag$) or a
// comment (-- to the line's end, /* */ nested), and never the type of a
// "::" cast. A '?' is left as it is wherever it stands.
QString WithValuesWritten(const QString& sql, const std::function<QString(QStringView name)>& value);

// How many times a write transaction is tried when other writers keep
// changing the rows it read.
inline constexpr int kWriteAttempts = 25;

// A pause before the next attempt, longer and less alike each time.
void WaitBeforeAttempt(int attempt);

// A typed NULL for a column that may hold none.
QVariant NullableInteger(const std::optional<std::int64_t>& value);
std::optional<std::int64_t> OptionalInteger(const QVariant& value);

// An integer column's value, as QVariant::toLongLong gives it, read straight
// from the 64- or 32-bit integer the drivers give for one: a history reads
// hundreds of thousands, and QVariant's general conversion costs several
// times the read.
inline std::int64_t IntegerOf(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::LongLong:
        return *static_cast<const qlonglong*>(value.constData());
    case QMetaType::Int:
        return *static_cast<const int*>(value.constData());
    default:
        return value.toLongLong();
    }
}

using Bindings = std::initializer_list<std::pair<const char*, QVariant>>;

// A statement run on one connection.
class Statements {
public:
    // The dialect is the connection's driver's (DialectOfDriver).
    Statements(QSqlDatabase database, QString location);

    // Runs `sql` with its named values, prepared with them bound, or with
    // them written into it where the dialect says so; a failure, and a name
    // the statement holds with no value given, is refused.
    QSqlQuery Run(const QString& sql, Bindings bindings = {}) const;
    QSqlQuery Run(const char* sql, Bindings bindings = {}) const { return Run(QString::fromLatin1(sql), bindings); }

    // Runs `body` in one write transaction: committed when it returns,
    // rolled back when it refuses or throws (the exception goes on). A
    // conflict with another writer rolls back and runs `body` again, up to
    // kWriteAttempts times in all.
    template <class T, class Body>
    LogbookResult<T> Write(const SqlDialect& dialect, Body body) const
    {
        return Transaction<T>(QStringList{dialect.beginWrite}, body);
    }

    // Write's transaction for making or bringing forward the schema.
    template <class T, class Body>
    LogbookResult<T> ChangeSchema(const SqlDialect& dialect, Body body) const
    {
        return Transaction<T>(dialect.beginSchemaChange, body);
    }

    // Runs `body`, turning a refusal into the error.
    template <class T, class Body>
    static LogbookResult<T> Read(Body body)
    {
        try {
            return body();
        } catch (const LogbookRefusal& refusal) {
            return refusal.error;
        }
    }

    const QString& location() const { return location_; }

private:
    // Rolls the transaction back when it goes out of scope uncommitted,
    // whatever ended it: a refusal, bad_alloc, or any other exception.
    class OpenTransaction {
    public:
        explicit OpenTransaction(const QSqlDatabase& database) : database_(database) {}
        ~OpenTransaction();
        OpenTransaction(const OpenTransaction&) = delete;
        OpenTransaction& operator=(const OpenTransaction&) = delete;
        void Committed() { committed_ = true; }

    private:
        const QSqlDatabase& database_;
        bool committed_ = false;
    };

    template <class T, class Body>
    LogbookResult<T> Transaction(const QStringList& begin, Body body) const
    {
        for (int attempt = 1;; ++attempt) {
            try {
                OpenTransaction transaction(database_);
                for (const QString& sql : begin)
                    Run(sql);
                T value = body();
                Run(logbook_sql::kCommit);
                transaction.Committed();
                return value;
            } catch (const LogbookRefusal& refusal) {
                if (refusal.error.kind != LogbookErrorKind::Conflict)
                    return refusal.error;
                if (attempt == kWriteAttempts) {
                    LogbookError error = refusal.error;
                    error.version = attempt;
                    return error;
                }
            }
            WaitBeforeAttempt(attempt);
        }
    }

    // The statement with its values written in (WithValuesWritten), as the
    // database's driver quotes them; a name with no value is refused.
    QString Inlined(const QString& sql, Bindings bindings) const;

    QSqlDatabase database_;
    QString location_;
    const SqlDialect& dialect_;
};

} // namespace korvane

#pragma once

// The logbook's own helpers around Qt SQL, for its files only: a statement
// that fails ends the operation with a LogbookError, and a write runs in
// one transaction that is rolled back on any failure.

#include "logbook/logbook_error.h"
#include "logbook/logbook_sql.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace korvane {

// Thrown inside the logbook only: the first failure ends the operation.
struct LogbookRefusal {
    LogbookError error;
};

[[noreturn]] void Refuse(LogbookError error);
[[noreturn]] void Refuse(LogbookErrorKind kind, const QString& location = {}, const QString& detail = {});

// The error for a statement the database refused: ReadOnly, NotALogbook or
// CannotOpen where the database's code says so, else Failed.
LogbookError SqlFailure(const QSqlError& error, const QString& location);

// A typed NULL for a column that may hold none.
QVariant NullableInteger(const std::optional<std::int64_t>& value);
std::optional<std::int64_t> OptionalInteger(const QVariant& value);

using Bindings = std::initializer_list<std::pair<const char*, QVariant>>;

// A statement run on one connection.
class Statements {
public:
    Statements(QSqlDatabase database, QString location) : database_(std::move(database)), location_(std::move(location)) {}

    // Prepares and runs `sql` with its named values; a failure is refused.
    QSqlQuery Run(const QString& sql, Bindings bindings = {}) const;
    QSqlQuery Run(const char* sql, Bindings bindings = {}) const { return Run(QString::fromLatin1(sql), bindings); }

    // Runs `body` in one write transaction: committed when it returns,
    // rolled back when it refuses.
    template <class T, class Body>
    LogbookResult<T> Write(const SqlDialect& dialect, Body body) const
    {
        try {
            Run(dialect.beginWrite);
            try {
                T value = body();
                Run(logbook_sql::kCommit);
                return value;
            } catch (const LogbookRefusal&) {
                QSqlQuery(database_).exec(QString::fromLatin1(logbook_sql::kRollback));
                throw;
            }
        } catch (const LogbookRefusal& refusal) {
            return refusal.error;
        }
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
    QSqlDatabase database_;
    QString location_;
};

} // namespace korvane

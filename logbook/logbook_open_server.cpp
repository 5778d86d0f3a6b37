// Opening a logbook on a PostgreSQL server: the URL checked, the login, a
// new logbook's schema and the migrations of an older one; and a login alone,
// to learn whether the server answers.

#include "logbook/logbook.h"
#include "logbook/server_probe.h"

#include "logbook/internal/logbook_migrate.h"
#include "logbook/internal/logbook_schema.h"
#include "logbook/server_location.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>

namespace korvane {

namespace {

// How long opening waits for a server that does not answer.
constexpr int kConnectTimeoutSeconds = 10;
// How long a writer waits for another one's rows before it gives up.
constexpr int kLockTimeoutMilliseconds = 60000;

ServerLocation Parsed(const QString& location)
{
    auto parsed = ParseServerLocation(location);
    if (const auto* why = std::get_if<QString>(&parsed))
        Refuse(LogbookErrorKind::BadLocation, LocationWithoutPassword(location), *why);
    return std::get<ServerLocation>(std::move(parsed));
}

QString ConnectOptions(const ServerLocation& server, int timeoutSeconds = kConnectTimeoutSeconds)
{
    QStringList options{QStringLiteral("connect_timeout=%1").arg(timeoutSeconds),
                        QStringLiteral("application_name=korvane")};
    if (!server.sslMode.isEmpty())
        options << QStringLiteral("sslmode=") + server.sslMode;
    return options.join(QLatin1Char(';'));
}

// A server's connection, its options set, not yet opened.
QSqlDatabase ServerConnection(const SqlDialect& dialect, const QString& connection, const ServerLocation& server,
                              int timeoutSeconds = kConnectTimeoutSeconds)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(dialect.driver, connection);
    database.setHostName(server.host);
    database.setPort(server.port);
    database.setDatabaseName(server.database);
    if (!server.user.isEmpty())
        database.setUserName(server.user);
    if (!server.password.isEmpty())
        database.setPassword(server.password);
    database.setConnectOptions(ConnectOptions(server, timeoutSeconds));
    return database;
}

QString WhyNotOpen(const QSqlDatabase& database)
{
    const QSqlError error = database.lastError();
    return (error.databaseText().isEmpty() ? error.text() : error.databaseText()).simplified();
}

} // namespace

std::optional<LogbookError> ProbeServer(const ServerLocation& server, int timeoutSeconds)
{
    const SqlDialect& dialect = PostgresDialect();
    LogbookError error;
    error.location = ServerName(server);
    if (!QSqlDatabase::isDriverAvailable(dialect.driver)) {
        error.kind = LogbookErrorKind::NoDriver;
        error.detail = dialect.driver;
        return error;
    }
    const QString connection = NewConnectionName();
    bool opened = false;
    {
        QSqlDatabase database = ServerConnection(dialect, connection, server, timeoutSeconds);
        opened = database.open();
        if (!opened)
            error.detail = WhyNotOpen(database);
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (opened)
        return std::nullopt;
    error.kind = LogbookErrorKind::CannotOpen;
    return error;
}

bool RefusedForPassword(const LogbookError& error)
{
    if (error.kind != LogbookErrorKind::CannotOpen)
        return false;
    for (const char* word : {"password", "fe_sendauth", "пароль", "парол"})
        if (error.detail.contains(QString::fromUtf8(word), Qt::CaseInsensitive))
            return true;
    return false;
}

LogbookResult<std::unique_ptr<Logbook>> Logbook::OpenServer(const QString& location, LogbookAccess access)
{
    const SqlDialect& dialect = PostgresDialect();
    try {
        const ServerLocation server = Parsed(location);
        const QString name = ServerName(server);
        if (!QSqlDatabase::isDriverAvailable(dialect.driver))
            Refuse(LogbookErrorKind::NoDriver, name, dialect.driver);

        const QString connection = NewConnectionName();
        std::unique_ptr<Logbook> logbook(new Logbook(name, connection, dialect));
        QSqlDatabase database = ServerConnection(dialect, connection, server);
        if (!database.open())
            Refuse(LogbookErrorKind::CannotOpen, name, WhyNotOpen(database));
        const Statements statements(database, name);
        // The server's notices (a rollback with nothing to roll back) are
        // not the user's business.
        statements.Run("SET client_min_messages = error");
        statements.Run(QStringLiteral("SET lock_timeout = %1").arg(kLockTimeoutMilliseconds));

        const Identity identity = Identify(statements, dialect);
        if (!identity.logbook && !identity.empty)
            Refuse(LogbookErrorKind::NotALogbook, name);
        RefuseNewer(identity, name);
        if (identity.empty && access == LogbookAccess::Read)
            Refuse(LogbookErrorKind::Missing, name);
        // A reader brings an older logbook forward first, as the file's does.
        if (identity.version < kSchemaVersion)
            Migrate(statements, dialect, access == LogbookAccess::Write);
        if (access == LogbookAccess::Read)
            statements.Run("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY");
        return logbook;
    } catch (const LogbookRefusal& refusal) {
        return refusal.error;
    }
}

} // namespace korvane

// Opening a logbook file: the file checked before the database touches it,
// the connection's settings, a new logbook's schema and the migrations of an
// older one. A server's logbook is opened in logbook_open_server.cpp.

#include "logbook/logbook.h"

#include "logbook/logbook_migrate.h"
#include "logbook/logbook_schema.h"
#include "logbook/server_location.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QUrl>

namespace korvane {

namespace {

// How long a writer waits for another one before it gives up.
constexpr int kBusyTimeoutMilliseconds = 60000;

// The first bytes of every SQLite database file.
constexpr char kSqliteMagic[] = "SQLite format 3";

// What the file is before the database opens it.
enum class FileState { Absent, Empty, Sqlite };

FileState CheckFile(const QString& location)
{
    const QFileInfo info(location);
    if (!info.exists())
        return FileState::Absent;
    // A folder, a device or a FIFO is never a logbook (reading a FIFO would
    // wait for a writer).
    if (!info.isFile())
        Refuse(LogbookErrorKind::NotALogbook, location);
    if (info.size() == 0)
        return FileState::Empty;
    QFile file(location);
    if (!file.open(QIODevice::ReadOnly))
        Refuse(LogbookErrorKind::CannotOpen, location, file.errorString());
    const QByteArray head = file.read(sizeof kSqliteMagic);
    if (head != QByteArray(kSqliteMagic, sizeof kSqliteMagic))
        Refuse(LogbookErrorKind::NotALogbook, location);
    return FileState::Sqlite;
}

} // namespace

Logbook::Logbook(QString location, QString connection, const SqlDialect& dialect)
    : location_(std::move(location)), connection_(std::move(connection)), dialect_(dialect)
{
}

Logbook::~Logbook()
{
    {
        QSqlDatabase database = QSqlDatabase::database(connection_, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

LogbookResult<std::unique_ptr<Logbook>> Logbook::Open(const QString& location, LogbookAccess access)
{
    if (IsServerLocation(location))
        return OpenServer(location, access);
    LogbookResult<std::unique_ptr<Logbook>> opened = OpenConnection(location, access, false);
    const auto* error = std::get_if<LogbookError>(&opened);
    // A logbook in WAL mode is read through its shared-memory file, which a
    // reader of a folder it may not write cannot make: it is then read as
    // an unchanging file.
    if (access == LogbookAccess::Read && error
        && (error->kind == LogbookErrorKind::ReadOnly || error->kind == LogbookErrorKind::CannotOpen))
        return OpenConnection(location, access, true);
    return opened;
}

LogbookResult<std::unique_ptr<Logbook>> Logbook::OpenConnection(const QString& location, LogbookAccess access,
                                                                bool immutable)
{
    const SqlDialect& dialect = SqliteDialect();
    try {
        const FileState state = CheckFile(location);
        if (state != FileState::Sqlite && access == LogbookAccess::Read)
            Refuse(LogbookErrorKind::Missing, location);
        if (!QSqlDatabase::isDriverAvailable(dialect.driver))
            Refuse(LogbookErrorKind::NoDriver, location, dialect.driver);

        const QString connection = NewConnectionName();
        std::unique_ptr<Logbook> logbook(new Logbook(location, connection, dialect));
        QSqlDatabase database = QSqlDatabase::addDatabase(dialect.driver, connection);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMilliseconds);
        if (access == LogbookAccess::Read)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        if (immutable) {
            options += QStringLiteral(";QSQLITE_OPEN_URI");
            database.setDatabaseName(QStringLiteral("file:")
                                     + QString::fromLatin1(QUrl::toPercentEncoding(
                                         QFileInfo(location).absoluteFilePath(), "/"))
                                     + QStringLiteral("?immutable=1"));
        } else {
            database.setDatabaseName(location);
        }
        database.setConnectOptions(options);
        if (!database.open())
            Refuse(LogbookErrorKind::CannotOpen, location, database.lastError().databaseText());
        const Statements statements(database, location);
        statements.Run("PRAGMA foreign_keys = ON");
        statements.Run("PRAGMA synchronous = FULL");

        // A file that was there is checked before anything is written to it.
        Identity identity;
        if (state == FileState::Sqlite) {
            identity = Identify(statements, dialect);
            if (!identity.logbook)
                Refuse(LogbookErrorKind::NotALogbook, location);
            RefuseNewer(identity, location);
        }
        if (identity.version < kSchemaVersion) {
            if (access == LogbookAccess::Read) {
                logbook.reset();
                return Open(location, LogbookAccess::Write);
            }
            Migrate(statements, dialect, state != FileState::Sqlite);
        }
        if (access == LogbookAccess::Write) {
            // Kept in the file once set; a no-op on a logbook in WAL already.
            // Left as it is should another process hold the file just now.
            QSqlQuery(database).exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        }
        return logbook;
    } catch (const LogbookRefusal& refusal) {
        return refusal.error;
    }
}

} // namespace korvane

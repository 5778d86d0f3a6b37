// Opening a logbook: the file checked before the database touches it, the
// connection's settings, a new logbook's schema and the migrations of an
// older one.

#include "logbook/logbook.h"

#include "logbook/logbook_query.h"
#include "logbook/logbook_schema.h"

#include <QAtomicInteger>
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

QString NewConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("korvane-logbook-%1").arg(counter.fetchAndAddRelaxed(1));
}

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

// What the database holds: a Korvane logbook of some version, nothing at
// all, or something else.
struct Identity {
    bool empty = false;
    bool logbook = false;
    int version = 0;
};

Identity Identify(const Statements& statements, const SqlDialect& dialect)
{
    Identity identity;
    QSqlQuery tables = statements.Run(dialect.tableNames);
    identity.empty = true;
    while (tables.next()) {
        identity.empty = false;
        if (tables.value(0).toString() == QLatin1String(logbook_sql::kIdentifyingTable))
            identity.logbook = true;
    }
    if (!identity.logbook)
        return identity;
    QSqlQuery format = statements.Run(logbook_sql::kReadFormat);
    if (!format.next() || format.value(0).toString() != QLatin1String(kLogbookFormat))
        Refuse(LogbookErrorKind::NotALogbook, statements.location());
    identity.version = format.value(1).toInt();
    if (identity.version < 1)
        Refuse(LogbookErrorKind::NotALogbook, statements.location());
    return identity;
}

void RefuseNewer(const Identity& identity, const QString& location)
{
    if (identity.version > kSchemaVersion) {
        LogbookError error;
        error.kind = LogbookErrorKind::NewerSchema;
        error.location = location;
        error.version = identity.version;
        Refuse(std::move(error));
    }
}

// Brings the logbook to kSchemaVersion one version at a time, each in its
// own transaction; creates it in an empty database. Another process may be
// doing the same at once: each step looks again once it holds the lock.
void Migrate(const Statements& statements, const SqlDialect& dialect, bool mayCreate)
{
    for (;;) {
        const LogbookResult<bool> step = statements.Write<bool>(dialect, [&] {
            const Identity identity = Identify(statements, dialect);
            if (!identity.logbook && !(identity.empty && mayCreate))
                Refuse(LogbookErrorKind::NotALogbook, statements.location());
            RefuseNewer(identity, statements.location());
            if (identity.version == kSchemaVersion)
                return false;
            const int to = identity.version + 1;
            for (const QString& sql : MigrationStatements(dialect, to))
                statements.Run(sql);
            statements.Run(logbook_sql::kSetVersion, {{":version", to}});
            return true;
        });
        if (const auto* error = std::get_if<LogbookError>(&step))
            Refuse(*error);
        if (!std::get<bool>(step))
            return;
    }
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
            Refuse(LogbookErrorKind::NoDriver, location);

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

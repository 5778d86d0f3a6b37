// Opening a logbook file: the file looked at before the database touches it,
// the connection's settings, a new logbook's schema and the migrations of an
// older one. A server's logbook is opened in logbook_open_server.cpp.
//
// A logbook file keeps a rollback journal: a writer makes <file>-journal
// beside it and deletes it when it commits, and a reader makes nothing, so
// no file outlives the process that made it, and a reader of another user
// leaves nothing its owner could not write. A reader is never stopped by a
// missing right to the folder, and a writer waits for readers' statements
// (milliseconds each) within the busy timeout. A file an earlier Korvane
// left in WAL mode is turned back to the rollback journal by its next
// writer that has it alone. Until then its owner reads it in place (whatever
// SQLite makes beside it is then the owner's); anyone else reads it through
// the -wal and -shm files that are there, or else as what the file itself
// holds, when no -wal file holds more. The journal modes are measured
// against each other in bench/logbook_journal_bench.cpp.

#include "logbook/logbook.h"

#include "logbook/internal/logbook_file.h"
#include "logbook/internal/logbook_migrate.h"
#include "logbook/internal/logbook_schema.h"
#include "logbook/server_location.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace korvane {

namespace {

// How long a writer waits for another one, or for readers, before it gives up.
constexpr int kBusyTimeoutMilliseconds = 60000;

// How many times a file read as unchanging is read again when it changed
// while it was copied.
constexpr int kUnchangingAttempts = 5;

// How a file is opened.
enum class FileMode {
    Write,       // read and write
    Read,        // read in place; SQLite's locks keep a writer out while a statement reads
    ReadOrUndo,  // Read, by one who may write it: a write cut off is undone first
    Unchanging,  // read without locks and without the files beside it (immutable)
};

// The file as an SQLite URI, so that its name is never taken for options.
QString FileUri(const QString& location, FileMode mode)
{
    QString uri = QStringLiteral("file:")
                  + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(location).absoluteFilePath(), "/"));
    switch (mode) {
    case FileMode::Write:
    case FileMode::ReadOrUndo:
        return uri + QStringLiteral("?mode=rw");
    case FileMode::Read:
        return uri + QStringLiteral("?mode=ro");
    case FileMode::Unchanging:
        break;
    }
    return uri + QStringLiteral("?mode=ro&immutable=1");
}

// A database in this process's memory, shared by its connections by name,
// gone with the last of them.
QString MemoryUri(const QString& connection) { return QStringLiteral("file:/%1?vfs=memdb").arg(connection); }

QString Options()
{
    return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_URI").arg(kBusyTimeoutMilliseconds);
}

QSqlDatabase AddDatabase(const QString& connection, const QString& uri, const QString& location)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(SqliteDialect().driver, connection);
    database.setDatabaseName(uri);
    database.setConnectOptions(Options());
    if (!database.open())
        Refuse(LogbookErrorKind::CannotOpen, location, database.lastError().databaseText());
    return database;
}

// A connection of this process's own for a while, closed and removed when
// this goes (after every handle of it).
class ScopedConnection {
public:
    ScopedConnection() = default;
    ~ScopedConnection()
    {
        {
            QSqlDatabase database = QSqlDatabase::database(name_, false);
            database.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    const QString& name() const { return name_; }

private:
    QString name_ = NewConnectionName();
};

// The file's identity as a Korvane logbook: another file, or one of a newer
// schema, is refused.
Identity IdentifyLogbook(const Statements& statements)
{
    const Identity identity = Identify(statements, SqliteDialect());
    if (!identity.logbook)
        Refuse(LogbookErrorKind::NotALogbook, statements.location());
    RefuseNewer(identity, statements.location());
    return identity;
}

void Settle(const Statements& statements, FileMode mode)
{
    statements.Run("PRAGMA foreign_keys = ON");
    statements.Run("PRAGMA synchronous = FULL");
    if (mode != FileMode::Write)
        statements.Run("PRAGMA query_only = ON");
}

} // namespace

// The ways a file is opened; Logbook's friend.
struct LogbookFileOpening {
    using Opened = std::unique_ptr<Logbook>;

    static Opened ForWriting(const QString& location)
    {
        const LogbookFile file = ExamineLogbookFile(location);
        if (file.state == LogbookFile::State::Absent)
            CreateLogbookFile(location);
        if (const QString why = WhyNotWritable(location); !why.isEmpty())
            Refuse(LogbookErrorKind::ReadOnly, location, why);
        Opened logbook = Made(location);
        const QSqlDatabase database = AddDatabase(logbook->connection_, FileUri(location, FileMode::Write), location);
        const Statements statements(database, location);
        Settle(statements, FileMode::Write);
        // A file that was there is checked before anything is written to it.
        Identity identity;
        if (file.state == LogbookFile::State::Sqlite)
            identity = IdentifyLogbook(statements);
        LeaveWal(statements, database);
        if (identity.version < kSchemaVersion)
            Migrate(statements, SqliteDialect(), file.state != LogbookFile::State::Sqlite);
        return logbook;
    }

    static Opened ForReading(const QString& location)
    {
        const LogbookFile file = ExamineLogbookFile(location);
        if (file.state != LogbookFile::State::Sqlite)
            Refuse(LogbookErrorKind::Missing, location);
        const FileMode mode = file.writable ? FileMode::ReadOrUndo : FileMode::Read;
        if (!file.wal)
            return Explaining(location, mode, [&] { return InPlace(location, mode); });
        // WAL: SQLite reads the -wal file through the -shm file, and makes
        // both when they are not there. Made by the owner they are his; by
        // anyone else, they would stop him writing.
        if (file.owned || (SizeOf(SideFile(location, "-wal")) && SizeOf(SideFile(location, "-shm")))) {
            try {
                Opened logbook = InPlace(location, file.owned ? mode : FileMode::Read);
                if (file.owned || !MadeBeside(location, logbook))
                    return logbook;
                // They went with their last user between the look and the
                // opening: the file holds everything now.
            } catch (const LogbookRefusal& refusal) {
                const LogbookErrorKind kind = refusal.error.kind;
                if (kind != LogbookErrorKind::ReadOnly && kind != LogbookErrorKind::CannotOpen)
                    throw;
                // No -shm file to be had: one this user may not make, or read.
            }
        }
        return Unchanging(location);
    }

private:
    // Runs `open`, explaining a reader's refusal: a write cut off that
    // this user may not undo.
    template <class Open>
    static Opened Explaining(const QString& location, FileMode mode, Open open)
    {
        try {
            return open();
        } catch (LogbookRefusal& refusal) {
            const QString journal = SideFile(location, "-journal");
            if (refusal.error.kind == LogbookErrorKind::ReadOnly && mode == FileMode::Read
                && SizeOf(journal).value_or(0) > 0) {
                refusal.error.kind = LogbookErrorKind::UnfinishedWrite;
                refusal.error.detail = journal;
                refusal.error.reason = WhyNotWritable(location);
            }
            throw;
        }
    }

    // Whether opening `logbook` made its -wal or -shm file as this user,
    // who is not its owner; if so, it is closed and they are deleted (they
    // hold nothing: a reader writes nothing in them).
    static bool MadeBeside(const QString& location, Opened& logbook)
    {
        std::vector<QString> made;
        for (const char* suffix : {"-wal", "-shm"}) {
            const QString side = SideFile(location, suffix);
            if (IsOwnFile(side))
                made.push_back(side);
        }
        if (made.empty())
            return false;
        logbook.reset();
        for (const QString& side : made)
            QFile::remove(side);
        return true;
    }

    static Opened Made(const QString& location)
    {
        return Opened(new Logbook(location, NewConnectionName(), SqliteDialect()));
    }

    // A file left in WAL mode takes the rollback journal again, when no one
    // else has it open just now (else at a later write).
    static void LeaveWal(const Statements& statements, const QSqlDatabase& database)
    {
        statements.Run("PRAGMA busy_timeout = 0");
        QSqlQuery(database).exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
        statements.Run(QStringLiteral("PRAGMA busy_timeout = %1").arg(kBusyTimeoutMilliseconds));
    }

    // The logbook read where it is; an older one as a copy brought forward
    // in memory, so that reading never writes.
    static Opened InPlace(const QString& location, FileMode mode)
    {
        Opened logbook = Made(location);
        int version = 0;
        {
            const QSqlDatabase database = AddDatabase(logbook->connection_, FileUri(location, mode), location);
            const Statements statements(database, location);
            Settle(statements, mode);
            version = IdentifyLogbook(statements).version;
        }
        if (version == kSchemaVersion)
            return logbook;
        return CopyInMemory(location, logbook->connection_);
    }

    // A WAL logbook read without the files beside it: what the file itself
    // holds, when its -wal file holds nothing more, copied while the file
    // stays unchanged.
    static Opened Unchanging(const QString& location)
    {
        const QString wal = SideFile(location, "-wal");
        for (int attempt = 1;; ++attempt) {
            if (SizeOf(wal).value_or(0) > 0) {
                LogbookError error;
                error.kind = LogbookErrorKind::WalUnread;
                error.location = location;
                error.detail = wal;
                error.reason = WhyNoSharedMemory(location);
                Refuse(std::move(error));
            }
            const std::optional<FileStamp> before = StampOf(location);
            Opened copy;
            {
                const ScopedConnection source;
                {
                    const QSqlDatabase database =
                        AddDatabase(source.name(), FileUri(location, FileMode::Unchanging), location);
                    const Statements statements(database, location);
                    IdentifyLogbook(statements);
                }
                copy = CopyInMemory(location, source.name());
            }
            if (before && StampOf(location) == before)
                return copy;
            if (attempt == kUnchangingAttempts) {
                LogbookError error;
                error.kind = LogbookErrorKind::Conflict;
                error.location = location;
                error.version = attempt;
                Refuse(std::move(error));
            }
            WaitBeforeAttempt(attempt);
        }
    }

    // A copy of the database on connection `source` in memory, brought
    // forward to this schema; it takes no writes.
    static Opened CopyInMemory(const QString& location, const QString& source)
    {
        Opened copy = Made(location);
        const QString memory = MemoryUri(copy->connection_);
        const QSqlDatabase database = AddDatabase(copy->connection_, memory, location);
        {
            // VACUUM INTO writes only the copy, yet query_only refuses it.
            const Statements from(QSqlDatabase::database(source, false), location);
            from.Run("PRAGMA query_only = OFF");
            from.Run(QStringLiteral("VACUUM INTO '%1'").arg(memory));
        }
        const Statements statements(database, location);
        statements.Run("PRAGMA foreign_keys = ON");
        if (IdentifyLogbook(statements).version < kSchemaVersion)
            Migrate(statements, SqliteDialect(), false);
        statements.Run("PRAGMA query_only = ON");
        return copy;
    }
};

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
    if (!QSqlDatabase::isDriverAvailable(SqliteDialect().driver)) {
        LogbookError error;
        error.kind = LogbookErrorKind::NoDriver;
        error.location = location;
        error.detail = SqliteDialect().driver;
        return error;
    }
    try {
        if (access == LogbookAccess::Read)
            return LogbookFileOpening::ForReading(location);
        return LogbookFileOpening::ForWriting(location);
    } catch (const LogbookRefusal& refusal) {
        return refusal.error;
    }
}

} // namespace korvane

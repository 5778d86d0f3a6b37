// The real binary on a logbook file shared by the users of one computer, and
// in folders they may not write. Root may write any file, so the runs go as
// other users (setpriv): the logbook's owner, and another user who may only
// read it. Each case says what the user may do, by the modes of the files and
// folders as those users meet them.

#include "logbook_command_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane::logbook_command_test {
namespace {

// The users the runs go as: the logbook's owner, and another user.
constexpr int kOwner = 4711;
constexpr int kOther = 65534;

// The system's words for an error number, as the program gives them.
std::string Reason(int errorNumber) { return qt_error_string(errorNumber).toStdString(); }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A plain connection to a file, as another program (or an earlier Korvane)
// would hold it; closed when this goes.
class RawFile {
public:
    explicit RawFile(const QString& path)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        database.setDatabaseName(path);
        EXPECT_TRUE(database.open()) << database.lastError().text().toStdString();
    }
    ~RawFile()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    QString Value(const QString& sql) const
    {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return query.next() ? query.value(0).toString() : QString();
    }

private:
    QString name_ = QStringLiteral("raw-%1").arg(reinterpret_cast<quintptr>(this));
};

class LogbookUsersTest : public LogbookCommandTest {
protected:
    void SetUp() override
    {
        LogbookCommandTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        if (geteuid() != 0)
            GTEST_SKIP() << "runs as other users, which needs root";
        setpriv_ = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv_.isEmpty())
            GTEST_SKIP() << "runs as other users, which needs setpriv";
        // A checkout in a folder closed to other users (a private temporary
        // folder, a home folder) leaves them no binary to run.
        if (RunAs(kOther, {QStringLiteral("--version")}).status != 0)
            GTEST_SKIP() << "other users cannot run " KORVANE_BINARY " from where it was built";
        // The job is anyone's to read; the logbooks go in a folder of the
        // owner's, which each case opens or closes to the other user.
        ASSERT_EQ(chmod(folder_.path().toLocal8Bit().constData(), 0755), 0);
        ASSERT_EQ(chmod(job().toLocal8Bit().constData(), 0644), 0);
        shared_ = Path("shared");
        ASSERT_TRUE(QDir().mkdir(shared_));
        Own(shared_);
    }

    // Gives `path` to the owner.
    static void Own(const QString& path) { ASSERT_EQ(chown(path.toLocal8Bit().constData(), kOwner, kOwner), 0); }
    static void Mode(const QString& path, mode_t mode) { ASSERT_EQ(chmod(path.toLocal8Bit().constData(), mode), 0); }

    // The binary run as the user `uid`.
    Outcome RunAs(int uid, const QStringList& arguments) const
    {
        QProcess process;
        process.start(setpriv_, QStringList{QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(uid),
                                            QStringLiteral("--clear-groups"), QStringLiteral(KORVANE_BINARY)}
                                    + arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return Outcome{process.exitCode(), process.readAllStandardOutput().toStdString(),
                       process.readAllStandardError().toStdString()};
    }
    Outcome LogAs(int uid, const QString& logbook, const char* odometer) const
    {
        return RunAs(uid, {"--log", job(), "--engine", "CB 500", "--odometer", odometer, "--date", "2026-05-01",
                           "--database", logbook});
    }
    Outcome HistoryAs(int uid, const QString& logbook) const
    {
        return RunAs(uid, {"--history", "CB 500", "--format", "csv", "--database", logbook});
    }

    // The names in the shared folder, one line.
    std::string Files() const
    {
        return QDir(shared_).entryList(QDir::Files | QDir::Hidden, QDir::Name).join(QLatin1Char(' ')).toStdString();
    }

    QString setpriv_;
    QString shared_;
};

// How many checks a CSV history lists (four valves each, under a heading).
int ChecksIn(const Outcome& history) { return (int(std::count(history.out.begin(), history.out.end(), '\n')) - 1) / 4; }

// Another user reads a logbook in a folder everyone may write: the reading
// leaves nothing beside it, and the owner records on. The same for a logbook
// an earlier Korvane left in WAL mode, which the owner's next record turns
// to the rollback journal.
TEST_F(LogbookUsersTest, AnotherUsersReadingLeavesNothingThatStopsTheOwner)
{
    for (const bool earlierWal : {false, true}) {
        SCOPED_TRACE(earlierWal ? "left in WAL mode" : "as this Korvane makes it");
        const QString logbook = QDir(shared_).filePath(earlierWal ? "wal.sqlite" : "logbook.sqlite");
        Mode(shared_, 0777);
        ASSERT_EQ(LogAs(kOwner, logbook, "100").status, 0);
        if (earlierWal) {
            RawFile raw(logbook);
            EXPECT_EQ(raw.Value(QStringLiteral("PRAGMA journal_mode = WAL")), QStringLiteral("wal"));
        }
        const std::string before = Files();
        const Outcome history = HistoryAs(kOther, logbook);
        EXPECT_EQ(history.status, 0) << history.err;
        EXPECT_EQ(ChecksIn(history), 1) << history.out;
        const Outcome engines = RunAs(kOther, {"--engines", "--database", logbook});
        EXPECT_EQ(engines.status, 0) << engines.err;
        EXPECT_EQ(Files(), before) << "the reader left files beside the logbook";

        const Outcome recorded = LogAs(kOwner, logbook, "200");
        EXPECT_EQ(recorded.status, 0) << recorded.err;
        EXPECT_EQ(Files(), before);
        RawFile raw(logbook);
        EXPECT_EQ(raw.Value(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
    }
}

// A check an earlier Korvane (or another program) committed to the -wal file
// and not yet into the logbook's file. Another user reads it through the
// -shm file that is there; when he may not read that one (nor make one in
// the folder), he is refused saying why and where the check waits, never
// shown the history without it. The owner reads it either way.
TEST_F(LogbookUsersTest, ACheckWaitingInTheWalIsReadOrRefusedNeverMissed)
{
    for (const bool shmReadable : {true, false}) {
        SCOPED_TRACE(shmReadable ? "-shm readable" : "-shm not readable");
        const QString logbook = QDir(shared_).filePath(shmReadable ? "readable.sqlite" : "closed.sqlite");
        ASSERT_EQ(LogAs(kOwner, logbook, "100").status, 0);
        // Held open in WAL mode, with no checkpoint, while the owner records.
        RawFile holder(logbook);
        EXPECT_EQ(holder.Value(QStringLiteral("PRAGMA journal_mode = WAL")), QStringLiteral("wal"));
        holder.Value(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
        holder.Value(QStringLiteral("SELECT COUNT(*) FROM engine_check"));
        const Outcome recorded = LogAs(kOwner, logbook, "200");
        ASSERT_EQ(recorded.status, 0) << recorded.err;
        const QString wal = logbook + QStringLiteral("-wal");
        const QString shm = logbook + QStringLiteral("-shm");
        ASSERT_GT(QFileInfo(wal).size(), 0);
        if (!shmReadable)
            Mode(shm, 0600);

        const Outcome other = HistoryAs(kOther, logbook);
        EXPECT_FALSE(other.status == 0 && ChecksIn(other) < 2) << "the check in the -wal file was missed:\n" << other.out;
        if (shmReadable) {
            EXPECT_EQ(other.status, 0) << other.err;
            EXPECT_EQ(ChecksIn(other), 2) << other.out;
        } else {
            EXPECT_EQ(other.status, 1);
            EXPECT_TRUE(Contains(other.err, "its newest changes are still in " + wal.toStdString())) << other.err;
            EXPECT_TRUE(Contains(other.err, shm.toStdString() + ": " + Reason(EACCES))) << other.err;
        }
        const Outcome owner = HistoryAs(kOwner, logbook);
        EXPECT_EQ(owner.status, 0) << owner.err;
        EXPECT_EQ(ChecksIn(owner), 2) << owner.out;
    }
}

// The tables of the first schema, as an earlier Korvane made them in a file.
const char* const kFirstSchema[] = {
    "CREATE TABLE korvane_logbook (format TEXT NOT NULL, schema_version INTEGER NOT NULL)",
    "INSERT INTO korvane_logbook (format, schema_version) VALUES ('korvane-logbook', 1)",
    "CREATE TABLE engine (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, name_key TEXT NOT NULL UNIQUE, "
    "maker TEXT NOT NULL, model TEXT NOT NULL, vin TEXT, unit TEXT NOT NULL CHECK (unit IN ('km', 'mi', 'h')), "
    "service_interval INTEGER CHECK (service_interval > 0), note TEXT NOT NULL)",
    "CREATE TABLE engine_check (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "engine_id INTEGER NOT NULL REFERENCES engine (id) ON DELETE CASCADE, check_date TEXT NOT NULL, "
    "odometer INTEGER NOT NULL CHECK (odometer >= 0), job BLOB NOT NULL, note TEXT NOT NULL)",
    "CREATE INDEX engine_check_by_engine ON engine_check (engine_id, check_date, odometer)",
    "CREATE TABLE check_valve (check_id INTEGER NOT NULL REFERENCES engine_check (id) ON DELETE CASCADE, "
    "slot INTEGER NOT NULL CHECK (slot BETWEEN 1 AND 16), measured INTEGER NOT NULL, "
    "installed_shim INTEGER NOT NULL, installed_thickness INTEGER NOT NULL, fitted_shim INTEGER NOT NULL, "
    "fitted_thickness INTEGER NOT NULL, clearance_after INTEGER, note TEXT NOT NULL, PRIMARY KEY (check_id, slot))",
};

// A logbook of the first schema, as an earlier Korvane left it (WAL mode, or
// a rollback journal), that the reader may not write, in a folder he may not
// write: read as it is, with nothing on standard error, and left unchanged.
TEST_F(LogbookUsersTest, AnOlderLogbookThatCannotBeWrittenIsReadAsItIs)
{
    for (const bool wal : {true, false}) {
        SCOPED_TRACE(wal ? "WAL mode" : "rollback journal");
        const QString logbook = QDir(shared_).filePath(wal ? "v1-wal.sqlite" : "v1.sqlite");
        {
            RawFile raw(logbook);
            if (wal)
                raw.Value(QStringLiteral("PRAGMA journal_mode = WAL"));
            for (const char* sql : kFirstSchema)
                raw.Value(QString::fromLatin1(sql));
            raw.Value(QStringLiteral("INSERT INTO engine (name, name_key, maker, model, vin, unit, service_interval, "
                                     "note) VALUES ('CB 500', 'cb 500', '', '', NULL, 'km', NULL, '')"));
            raw.Value(QStringLiteral("INSERT INTO engine_check (engine_id, check_date, odometer, job, note) "
                                     "VALUES (1, '2025-04-01', 9000, X'7B7D', '')"));
            raw.Value(QStringLiteral("INSERT INTO check_valve VALUES (1, 2, 250, 125, 1250, 130, 1300, NULL, '')"));
        }
        Own(logbook);
        Mode(logbook, 0444);
        const QByteArray before = [&] {
            QFile file(logbook);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        const std::string files = Files();

        const Outcome engines = RunAs(kOther, {"--engines", "--database", logbook});
        EXPECT_EQ(engines.status, 0) << engines.err;
        EXPECT_TRUE(Contains(engines.out, "CB 500")) << engines.out;
        EXPECT_EQ(engines.err, "");
        const Outcome history = RunAs(kOther, {"--history", "CB 500", "--database", logbook});
        EXPECT_EQ(history.status, 0) << history.err;
        EXPECT_TRUE(Contains(history.out, "Check 1, 2025-04-01, 9000 km")) << history.out;
        EXPECT_EQ(history.err, "");

        QFile file(logbook);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        EXPECT_EQ(Files(), files);
    }
}

// Every refusal of a file says the system's reason.
TEST_F(LogbookUsersTest, AFileThatCannotBeUsedIsRefusedWithTheSystemsReason)
{
    const QString logbook = QDir(shared_).filePath("logbook.sqlite");
    ASSERT_EQ(LogAs(kOwner, logbook, "100").status, 0);
    const QString closed = Path("closed");
    ASSERT_TRUE(QDir().mkdir(closed));
    Own(closed);
    Mode(closed, 0700);
    const QString hidden = QDir(closed).filePath("logbook.sqlite");
    ASSERT_EQ(LogAs(kOwner, hidden, "100").status, 0);

    struct Case {
        const char* what;
        int uid;
        std::function<void()> prepare;
        QString location;
        bool record; // else --history
        std::string message;
    };
    const QString missing = Path("no such folder/logbook.sqlite");
    const QString newOne = QDir(shared_).filePath("new.sqlite");
    const std::string at = shared_.toStdString();
    const Case cases[] = {
        {"a folder that is not there", kOwner, [] {}, missing, true,
         missing.toStdString() + ": cannot be opened: " + Reason(ENOENT)},
        {"a new logbook in a folder of another user", kOther, [] {}, newOne, true,
         newOne.toStdString() + ": cannot be opened: " + Reason(EACCES)},
        {"a logbook of another user", kOther, [] {}, logbook, true,
         logbook.toStdString() + ": cannot be written (read-only): " + Reason(EACCES)},
        {"a logbook in a folder its owner closed", kOwner, [&] { Mode(shared_, 0555); }, logbook, true,
         logbook.toStdString() + ": cannot be written (read-only): " + at + ": " + Reason(EACCES)},
        {"reading in a folder the reader may not enter", kOther, [] {}, hidden, false,
         hidden.toStdString() + ": cannot be opened: " + Reason(EACCES)},
        {"reading a file the reader may not read", kOther, [&] { Mode(shared_, 0755); Mode(logbook, 0600); },
         logbook, false, logbook.toStdString() + ": cannot be opened: " + Reason(EACCES)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        const Outcome run = c.record ? LogAs(c.uid, c.location, "300") : HistoryAs(c.uid, c.location);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "korvane: " + c.message + "\n");
    }
}

} // namespace
} // namespace korvane::logbook_command_test

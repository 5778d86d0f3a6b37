// Opening a logbook: a new one is made at the current schema with a rollback
// journal, and a file an earlier Korvane left in WAL mode is turned to it by
// its next writer; reading an older one writes nothing and says nothing; files
// that are not Korvane logbooks, and logbooks of a newer schema, are refused
// and left byte for byte as they were; a file that cannot be opened is
// refused with the system's reason.

#include "logbook_fixture.h"

#include "logbook/internal/logbook_schema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <string>
#include <vector>

namespace korvane::logbook_test {
namespace {

// A plain connection to a database file, for building and looking at files
// as another program would.
class RawDatabase {
public:
    explicit RawDatabase(const QString& path)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        database.setDatabaseName(path);
        EXPECT_TRUE(database.open()) << database.lastError().text().toStdString();
    }
    ~RawDatabase()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }

    void Run(const QString& sql) const
    {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
    }
    QVariant Value(const QString& sql) const
    {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        if (!query.exec(sql) || !query.next()) {
            ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
            return {};
        }
        return query.value(0);
    }

private:
    QString name_ = QStringLiteral("raw-%1").arg(reinterpret_cast<quintptr>(this));
};

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The names of the files in a folder, one line.
std::string FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name).join(QLatin1Char(' ')).toStdString();
}

// What Qt prints through its message handler (to standard error by
// default) while this lives.
class QtMessages {
public:
    QtMessages() : previous_(qInstallMessageHandler(&Keep)) {}
    ~QtMessages()
    {
        qInstallMessageHandler(previous_);
        kept().clear();
    }
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;
    static QStringList& kept()
    {
        static QStringList messages = QStringList();
        return messages;
    }

private:
    static void Keep(QtMsgType, const QMessageLogContext&, const QString& message) { kept() << message; }
    QtMessageHandler previous_;
};

// A logbook of the first schema, as an earlier Korvane made it (in WAL mode,
// or with a rollback journal), with an engine and one check of two valves.
void MakeFirstSchemaLogbook(const QString& path, bool wal)
{
    RawDatabase raw(path);
    if (wal)
        raw.Run(QStringLiteral("PRAGMA journal_mode = WAL"));
    for (const QString& sql : MigrationStatements(SqliteDialect(), 1))
        raw.Run(sql);
    raw.Run(QStringLiteral("INSERT INTO engine (name, name_key, maker, model, vin, unit, service_interval, note) "
                           "VALUES ('CB 500', 'cb 500', 'Honda', '', NULL, 'km', 6000, '')"));
    raw.Run(QStringLiteral("INSERT INTO engine_check (engine_id, check_date, odometer, job, note) "
                           "VALUES (1, '2025-04-01', 9000, X'%1', '')")
                .arg(QString::fromLatin1(CheckOf(QStringLiteral("CB 500"), "2025-04-01", 9000).jobText.toHex())));
    raw.Run(QStringLiteral("INSERT INTO check_valve VALUES (1, 1, 150, 125, 1250, 125, 1250, NULL, '')"));
    raw.Run(QStringLiteral("INSERT INTO check_valve VALUES (1, 2, 250, 125, 1250, 130, 1300, 190, '')"));
}

TEST_F(LogbookTest, ANewLogbookIsMadeAtTheCurrentSchemaWithARollbackJournal)
{
    ASSERT_TRUE(folder_.isValid());
    {
        auto logbook = OpenForWriting(Path());
        ASSERT_TRUE(logbook);
        EXPECT_TRUE(Expect(logbook->Engines()).empty());
        Expect(logbook->RecordCheck(CheckOf(QStringLiteral("CB 500"), "2026-05-01", 1000)));
    }
    // Nothing outlives the writer beside the logbook.
    EXPECT_EQ(FilesIn(folder_.path()), "logbook.sqlite");
    RawDatabase raw(Path());
    EXPECT_EQ(raw.Value(QStringLiteral("SELECT schema_version FROM korvane_logbook")).toInt(), kSchemaVersion);
    EXPECT_EQ(raw.Value(QStringLiteral("SELECT format FROM korvane_logbook")).toString(), QStringLiteral("korvane-logbook"));
    EXPECT_EQ(raw.Value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
}

// A logbook an earlier Korvane left in WAL mode is written on in WAL mode
// while another connection has it open (without waiting for it), and takes
// the rollback journal at the first write that has it alone.
TEST_F(LogbookTest, AnEarlierLogbookInWalModeTakesTheRollbackJournalWhenItsWriterHasItAlone)
{
    ASSERT_TRUE(folder_.isValid());
    OpenForWriting(Path());
    {
        RawDatabase other(Path());
        EXPECT_EQ(other.Value(QStringLiteral("PRAGMA journal_mode = WAL")).toString(), QStringLiteral("wal"));
        other.Value(QStringLiteral("SELECT COUNT(*) FROM engine"));
        QElapsedTimer timer;
        timer.start();
        auto logbook = OpenForWriting(Path());
        ASSERT_TRUE(logbook);
        Expect(logbook->RecordCheck(CheckOf(QStringLiteral("CB 500"), "2026-05-01", 1000)));
        EXPECT_LT(timer.elapsed(), 10000);
        EXPECT_EQ(other.Value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    }
    {
        auto logbook = OpenForWriting(Path());
        ASSERT_TRUE(logbook);
        Expect(logbook->RecordCheck(CheckOf(QStringLiteral("CB 500"), "2026-06-01", 2000)));
        EXPECT_EQ(Expect(logbook->Engines()).at(0).checkCount, 2);
    }
    EXPECT_EQ(FilesIn(folder_.path()), "logbook.sqlite");
    RawDatabase raw(Path());
    EXPECT_EQ(raw.Value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
}

// Reading a logbook of an older schema brings forward a copy in memory: the
// file keeps its bytes and schema, nothing is made beside it, writes are
// refused, and Qt has nothing to say (no connection removed while in use).
TEST_F(LogbookTest, ReadingAnOlderLogbookWritesNothingAndPrintsNothing)
{
    ASSERT_TRUE(folder_.isValid());
    for (const bool wal : {false, true}) {
        SCOPED_TRACE(wal ? "WAL mode" : "rollback journal");
        const QString path = Path(wal ? "v1-wal.sqlite" : "v1.sqlite");
        MakeFirstSchemaLogbook(path, wal);
        const QByteArray before = FileBytes(path);
        const std::string files = FilesIn(folder_.path());
        {
            const QtMessages messages;
            {
                auto opened = Logbook::Open(path, LogbookAccess::Read);
                ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Logbook>>(opened))
                    << LogbookErrorText(std::get<LogbookError>(opened), UiLanguage::English);
                const Logbook& logbook = *std::get<std::unique_ptr<Logbook>>(opened);
                const std::vector<EngineSummary> engines = Expect(logbook.Engines());
                ASSERT_EQ(engines.size(), 1u);
                EXPECT_EQ(engines[0].engine.fields.maker, QStringLiteral("Honda"));
                EXPECT_EQ(engines[0].engine.fields.serviceInterval, 6000);
                const std::vector<Check> checks = Expect(logbook.Checks(engines[0].engine.id));
                ASSERT_EQ(checks.size(), 1u);
                EXPECT_EQ(checks[0].odometer, 9000);
                ASSERT_EQ(checks[0].valves.size(), 2u);
                EXPECT_EQ(checks[0].valves[1].clearanceAfter, 190);
                EXPECT_TRUE(Expect(logbook.Tray()).empty());
                Logbook& writable = *std::get<std::unique_ptr<Logbook>>(opened);
                EXPECT_EQ(Refused(writable.RecordCheck(CheckOf(QStringLiteral("CB 500"), "2026-05-01", 10000))).kind,
                          LogbookErrorKind::ReadOnly);
            }
            EXPECT_EQ(QtMessages::kept().join(QLatin1Char('\n')).toStdString(), "");
        }
        EXPECT_EQ(FileBytes(path), before);
        EXPECT_EQ(FilesIn(folder_.path()), files);
        RawDatabase raw(path);
        EXPECT_EQ(raw.Value(QStringLiteral("SELECT schema_version FROM korvane_logbook")).toInt(), 1);
    }
}

TEST_F(LogbookTest, ReadingALogbookThatIsNotThereMakesNothing)
{
    ASSERT_TRUE(folder_.isValid());
    const LogbookError error = Refused(Logbook::Open(Path(), LogbookAccess::Read));
    EXPECT_EQ(error.kind, LogbookErrorKind::Missing);
    EXPECT_EQ(error.location, Path());
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());
}

// Each earlier schema, built as that version's migrations leave it, with an
// engine and a check where the schema has them, is brought forward whole.
// Version 0 is an empty file, as the first record finds it.
TEST_F(LogbookTest, EveryEarlierSchemaIsBroughtForward)
{
    ASSERT_TRUE(folder_.isValid());
    for (int version = 0; version < kSchemaVersion; ++version) {
        SCOPED_TRACE(version);
        const QString path = Path(("v" + std::to_string(version) + ".sqlite").c_str());
        ASSERT_TRUE(WriteBytes(path, {}));
        if (version > 0) {
            RawDatabase raw(path);
            for (int to = 1; to <= version; ++to) {
                for (const QString& sql : MigrationStatements(SqliteDialect(), to))
                    raw.Run(sql);
                raw.Run(QStringLiteral("UPDATE korvane_logbook SET schema_version = %1").arg(to));
            }
        }
        auto logbook = OpenForWriting(path);
        ASSERT_TRUE(logbook);
        Expect(logbook->RecordCheck(CheckOf(QStringLiteral("CB 500"), "2026-05-01", 1000)));
        logbook.reset();
        RawDatabase raw(path);
        EXPECT_EQ(raw.Value(QStringLiteral("SELECT schema_version FROM korvane_logbook")).toInt(), kSchemaVersion);
    }
}

TEST_F(LogbookTest, ALogbookOfANewerSchemaIsRefusedUnaltered)
{
    ASSERT_TRUE(folder_.isValid());
    {
        auto logbook = OpenForWriting(Path());
        ASSERT_TRUE(logbook);
        Expect(logbook->RecordCheck(CheckOf(QStringLiteral("CB 500"), "2026-05-01", 1000)));
    }
    {
        RawDatabase raw(Path());
        raw.Run(QStringLiteral("UPDATE korvane_logbook SET schema_version = %1").arg(kSchemaVersion + 1));
    }
    const QByteArray before = FileBytes(Path());
    ASSERT_FALSE(before.isEmpty());
    for (const LogbookAccess access : {LogbookAccess::Write, LogbookAccess::Read}) {
        const LogbookError error = Refused(Logbook::Open(Path(), access));
        EXPECT_EQ(error.kind, LogbookErrorKind::NewerSchema);
        EXPECT_EQ(error.version, kSchemaVersion + 1);
        EXPECT_NE(LogbookErrorText(error, UiLanguage::English).find("made by a newer Korvane"), std::string::npos);
        EXPECT_EQ(FileBytes(Path()), before);
    }
}

// Files of other programs, and anything that is not an SQLite database.
TEST_F(LogbookTest, AFileThatIsNotAKorvaneLogbookIsLeftByteForByte)
{
    ASSERT_TRUE(folder_.isValid());
    struct Foreign {
        const char* name;
        QByteArray bytes;        // written as they are, or
        std::vector<QString> sql; // run on a new SQLite database
    };
    QByteArray random(5000, '\0');
    for (int i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 7919 + 13) % 251);
    const Foreign files[] = {
        {"a text file", "engine,odometer\nCB 500,12000\n", {}},
        {"random bytes", random, {}},
        {"an SQLite header only", QByteArray("SQLite format 3\0", 16), {}},
        {"a job file", R"({"format": "korvane-job", "version": 1})", {}},
        {"another program's database", {},
         {QStringLiteral("CREATE TABLE engine (id INTEGER PRIMARY KEY, name TEXT)"),
          QStringLiteral("INSERT INTO engine (name) VALUES ('theirs')")}},
        {"a database of tables only", {}, {QStringLiteral("PRAGMA user_version = 7"),
                                            QStringLiteral("CREATE TABLE t (x)")}},
        {"a lookalike with another format word", {},
         {QStringLiteral("CREATE TABLE korvane_logbook (format TEXT, schema_version INTEGER)"),
          QStringLiteral("INSERT INTO korvane_logbook VALUES ('other', 1)")}},
    };
    for (const Foreign& foreign : files) {
        SCOPED_TRACE(foreign.name);
        const QString path = Path("foreign");
        QFile::remove(path);
        if (foreign.sql.empty()) {
            ASSERT_TRUE(WriteBytes(path, foreign.bytes));
        } else {
            RawDatabase raw(path);
            for (const QString& sql : foreign.sql)
                raw.Run(sql);
        }
        const QByteArray before = FileBytes(path);
        for (const LogbookAccess access : {LogbookAccess::Write, LogbookAccess::Read}) {
            const LogbookError error = Refused(Logbook::Open(path, access));
            EXPECT_EQ(error.kind, LogbookErrorKind::NotALogbook) << LogbookErrorText(error, UiLanguage::English);
            EXPECT_EQ(FileBytes(path), before);
        }
        EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{QStringLiteral("foreign")});
    }
}

TEST_F(LogbookTest, AFolderIsNotALogbook)
{
    ASSERT_TRUE(folder_.isValid());
    EXPECT_EQ(Refused(Logbook::Open(folder_.path(), LogbookAccess::Write)).kind, LogbookErrorKind::NotALogbook);
}

// The modes that root's rights pass over are tried as another user in
// korvane_logbook_command_line_tests (logbook_users_test.cpp).
TEST_F(LogbookTest, AFileThatCannotBeOpenedIsRefusedWithTheSystemsReason)
{
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(WriteBytes(Path("plain"), "a file, not a folder\n"));
    struct Case {
        const char* why;
        QString path;
        LogbookAccess access;
        int error; // errno
    };
    const Case cases[] = {
        {"writing in a folder that is not there", Path("no/such/folder.sqlite"), LogbookAccess::Write, ENOENT},
        {"writing below a file", Path("plain/logbook.sqlite"), LogbookAccess::Write, ENOTDIR},
        {"reading below a file", Path("plain/logbook.sqlite"), LogbookAccess::Read, ENOTDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const LogbookError error = Refused(Logbook::Open(c.path, c.access));
        EXPECT_EQ(error.kind, LogbookErrorKind::CannotOpen);
        EXPECT_EQ(error.detail, qt_error_string(c.error));
        EXPECT_EQ(LogbookErrorText(error, UiLanguage::English),
                  c.path.toStdString() + ": cannot be opened: " + qt_error_string(c.error).toStdString());
    }
    EXPECT_EQ(FilesIn(folder_.path()), "plain");
}

} // namespace
} // namespace korvane::logbook_test

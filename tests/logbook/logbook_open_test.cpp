// Opening a logbook: a new one is made at the current schema in WAL mode;
// files that are not Korvane logbooks, and logbooks of a newer schema, are
// refused and left byte for byte as they were.

#include "logbook_fixture.h"

#include "logbook/logbook_schema.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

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

TEST_F(LogbookTest, ANewLogbookIsMadeAtTheCurrentSchemaInWalMode)
{
    ASSERT_TRUE(folder_.isValid());
    {
        auto logbook = OpenForWriting(Path());
        ASSERT_TRUE(logbook);
        EXPECT_TRUE(Expect(logbook->Engines()).empty());
    }
    RawDatabase raw(Path());
    EXPECT_EQ(raw.Value(QStringLiteral("SELECT schema_version FROM korvane_logbook")).toInt(), kSchemaVersion);
    EXPECT_EQ(raw.Value(QStringLiteral("SELECT format FROM korvane_logbook")).toString(), QStringLiteral("korvane-logbook"));
    EXPECT_EQ(raw.Value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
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
    EXPECT_EQ(Refused(Logbook::Open(Path("no/such/folder.sqlite"), LogbookAccess::Write)).kind,
              LogbookErrorKind::CannotOpen);
}

} // namespace
} // namespace korvane::logbook_test

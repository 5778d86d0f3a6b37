// The shim tray: shims put, taken and counted per diameter and thickness;
// taking more than the tray holds changes nothing; a logbook made before the
// tray gains one and keeps its checks.

#include "logbook_fixture.h"

#include "logbook/internal/logbook_schema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <limits>
#include <optional>
#include <vector>

namespace korvane::logbook_test {
namespace {

TEST(TrayShimText, ParsesShimsAndRefusesTheRest)
{
    struct Case {
        const char* text;
        std::optional<TrayChange> expected;
    };
    const std::vector<Case> cases = {
        {"7.48:1.500x2", TrayChange{QStringLiteral("7.48"), 1500, 2}},
        {"7.48:1.5", TrayChange{QStringLiteral("7.48"), 1500, 1}},
        {"25:2.325x9999", TrayChange{QStringLiteral("25"), 2325, 9999}},
        {"9.48:3", TrayChange{QStringLiteral("9.48"), 3000, 1}},
        // A diameter is a number, kept written shortest.
        {"7.480:2.650x3", TrayChange{QStringLiteral("7.48"), 2650, 3}},
        {"13.00:2.5", TrayChange{QStringLiteral("13"), 2500, 1}},
        {"025.0:2.3", TrayChange{QStringLiteral("25"), 2300, 1}},
        {"29.50:2.15", TrayChange{QStringLiteral("29.5"), 2150, 1}},
        // The thinnest and thickest shims; none beyond them.
        {"7.48:0.5", TrayChange{QStringLiteral("7.48"), 500, 1}},
        {"7.48:9.999", TrayChange{QStringLiteral("7.48"), 9999, 1}},
        {"7.48:0.499", std::nullopt},
        {"7.48:0.001", std::nullopt},
        {"7.48:10", std::nullopt},
        {"7.48:99.999", std::nullopt},
        {"7.48:1.500x0", std::nullopt},
        {"7.48:1.500x10000", std::nullopt},
        {"7.48:1.5000", std::nullopt},
        {"7.48:1,500", std::nullopt},
        {"7.48:-1.500", std::nullopt},
        {"7.48:0", std::nullopt},
        {"7.48", std::nullopt},
        {"7.48:1.500:2", std::nullopt},
        {"seven:1.500", std::nullopt},
        {"7.:1.500", std::nullopt},
        {":1.500", std::nullopt},
        {"7.48:1.500x", std::nullopt},
        {"7.48:1.500x+2", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseTrayShim(QString::fromLatin1(c.text)), c.expected);
    }
    EXPECT_EQ(TrayShimText(QStringLiteral("7.48"), 1025), QStringLiteral("7.48:1.025"));
}

// A refusal says what is wrong, echoing what was typed.
TEST(TrayShimText, SaysWhyAShimIsRefused)
{
    const std::string shape = "a shim is DIAMETER:THICKNESS[xCOUNT] (7.48:1.500x2, a thickness from 0.500 to 9.999 "
                              "mm, a count from 1 to 9999), not ";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"7.48:0.001", "a shim's thickness is 0.500 to 9.999 mm, not 0.001 in '7.48:0.001'"},
        {"7.48:99.999x2", "a shim's thickness is 0.500 to 9.999 mm, not 99.999 in '7.48:99.999x2'"},
        {"7.48:12345", "a shim's thickness is 0.500 to 9.999 mm, not 12345 in '7.48:12345'"},
        {"7.48:1.5x10000", "a shim's count is 1 to 9999, not 10000 in '7.48:1.5x10000'"},
        {"7.48:1.5x000000000", "a shim's count is 1 to 9999, not 000000000 in '7.48:1.5x000000000'"},
        {"7.48:1.5000", shape + "'7.48:1.5000'"},
        {"7.48:1,5", shape + "'7.48:1,5'"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        const auto read = ReadTrayShim(QString::fromLatin1(text));
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        EXPECT_EQ(std::get<std::string>(read), reason);
    }
}

TEST(TrayDiameter, IsKeptWrittenShortestAndOrderedAsANumber)
{
    const std::vector<std::pair<const char*, const char*>> forms = {
        {"7.48", "7.48"}, {"7.480", "7.48"}, {"007.4800", "7.48"}, {"13.00", "13"}, {"13", "13"},
        {"25.0", "25"},   {"29.50", "29.5"}, {"100", "100"},       {"10.0", "10"},  {"0.50", "0.5"},
        {"00", "0"},      {"0.0", "0"},      {"7.4x", "7.4x"},
    };
    for (const auto& [typed, kept] : forms)
        EXPECT_EQ(CanonicalTrayDiameter(QString::fromLatin1(typed)), QString::fromLatin1(kept)) << typed;

    const QStringList ascending{"0.5", "7.48", "9.48", "9.5", "13", "25", "29.5", "100"};
    for (qsizetype i = 0; i < ascending.size(); ++i)
        for (qsizetype j = 0; j < ascending.size(); ++j)
            EXPECT_EQ(TrayDiameterLess(ascending[i], ascending[j]), i < j) << ascending[i].toStdString() << " "
                                                                          << ascending[j].toStdString();
    EXPECT_FALSE(TrayDiameterLess(QStringLiteral("7.480"), QStringLiteral("7.48")));
    EXPECT_FALSE(TrayDiameterLess(QStringLiteral("7.48"), QStringLiteral("7.480")));
}

class TrayTest : public LogbookBackendTest {
protected:
    void SetUp() override
    {
        LogbookBackendTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(folder_.isValid());
        logbook_ = OpenForWriting(Path());
        ASSERT_TRUE(logbook_);
    }
    std::vector<TrayShim> Tray() const { return Expect(logbook_->Tray()); }

    std::unique_ptr<Logbook> logbook_;
};

KORVANE_ON_BOTH_BACKENDS(TrayTest);

TEST_P(TrayTest, PutShimsAreListedByDiameterThenThickness)
{
    Expect(logbook_->ChangeTray({{QStringLiteral("25"), 2300, 1},
                                 {QStringLiteral("9.48"), 1500, 1},
                                 {QStringLiteral("7.48"), 1500, 2},
                                 {QStringLiteral("7.48"), 1250, 1},
                                 {QStringLiteral("7.48"), 1500, 1}}));
    const std::vector<TrayShim> expected = {{QStringLiteral("7.48"), 1250, 1},
                                            {QStringLiteral("7.48"), 1500, 3},
                                            {QStringLiteral("9.48"), 1500, 1},
                                            {QStringLiteral("25"), 2300, 1}};
    EXPECT_EQ(Tray(), expected);
}

TEST_P(TrayTest, TakingLeavesTheRestAndTheLastShimLeavesNoRow)
{
    Expect(logbook_->ChangeTray({{QStringLiteral("7.48"), 1500, 3}, {QStringLiteral("7.48"), 1250, 1}}));
    Expect(logbook_->ChangeTray({{QStringLiteral("7.48"), 1500, -2}, {QStringLiteral("7.48"), 1250, -1}}));
    EXPECT_EQ(Tray(), (std::vector<TrayShim>{{QStringLiteral("7.48"), 1500, 1}}));
}

// The whole change is refused, the puts before the shortfall included.
TEST_P(TrayTest, TakingMoreThanHeldChangesNothingAndNamesTheShim)
{
    Expect(logbook_->ChangeTray({{QStringLiteral("7.48"), 1500, 2}}));
    const std::vector<TrayShim> before = Tray();
    struct Case {
        const char* what;
        std::vector<TrayChange> changes;
        std::int64_t thickness;
        int held;
        std::int64_t asked;
    };
    // What the tray holds before the change, and all the change takes of
    // the shim: never what is left after the takes before the refused one.
    const std::vector<Case> cases = {
        {"three of two", {{QStringLiteral("7.48"), 1200, 1}, {QStringLiteral("7.48"), 1500, -3}}, 1500, 2, 3},
        {"three takes of one of two",
         {{QStringLiteral("7.48"), 1500, -1}, {QStringLiteral("7.48"), 1500, -1}, {QStringLiteral("7.48"), 1500, -1}},
         1500, 2, 3},
        {"two of two, then two more written another way",
         {{QStringLiteral("7.48"), 1500, -2}, {QStringLiteral("7.480"), 1500, -2}}, 1500, 2, 4},
        {"one put, then four taken", {{QStringLiteral("7.48"), 1500, 1}, {QStringLiteral("7.48"), 1500, -4}}, 1500, 3,
         4},
        {"a shim never held", {{QStringLiteral("7.48"), 1750, -1}}, 1750, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LogbookError error = Refused(logbook_->ChangeTray(c.changes));
        EXPECT_EQ(error.kind, LogbookErrorKind::TrayShort);
        EXPECT_EQ(error.detail, TrayShimText(QStringLiteral("7.48"), c.thickness));
        EXPECT_EQ(error.trayCount, c.held);
        EXPECT_EQ(error.trayAsked, c.asked);
        EXPECT_EQ(Tray(), before);
    }
    EXPECT_EQ(Refused(logbook_->ChangeTray({{QStringLiteral("7.4x"), 1500, 1}})).kind, LogbookErrorKind::BadTrayShim);
    EXPECT_EQ(Tray(), before);
}

// A count past the cap either way is refused before anything changes, the
// smallest int (which has no positive) among them.
TEST_P(TrayTest, ACountPastTheCapIsRefusedWhateverItsSign)
{
    Expect(logbook_->ChangeTray({{QStringLiteral("7.48"), 1500, 2}}));
    const std::vector<TrayShim> before = Tray();
    const int counts[] = {std::numeric_limits<int>::min(), -kMaxTrayCount - 1, kMaxTrayCount + 1,
                          std::numeric_limits<int>::max()};
    for (const int count : counts) {
        SCOPED_TRACE(count);
        EXPECT_EQ(Refused(logbook_->ChangeTray({{QStringLiteral("7.48"), 1500, count}})).kind,
                  LogbookErrorKind::BadTrayShim);
        EXPECT_EQ(Tray(), before);
    }
}

// With 3 in the tray, taking 2 and 2 more is refused as 4 asked of 3
// held, in both languages.
TEST_P(TrayTest, ARefusalSaysWhatWasAskedAndWhatTheTrayHolds)
{
    Expect(logbook_->ChangeTray({{QStringLiteral("7.48"), 1500, 3}, {QStringLiteral("7.48"), 2000, 9997}}));
    const std::vector<TrayShim> before = Tray();
    const struct {
        std::vector<TrayChange> changes;
        const char* english;
        const char* russian;
    } cases[]{
        {{{QStringLiteral("7.48"), 1500, -2}, {QStringLiteral("7.48"), 1500, -2}},
         "the tray holds 3 of the shim 7.48:1.500, fewer than the 4 taken; nothing was changed",
         "в лотке 3 шт. шайбы 7.48:1.500, меньше, чем берётся (4 шт.); ничего не изменено"},
        {{{QStringLiteral("7.48"), 2000, 1}, {QStringLiteral("7.48"), 2000, 2}},
         "putting 3 of the shim 7.48:2.000 into the tray, which holds 9997, would make 10000, more than the 9999 it "
         "keeps of one shim; nothing was changed",
         "в лотке 9997 шт. шайбы 7.48:2.000; если положить ещё 3 шт., станет 10000 — больше, чем лоток хранит шайб "
         "одного вида (9999); ничего не изменено"},
        // Taken first, then put back: the tray holds 9996 when the puts come.
        {{{QStringLiteral("7.48"), 2000, -1}, {QStringLiteral("7.48"), 2000, 9999}},
         "putting 9999 of the shim 7.48:2.000 into the tray, which holds 9996, would make 19995, more than the 9999 "
         "it keeps of one shim; nothing was changed",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        const LogbookError error = Refused(logbook_->ChangeTray(c.changes));
        EXPECT_EQ(LogbookErrorText(error, UiLanguage::English), c.english);
        if (c.russian) {
            EXPECT_EQ(LogbookErrorText(error, UiLanguage::Russian), c.russian);
        }
        EXPECT_EQ(Tray(), before);
    }
    // A count past the cap set at once is named as given.
    const LogbookError error = Refused(logbook_->SetTrayCount({QStringLiteral("7.48"), 1500, 10000}));
    EXPECT_EQ(error.kind, LogbookErrorKind::BadTrayShim);
    EXPECT_EQ(error.detail, QStringLiteral("7.48:1.500x10000"));
    EXPECT_EQ(Tray(), before);
}

// 7.48 = 7.480 and 13 = 13.00: one shim whichever way its diameter is
// written; a thickness no shim has is refused.
TEST_P(TrayTest, ADiameterIsANumberAndAThicknessAShims)
{
    Expect(logbook_->ChangeTray({{QStringLiteral("7.480"), 2650, 3}}));
    Expect(logbook_->ChangeTray({{QStringLiteral("7.48"), 2650, 1}}));
    Expect(logbook_->SetTrayCount({QStringLiteral("13.00"), 2500, 2}));
    Expect(logbook_->ChangeTray({{QStringLiteral("29.50"), 2150, 1}, {QStringLiteral("25.0"), 2300, 1}}));
    Expect(logbook_->ChangeTray({{QStringLiteral("13"), 2500, 1}, {QStringLiteral("29.5"), 2150, 1}}));
    EXPECT_EQ(Tray(), (std::vector<TrayShim>{{QStringLiteral("7.48"), 2650, 4},
                                             {QStringLiteral("13"), 2500, 3},
                                             {QStringLiteral("25"), 2300, 1},
                                             {QStringLiteral("29.5"), 2150, 2}}));
    Expect(logbook_->ChangeTray({{QStringLiteral("07.48"), 2650, -4}, {QStringLiteral("13.0"), 2500, -3}}));
    EXPECT_EQ(Tray(), (std::vector<TrayShim>{{QStringLiteral("25"), 2300, 1}, {QStringLiteral("29.5"), 2150, 2}}));

    const std::vector<TrayShim> before = Tray();
    for (const std::int64_t thickness : {std::int64_t{1}, std::int64_t{499}, std::int64_t{10'000}, std::int64_t{99'999}}) {
        SCOPED_TRACE(thickness);
        const LogbookError put = Refused(logbook_->ChangeTray({{QStringLiteral("7.48"), thickness, 1}}));
        EXPECT_EQ(put.kind, LogbookErrorKind::BadTrayShim);
        EXPECT_NE(LogbookErrorText(put, UiLanguage::English).find("a thickness from 0.500 to 9.999 mm"),
                  std::string::npos);
        EXPECT_NE(LogbookErrorText(put, UiLanguage::Russian).find("толщина от 0.500 до 9.999 мм"), std::string::npos);
        EXPECT_EQ(Refused(logbook_->SetTrayCount({QStringLiteral("7.48"), thickness, 1})).kind,
                  LogbookErrorKind::BadTrayShim);
    }
    EXPECT_EQ(Tray(), before);
}

TEST_P(TrayTest, ACountIsSetAndZeroEmptiesIt)
{
    Expect(logbook_->SetTrayCount({QStringLiteral("9.48"), 2000, 4}));
    Expect(logbook_->SetTrayCount({QStringLiteral("7.48"), 1500, 2}));
    Expect(logbook_->SetTrayCount({QStringLiteral("9.48"), 2000, 1}));
    Expect(logbook_->SetTrayCount({QStringLiteral("7.48"), 1500, 0}));
    EXPECT_EQ(Tray(), (std::vector<TrayShim>{{QStringLiteral("9.48"), 2000, 1}}));
    EXPECT_EQ(Refused(logbook_->SetTrayCount({QStringLiteral("9.48"), 2000, -1})).kind, LogbookErrorKind::BadTrayShim);
    EXPECT_EQ(Tray(), (std::vector<TrayShim>{{QStringLiteral("9.48"), 2000, 1}}));
}

// A check that takes a shim the tray no longer holds is not recorded, and
// the tray keeps what it had; one the tray holds is recorded with its change.
TEST_P(TrayTest, ACheckIsRecordedWithItsTrayChangeOrNotAtAll)
{
    Expect(logbook_->ChangeTray({{QStringLiteral("7.48"), 1500, 1}}));
    CheckToRecord check = CheckOf(QStringLiteral("CB 500"), "2026-05-01", 1000);
    check.trayChanges = {{QStringLiteral("7.48"), 2000, 1}, {QStringLiteral("7.48"), 1500, -2}};
    const LogbookError error = Refused(logbook_->RecordCheck(check));
    EXPECT_EQ(error.kind, LogbookErrorKind::TrayShort);
    EXPECT_EQ(error.detail, QStringLiteral("7.48:1.500"));
    EXPECT_TRUE(Expect(logbook_->Engines()).empty());
    EXPECT_EQ(Tray(), (std::vector<TrayShim>{{QStringLiteral("7.48"), 1500, 1}}));

    check.trayChanges = {{QStringLiteral("7.48"), 2000, 1}, {QStringLiteral("7.48"), 1500, -1}};
    Expect(logbook_->RecordCheck(check));
    EXPECT_EQ(Expect(logbook_->Engines()).size(), 1u);
    EXPECT_EQ(Tray(), (std::vector<TrayShim>{{QStringLiteral("7.48"), 2000, 1}}));
}

// A logbook of the version before the tray, with a check in it, is brought
// forward: the check stays, the tray starts empty and works, and the
// database itself refuses a count below zero.
TEST_F(LogbookTest, ALogbookFromBeforeTheTrayGainsAnEmptyTray)
{
    ASSERT_TRUE(folder_.isValid());
    const QString path = Path("v1.sqlite");
    {
        auto logbook = OpenForWriting(path);
        ASSERT_TRUE(logbook);
        Expect(logbook->RecordCheck(CheckOf(QStringLiteral("CB 500"), "2026-05-01", 1000)));
    }
    const QString name = QStringLiteral("tray-raw");
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        raw.setDatabaseName(path);
        ASSERT_TRUE(raw.open());
        QSqlQuery query(raw);
        ASSERT_TRUE(query.exec(QStringLiteral("DROP TABLE tray_shim")));
        ASSERT_TRUE(query.exec(QStringLiteral("UPDATE korvane_logbook SET schema_version = 1")));
        raw.close();
    }
    QSqlDatabase::removeDatabase(name);

    auto logbook = OpenForWriting(path);
    ASSERT_TRUE(logbook);
    const auto engines = Expect(logbook->Engines());
    ASSERT_EQ(engines.size(), 1u);
    EXPECT_EQ(Expect(logbook->Checks(engines[0].engine.id)).size(), 1u);
    EXPECT_TRUE(Expect(logbook->Tray()).empty());
    Expect(logbook->ChangeTray({{QStringLiteral("7.48"), 1500, 1}}));
    logbook.reset();
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        raw.setDatabaseName(path);
        ASSERT_TRUE(raw.open());
        QSqlQuery query(raw);
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT schema_version FROM korvane_logbook")) && query.next());
        EXPECT_EQ(query.value(0).toInt(), kSchemaVersion);
        EXPECT_FALSE(query.exec(QStringLiteral("UPDATE tray_shim SET shim_count = -1")));
        raw.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// A tray of the schema before diameters were kept as numbers, a file (or a
// server's database) built as that version's migrations left it, with shims
// written two or three ways: brought forward, each shim is one row holding
// all its counts (past kMaxTrayCount too: no shim is lost), its diameter as
// the program writes it.
class TrayMigrationTest : public LogbookBackendTest {
protected:
    // Runs `sql` on the logbook at `location` as another program would; the
    // first column of what it selects.
    QStringList Run(const QString& location, const QString& sql) const
    {
        if (backend() == Backend::Postgres) {
            if (!sql.startsWith(QLatin1String("SELECT")))
                return {RunOnTestServer(location, sql)};
            return ColumnOnTestServer(location, sql);
        }
        const QString name = QStringLiteral("tray-migration-raw");
        QStringList column;
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            raw.setDatabaseName(location);
            EXPECT_TRUE(raw.open());
            QSqlQuery query(raw);
            if (!query.exec(sql))
                column << query.lastError().text();
            else if (sql.startsWith(QLatin1String("SELECT")))
                while (query.next())
                    column << query.value(0).toString();
            else
                column << QString();
            query.finish();
            raw.close();
        }
        QSqlDatabase::removeDatabase(name);
        return column;
    }
};

KORVANE_ON_BOTH_BACKENDS(TrayMigrationTest);

TEST_P(TrayMigrationTest, ShimsWrittenTwoWaysBecomeOneRow)
{
    ASSERT_TRUE(folder_.isValid());
    const QString location = Path("v2.sqlite");
    const SqlDialect& dialect = backend() == Backend::Postgres ? PostgresDialect() : SqliteDialect();
    for (int to = 1; to <= 2; ++to) {
        for (const QString& sql : MigrationStatements(dialect, to))
            ASSERT_EQ(Run(location, sql), QStringList{QString()}) << sql.toStdString();
        ASSERT_EQ(Run(location, QStringLiteral("UPDATE korvane_logbook SET schema_version = %1").arg(to)),
                  QStringList{QString()});
    }
    struct Row {
        const char* diameter;
        int thickness;
        int count;
    };
    const std::vector<Row> held = {
        {"7.48", 2650, 1},  {"7.480", 2650, 3}, {"07.4800", 2650, 2}, {"7.48", 1500, 4},
        {"13", 2500, 2},    {"13.00", 2500, 1}, {"25", 2300, 1},      {"25.0", 2300, 1},
        {"29.50", 2150, 1}, {"29.5", 2150, 4},  {"9.48", 2000, 9999}, {"9.480", 2000, 9999},
        // Forms no catalogue has, each its own shim: the trimming in SQL
        // agrees with the program's.
        {"100", 1001, 1},   {"10.0", 1002, 1},  {"0.50", 1003, 1},    {"00", 1004, 1},
        {"0.0", 1005, 1},   {"010", 1006, 1},
    };
    for (const Row& row : held)
        ASSERT_EQ(Run(location, QStringLiteral("INSERT INTO tray_shim (diameter, thickness, shim_count) "
                                               "VALUES ('%1', %2, %3)")
                                    .arg(QLatin1String(row.diameter))
                                    .arg(row.thickness)
                                    .arg(row.count)),
                  QStringList{QString()});

    auto logbook = OpenForWriting(location);
    ASSERT_TRUE(logbook);
    QStringList rows = Run(location, QStringLiteral("SELECT diameter || ':' || CAST(thickness AS TEXT) || 'x' || "
                                                    "CAST(shim_count AS TEXT) FROM tray_shim"));
    rows.sort();
    QStringList expected{"7.48:2650x6", "7.48:1500x4", "13:2500x3",  "25:2300x2",  "29.5:2150x5", "9.48:2000x19998",
                         "100:1001x1",  "10:1002x1",   "0.5:1003x1", "0:1004x1",   "0:1005x1",    "10:1006x1"};
    expected.sort();
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(Run(location, QStringLiteral("SELECT CAST(schema_version AS TEXT) FROM korvane_logbook")),
              QStringList{QString::number(kSchemaVersion)});

    // The merged shims serve whichever way they are named, listed by
    // diameter as a number.
    std::vector<TrayShim> tray = {
        {QStringLiteral("0"), 1004, 1},         {QStringLiteral("0"), 1005, 1},  {QStringLiteral("0.5"), 1003, 1},
        {QStringLiteral("7.48"), 1500, 4},      {QStringLiteral("7.48"), 2650, 6}, {QStringLiteral("9.48"), 2000, 19998},
        {QStringLiteral("10"), 1002, 1},        {QStringLiteral("10"), 1006, 1}, {QStringLiteral("13"), 2500, 3},
        {QStringLiteral("25"), 2300, 2},        {QStringLiteral("29.5"), 2150, 5}, {QStringLiteral("100"), 1001, 1},
    };
    EXPECT_EQ(Expect(logbook->Tray()), tray);
    Expect(logbook->ChangeTray({{QStringLiteral("7.480"), 2650, -6}, {QStringLiteral("13.00"), 2500, -3}}));
    EXPECT_EQ(Refused(logbook->ChangeTray({{QStringLiteral("9.48"), 2000, 1}})).kind, LogbookErrorKind::TrayFull);
    Expect(logbook->ChangeTray({{QStringLiteral("9.48"), 2000, -9999}}));
    tray.erase(tray.begin() + 8); // 13
    tray.erase(tray.begin() + 4); // 7.48 x 2.650
    tray[4].count = 9999;
    EXPECT_EQ(Expect(logbook->Tray()), tray);
}

} // namespace
} // namespace korvane::logbook_test

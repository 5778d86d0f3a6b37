// The shim tray: shims put, taken and counted per diameter and thickness;
// taking more than the tray holds changes nothing; a logbook made before the
// tray gains one and keeps its checks.

#include "logbook_fixture.h"

#include "logbook/logbook_schema.h"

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
    };
    const std::vector<Case> cases = {
        {"three of two", {{QStringLiteral("7.48"), 1200, 1}, {QStringLiteral("7.48"), 1500, -3}}, 1500, 2},
        {"two takes of two, then one more",
         {{QStringLiteral("7.48"), 1500, -1}, {QStringLiteral("7.48"), 1500, -1}, {QStringLiteral("7.48"), 1500, -1}},
         1500, 0},
        {"a shim never held", {{QStringLiteral("7.48"), 1750, -1}}, 1750, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LogbookError error = Refused(logbook_->ChangeTray(c.changes));
        EXPECT_EQ(error.kind, LogbookErrorKind::TrayShort);
        EXPECT_EQ(error.detail, TrayShimText(QStringLiteral("7.48"), c.thickness));
        EXPECT_EQ(error.trayCount, c.held);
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

} // namespace
} // namespace korvane::logbook_test

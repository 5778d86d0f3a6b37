// korvane --tray, --tray-add, --tray-remove, --plan --spares tray and
// --log --update-tray: usage checked before the logbook is touched, every
// shim checked before any changes, and two processes taking the last shim.

#include "logbook_command_fixture.h"

#include "job/job.h"
#include "job/job_reader.h"
#include "job/job_writer.h"

#include <QFile>
#include <QProcess>

namespace korvane::logbook_command_test {
namespace {

// Runs each test once per logbook backend. Job writes the test's job file, and TrayJson reads the
// tray back as JSON for exact comparisons.
class TrayCommandTest : public LogbookCommandBackendTest {
protected:
    // Writes the Honda job, with or without its spare box, and returns its path. A failed open is
    // only an EXPECT, so the path comes back anyway and the next step fails on the missing file.
    QString Job(bool withBox) const
    {
        // Two names, so a job with the box and one without never overwrite each other in the test
        // directory.
        const QString path = Path(withBox ? "honda-box.korvane" : "honda.korvane");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(HondaJob(withBox));
        return path;
    }
    // Keeps only standard output. A failed listing therefore shows up as a mismatch in whatever
    // comparison uses it.
    std::string TrayJson() const { return InProcess({"--tray", "--format", "json", "--database", database()}).out; }
};

// Instantiates every TEST_P below for each logbook backend.
KORVANE_ON_BOTH_BACKENDS(TrayCommandTest);

TEST_P(TrayCommandTest, WrongUsageIsRefusedBeforeTheLogbookIsTouched)
{
    const QString db = database();
    // The Job(false) calls write real job files. The --plan and --report cases then fail only on
    // their flags, not on a missing job.
    const std::vector<UsageCase> cases = {
        {{"--tray-add", "--database", db}, "--tray-add needs shims, as DIAMETER:THICKNESS[xCOUNT] (7.48:1.500x2)"},
        {{"--tray-add", "7.48:1.500", "7.48:1,5", "--database", db},
         "a shim is DIAMETER:THICKNESS[xCOUNT] (7.48:1.500x2, a thickness from 0.500 to 9.999 mm, a count from 1 to "
         "9999), not '7.48:1,5'"},
        {{"--tray-add", "7.48:0.001", "--database", db}, "a shim's thickness is 0.500 to 9.999 mm, not 0.001 in '7.48:0.001'"},
        {{"--tray-remove", "7.48:99.999x2", "--database", db},
         "a shim's thickness is 0.500 to 9.999 mm, not 99.999 in '7.48:99.999x2'"},
        {{"--tray-add", "7.48:1.500x10000", "--database", db}, "a shim's count is 1 to 9999, not 10000 in '7.48:1.500x10000'"},
        {{"--tray-remove", "7.48:1.500x0", "--database", db}, nullptr},
        {{"--tray", "7.48:1.500", "--database", db}, "--tray takes no shims ('7.48:1.500')"},
        {{"--tray", "--tray-add", "7.48:1.500", "--database", db}, "give one of --tray, --tray-add and --tray-remove"},
        {{"--tray-add", "7.48:1.500", "--format", "json", "--database", db}, "--format does not go with --tray-add"},
        {{"--tray", "--format", "csv", "--database", db}, "--format must be one of text, json, not 'csv'"},
        {{"--tray", "--database", ""}, "--database needs a location"},
        {{"--plan", Job(false), "--spares", "drawer", "--database", db}, "--spares must be tray, not 'drawer'"},
        {{"--plan", Job(false), "--database", db}, "--database needs --spares tray, --engine or --strategy longest-interval"},
        {{"--report", Job(false), "--spares", "tray"}, "--spares does not go with --report"},
        {{"--engines", "--update-tray", "--database", db}, "--update-tray does not go with --engines"},
    };
    ExpectUsageRefusals(cases, db);
}

// A take from an absent logbook, a mixed add, a partial take, both listings, then a take split
// over two arguments.
TEST_P(TrayCommandTest, AddsRemovesAndLists)
{
    // Taking from a logbook not yet made: refused, and none is made.
    Outcome refused = InProcess({"--tray-remove", "7.48:1.500", "--database", database()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "korvane: the tray holds 0 of the shim 7.48:1.500, fewer than the 1 taken; nothing was changed\n");
    // A refused take must not leave an empty logbook file behind.
    EXPECT_FALSE(QFile::exists(database()));
    EXPECT_EQ(InProcess({"--tray", "--database", database()}).out, "The tray is empty.\n");
    EXPECT_EQ(TrayJson(), "[]\n");
    // 7.48:1.500x2 adds two, and 9.48:1.5 is listed as 1.500. After the take below, one each of
    // 7.48:1.500 (2 - 1), 9.48:1.500 and 25:2.300 remain, and no 7.48:1.250.
    Outcome run = InProcess({"--tray-add", "25:2.300", "7.48:1.500x2", "9.48:1.5", "7.48:1.250", "--database", database()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    run = InProcess({"--tray-remove", "7.48:1.250", "7.48:1.500", "--database", database()});
    ASSERT_EQ(run.status, 0) << run.err;
    // Rows come in numeric diameter order, 7.48, 9.48, 25, not in the order given, where 25 came
    // first.
    EXPECT_EQ(TrayJson(), "[{\"diameter\": \"7.48\", \"thickness\": \"1.500\", \"count\": 1}, "
                          "{\"diameter\": \"9.48\", \"thickness\": \"1.500\", \"count\": 1}, "
                          "{\"diameter\": \"25\", \"thickness\": \"2.300\", \"count\": 1}]\n");
    // The text listing left-aligns the diameter and right-aligns thickness and count under their
    // headings.
    EXPECT_EQ(InProcess({"--tray", "--database", database()}).out,
              "Diameter  Thickness  Count\n"
              "7.48          1.500      1\n"
              "9.48          1.500      1\n"
              "25            2.300      1\n");

    // More than held, even by a second argument: refused, saying what the
    // tray holds and all that was asked of it, and nothing changed.
    const std::string before = TrayJson();
    // Each 7.48:1.500 alone would fit the 1 held, but takes of one shim are summed to 2, so the
    // whole call is refused. That includes the 25:2.300, which would fit on its own.
    run = InProcess({"--tray-remove", "25:2.300", "7.48:1.500", "7.48:1.500", "--database", database()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "korvane: the tray holds 1 of the shim 7.48:1.500, fewer than the 2 taken; nothing was changed\n");
    // Comparing the whole listing shows the 25:2.300 was not taken either.
    EXPECT_EQ(TrayJson(), before);
}

// With 3 in the tray, two takes of 2 are 4 asked of 3; a put past the cap
// names the count given, not the sum.
TEST_P(TrayCommandTest, ARefusedCountSaysWhatWasAskedAndWhatTheTrayHolds)
{
    // 9998 of the 2.000 leaves room for one more under the 9999 cap, so a put of 3 crosses it.
    ASSERT_EQ(InProcess({"--tray-add", "7.48:1.500x3", "7.48:2.000x9998", "--database", database()}).status, 0);
    const std::string before = TrayJson();
    // 2 + 2 = 4 asked of the 3 held.
    Outcome run = InProcess({"--tray-remove", "7.48:1.500x2", "7.48:1.500x2", "--database", database()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "korvane: the tray holds 3 of the shim 7.48:1.500, fewer than the 4 taken; nothing was changed\n");
    // 1 + 2 = 3 put onto 9998 makes 10001. The message names the 3 given, not 10001 alone.
    run = InProcess({"--tray-add", "7.48:2.000", "7.48:2.000x2", "--database", database()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "korvane: putting 3 of the shim 7.48:2.000 into the tray, which holds 9998, would make 10001, "
                       "more than the 9999 it keeps of one shim; nothing was changed\n");
    // Neither refused call changed any row, including the 2.000.
    EXPECT_EQ(TrayJson(), before);
}

// 7.480 is 7.48 and 13.00 is 13: one row each, seen by a 7.48 job and
// taken whichever way it is written.
TEST_P(TrayCommandTest, ADiameterIsANumber)
{
    const QStringList plan{"--plan", Job(false), "--spares", "tray", "--database", database()};
    // A diameter written 7.480 still matches the 7.48 job, so the plan offers a shim from the box.
    ASSERT_EQ(InProcess({"--tray-add", "7.480:1.300x3", "--database", database()}).status, 0);
    Outcome run = InProcess(plan);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("spare box"), std::string::npos) << run.out;
    // 7.48 joins the 7.480 row, giving 4. 13.00 and 13 share one row of 2, listed as 13.
    ASSERT_EQ(InProcess({"--tray-add", "7.48:1.300", "13.00:2.500", "13:2.500", "--database", database()}).status, 0);
    EXPECT_EQ(TrayJson(), "[{\"diameter\": \"7.48\", \"thickness\": \"1.300\", \"count\": 4}, "
                          "{\"diameter\": \"13\", \"thickness\": \"2.500\", \"count\": 2}]\n");
    // 07.48 and 13.0 name the same diameters, and 1.3 and 2.5 the same thicknesses. Taking the
    // full counts leaves an empty tray.
    run = InProcess({"--tray-remove", "07.48:1.3x4", "13.0:2.5x2", "--database", database()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(TrayJson(), "[]\n");
}

TEST_P(TrayCommandTest, PlansWithTheTrayAsTheBox)
{
    const QString job = Job(false);
    const QStringList plan{"--plan", job, "--spares", "tray", "--database", database()};
    // No logbook yet: an empty tray, nothing made.
    Outcome run = InProcess(plan);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("spare box"), std::string::npos) << run.out;
    EXPECT_FALSE(QFile::exists(database()));
    // A 9.48 shim of that thickness does not serve a 7.48 job; a 7.48 does.
    ASSERT_EQ(InProcess({"--tray-add", "9.48:1.300", "--database", database()}).status, 0);
    // The diameter has to match, not only the thickness.
    EXPECT_EQ(InProcess(plan).out.find("spare box"), std::string::npos);
    ASSERT_EQ(InProcess({"--tray-add", "7.48:1.300", "--database", database()}).status, 0);
    run = InProcess(plan);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("spare box"), std::string::npos) << run.out;
    // Without --spares tray and --database the plan ignores the tray, even though it now holds a
    // fitting shim.
    EXPECT_EQ(InProcess({"--plan", job}).out.find("spare box"), std::string::npos);
}

TEST_P(TrayCommandTest, RecordingUpdatesTheTrayOrRecordsNothing)
{
    const QString job = Job(true);
    // Indices: 4 is --odometer and 5 its value. 0 to 7 run through the date, and 8 is
    // --update-tray.
    const QStringList log{"--log", job, "--engine", "CB", "--odometer", "100", "--date", "2026-05-01",
                          "--update-tray", "--database", database()};
    ASSERT_EQ(InProcess({"--tray-add", "7.48:1.300", "--database", database()}).status, 0);
    Outcome run = InProcess(log);
    ASSERT_EQ(run.status, 0) << run.err;
    // Recording took the 1.300 from the tray and put in the 1.250 removed from the valve.
    EXPECT_EQ(TrayJson(), "[{\"diameter\": \"7.48\", \"thickness\": \"1.250\", \"count\": 1}]\n");
    QStringList later = log;
    // A later odometer makes this a second check rather than the same one again.
    later[5] = QStringLiteral("200"); // --odometer
    run = InProcess(later);
    // The second check needs another 1.300, and the tray has none.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "korvane: the tray holds 0 of the shim 7.48:1.300, fewer than the 1 taken; nothing was changed\n");
    // Still one check: the refused run recorded nothing.
    EXPECT_NE(InProcess({"--engines", "--format", "json", "--database", database()}).out.find("\"checks\": 1"),
              std::string::npos);
    EXPECT_EQ(TrayJson(), "[{\"diameter\": \"7.48\", \"thickness\": \"1.250\", \"count\": 1}]\n");
    // Without --update-tray the tray is left alone.
    ASSERT_EQ(InProcess(later.mid(0, 8) + QStringList{"--database", database()}).status, 0);
    EXPECT_EQ(TrayJson(), "[{\"diameter\": \"7.48\", \"thickness\": \"1.250\", \"count\": 1}]\n");
}

// The check and the tray follow one plan: the fewer-purchases plan fits the
// box's 128 (1.275 mm, 0.025 over the nominal) to exhaust I instead of
// buying a 130, so the check records the 128 and the tray gives up its 1.275
// and gets the 1.250 taken out.
TEST_P(TrayCommandTest, TheCheckAndTheTrayFollowOnePlan)
{
    // The Honda job is rewritten with one 128 in its box and the fewer-purchases strategy, then
    // saved as a new job file.
    JobReading reading = ReadJob(HondaJob(false));
    ASSERT_TRUE(std::holds_alternative<korvane::Job>(reading));
    korvane::Job job = std::get<korvane::Job>(std::move(reading));
    job.spares = {{128, 1}};
    job.plan = PlanStrategy::FewerPurchases;
    const QString path = Path("honda-fewer.korvane");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Comparing the bytes written with the serialised size catches a short write.
    ASSERT_EQ(file.write(WriteJob(job)), WriteJob(job).size());
    file.close();

    // The tray holds only a 1.275, the thickness of the box's 128. Recording that fit must take it
    // and add the removed 1.250.
    ASSERT_EQ(InProcess({"--tray-add", "7.48:1.275", "--database", database()}).status, 0);
    const Outcome run = InProcess({"--log", path, "--engine", "CB", "--odometer", "100", "--date", "2026-05-01",
                                   "--update-tray", "--database", database()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(TrayJson(), "[{\"diameter\": \"7.48\", \"thickness\": \"1.250\", \"count\": 1}]\n");
    const std::string history = InProcess({"--history", "CB", "--format", "json", "--database", database()}).out;
    // History keeps the fitted number and its thickness together, 128 at 1.275.
    EXPECT_NE(history.find("\"fittedShim\": 128, \"fittedThickness\": \"1.275\""), std::string::npos) << history;
}

// Two benches take the tray's last 1.300 at once, each recording its job:
// one is recorded, the other refused, and none is left.
TEST_P(TrayCommandTest, TwoProcessesTakingTheLastShimOneIsRefused)
{
    const QString job = Job(true);
    // Several rounds on fresh databases, since a single round could pass through timing alone.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const QString db = Database(("race-" + std::to_string(round) + ".sqlite").c_str());
        ASSERT_EQ(InProcess({"--tray-add", "7.48:1.300", "--database", db}).status, 0);
        QProcess first;
        QProcess second;
        int engine = 0;
        // Both processes start before either is waited on, so their runs can overlap. Engines E1
        // and E2 show which one recorded.
        for (QProcess* process : {&first, &second}) {
            process->start(QStringLiteral(KORVANE_BINARY),
                           {"--log", job, "--engine", QStringLiteral("E%1").arg(++engine), "--odometer", "1",
                            "--update-tray", "--database", db});
        }
        int done = 0;
        int refused = 0;
        for (QProcess* process : {&first, &second}) {
            // A hang fails after 60 seconds instead of blocking the suite.
            ASSERT_TRUE(process->waitForFinished(60000));
            const int status = process->exitCode();
            // Only statuses 0 and 1 are counted. Any other exit fails the exactly-one checks
            // below.
            done += status == 0;
            if (status == 1) {
                ++refused;
                // The refusal names the contested shim.
                EXPECT_NE(process->readAllStandardError().indexOf("7.48:1.300"), -1);
            }
        }
        EXPECT_EQ(done, 1);
        EXPECT_EQ(refused, 1);
        // Only the winner's returned 1.250 is left: the last 1.300 went out once, not twice.
        EXPECT_EQ(InProcess({"--tray", "--format", "json", "--database", db}).out,
                  "[{\"diameter\": \"7.48\", \"thickness\": \"1.250\", \"count\": 1}]\n");
        const std::string engines = InProcess({"--engines", "--format", "json", "--database", db}).out;
        // Exactly one of E1 and E2 appears, so the refused process recorded no check.
        EXPECT_EQ((engines.find("\"E1\"") != std::string::npos) + (engines.find("\"E2\"") != std::string::npos), 1)
            << engines;
    }
}

} // namespace
} // namespace korvane::logbook_command_test

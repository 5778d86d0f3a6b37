// korvane --log, --engines and --history in this process: the usage checked
// before any file is touched, the listings, the refusals with exit 1.

#include "logbook_command_fixture.h"

#include "logbook/logbook.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace korvane::logbook_command_test {
namespace {

TEST_F(LogbookCommandTest, WrongUsageIsRefusedBeforeAnyFileIsTouched)
{
    const QString db = database();
    const QString j = job();
    const QString longName(101, QLatin1Char('x'));
    const std::vector<UsageCase> cases = {
        {{"--log", j, "--odometer", "1", "--database", db}, "--log needs --engine NAME"},
        {{"--log", j, "--engine", "A", "--database", db}, "--log needs --odometer N"},
        {{"--log", "--engine", "A", "--odometer", "1", "--database", db}, "--log needs a job file"},
        {{"--log", j, j, "--engine", "A", "--odometer", "1"}, nullptr},
        {{"--log", j, "--engine", "A", "--odometer", "12.5", "--database", db},
         "--odometer must be a whole number from 0 to 99999999, not '12.5'"},
        {{"--log", j, "--engine", "A", "--odometer", "-3", "--database", db}, nullptr},
        {{"--log", j, "--engine", "A", "--odometer", "1", "--date", "2026-02-29", "--database", db},
         "--date must be a real date YYYY-MM-DD, not '2026-02-29'"},
        {{"--log", j, "--engine", "A", "--odometer", "1", "--date", "1.3.2026", "--database", db}, nullptr},
        {{"--log", j, "--engine", "A", "--odometer", "1", "--unit", "yd", "--database", db},
         "--unit must be one of km, mi, h, not 'yd'"},
        {{"--log", j, "--engine", "A", "--odometer", "1", "--interval", "0", "--database", db},
         "--interval must be a whole number from 1 to 99999999, not '0'"},
        {{"--log", j, "--engine", "  ", "--odometer", "1", "--database", db},
         "--engine must be a name of 1 to 100 characters, not '  '"},
        {{"--log", j, "--engine", longName, "--odometer", "1", "--database", db}, nullptr},
        {{"--log", j, "--engine", "CB\n500", "--odometer", "1", "--database", db},
         "--engine: an engine's name cannot hold control or invisible characters: 'CB<U+000A>500' has U+000A at "
         "character 3"},
        {{"--log", j, "--engine", QStringLiteral(" CB 500") + QChar(0x200B), "--odometer", "1", "--database", db},
         "--engine: an engine's name cannot hold control or invisible characters: 'CB 500<U+200B>' has U+200B at "
         "character 7"},
        {{"--log", j, "--engine", "A", "--odometer", "1", "--format", "json"}, "--format does not go with --log"},
        {{"--engines", "--format", "csv", "--database", db}, "--format must be one of text, json, not 'csv'"},
        {{"--history", "A", "--odometer", "1"}, "--odometer does not go with --history"},
        {{"--history", "A", "--engines"}, "give one of --log, --engines and --history"},
        {{"--engines", j}, nullptr},
        {{"--database", db}, "--database needs --log, --engines or --history"},
        {{"--engines", "--database", ""}, "--database needs a location"},
        {{"--engines", "--database", "postgresql://me:s3cret@host"},
         "--database: 'postgresql://me:***@host' is not a logbook's server: no database (/DBNAME after the server)"},
        {{"--engines", "--database", db, "--database", db}, "--database is given more than once"},
    };
    ExpectUsageRefusals(cases, db);
}

TEST_P(LogbookCommandBackendTest, RecordsListsAndPrintsTheHistory)
{
    Outcome run = InProcess(Log("R1 ", "12000", "2026-03-01") + QStringList{"--unit", "mi", "--interval", "6000"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "1\n");
    EXPECT_EQ(run.err, "");
    run = InProcess(Log("r1", "18000", "2026-09-01"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "2\n");

    run = InProcess({"--engines", "--database", database()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Engine  Checks  Last odometer\nR1           2       18000 mi\n");
    run = InProcess({"--engines", "--format", "json", "--database", database()});
    EXPECT_EQ(run.out, "[\n  {\"name\": \"R1\", \"maker\": \"\", \"model\": \"\", \"vin\": null, \"unit\": \"mi\", "
                       "\"interval\": 6000, \"checks\": 2, \"lastOdometer\": 18000}\n]\n");

    // Exhaust I: 0.31 over 182 (1.825): stack 2.135 both times, so no
    // drift; the clearance after fitting is the job's 0.21.
    run = InProcess({"--history", "R1", "--format", "json", "--database", database()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"checks\": [\n    {\"id\": 1, \"date\": \"2026-03-01\", \"odometer\": 12000, \"valves\": [\n"
                           "      {\"cylinder\": 1, \"side\": \"exhaust\", \"valve\": \"I\", \"measured\": \"0.310\", "
                           "\"installedShim\": 182, \"installedThickness\": \"1.825\", \"stack\": \"2.135\""),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("{\"cylinder\": 1, \"side\": \"exhaust\", \"valve\": \"I\", \"checks\": 2, \"stackDrop\": "
                           "\"0.000\", \"slopePer10000\": \"0.000\", \"clearanceNow\": \"0.210\""),
              std::string::npos)
        << run.out;
    run = InProcess({"--history", "R1", "--format", "csv", "--database", database()});
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1 + 2 * 4) << run.out;
    run = InProcess({"--history", "r1", "--database", database()});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Engine: R1\nOdometer in mi; service interval: 6000 mi\n\nCheck 1, 2026-03-01, 12000 mi\n"))
        << run.out;

    // The check's job is the job file, byte for byte.
    auto opened = Logbook::Open(database(), LogbookAccess::Read);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Logbook>>(opened));
    const auto job = std::get<std::unique_ptr<Logbook>>(opened)->CheckJob(2);
    ASSERT_TRUE(std::holds_alternative<QByteArray>(job));
    EXPECT_EQ(std::get<QByteArray>(job), JobBytes());
}

// Two benches record the same check of an engine neither has made, at once:
// one prints its number, the other is refused naming it, and the logbook
// holds the check once.
TEST_P(LogbookCommandBackendTest, TheSameCheckRecordedAtOnceByTwoBenchesIsRecordedOnce)
{
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const QString db = Database(("same-" + std::to_string(round) + ".sqlite").c_str());
        QProcess first;
        QProcess second;
        for (QProcess* process : {&first, &second})
            process->start(QStringLiteral(KORVANE_BINARY), {"--log", job(), "--engine", "Twin", "--odometer", "500",
                                                             "--date", "2026-05-01", "--database", db});
        std::vector<std::string> numbers;
        std::vector<std::string> errors;
        for (QProcess* process : {&first, &second}) {
            ASSERT_TRUE(process->waitForFinished(60000));
            const std::string out = process->readAllStandardOutput().toStdString();
            const std::string err = process->readAllStandardError().toStdString();
            if (process->exitCode() == 0)
                numbers.push_back(out.substr(0, out.find('\n')));
            else
                errors.push_back(err);
        }
        ASSERT_EQ(numbers.size(), 1u) << (errors.empty() ? std::string() : errors[0]);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], "korvane: check " + numbers[0]
                                 + " of Twin already has this date and odometer (2026-05-01, 500); a check is "
                                   "recorded once\n");
        EXPECT_NE(InProcess({"--engines", "--database", db}).out.find("Twin         1"), std::string::npos);
    }
}

TEST_F(LogbookCommandTest, RefusalsExitWithOneAndChangeNothing)
{
    ASSERT_EQ(InProcess(Log("R1", "12000", "2026-03-01")).status, 0);
    const auto refused = [](const Outcome& run, const std::string& message) {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, message) << run.err;
    };
    refused(InProcess({"--history", "R2", "--database", database()}),
            "korvane: no engine named 'R2' in the logbook\n");
    refused(InProcess(Log("R1", "11000", "2026-04-01")),
            "korvane: the date and odometer contradict check 1 of R1 (2026-03-01, 12000): a later check cannot have "
            "a lower odometer, nor an earlier one a higher\n");
    refused(InProcess(Log("r1 ", "12000", "2026-03-01")),
            "korvane: check 1 of R1 already has this date and odometer (2026-03-01, 12000); a check is recorded once\n");
    refused(InProcess(Log("R1", "13000", "2026-05-01") + QStringList{"--unit", "h"}),
            "korvane: the engine 'R1' counts in km; its unit cannot change\n");
    const QString missingJob = Path("missing.korvane");
    const Outcome noJob = InProcess({"--log", missingJob, "--engine", "R1", "--odometer", "1", "--database", database()});
    EXPECT_EQ(noJob.status, 1);
    EXPECT_TRUE(noJob.err.starts_with(missingJob.toStdString() + ": ")) << noJob.err;
    const Outcome engines = InProcess({"--engines", "--database", database()});
    EXPECT_NE(engines.out.find("R1           1"), std::string::npos) << engines.out;

    // A vanished logbook: nothing to list, no history, and nothing made.
    const QString gone = Path("gone.sqlite");
    const Outcome none = InProcess({"--engines", "--database", gone});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "Engine  Checks  Last odometer\n");
    refused(InProcess({"--history", "R1", "--database", gone}),
            "korvane: " + gone.toStdString() + ": no logbook here yet (nothing has been recorded)\n");
    EXPECT_FALSE(QFile::exists(gone));

    // Another program's file is left as it was.
    const QString text = Path("notes.txt");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a logbook\n");
    file.close();
    refused(InProcess({"--log", job(), "--engine", "R1", "--odometer", "1", "--database", text}),
            "korvane: " + text.toStdString() + ": not a Korvane logbook; it was left as it is\n");
    QFile reread(text);
    ASSERT_TRUE(reread.open(QIODevice::ReadOnly));
    EXPECT_EQ(reread.readAll(), QByteArray("not a logbook\n"));
}

// Checks of exhaust I recorded as they are, without a job's plan, each on a
// day of its own; the job (nominal 0.20, tolerance 3) gives the limit 0.170.
void RecordExhaustOne(const QString& database, const char* engine,
                      const std::vector<std::pair<std::int64_t, CheckValve>>& checks)
{
    auto opened = Logbook::Open(database, LogbookAccess::Write);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Logbook>>(opened));
    int day = 1;
    for (const auto& [odometer, valve] : checks) {
        CheckToRecord check;
        check.engineName = QString::fromLatin1(engine);
        check.serviceInterval = 6000;
        check.date = QDate(2026, 1, day++);
        check.odometer = odometer;
        check.jobText = JobBytes();
        check.valves = {valve};
        ASSERT_TRUE(std::holds_alternative<std::int64_t>(std::get<std::unique_ptr<Logbook>>(opened)->RecordCheck(check)));
    }
}

// Stacks 1.849, 2.136, 1.972 at 4315, 4727, 8847: the least-squares slope is
// exactly 0 (mean odometer 5963, Σdx·h = 0), so the valve has no odometer
// where it reaches its limit and nothing to warn of.
TEST_F(LogbookCommandTest, AFlatValveHasNoLimitOdometerAndNoWarning)
{
    const std::optional<std::int64_t> none;
    RecordExhaustOne(database(), "Flat",
                     {{4315, {1, 149, 170, 1700, 170, 1700, none, {}}},
                      {4727, {1, 436, 170, 1700, 170, 1700, none, {}}},
                      {8847, {1, 272, 170, 1700, 170, 1700, none, {}}}});
    const Outcome text = InProcess({"--history", "Flat", "--database", database()});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_TRUE(text.out.ends_with(
        "Drift (slope per 10000 km)\n"
        "Valve             Checks  Stack drop  Slope  Clearance now  Limit  Limit at  Warnings\n"
        "Cylinder 1 ex. I       3      -0.123  0.000          0.272  0.170         -         -\n"))
        << text.out;
    const Outcome json = InProcess({"--history", "Flat", "--format", "json", "--database", database()});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"checks\": 3, \"stackDrop\": \"-0.123\", \"slopePer10000\": \"0.000\", "
                            "\"clearanceNow\": \"0.272\", \"limit\": \"0.170\", \"limitAt\": null, \"warnings\": []}"),
              std::string::npos)
        << json.out;
}

// A logbook holding a value no check of this program has (a clearance of
// over a metre): its history is refused naming the valve and the value; its
// CSV, which holds no drift, is still given.
TEST_F(LogbookCommandTest, AHistoryWithAValueOutOfRangeHasNoDrift)
{
    const std::optional<std::int64_t> none;
    RecordExhaustOne(database(), "Odd",
                     {{100, {1, 200, 170, 1700, 170, 1700, none, {}}},
                      {200, {1, 1'000'001, 170, 1700, 170, 1700, none, {}}}});
    for (const char* format : {"text", "json"}) {
        SCOPED_TRACE(format);
        const Outcome run = InProcess({"--history", "Odd", "--format", format, "--database", database()});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "korvane: the drift of Odd cannot be computed: Cylinder 1 ex. I: the measured clearance "
                           "1000001 micrometres at odometer 200 is out of range for the drift (-1000000 to 1000000)\n");
    }
    const Outcome csv = InProcess({"--history", "Odd", "--format", "csv", "--database", database()});
    EXPECT_EQ(csv.status, 0) << csv.err;
    EXPECT_NE(csv.out.find(",1000.001,"), std::string::npos) << csv.out;
}

TEST_F(LogbookCommandTest, TheEnvironmentNamesTheLogbookWhenTheOptionDoesNot)
{
    const QString fromEnvironment = Path("env.sqlite");
    ASSERT_EQ(setenv("KORVANE_DATABASE", fromEnvironment.toLocal8Bit().constData(), 1), 0);
    const Outcome run = InProcess({"--log", job(), "--engine", "E", "--odometer", "5"});
    const Outcome option = InProcess(Log("O", "5", "2026-01-01"));
    unsetenv("KORVANE_DATABASE");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(option.status, 0) << option.err;
    EXPECT_TRUE(QFile::exists(fromEnvironment));
    EXPECT_TRUE(QFile::exists(database())) << "--database wins over the environment";
}

} // namespace
} // namespace korvane::logbook_command_test

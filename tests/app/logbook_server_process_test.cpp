// The real binary against a PostgreSQL server: benches recording at once
// from one tray, and a server stopped while they record.

#include "logbook_command_fixture.h"

#include "logbook/logbook.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace korvane::logbook_command_test {
namespace {

// A shell that runs `korvane --log` of one engine `checks` times in a row,
// with rising odometers, taking from the tray; it prints each check's number
// and then "status N" for each run. With `stopAtFailure`, it ends after the
// first run that fails.
QStringList BenchScript(const QString& job, const QString& engine, int checks, const QString& database,
                        bool stopAtFailure)
{
    const QString script = QStringLiteral(
                               "for i in $(seq 1 %1); do "
                               "\"$0\" --log \"$1\" --engine \"$2\" --odometer $((i * 100)) --date 2026-05-01 "
                               "--update-tray --database \"$3\"; status=$?; echo \"status $status\"; "
                               "%2 done")
                               .arg(checks)
                               .arg(stopAtFailure ? QStringLiteral("[ $status -eq 0 ] || exit 0;") : QString());
    return {QStringLiteral("-c"), script, QStringLiteral(KORVANE_BINARY), job, engine, database};
}

// What one bench printed: its checks' numbers and its runs' exit statuses.
struct BenchOutput {
    std::vector<std::int64_t> numbers;
    std::vector<int> statuses;
    QString errors;
};

BenchOutput ReadBench(QProcess& process)
{
    BenchOutput output;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("status ")))
            output.statuses.push_back(line.mid(7).toInt());
        else
            output.numbers.push_back(line.toLongLong());
    }
    output.errors = QString::fromUtf8(process.readAllStandardError());
    return output;
}

// The logbook as it is now: every check of every engine, and the tray.
struct Contents {
    std::map<std::int64_t, std::size_t> valvesOfCheck;
    std::map<QString, int> tray; // "7.48:1.300" -> count
};

Contents Read(const QString& location)
{
    Contents contents;
    auto opened = Logbook::Open(location, LogbookAccess::Read);
    if (const auto* error = std::get_if<LogbookError>(&opened)) {
        ADD_FAILURE() << LogbookErrorText(*error, UiLanguage::English);
        return contents;
    }
    const Logbook& logbook = *std::get<std::unique_ptr<Logbook>>(opened);
    const auto engines = std::get<std::vector<EngineSummary>>(logbook.Engines());
    for (const EngineSummary& summary : engines) {
        const auto checks = std::get<std::vector<Check>>(logbook.Checks(summary.engine.id));
        for (const Check& check : checks)
            contents.valvesOfCheck[check.id] = check.valves.size();
    }
    const auto shims = std::get<std::vector<TrayShim>>(logbook.Tray());
    for (const TrayShim& shim : shims) {
        EXPECT_GT(shim.count, 0);
        contents.tray[TrayShimText(shim.diameter, shim.thickness)] = shim.count;
    }
    return contents;
}

class LogbookServerProcessTest : public LogbookCommandTest {
protected:
    Backend backend() const override { return Backend::Postgres; }
    QString HondaJobFile() const
    {
        const QString path = Path("honda-box.korvane");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(HondaJob(true));
        return path;
    }
    // The number of valves a check of HondaJob has.
    static std::size_t ValvesOfACheck(const Contents& contents)
    {
        return contents.valvesOfCheck.empty() ? 0 : contents.valvesOfCheck.begin()->second;
    }
};

// 8 benches record 50 checks each at once, each check taking a 1.300 from
// a tray of 300 and putting the 1.250 it replaces in. Exactly 300 are
// recorded; the other 100 are refused for the empty tray, none for the
// benches' conflicts (those are retried).
TEST_F(LogbookServerProcessTest, EightBenchesTakingFromOneTrayAtOnce)
{
    constexpr int kBenches = 8;
    constexpr int kChecks = 50;
    constexpr int kHeld = 300;
    const QString db = database();
    const QString job = HondaJobFile();
    ASSERT_EQ(InProcess({"--tray-add", QStringLiteral("7.48:1.300x%1").arg(kHeld), "--database", db}).status, 0);

    std::vector<std::unique_ptr<QProcess>> benches;
    for (int bench = 1; bench <= kBenches; ++bench) {
        benches.push_back(std::make_unique<QProcess>());
        benches.back()->start(QStringLiteral("bash"),
                              BenchScript(job, QStringLiteral("Bench %1").arg(bench), kChecks, db, false));
    }
    std::set<std::int64_t> printed;
    int recorded = 0;
    int refused = 0;
    for (auto& bench : benches) {
        ASSERT_TRUE(bench->waitForFinished(20 * 60 * 1000));
        const BenchOutput output = ReadBench(*bench);
        ASSERT_EQ(output.statuses.size(), std::size_t{kChecks}) << output.errors.toStdString();
        for (const int status : output.statuses) {
            recorded += status == 0;
            refused += status != 0;
        }
        printed.insert(output.numbers.begin(), output.numbers.end());
        // Every refusal is the tray's: "the tray holds 0 of the shim 7.48:1.300".
        const QStringList errors = output.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& error : errors)
            EXPECT_TRUE(error.contains(QLatin1String("the tray holds 0 of the shim 7.48:1.300"))) << error.toStdString();
    }
    EXPECT_EQ(recorded, kHeld);
    EXPECT_EQ(refused, kBenches * kChecks - kHeld);
    EXPECT_EQ(printed.size(), std::size_t(recorded)) << "every printed number is a check of its own";

    const Contents contents = Read(db);
    std::set<std::int64_t> present;
    for (const auto& [id, valves] : contents.valvesOfCheck) {
        present.insert(id);
        EXPECT_EQ(valves, ValvesOfACheck(contents));
    }
    EXPECT_EQ(present, printed);
    const std::map<QString, int> tray{{QStringLiteral("7.48:1.250"), recorded}};
    EXPECT_EQ(contents.tray, tray);
}

// The server is stopped (as a crash) while four benches record: each bench's
// running command fails naming the server; once it is back, the logbook
// holds every printed check, whole, and the tray moved by exactly those.
TEST_F(LogbookServerProcessTest, TheServerStoppedWhileBenchesRecord)
{
    QTemporaryDir serverFolder(QDir::tempPath() + QStringLiteral("/korvane-stopped-XXXXXX"));
    ASSERT_TRUE(serverFolder.isValid());
    const QString script = QStringLiteral(KORVANE_SOURCE_DIR "/tools/postgres_server.sh");
    // postgres_server.sh ACTION FOLDER [MODE]
    const auto control = [&](const QString& action, const QString& mode = {}) {
        QProcess process;
        QStringList arguments{script, action, serverFolder.path()};
        if (!mode.isEmpty())
            arguments << mode;
        process.start(QStringLiteral("bash"), arguments);
        EXPECT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    };
    // The server goes with the test, also when it fails half-way.
    const std::shared_ptr<void> removal(nullptr, [&](void*) { control(QStringLiteral("remove")); });
    const QString db = control(QStringLiteral("start"));
    ASSERT_TRUE(db.startsWith(QLatin1String("postgresql://"))) << db.toStdString();
    const QString serverName = db.mid(13); // korvane@127.0.0.1:PORT/korvane_test
    const QString job = HondaJobFile();
    ASSERT_EQ(InProcess({"--tray-add", "7.48:1.300x1000", "--database", db}).status, 0);

    constexpr int kBenches = 4;
    std::vector<std::unique_ptr<QProcess>> benches;
    for (int bench = 1; bench <= kBenches; ++bench) {
        benches.push_back(std::make_unique<QProcess>());
        benches.back()->start(QStringLiteral("bash"),
                              BenchScript(job, QStringLiteral("Bench %1").arg(bench), 200, db, true));
    }
    // Stopped once the benches are well under way.
    for (int waited = 0; waited < 600; ++waited) {
        int runs = 0;
        for (auto& bench : benches)
            runs += int(bench->peek(1 << 20).count("status 0"));
        if (runs >= 5 * kBenches)
            break;
        benches.front()->waitForReadyRead(100);
    }
    control(QStringLiteral("stop"), QStringLiteral("immediate"));

    std::set<std::int64_t> printed;
    for (auto& bench : benches) {
        ASSERT_TRUE(bench->waitForFinished(120000));
        const BenchOutput output = ReadBench(*bench);
        ASSERT_FALSE(output.statuses.empty());
        EXPECT_EQ(output.statuses.back(), 1) << "the run the stop met fails";
        // libpq itself may print the server's last words before it.
        const QStringList lines = output.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.back().startsWith(QLatin1String("korvane: ") + serverName + QLatin1String(": ")))
            << output.errors.toStdString();
        printed.insert(output.numbers.begin(), output.numbers.end());
    }
    EXPECT_GE(printed.size(), std::size_t(kBenches));

    control(QStringLiteral("start"));
    const Contents contents = Read(db);
    // A run that met the stop after its commit recorded a check it could not print.
    std::set<std::int64_t> present;
    for (const auto& [id, valves] : contents.valvesOfCheck) {
        present.insert(id);
        EXPECT_EQ(valves, ValvesOfACheck(contents)) << "check " << id << " is whole";
    }
    EXPECT_TRUE(std::includes(present.begin(), present.end(), printed.begin(), printed.end()));
    EXPECT_LE(present.size(), printed.size() + kBenches);
    const int recorded = int(present.size());
    const std::map<QString, int> tray{{QStringLiteral("7.48:1.250"), recorded},
                                      {QStringLiteral("7.48:1.300"), 1000 - recorded}};
    EXPECT_EQ(contents.tray, tray);
}

} // namespace
} // namespace korvane::logbook_command_test

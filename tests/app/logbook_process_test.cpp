// The real binary recording into one logbook: killed at random moments,
// two at once, and on a logbook it may only read.

#include "logbook_command_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>

#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane::logbook_command_test {
namespace {

// A plain read of the logbook after the runs.
class Inspection {
public:
    explicit Inspection(const QString& path)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        database.setDatabaseName(path);
        EXPECT_TRUE(database.open());
    }
    ~Inspection()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    QString Integrity() const { return Values(QStringLiteral("PRAGMA integrity_check")).value(0); }
    QStringList Values(const QString& sql) const
    {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        EXPECT_TRUE(query.exec(sql));
        QStringList values;
        while (query.next())
            values << query.value(0).toString();
        return values;
    }

private:
    QString name_ = QStringLiteral("inspection");
};

// The checks of the logbook whose valves are all there (one cylinder: 4).
std::set<long long> WholeChecks(const Inspection& logbook)
{
    std::set<long long> whole;
    for (const QString& id : logbook.Values(QStringLiteral(
             "SELECT engine_check.id FROM engine_check JOIN check_valve ON check_valve.check_id = engine_check.id "
             "GROUP BY engine_check.id HAVING COUNT(*) = 4")))
        whole.insert(id.toLongLong());
    return whole;
}

int KillRuns()
{
    // The full run: KORVANE_KILL_RUNS=1000.
    const int runs = qEnvironmentVariableIntValue("KORVANE_KILL_RUNS");
    return runs > 0 ? runs : 60;
}

TEST_F(LogbookCommandTest, ChecksSurviveProcessesKilledWhileRecording)
{
    // How long one record takes here, to kill within that span.
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(Binary(Log("K", "0", "2026-01-01")).status, 0);
    const qint64 span = std::max<qint64>(timer.elapsed() * 3 / 2, 5);

    std::mt19937 random(20261214);
    std::uniform_int_distribution<qint64> delay(0, span);
    std::set<long long> printed{1};
    int killed = 0;
    for (int run = 1; run <= KillRuns(); ++run) {
        QProcess process;
        process.start(QStringLiteral(KORVANE_BINARY), Log("K", std::to_string(run).c_str(), "2026-01-01"));
        ASSERT_TRUE(process.waitForStarted());
        const qint64 wait = delay(random);
        if (!process.waitForFinished(static_cast<int>(wait))) {
            process.kill(); // SIGKILL
            ++killed;
        }
        process.waitForFinished();
        const QByteArray out = process.readAllStandardOutput();
        if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
            printed.insert(out.trimmed().toLongLong());
        } else if (process.exitStatus() == QProcess::NormalExit) {
            ADD_FAILURE() << "run " << run << " failed: " << process.readAllStandardError().toStdString();
        }
    }
    std::cout << "[ kill ] " << KillRuns() << " runs, " << killed << " killed, " << printed.size() - 1
              << " more checks printed\n";

    // One more run finds the logbook usable.
    ASSERT_EQ(Binary(Log("K", "99999", "2026-01-01")).status, 0);
    const Inspection logbook(database());
    EXPECT_EQ(logbook.Integrity(), QStringLiteral("ok"));
    const std::set<long long> whole = WholeChecks(logbook);
    for (const long long id : printed)
        EXPECT_TRUE(whole.count(id)) << "check " << id << " was printed but is not there whole";
    // Every check there is whole: none without its valves.
    EXPECT_EQ(logbook.Values(QStringLiteral("SELECT COUNT(*) FROM engine_check")).value(0).toULongLong(),
              whole.size());
}

TEST_F(LogbookCommandTest, TwoProcessesRecordingAtOnceLoseNothing)
{
    // Both start on a logbook not yet made, and record into one engine
    // that neither has made: the same date, so no order of odometers
    // contradicts another.
    constexpr int kRounds = 25;
    std::set<long long> printed;
    for (int round = 0; round < kRounds; ++round) {
        QProcess first;
        QProcess second;
        first.start(QStringLiteral(KORVANE_BINARY), Log("Shared", std::to_string(2 * round).c_str(), "2026-01-01"));
        second.start(QStringLiteral(KORVANE_BINARY), Log("shared ", std::to_string(2 * round + 1).c_str(), "2026-01-01"));
        for (QProcess* process : {&first, &second}) {
            ASSERT_TRUE(process->waitForFinished(60000));
            EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
            printed.insert(process->readAllStandardOutput().trimmed().toLongLong());
        }
    }
    EXPECT_EQ(printed.size(), 2u * kRounds);
    const Inspection logbook(database());
    EXPECT_EQ(logbook.Integrity(), QStringLiteral("ok"));
    EXPECT_EQ(WholeChecks(logbook), printed);
    EXPECT_EQ(logbook.Values(QStringLiteral("SELECT COUNT(*) FROM engine")).value(0), QStringLiteral("1"));
}

// As root every file can be written, so the runs go as an ordinary user.
TEST_F(LogbookCommandTest, AReadOnlyLogbookIsReadButNotWritten)
{
    ASSERT_EQ(Binary(Log("RO", "100", "2026-01-01")).status, 0);
    QStringList runAs;
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            GTEST_SKIP() << "running as root without setpriv";
        runAs = {setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                 QStringLiteral("--clear-groups")};
        // The user may enter the folder and read the files, not write them.
        ASSERT_EQ(chmod(folder_.path().toLocal8Bit().constData(), 0755), 0);
        ASSERT_EQ(chmod(job().toLocal8Bit().constData(), 0644), 0);
    }
    ASSERT_EQ(chmod(database().toLocal8Bit().constData(), 0444), 0);
    const QByteArray before = [&] {
        QFile file(database());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const auto run = [&](const QStringList& arguments) {
        QStringList command = runAs + QStringList{QStringLiteral(KORVANE_BINARY)} + arguments;
        QProcess process;
        process.start(command.takeFirst(), command);
        EXPECT_TRUE(process.waitForFinished(60000));
        return Outcome{process.exitCode(), process.readAllStandardOutput().toStdString(),
                   process.readAllStandardError().toStdString()};
    };
    const Outcome recorded = run(Log("RO", "200", "2026-02-01"));
    EXPECT_EQ(recorded.status, 1);
    EXPECT_NE(recorded.err.find("cannot be written"), std::string::npos) << recorded.err;
    QFile file(database());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    const Outcome engines = run({QStringLiteral("--engines"), QStringLiteral("--database"), database()});
    EXPECT_EQ(engines.status, 0) << engines.err;
    EXPECT_NE(engines.out.find("RO"), std::string::npos) << engines.out;
}

} // namespace
} // namespace korvane::logbook_command_test

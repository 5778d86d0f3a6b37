/*
 * Gives the logbook command-line tests their shared helpers. InProcess runs RunCommandLine in this
 * process and collects the status and both streams; Binary gets the same from the built program
 * through QProcess, with a timeout. SetUp writes JobBytes to job() before each test, so the
 * command lines that Log builds always find a job file. The job builders start from StartingJob,
 * change a few fields and serialise the result with WriteJob.
 */
#include "logbook_command_fixture.h"

#include "app/command_line.h"
#include "job/job.h"
#include "job/job_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <sstream>

namespace korvane::logbook_command_test {

Outcome InProcess(const QStringList& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    Outcome run;
    // The program name goes first so the arguments line up as they would in a real argv.
    run.status = RunCommandLine(QStringList{QStringLiteral("korvane")} + arguments, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

void ExpectUsageRefusals(const std::vector<UsageCase>& cases, const QString& database)
{
    constexpr const char* kHint = "Try 'korvane --help'.\n";
    for (const UsageCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome run = InProcess(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        if (c.message)
            EXPECT_EQ(run.err, std::string("korvane: ") + c.message + "\n" + kHint);
        else
            EXPECT_TRUE(run.err.ends_with(kHint)) << run.err;
        EXPECT_FALSE(QFile::exists(database));
    }
}

Outcome Binary(const QStringList& arguments, int timeoutMilliseconds)
{
    QProcess process;
    process.start(QStringLiteral(KORVANE_BINARY), arguments);
    Outcome run;
    // On a timeout or a crash, a failure is recorded and the process is killed. The default
    // Outcome is returned, with status -1 and empty streams, so the caller's own checks fail too.
    if (!process.waitForFinished(timeoutMilliseconds) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "korvane did not finish: " << arguments.join(' ').toStdString();
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

QByteArray JobBytes()
{
    Job job = StartingJob();
    job.brand = Brand::Yamaha;
    job.shimSize = 1;
    job.cylinderCount = 1;
    job.valves[1] = {"0.31", "182", "1.825"};
    job.clearanceAfterTexts[1] = "0.21";
    return WriteJob(job);
}

QByteArray HondaJob(bool withBox)
{
    Job job = StartingJob();
    job.cylinderCount = 1;
    job.valves[1] = {"0.25", "125", "1.250"};
    if (withBox)
        job.spares = {{130, 1}};
    return WriteJob(job);
}

void LogbookCommandTest::SetUp()
{
    // With the Postgres backend and no test server available, the test is skipped before any
    // folder or file is made.
    if (backend() == Backend::Postgres && !TestServer())
        GTEST_SKIP() << kNoTestServer;
    // QProcess wants an application object.
    if (!QCoreApplication::instance()) {
        // These are static because QCoreApplication keeps a reference to argc and the argv pointer
        // for as long as it lives. The instance is never deleted, so it serves every later test in
        // the process.
        static int argc = 1;
        static char name[] = "korvane_logbook_command_line_tests";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
    ASSERT_TRUE(folder_.isValid());
    QFile file(job());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // write returns the number of bytes written, so this comparison confirms the whole job reached
    // the file.
    ASSERT_EQ(file.write(JobBytes()), JobBytes().size());
}

QStringList LogbookCommandTest::Log(const char* engine, const char* odometer, const char* date) const
{
    return {QStringLiteral("--log"), job(), QStringLiteral("--engine"), QString::fromUtf8(engine),
            QStringLiteral("--odometer"), QString::fromLatin1(odometer), QStringLiteral("--date"),
            QString::fromLatin1(date), QStringLiteral("--database"), database()};
}

KORVANE_ON_BOTH_BACKENDS(LogbookCommandBackendTest);

} // namespace korvane::logbook_command_test

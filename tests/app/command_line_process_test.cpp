// The real korvane binary, with DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM
// taken out of its environment: every run without a window works and says
// what the same run in this process says.

#include "command_line_fixture.h"
#include "command_line_tests.h"

#include "window_test_support.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <string>

namespace korvane::testing {

namespace {

// Each folder's path as "<folder>", so that runs in two folders compare.
std::string Anonymous(std::string text, const QString& folder)
{
    // The canonical form is searched for, so the folder still matches where the printed path has
    // symbolic links resolved.
    const std::string path = QDir(folder).canonicalPath().toStdString();
    // The search starts from the beginning after each replacement, so every occurrence goes; for
    // example "/tmp/abc/report.txt" becomes "<folder>/report.txt".
    for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path))
        text.replace(at, path.size(), "<folder>");
    return text;
}

} // namespace

void CommandLineProcessTest::noDisplayNeeded_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // JOB stands for a job file's path.
    QTest::newRow("--version") << QStringList{"--version"} << 0;
    QTest::newRow("--help") << QStringList{"--help"} << 0;
    QTest::newRow("plan, json") << QStringList{"--plan", "JOB", "--format", "json"} << 0;
    QTest::newRow("plan, Russian text") << QStringList{"--plan", "JOB", "--lang", "ru"} << 0;
    QTest::newRow("plan, csv, fewer purchases")
        << QStringList{"--plan", "JOB", "--format", "csv", "--strategy", "fewer-purchases"} << 0;
    QTest::newRow("report to a file") << QStringList{"--report", "JOB"} << 0;
    QTest::newRow("report to standard output")
        << QStringList{"--report", "JOB", "--lang", "en", "--output", "-"} << 0;
    // MISSING becomes a path in the jobs folder that is never written, so the job is refused with
    // exit 1.
    QTest::newRow("refused job") << QStringList{"--plan", "MISSING"} << 1;
    // "yaml" is not an accepted format, so this counts as bad usage and exits with 2.
    QTest::newRow("bad usage") << QStringList{"--plan", "JOB", "--format", "yaml"} << 2;
}

void CommandLineProcessTest::noDisplayNeeded()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    // The date is fixed so that report names and contents do not depend on when the test runs.
    const ScopedEnvironment epoch("SOURCE_DATE_EPOCH", QByteArray("1700000000"));
    // The job file sits apart from both working folders, so only what each run writes appears in
    // its own folder.
    QTemporaryDir jobs, processFolder, ownFolder;
    const QString jobPath = jobs.filePath("job.korvane");
    QVERIFY(WriteFile(jobPath, JobFileBytes(TableJobs().at(11).job)));
    // The anchored pattern replaces only an argument that is exactly "JOB", not one that merely
    // contains it.
    arguments.replaceInStrings(QRegularExpression("^JOB$"), jobPath);
    arguments.replaceInStrings(QRegularExpression("^MISSING$"), jobs.filePath("missing.korvane"));

    QProcess process;
    StartWithoutDisplay(process, processFolder.path(), arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const std::string out = process.readAllStandardOutput().toStdString();
    const std::string err = process.readAllStandardError().toStdString();

    // The in-process run gets its own working folder, and the scope restores the previous one
    // before any comparison.
    CommandRun own;
    {
        ScopedWorkingDirectory workingDirectory(ownFolder.path());
        own = RunKorvane(arguments);
    }
    QCOMPARE(process.exitCode(), status);
    QCOMPARE(own.status, status);
    // Standard output may print the written report's full path, which differs between the two
    // folders, so each folder is anonymised first.
    QCOMPARE(Anonymous(out, processFolder.path()), Anonymous(own.out, ownFolder.path()));
    QCOMPARE(err, own.err);
    // Both runs must leave the same file names, and each pair of files must hold the same bytes.
    QCOMPARE(FilesIn(processFolder.path()), FilesIn(ownFolder.path()));
    for (const QString& name : FilesIn(processFolder.path()))
        QCOMPARE(ReadFile(QDir(processFolder.path()).filePath(name)), ReadFile(QDir(ownFolder.path()).filePath(name)));
    // --report without --output writes exactly one file into the working folder.
    if (arguments.contains("--report") && !arguments.contains("--output"))
        QCOMPARE(FilesIn(processFolder.path()).size(), 1);
}

} // namespace korvane::testing

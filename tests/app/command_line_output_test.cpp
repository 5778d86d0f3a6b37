// Where --report writes: only a regular file is an earlier report; devices,
// FIFOs and links keep what they are, the job is never written, and every
// refusal names the path and the reason. Then the real binary where its
// own standard output or its arguments are the trouble.

#include "command_line_fixture.h"
#include "command_line_tests.h"
#include "fifo_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace korvane::testing {

namespace {

const QByteArray kEpoch = "1700000000";

QString JobIn(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("job.korvane"));
    return WriteFile(path, JobFileBytes(TableJobs().at(0).job)) ? path : QString();
}

std::string Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)).toStdString(); }

QStringList EntriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

struct stat StatusOf(const QString& path)
{
    struct stat entry {};
    ::lstat(QFile::encodeName(path).constData(), &entry);
    return entry;
}

// The real binary run by the shell, so that its standard output and its
// arguments can be what QProcess cannot make: a closed descriptor, bytes
// that are not UTF-8. $0 is the binary, $1 a folder.
struct ShellRun {
    int status = -1;
    std::string err;
};
ShellRun RunInShell(const QString& script, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral(KORVANE_BINARY), folder});
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitCode(), process.readAllStandardError().toStdString()};
}

} // namespace

void CommandLineOutputTest::outputNamingTheJob_data()
{
    QTest::addColumn<QString>("output"); // in the job's folder
    QTest::newRow("the job's own name") << QStringLiteral("job.korvane");
    QTest::newRow("a link to the job") << QStringLiteral("link.korvane");
    QTest::newRow("a hard link to the job") << QStringLiteral("hard.korvane");
}

// Refused before anything is written: the job keeps its name and its bytes.
void CommandLineOutputTest::outputNamingTheJob()
{
    QFETCH(QString, output);
    QTemporaryDir folder;
    const QString job = JobIn(folder);
    QVERIFY(!job.isEmpty());
    const QByteArray before = ReadFile(job);
    QVERIFY(QFile::link(QStringLiteral("job.korvane"), folder.filePath("link.korvane")));
    QCOMPARE(::link(QFile::encodeName(job).constData(), QFile::encodeName(folder.filePath("hard.korvane")).constData()), 0);
    const QStringList entries = EntriesOf(folder.path());
    const QString path = folder.filePath(output);

    const CommandRun run = RunKorvane({"--report", job, "--output", path});

    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, std::string());
    QCOMPARE(run.err, "korvane: " + path.toStdString() + " is the job file, which a report never replaces\n");
    QCOMPARE(ReadFile(job), before);
    QCOMPARE(EntriesOf(folder.path()), entries);
}

// mknod's null device takes the report; its full device is exit 1 with the
// reason. Both stay the same nodes.
void CommandLineOutputTest::deviceNodes()
{
    const ScopedEnvironment epoch("SOURCE_DATE_EPOCH", kEpoch);
    QTemporaryDir jobs, folder;
    const QString job = JobIn(jobs);
    const QString null = folder.filePath("null");
    const QString full = folder.filePath("full");
    if (::mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0
        || ::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        QSKIP("this process may not make device nodes");
    const struct stat nullBefore = StatusOf(null);
    const struct stat fullBefore = StatusOf(full);

    const CommandRun intoNull = RunKorvane({"--report", job, "--output", null});
    const CommandRun intoFull = RunKorvane({"--report", job, "--output", full});

    QCOMPARE(intoNull.status, 0);
    QCOMPARE(intoNull.out, null.toStdString() + "\n");
    QCOMPARE(intoNull.err, std::string());
    QCOMPARE(intoFull.status, 1);
    QCOMPARE(intoFull.out, std::string());
    QCOMPARE(intoFull.err, "korvane: Disk full (" + Reason(ENOSPC) + "): " + full.toStdString() + "\n");
    for (const auto& [path, before] : {std::pair{null, nullBefore}, std::pair{full, fullBefore}}) {
        const struct stat after = StatusOf(path);
        QVERIFY(S_ISCHR(after.st_mode));
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_rdev, before.st_rdev);
    }
    QCOMPARE(EntriesOf(folder.path()), (QStringList{"full", "null"}));
}

// A FIFO with a reader gets the report byte for byte, the bytes of
// --output -, and stays a FIFO; a link to it leads there too.
void CommandLineOutputTest::fifoWithAReader()
{
    const ScopedEnvironment epoch("SOURCE_DATE_EPOCH", kEpoch);
    QTemporaryDir jobs, folder;
    const QString job = JobIn(jobs);
    const QString fifo = folder.filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    QVERIFY(QFile::link(QStringLiteral("pipe"), folder.filePath("link.txt")));
    const CommandRun standardOutput = RunKorvane({"--report", job, "--output", "-"});
    QCOMPARE(standardOutput.status, 0);

    for (const QString& name : {QStringLiteral("pipe"), QStringLiteral("link.txt")}) {
        FifoReader reader(fifo);
        const CommandRun run = RunKorvane({"--report", job, "--output", folder.filePath(name)});
        const QByteArray received = reader.Join();
        QCOMPARE(run.status, 0);
        QCOMPARE(received.toStdString(), standardOutput.out);
        QVERIFY(S_ISFIFO(StatusOf(fifo).st_mode));
    }
    QVERIFY(QFileInfo(folder.filePath("link.txt")).isSymLink());
    QCOMPARE(EntriesOf(folder.path()), (QStringList{"link.txt", "pipe"}));
}

// A link to an earlier report: the earlier one is kept beside the target,
// the link stays a link; a link to nothing is an error that names both.
void CommandLineOutputTest::links()
{
    const ScopedEnvironment epoch("SOURCE_DATE_EPOCH", kEpoch);
    QTemporaryDir jobs, folder, reports;
    const QString job = JobIn(jobs);
    const QString target = QDir(reports.path()).canonicalPath() + "/last.txt";
    QVERIFY(WriteFile(target, "earlier"));
    const QString link = folder.filePath("report.txt");
    const QString dangling = folder.filePath("dangling.txt");
    QVERIFY(QFile::link(target, link));
    QVERIFY(QFile::link(QStringLiteral("gone/report.txt"), dangling));

    const CommandRun throughLink = RunKorvane({"--report", job, "--output", link});
    QCOMPARE(throughLink.status, 0);
    QCOMPARE(throughLink.out, target.toStdString() + "\n");
    QCOMPARE(throughLink.err, "korvane: the earlier report of that name is now " +
                                  QDir(reports.path()).canonicalPath().toStdString() + "/last (2).txt\n");
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QVERIFY(ReadFile(target).startsWith("                     \xD4\xE0\xE9\xEB"));
    QCOMPARE(ReadFile(reports.filePath("last (2).txt")), QByteArray("earlier"));

    const CommandRun toNothing = RunKorvane({"--report", job, "--output", dangling});
    QCOMPARE(toNothing.status, 1);
    QCOMPARE(toNothing.out, std::string());
    QCOMPARE(toNothing.err, "korvane: The link " + dangling.toStdString() +
                                " points at gone/report.txt, which does not exist\n");
    QCOMPARE(EntriesOf(folder.path()), (QStringList{"dangling.txt", "report.txt"}));
    QCOMPARE(EntriesOf(reports.path()), (QStringList{"last (2).txt", "last.txt"}));
}

void CommandLineOutputTest::ownStandardOutput_data()
{
    QTest::addColumn<QString>("name"); // $1 is the job's folder
    QTest::addColumn<bool>("piped");    // into a pipe, else into a file the shell made
    for (const char* name : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1", "$1/link"}) {
        QTest::addRow("%s into a pipe", name) << QString::fromLatin1(name) << true;
        QTest::addRow("%s into a file", name) << QString::fromLatin1(name) << false;
    }
}

// A name of the process's own standard output is that stream, the bytes of
// --output -: a pipe is not "a link to pipe:[…]", and the file the shell
// made is not moved aside as an earlier report.
void CommandLineOutputTest::ownStandardOutput()
{
    QFETCH(QString, name);
    QFETCH(bool, piped);
    const ScopedEnvironment epoch("SOURCE_DATE_EPOCH", kEpoch);
    QTemporaryDir folder;
    const QString job = JobIn(folder);
    QVERIFY(QDir(folder.path()).mkdir("out"));
    QVERIFY(QFile::link(QStringLiteral("/dev/stdout"), folder.filePath("link")));
    const CommandRun standardOutput = RunKorvane({"--report", job, "--lang", "en", "--output", "-"});
    QCOMPARE(standardOutput.status, 0);

    const QString run = QStringLiteral("\"$0\" --report \"$1/job.korvane\" --lang en --output \"%1\"").arg(name);
    const QString script = piped ? QStringLiteral("{ %1; echo $? > \"$1/status\"; } | cat > \"$1/out/report\"").arg(run)
                                 : QStringLiteral("%1 > \"$1/out/report\"; echo $? > \"$1/status\"").arg(run);
    const ShellRun shell = RunInShell(script, folder.path());

    QCOMPARE(shell.status, 0);
    QCOMPARE(shell.err, std::string());
    QCOMPARE(ReadFile(folder.filePath("status")), QByteArray("0\n"));
    QCOMPARE(ReadFile(folder.filePath("out/report")).toStdString(), standardOutput.out);
    QCOMPARE(EntriesOf(folder.filePath("out")), QStringList{"report"});
}

// The longest name the file system allows.
void CommandLineOutputTest::nameOf255Bytes()
{
    QTemporaryDir jobs, folder;
    const QString job = JobIn(jobs);
    const QString exact = u'r' + QString(125, QChar(0x0436)) + QStringLiteral(".txt"); // 1 + 250 + 4 bytes
    QCOMPARE(QFile::encodeName(exact).size(), 255);

    const CommandRun run = RunKorvane({"--report", job, "--output", folder.filePath(exact)});

    QCOMPARE(run.err, std::string());
    QCOMPARE(run.status, 0);
    QCOMPARE(EntriesOf(folder.path()), QStringList{exact});
}

void CommandLineOutputTest::unwritableStandardOutput_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("--version into the full device") << QStringLiteral("\"$0\" --version > /dev/full");
    QTest::newRow("--help with standard output closed") << QStringLiteral("\"$0\" --help >&-");
    QTest::newRow("--version with standard output closed") << QStringLiteral("\"$0\" --version >&-");
}

// Like --plan: exit 1 and the reason, never a silent success.
void CommandLineOutputTest::unwritableStandardOutput()
{
    QFETCH(QString, script);
    if (!QFileInfo(QStringLiteral("/dev/full")).exists())
        QSKIP("this system has no /dev/full");
    QTemporaryDir folder;
    const ShellRun run = RunInShell(script, folder.path());
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, std::string("korvane: standard output could not be written\n"));
}

void CommandLineOutputTest::namesThatAreNotUtf8_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<std::string>("shown");
    QTest::newRow("the job") << QStringLiteral("cd \"$1\" && \"$0\" --plan \"$(printf 'job\\377.korvane')\"")
                             << std::string("job\\xFF.korvane");
    QTest::newRow("the output")
        << QStringLiteral("cd \"$1\" && \"$0\" --report job.korvane --output \"$(printf 'rep\\351.txt')\"")
        << std::string("rep\\xE9.txt");
    QTest::newRow("the window's job") << QStringLiteral("cd \"$1\" && \"$0\" \"$(printf 'job\\377.korvane')\"")
                                      << std::string("job\\xFF.korvane");
}

// Refused with the bytes shown, never "no such file" for a file that is
// there, never a report under another name.
void CommandLineOutputTest::namesThatAreNotUtf8()
{
    QFETCH(QString, script);
    QFETCH(std::string, shown);
    QTemporaryDir folder;
    QVERIFY(WriteFile(folder.filePath("job.korvane"), JobFileBytes(TableJobs().at(0).job)));
    const QByteArray odd = QFile::encodeName(folder.path()) + "/job\xff.korvane";
    QCOMPARE(::link(QFile::encodeName(folder.filePath("job.korvane")).constData(), odd.constData()), 0);
    const QStringList before = EntriesOf(folder.path());

    const ShellRun run = RunInShell(script, folder.path());

    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, "korvane: '" + shown +
                          "' is not valid UTF-8; Korvane takes file names and options in UTF-8 only\n");
    QCOMPARE(EntriesOf(folder.path()), before);
}

} // namespace korvane::testing

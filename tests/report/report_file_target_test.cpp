// Where the report's name is not an earlier report: devices, FIFOs and links
// keep what they are, a link to nothing and a folder are errors, and every
// error names the path and the system's reason.

#include "report/report_file.h"
#include "report/own_descriptor.h"

#include "report_file_support.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace korvane {
namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

QStringList Entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}

struct stat LinkStatus(const QString& path)
{
    struct stat entry {};
    ::lstat(Native(path).constData(), &entry);
    return entry;
}

std::string LinkText(const QString& path)
{
    char target[4096];
    const ssize_t length = ::readlink(Native(path).constData(), target, sizeof target);
    return length < 0 ? std::string() : std::string(target, static_cast<std::size_t>(length));
}

// Reads a FIFO to its end in a thread of its own, as `cat FIFO` would.
class FifoReader {
public:
    explicit FifoReader(const QString& fifo, qsizetype stopAfter = -1)
        : thread_([this, path = Native(fifo), stopAfter] {
              const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
              if (fd < 0)
                  return;
              char buffer[4096];
              ssize_t got = 0;
              while ((stopAfter < 0 || bytes_.size() < stopAfter)
                     && (got = ::read(fd, buffer, sizeof buffer)) > 0)
                  bytes_.append(buffer, got);
              ::close(fd);
          })
    {
    }
    QByteArray Join()
    {
        thread_.join();
        return bytes_;
    }
    ~FifoReader()
    {
        if (thread_.joinable())
            thread_.join();
    }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

private:
    QByteArray bytes_;
    std::thread thread_;
};

// A character device node like the system's own, made by the test; false
// where the system does not let this process make one.
bool MakeCharacterDevice(const QString& path, unsigned int major, unsigned int minor)
{
    return ::mknod(Native(path).constData(), S_IFCHR | 0666, makedev(major, minor)) == 0;
}

const std::vector<std::string> kLines{"Korvane", "0.20 ±0.03"};
const QByteArray kBytes("Korvane\r\n0.20 \xb1" "0.03\r\n");

TEST(WriteReportFileTarget, FifoWithAReaderGetsTheReportAndStaysAFifo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(Native(fifo).constData(), 0644), 0);

    FifoReader reader(fifo);
    const SavedReport saved = WriteReportFile(fifo, kLines);

    EXPECT_EQ(reader.Join(), kBytes);
    EXPECT_EQ(saved.path, fifo);
    EXPECT_EQ(saved.earlierPath, QString());
    EXPECT_TRUE(S_ISFIFO(LinkStatus(fifo).st_mode));
    EXPECT_EQ(Entries(dir.path()), QStringList{"pipe"});
}

// A reader that goes away part way: the error with the path and the reason,
// and the program goes on (no SIGPIPE).
TEST(WriteReportFileTarget, FifoWhoseReaderWentAwayIsBrokenPipe)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(Native(fifo).constData(), 0644), 0);
    const std::vector<std::string> lines(4000, std::string(60, 'x')); // more than a pipe holds

    FifoReader reader(fifo, 1);
    const std::string message = ErrorOf(fifo, lines);
    reader.Join();

    EXPECT_EQ(message, "I/O error " + std::to_string(EPIPE) + " (" + Reason(EPIPE) + "): " + fifo.toStdString());
    EXPECT_TRUE(S_ISFIFO(LinkStatus(fifo).st_mode));
    EXPECT_EQ(Entries(dir.path()), QStringList{"pipe"});
}

// The null device takes the report; the full device is "Disk full" with the
// system's reason. Both stay the same nodes, and nothing is made beside them.
TEST(WriteReportFileTarget, DeviceNodesAreWrittenStraightAndStayTheSameNodes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString null = dir.filePath(QStringLiteral("null"));
    const QString full = dir.filePath(QStringLiteral("full"));
    if (!MakeCharacterDevice(null, 1, 3) || !MakeCharacterDevice(full, 1, 7))
        GTEST_SKIP() << "this process may not make device nodes";
    const struct stat nullBefore = LinkStatus(null);
    const struct stat fullBefore = LinkStatus(full);

    EXPECT_EQ(WriteReportFile(null, kLines).path, null);
    EXPECT_EQ(ErrorOf(full, kLines), "Disk full (" + Reason(ENOSPC) + "): " + full.toStdString());

    for (const auto& [path, before] : {std::pair{null, nullBefore}, std::pair{full, fullBefore}}) {
        const struct stat after = LinkStatus(path);
        EXPECT_TRUE(S_ISCHR(after.st_mode)) << path.toStdString();
        EXPECT_EQ(after.st_ino, before.st_ino) << path.toStdString();
        EXPECT_EQ(after.st_rdev, before.st_rdev) << path.toStdString();
    }
    EXPECT_EQ(Entries(dir.path()), (QStringList{"full", "null"}));
}

// A link to an earlier report: the report goes where the link leads, the
// earlier one is kept numbered in that folder, and the link stays a link to
// the same name.
TEST(WriteReportFileTarget, LinkToAnEarlierReportKeepsItBesideTheTarget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("reports"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("links"));
    const QString target = dir.filePath(QStringLiteral("reports/last.txt"));
    const QString link = dir.filePath(QStringLiteral("links/last.txt"));
    ASSERT_TRUE(WriteBytes(target, "earlier"));
    ASSERT_EQ(::symlink("../reports/last.txt", Native(link).constData()), 0);

    const SavedReport saved = WriteReportFile(link, kLines);

    EXPECT_EQ(saved.path, target);
    EXPECT_EQ(saved.earlierPath, dir.filePath(QStringLiteral("reports/last (2).txt")));
    EXPECT_EQ(ReadAll(target), kBytes);
    EXPECT_EQ(ReadAll(saved.earlierPath), QByteArray("earlier"));
    EXPECT_TRUE(S_ISLNK(LinkStatus(link).st_mode));
    EXPECT_EQ(LinkText(link), "../reports/last.txt");
    EXPECT_EQ(Entries(dir.filePath("links")), QStringList{"last.txt"});
    EXPECT_EQ(Entries(dir.filePath("reports")), (QStringList{"last (2).txt", "last.txt"}));
}

TEST(WriteReportFileTarget, LinkToAFifoWritesIntoTheFifo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    const QString link = dir.filePath(QStringLiteral("report.txt"));
    ASSERT_EQ(::mkfifo(Native(fifo).constData(), 0644), 0);
    ASSERT_EQ(::symlink("pipe", Native(link).constData()), 0);

    FifoReader reader(fifo);
    WriteReportFile(link, kLines);

    EXPECT_EQ(reader.Join(), kBytes);
    EXPECT_TRUE(S_ISLNK(LinkStatus(link).st_mode));
    EXPECT_TRUE(S_ISFIFO(LinkStatus(fifo).st_mode));
    EXPECT_EQ(Entries(dir.path()), (QStringList{"pipe", "report.txt"}));
}

TEST(WriteReportFileTarget, DanglingLinkIsAnErrorNamingLinkAndTarget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("report.txt"));
    ASSERT_EQ(::symlink("gone/report.txt", Native(link).constData()), 0);

    EXPECT_EQ(ErrorOf(link, kLines),
              "The link " + link.toStdString() + " points at gone/report.txt, which does not exist");
    EXPECT_EQ(LinkText(link), "gone/report.txt");
    EXPECT_EQ(Entries(dir.path()), QStringList{"report.txt"});
}

// The names that lead into this process's own descriptors, and some that
// look alike but do not.
TEST(OwnDescriptorOf, FollowsTheNameIntoTheDescriptorFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString toStandardError = dir.filePath(QStringLiteral("err"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/stderr"), toStandardError));
    const QString toLink = dir.filePath(QStringLiteral("err2"));
    ASSERT_TRUE(QFile::link(QStringLiteral("err"), toLink)); // relative, through a second link
    const QString regular = dir.filePath(QStringLiteral("1"));
    ASSERT_TRUE(QFile(regular).open(QIODevice::WriteOnly));
    const QString ownProcess = QStringLiteral("/proc/%1/fd/2").arg(::getpid());

    const struct {
        QString path;
        std::optional<int> descriptor;
    } cases[] = {
        {QStringLiteral("/dev/stdout"), 1},
        {QStringLiteral("/dev/stderr"), 2},
        {QStringLiteral("/dev/fd/1"), 1},
        {QStringLiteral("/dev/fd/12"), 12}, // not open: writing says so
        {QStringLiteral("/proc/self/fd/0"), 0},
        {QStringLiteral("/proc/self/../self/fd/1"), 1},
        {ownProcess, 2},
        {toStandardError, 2},
        {toLink, 2},
        {QStringLiteral("/dev/null"), std::nullopt},
        {QStringLiteral("/proc/self/fd"), std::nullopt},
        {QStringLiteral("/proc/self/fd/"), std::nullopt},
        {regular, std::nullopt},
        {dir.filePath(QStringLiteral("missing")), std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path.toStdString());
        EXPECT_EQ(OwnDescriptorOf(row.path), row.descriptor);
    }
}

// The open stream itself takes the report: a pipe gets the bytes (it is no
// link to a "pipe:[…]" that does not exist), and a file already open goes on
// where it stands, never replaced by a new file of its name.
TEST(WriteReportFileTarget, OwnDescriptorIsWrittenStraight)
{
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    const SavedReport intoPipe = WriteReportFile(QStringLiteral("/proc/self/fd/%1").arg(ends[1]), kLines);
    ::close(ends[1]);
    QByteArray received;
    char buffer[4096];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<qsizetype>(got));
    ::close(ends[0]);
    EXPECT_EQ(received, kBytes);
    EXPECT_TRUE(intoPipe.earlierPath.isEmpty());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("report.txt"));
    const int fd = ::open(Native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "head\n", 5), 5);
    const SavedReport intoFile = WriteReportFile(QStringLiteral("/dev/fd/%1").arg(fd), kLines);
    ::close(fd);
    EXPECT_EQ(ReadAll(path), "head\n" + kBytes);
    EXPECT_TRUE(intoFile.earlierPath.isEmpty());
    EXPECT_EQ(Entries(dir.path()), QStringList{"report.txt"});

    // A descriptor that is not open is an error with the system's reason.
    EXPECT_EQ(ErrorOf(QStringLiteral("/dev/fd/%1").arg(fd), kLines),
              "I/O error " + std::to_string(EBADF) + " (" + Reason(EBADF) + "): /dev/fd/" + std::to_string(fd));
}

// The longest name the file system allows is written, and the temporary
// file's name does not grow with it.
TEST(WriteReportFileTarget, NameOf255BytesIsWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QString(251, u'r') + QStringLiteral(".txt");
    ASSERT_EQ(Native(name).size(), 255);

    const SavedReport saved = WriteReportFile(dir.filePath(name), kLines);

    EXPECT_EQ(saved.path, dir.filePath(name));
    EXPECT_EQ(ReadAll(saved.path), kBytes);
    EXPECT_EQ(Entries(dir.path()), QStringList{name});
}

TEST(WriteReportFileTarget, ErrorsNameThePathAndTheReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("missing/report.txt"));
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));

    EXPECT_EQ(ErrorOf(missing, kLines),
              "I/O error " + std::to_string(ENOENT) + " (" + Reason(ENOENT) + "): " + missing.toStdString());
    EXPECT_EQ(ErrorOf(folder, kLines), "A folder has that name, not a file: " + folder.toStdString());
    EXPECT_EQ(ErrorOf(folder + u'/', kLines), "A folder has that name, not a file: " + folder.toStdString());
    EXPECT_EQ(Entries(dir.path()), QStringList{"folder"});
    EXPECT_EQ(Entries(folder), QStringList());
}

} // namespace
} // namespace korvane

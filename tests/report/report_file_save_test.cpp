// How a report save treats its folder: a complete report or none, earlier
// reports of the same name kept, errors with the file's path, and the
// working directory or nowhere.

#include "report/report_file.h"

#include "report_file_support.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvane {
namespace {

// Every entry, hidden ones too (a temporary file left behind shows here),
// in byte order, one "|" between two.
std::string Listing(const QString& dir)
{
    QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    std::vector<std::string> names;
    for (const QString& entry : entries)
        names.push_back(entry.toStdString());
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : "|") + name;
    return text;
}

// Changes the working directory for one test and goes back however it ends.
class WorkingDirectoryGuard {
public:
    explicit WorkingDirectoryGuard(const QString& dir) : saved_(QDir::currentPath())
    {
        entered_ = QDir::setCurrent(dir);
    }
    ~WorkingDirectoryGuard() { QDir::setCurrent(saved_); }
    WorkingDirectoryGuard(const WorkingDirectoryGuard&) = delete;
    WorkingDirectoryGuard& operator=(const WorkingDirectoryGuard&) = delete;

    bool entered() const { return entered_; }

private:
    QString saved_;
    bool entered_ = false;
};

// Each save of the same name keeps the one before under the first free
// number; the newest always has the plain name. A relative name is taken in
// the working directory and comes back as a full path.
TEST(WriteReportFileSave, EarlierReportsOfTheNameAreKeptNumbered)
{
    for (const char* language : {"rus", "eng"}) {
        SCOPED_TRACE(language);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const WorkingDirectoryGuard inDir(dir.path());
        ASSERT_TRUE(inDir.entered());
        const QString name = QStringLiteral("Korvane 13.12.2026_%1.txt").arg(QLatin1String(language));
        const QString numbered = QStringLiteral("Korvane 13.12.2026_%1 (%2).txt");
        const auto numberedName = [&](int n) { return numbered.arg(QLatin1String(language)).arg(n); };
        const QString full = QDir(dir.path()).filePath(name);

        const SavedReport first = WriteReportFile(name, {"first"});
        EXPECT_EQ(first.path, full);
        EXPECT_EQ(first.earlierPath, QString());

        const SavedReport second = WriteReportFile(name, {"second"});
        EXPECT_EQ(second.path, full);
        EXPECT_EQ(second.earlierPath, QDir(dir.path()).filePath(numberedName(2)));

        const SavedReport third = WriteReportFile(name, {"third"});
        EXPECT_EQ(third.path, full);
        EXPECT_EQ(third.earlierPath, QDir(dir.path()).filePath(numberedName(3)));

        EXPECT_EQ(ReadAll(full), QByteArray("third\r\n"));
        EXPECT_EQ(ReadAll(second.earlierPath), QByteArray("first\r\n"));
        EXPECT_EQ(ReadAll(third.earlierPath), QByteArray("second\r\n"));
        const QString listing = numberedName(2) + u'|' + numberedName(3) + u'|' + name;
        EXPECT_EQ(Listing(dir.path()), listing.toStdString());
    }
}

// A number already taken, by anything, is passed over and left alone.
TEST(WriteReportFileSave, TakenNumbersArePassedOver)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Korvane 1-2-27_eng.txt"));
    ASSERT_TRUE(WriteBytes(path, "earlier"));
    ASSERT_TRUE(WriteBytes(dir.filePath(QStringLiteral("Korvane 1-2-27_eng (2).txt")), "two"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Korvane 1-2-27_eng (3).txt")));

    const SavedReport saved = WriteReportFile(path, {"new"});

    EXPECT_EQ(saved.earlierPath, dir.filePath(QStringLiteral("Korvane 1-2-27_eng (4).txt")));
    EXPECT_EQ(ReadAll(saved.earlierPath), QByteArray("earlier"));
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("Korvane 1-2-27_eng (2).txt"))), QByteArray("two"));
    EXPECT_EQ(ReadAll(path), QByteArray("new\r\n"));
    EXPECT_EQ(Listing(dir.path()), "Korvane 1-2-27_eng (2).txt|Korvane 1-2-27_eng (3).txt|"
                                   "Korvane 1-2-27_eng (4).txt|Korvane 1-2-27_eng.txt");
}

// A directory is not a report: it is neither replaced nor moved, and the
// report cannot take its name; the error says it is a folder.
TEST(WriteReportFileSave, DirectoryInTheWayIsAnErrorSayingItIsAFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Korvane 13.12.2026_rus.txt"));
    ASSERT_TRUE(QDir().mkdir(path));

    EXPECT_EQ(ErrorOf(path, {"Дата: 13.12.2026"}), "A folder has that name, not a file: " + path.toStdString());

    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(Listing(path), "");
    EXPECT_EQ(Listing(dir.path()), "Korvane 13.12.2026_rus.txt");
}

// Permission bits mean nothing to root, who may write anywhere: the case
// is skipped there (CI runs as root; the directory case above covers the
// words for it).
TEST(WriteReportFileSave, UnwritableFolderIsAccessDeniedWithThePath)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root is not held back by permission bits";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("report.txt"));
    ASSERT_TRUE(WriteBytes(path, "earlier"));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);

    const std::string message = ErrorOf(path, {"new"});

    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_EQ(message, "File access denied (" + Reason(EACCES) + "): " + path.toStdString());
    EXPECT_EQ(ReadAll(path), QByteArray("earlier"));
    EXPECT_EQ(Listing(dir.path()), "report.txt");
}

// Holds the process's file-size limit at a few bytes for one save, with the
// limit signal ignored so the write fails with EFBIG; restores both after.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return active_; }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

// A write that fails halfway leaves neither a partial report nor the
// temporary file, and the earlier report keeps its name and every byte. An
// error without plain words of its own gives its number and the system's
// reason.
TEST(WriteReportFileSave, FailedWriteLeavesTheEarlierReportWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Korvane 13.12.2026_rus.txt"));
    const QByteArray earlier("earlier report\r\nsecond line\r\n");
    ASSERT_TRUE(WriteBytes(path, earlier));

    std::string message;
    {
        const FileSizeLimit limit(7); // room for "first\r\n" only
        ASSERT_TRUE(limit.active());
        message = ErrorOf(path, {"first", "second", "third"});
    }

    EXPECT_EQ(message, "I/O error " + std::to_string(EFBIG) + " (" + Reason(EFBIG) + "): " + path.toStdString());
    EXPECT_EQ(ReadAll(path), earlier);
    EXPECT_EQ(Listing(dir.path()), "Korvane 13.12.2026_rus.txt");
}

// Runs `body` in a child process and returns the text it gives back; the
// child's changes to mounts and limits end with it.
std::string InChild(const std::function<std::string()>& body)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "skip: no pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "skip: no fork";
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string result;
        try {
            result = body();
        } catch (const std::exception& error) {
            result = std::string("exception: ") + error.what();
        }
        const ssize_t written = ::write(pipeEnds[1], result.data(), result.size());
        ::_exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string result;
    char buffer[512];
    ssize_t got = 0;
    while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        result.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

bool WriteText(const char* file, const std::string& text)
{
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && written;
}

// A mount namespace of this process's own, as root or through a user
// namespace where the system lets users make one.
bool OwnMountNamespace()
{
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        WriteText("/proc/self/setgroups", "deny");
        if (!WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
            || !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A full disk, made by a 16 KiB memory file system mounted over the
// folder in a child process: the report fails with "Disk full" part way and
// leaves the folder as it was.
TEST(WriteReportFileSave, FullDiskIsDiskFullAndLeavesTheFolderAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Korvane 13.12.2026_rus.txt"));
    const std::string expected =
        "Disk full (" + Reason(ENOSPC) + "): " + path.toStdString() + "\nearlier report\r\n\nKorvane 13.12.2026_rus.txt";

    const std::string result = InChild([&]() -> std::string {
        const QByteArray folder = QFile::encodeName(dir.path());
        if (!OwnMountNamespace()
            || ::mount("korvane-test", folder.constData(), "tmpfs", 0, "size=16k") != 0)
            return "skip: cannot mount a small file system here";
        if (!WriteBytes(path, "earlier report\r\n"))
            return "skip: cannot write on the small file system";
        const std::vector<std::string> lines(1000, std::string(60, 'x')); // about 62 KB
        const std::string message = ErrorOf(path, lines);
        return message + "\n" + ReadAll(path).toStdString() + "\n" + Listing(dir.path());
    });

    if (result.rfind("skip:", 0) == 0)
        GTEST_SKIP() << result;
    EXPECT_EQ(result, expected);
}

// With the working directory removed while the program runs, QDir::current()
// has an empty path, and a path built from it points at the root. A relative
// name is taken in the working directory itself, so the save fails there and
// writes nothing anywhere else.
TEST(WriteReportFileSave, RemovedWorkingDirectoryIsAnErrorNotTheRoot)
{
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    const QString gone = parent.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkdir(gone));
    const WorkingDirectoryGuard inGone(gone);
    ASSERT_TRUE(inGone.entered());
    ASSERT_TRUE(QDir().rmdir(gone));

    const QString name =
        QStringLiteral("Korvane %1 13.12.2026_rus.txt").arg(QString::number(::getpid()));
    const QString atRoot = QStringLiteral("/") + name;
    const std::string message = ErrorOf(name, {"Дата: 13.12.2026"});
    const bool wroteAtRoot = QFileInfo::exists(atRoot);
    if (wroteAtRoot)
        QFile::remove(atRoot);

    EXPECT_EQ(message, "The working folder is gone or not accessible: " + name.toStdString());
    EXPECT_FALSE(wroteAtRoot);
    EXPECT_EQ(Listing(parent.path()), "");
}

} // namespace
} // namespace korvane

/*
 * Looks at a logbook file and the files SQLite keeps beside it through POSIX calls, before any
 * database connection touches it. ExamineLogbookFile classes the file as absent, empty or SQLite
 * from stat and its first 20 bytes, and records its stamp, whether this user owns it and whether
 * it and its folder may be written. The Why* helpers return the system's reason something stands
 * in the way, or an empty string.
 */
#include "logbook/internal/logbook_file.h"

#include "logbook/internal/logbook_query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {

namespace {

// The first bytes of every SQLite database file; bytes 18 and 19 of its
// header are 2 in a database in WAL mode.
constexpr char kSqliteMagic[] = "SQLite format 3";
// Enough to reach byte 19, the read version.
constexpr int kHeaderBytes = 20;
constexpr int kReadVersionByte = 19;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The system's words for the last failure.
QString SystemReason(int errorNumber) { return qt_error_string(errorNumber); }

FileStamp StampFrom(const struct stat& info)
{
    FileStamp stamp;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    // Seconds and nanoseconds folded into one nanosecond count so stamps compare as whole values;
    // 2 s and 5 ns give 2000000005.
    stamp.changed = static_cast<long long>(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec;
    stamp.modified = static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    return stamp;
}

QString Folder(const QString& location) { return QFileInfo(location).absolutePath(); }

// Whether this process may write `path` (and enter it, for a folder); the
// system's reason when not. A file that is not there needs nothing.
QString WhyNot(const QString& path, int mode)
{
    // errno is tested only when access fails; an absent path gives an empty reason.
    if (access(Native(path).constData(), mode) == 0 || errno == ENOENT)
        return {};
    return SystemReason(errno);
}

} // namespace

LogbookFile ExamineLogbookFile(const QString& location)
{
    LogbookFile file;
    const QByteArray path = Native(location);
    struct stat info {};
    if (stat(path.constData(), &info) != 0) {
        if (errno == ENOENT)
            return file;
        Refuse(LogbookErrorKind::CannotOpen, location, SystemReason(errno));
    }
    // A folder, a device or a FIFO is never a logbook (reading a FIFO would
    // wait for a writer).
    if (!S_ISREG(info.st_mode))
        Refuse(LogbookErrorKind::NotALogbook, location);
    file.stamp = StampFrom(info);
    // Root counts as the owner.
    file.owned = geteuid() == 0 || geteuid() == info.st_uid;
    // A writer must also make and delete the -journal file, hence write and search rights on the
    // folder.
    file.writable = access(path.constData(), W_OK) == 0 && access(Native(Folder(location)).constData(), W_OK | X_OK) == 0;
    // An empty file stops here with its stamp and rights but no header read; its state is Empty,
    // not Sqlite.
    if (info.st_size == 0) {
        file.state = LogbookFile::State::Empty;
        return file;
    }
    const int descriptor = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        Refuse(LogbookErrorKind::CannotOpen, location, SystemReason(errno));
    unsigned char head[kHeaderBytes] = {};
    ssize_t got = 0;
    int readError = 0;
    // Reads until 20 bytes are in, retrying on EINTR and stopping at end of file or on another
    // error, which is kept and refused only after the descriptor is closed.
    while (got < kHeaderBytes) {
        const ssize_t now = read(descriptor, head + got, static_cast<size_t>(kHeaderBytes - got));
        if (now < 0 && errno == EINTR)
            continue;
        if (now < 0)
            readError = errno;
        if (now <= 0)
            break;
        got += now;
    }
    close(descriptor);
    if (readError != 0)
        Refuse(LogbookErrorKind::CannotOpen, location, SystemReason(readError));
    // sizeof counts the terminating NUL, so 16 bytes are compared; a 10-byte file is refused as
    // not a logbook.
    if (got < static_cast<ssize_t>(sizeof kSqliteMagic) || std::memcmp(head, kSqliteMagic, sizeof kSqliteMagic) != 0)
        Refuse(LogbookErrorKind::NotALogbook, location);
    file.state = LogbookFile::State::Sqlite;
    // A file shorter than 20 bytes is never taken as WAL.
    file.wal = got == kHeaderBytes && head[kReadVersionByte] == 2;
    return file;
}

std::optional<FileStamp> StampOf(const QString& location)
{
    struct stat info {};
    if (stat(Native(location).constData(), &info) != 0)
        return std::nullopt;
    return StampFrom(info);
}

void CreateLogbookFile(const QString& location)
{
    // As any file a user makes: 0666 less the umask.
    const int descriptor = open(Native(location).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
        close(descriptor);
        return;
    }
    // A file another process made meanwhile (EEXIST) is accepted as it stands.
    if (errno != EEXIST)
        Refuse(LogbookErrorKind::CannotOpen, location, SystemReason(errno));
}

QString WhyNotWritable(const QString& location)
{
    // The first reason found wins: the file, then its folder, then each side file in turn, with
    // that side file's shown path before its reason.
    if (const QString why = WhyNot(location, W_OK); !why.isEmpty())
        return why;
    if (const QString why = WhyNoNewFiles(location); !why.isEmpty())
        return why;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QString side = SideFile(location, suffix);
        if (const QString why = WhyNot(side, W_OK); !why.isEmpty())
            return Shown(side) + QStringLiteral(": ") + why;
    }
    return {};
}

QString WhyNoNewFiles(const QString& location)
{
    const QString folder = Folder(location);
    if (access(Native(folder).constData(), W_OK | X_OK) == 0)
        return {};
    return Shown(folder) + QStringLiteral(": ") + SystemReason(errno);
}

QString WhyNoSharedMemory(const QString& location)
{
    for (const char* suffix : {"-wal", "-shm"}) {
        const QString side = SideFile(location, suffix);
        // An absent side file is no obstacle; one present but unreadable is.
        if (access(Native(side).constData(), R_OK) != 0 && errno != ENOENT)
            return Shown(side) + QStringLiteral(": ") + SystemReason(errno);
    }
    // Tests that -shm exists, whatever its size; only when it is absent must the folder let a new
    // one be made.
    if (SizeOf(SideFile(location, "-shm")))
        return {};
    return WhyNoNewFiles(location);
}

bool IsOwnFile(const QString& path)
{
    struct stat info {};
    return stat(Native(path).constData(), &info) == 0 && info.st_uid == geteuid();
}

QString SideFile(const QString& location, const char* suffix) { return location + QLatin1String(suffix); }

std::optional<long long> SizeOf(const QString& path)
{
    struct stat info {};
    // Any stat failure gives nullopt, so an absent file and a zero-length one differ.
    if (stat(Native(path).constData(), &info) != 0)
        return std::nullopt;
    return static_cast<long long>(info.st_size);
}

} // namespace korvane

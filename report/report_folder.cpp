#include "report/report_folder.h"

#include "report/report_file.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {

namespace {

// The system's own words for an error, in the language of its locale.
std::string SystemReason(int error)
{
    char buffer[256];
    const char* text = ::strerror_r(error, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text).toStdString();
}

// Holds SIGPIPE back while it lives, so that a write into a pipe without a
// reader fails with EPIPE; a SIGPIPE raised meanwhile is taken away unseen.
class PipeSignalHeld {
public:
    PipeSignalHeld()
    {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        alreadyPending_ = ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
        held_ = ::pthread_sigmask(SIG_BLOCK, &pipe_, &saved_) == 0;
    }
    ~PipeSignalHeld()
    {
        if (!held_)
            return;
        const int error = errno; // the write's, for the caller
        if (!alreadyPending_) {
            const timespec now{0, 0};
            while (::sigtimedwait(&pipe_, nullptr, &now) == SIGPIPE) {
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
        errno = error;
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

private:
    sigset_t pipe_{};
    sigset_t saved_{};
    bool held_ = false;
    bool alreadyPending_ = false;
};

} // namespace

QByteArray NativeName(const QString& name) { return QFile::encodeName(name); }

std::string FileErrorWords(int error)
{
    const std::string reason = " (" + SystemReason(error) + ")";
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return "File access denied" + reason;
    case ENOSPC:
    case EDQUOT:
        return "Disk full" + reason;
    default:
        return "I/O error " + std::to_string(error) + reason;
    }
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    const PipeSignalHeld held;
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

ReportFolder::ReportFolder(const QString& path) : path_(path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    folder_ = slash < 0 ? QString() : slash == 0 ? QStringLiteral("/") : path.left(slash);
    name_ = path.mid(slash + 1);
    // The working directory itself when no folder is named: opening "."
    // does not go through the directory's name, which may be gone.
    const QByteArray native = folder_.isEmpty() ? QByteArray(".") : NativeName(folder_);
    fd_ = ::open(native.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    openError_ = fd_ < 0 ? errno : 0;
}

ReportFolder::~ReportFolder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

QString ReportFolder::Shown(const QString& entry) const
{
    const std::optional<QString> folder = FullPath();
    if (folder)
        return QDir(*folder).filePath(entry);
    return folder_.isEmpty() ? entry : QDir(folder_).filePath(entry);
}

void ReportFolder::Fail(int error) const
{
    if (error == EISDIR)
        FailFolder();
    FailWith(FileErrorWords(error));
}

void ReportFolder::FailFolder() const { FailWith("A folder has that name, not a file"); }

void ReportFolder::FailWith(const std::string& message) const
{
    if (FullPath() || QDir::isAbsolutePath(folder_))
        throw ReportFileError(message + ": " + Shown(name_).toStdString());
    throw ReportFileError("The working folder is gone or not accessible: " + path_.toStdString());
}

// The folder's full path, computed only while the folder is there: a
// removed working directory has no path (and QDir::current() would make it
// the root). The path must lead to the folder held open.
std::optional<QString> ReportFolder::FullPath() const
{
    QString folder = folder_;
    if (!QDir::isAbsolutePath(folder)) {
        const std::unique_ptr<char, decltype(&std::free)> workingDirectory(::getcwd(nullptr, 0),
                                                                            &std::free);
        if (!workingDirectory)
            return std::nullopt;
        folder = QDir(QFile::decodeName(workingDirectory.get())).filePath(folder);
    }
    folder = QDir::cleanPath(folder);
    if (fd_ >= 0) {
        struct stat held {};
        struct stat named {};
        if (::fstat(fd_, &held) != 0 || ::stat(NativeName(folder).constData(), &named) != 0
            || held.st_dev != named.st_dev || held.st_ino != named.st_ino)
            return std::nullopt;
    }
    return folder;
}

} // namespace korvane

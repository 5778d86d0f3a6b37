// A report written where the name is not an earlier report: straight into a
// device, FIFO or socket, as a shell's "> PATH" would, or through a symbolic
// link to what it finally names.

#include "report/report_folder.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {

namespace {

// What a link says, as it says it.
QString LinkTarget(const ReportFolder& folder)
{
    char target[PATH_MAX];
    const ssize_t length = ::readlinkat(folder.fd(), folder.nativeName().constData(), target, sizeof target);
    if (length < 0)
        return {};
    return QFile::decodeName(QByteArray(target, static_cast<qsizetype>(length)));
}

} // namespace

SavedReport WriteIntoStreamFile(const ReportFolder& folder, const QByteArray& bytes)
{
    // Opened without creating anything; O_NOFOLLOW, since a link put there
    // meanwhile would lead somewhere else.
    const int fd = ::openat(folder.fd(), folder.nativeName().constData(),
                            O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        folder.Fail(errno);
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        const int error = errno;
        ::close(fd);
        folder.Fail(error);
    }
    if (S_ISREG(opened.st_mode)) { // a file that took the name meanwhile
        ::close(fd);
        return SaveRegularFile(folder, bytes);
    }
    if (S_ISBLK(opened.st_mode)) { // a disk is never written over
        ::close(fd);
        folder.FailWith("A disk device, not a file");
    }
    if (!WriteAll(fd, bytes)) {
        const int error = errno;
        ::close(fd);
        folder.Fail(error);
    }
    if (::close(fd) != 0)
        folder.Fail(errno);
    return {folder.Shown(folder.name()), QString()};
}

SavedReport WriteThroughLink(const ReportFolder& folder, const QByteArray& bytes)
{
    const QByteArray link = NativeName(folder.Shown(folder.name()));
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(link.constData(), nullptr),
                                                               &std::free);
    if (!resolved) {
        const int error = errno;
        if (error == ENOENT)
            throw ReportFileError("The link " + folder.Shown(folder.name()).toStdString() + " points at "
                                  + LinkTarget(folder).toStdString() + ", which does not exist");
        folder.Fail(error);
    }
    // Every link on the way is resolved: the target is the file itself.
    return WriteReportBytes(QFile::decodeName(resolved.get()), bytes);
}

} // namespace korvane

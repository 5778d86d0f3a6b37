#include "report/own_descriptor.h"

#include <QByteArray>
#include <QFile>

#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {

namespace {

// Links followed before giving up, as the system's own limit.
constexpr int kMostLinks = 40;

bool SameEntry(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether the folder is this process's (or this thread's) descriptor folder.
bool IsDescriptorFolder(const struct stat& folder)
{
    for (const char* own : {"/proc/self/fd", "/proc/thread-self/fd"}) {
        struct stat entry {};
        if (::stat(own, &entry) == 0 && SameEntry(entry, folder))
            return true;
    }
    return false;
}

// "3" as 3; nothing for anything but a short run of digits.
std::optional<int> DescriptorNumber(const QByteArray& name)
{
    if (name.isEmpty() || name.size() > 9)
        return std::nullopt;
    int number = 0;
    for (const char c : name) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

} // namespace

std::optional<int> OwnDescriptorOf(const QString& path)
{
    // The name is followed link by link, as the system would follow it, and
    // each folder on the way is asked whether it is the descriptor folder
    // before the last link is read: that one leads out of the file system
    // ("pipe:[…]") or to a name that is not the open stream.
    QByteArray current = QFile::encodeName(path);
    for (int step = 0; step <= kMostLinks; ++step) {
        const qsizetype slash = current.lastIndexOf('/');
        const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : current.left(slash);
        const QByteArray name = current.mid(slash + 1);
        if (name.isEmpty() || name == "." || name == "..")
            return std::nullopt;
        struct stat folderEntry {};
        if (::stat(folder.constData(), &folderEntry) != 0)
            return std::nullopt;
        if (IsDescriptorFolder(folderEntry))
            return DescriptorNumber(name);

        struct stat entry {};
        if (::lstat(current.constData(), &entry) != 0 || !S_ISLNK(entry.st_mode))
            return std::nullopt;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.constData(), target, sizeof target);
        if (length <= 0 || length == static_cast<ssize_t>(sizeof target))
            return std::nullopt;
        const QByteArray next(target, static_cast<qsizetype>(length));
        current = next.startsWith('/') ? next : folder + '/' + next;
    }
    return std::nullopt;
}

} // namespace korvane

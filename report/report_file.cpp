#include "report/report_file.h"

#include "report/code_page_1251.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {

namespace {

// The platform's plain words for a failed create, write or rename.
std::string PlainWords(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return "File access denied";
    case ENOSPC:
    case EDQUOT:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(error);
    }
}

// The whole report in the code page, or the first line that does not fit,
// before anything touches the folder.
QByteArray CodePage1251Bytes(const std::vector<std::string>& lines)
{
    if (!CodePage1251Available())
        throw ReportFileError("Code page 1251 is not available");
    QByteArray bytes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        const std::optional<QByteArray> encoded = EncodeCodePage1251(text);
        if (!encoded) {
            const char32_t character = FirstCharacterOutsideCodePage1251(text).value_or(U'\uFFFD');
            throw ReportFileError("Line " + std::to_string(i + 1) + " of the report holds " +
                                  CharacterName(character).toStdString() +
                                  ", which code page 1251 cannot hold");
        }
        bytes += *encoded;
        bytes += "\r\n";
    }
    return bytes;
}

QByteArray Native(const QString& name) { return QFile::encodeName(name); }

// Writes all bytes or returns false with errno set.
bool WriteAll(int fd, const QByteArray& bytes)
{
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

// Renames within one folder without replacing anything: false with EEXIST
// when the new name is taken. A file system without the no-replace flag gets
// a check and a rename, a moment apart.
bool RenameNoReplace(int folder, const QString& from, const QString& to)
{
    const QByteArray nativeFrom = Native(from);
    const QByteArray nativeTo = Native(to);
    if (::renameat2(folder, nativeFrom.constData(), folder, nativeTo.constData(),
                    RENAME_NOREPLACE)
        == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    struct stat taken {};
    if (::fstatat(folder, nativeTo.constData(), &taken, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    if (errno != ENOENT)
        return false;
    return ::renameat(folder, nativeFrom.constData(), folder, nativeTo.constData()) == 0;
}

bool IsDirectory(int folder, const QString& name)
{
    struct stat entry {};
    return ::fstatat(folder, Native(name).constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISDIR(entry.st_mode);
}

// "Korvane 13.12.2026_rus (2).txt": the number goes before the extension.
QString NumberedName(const QString& name, int number)
{
    const QString mark = QStringLiteral(" (%1)").arg(number);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) + mark + name.mid(dot) : name + mark;
}

// Moves the file that holds `name` to the first free numbered name; nothing,
// with errno set, when it cannot.
std::optional<QString> MoveAside(int folder, const QString& name)
{
    constexpr int kLastNumber = 9999;
    for (int number = 2; number <= kLastNumber; ++number) {
        const QString numbered = NumberedName(name, number);
        if (RenameNoReplace(folder, name, numbered))
            return numbered;
        if (errno != EEXIST)
            return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

// ".<name>.a8Zq3x": beside the report, hidden, never an existing file.
QString TemporaryName(const QString& name)
{
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QChar::fromLatin1(kLetters[QRandomGenerator::global()->bounded(62)]);
    return u'.' + name + u'.' + suffix;
}

// The folder a report goes into, held open from the first step to the last,
// so that every file of one save is in the same folder whatever happens to
// its name meanwhile.
class ReportFolder {
public:
    explicit ReportFolder(const QString& path) : path_(path)
    {
        const qsizetype slash = path.lastIndexOf(u'/');
        folder_ = slash < 0 ? QString() : slash == 0 ? QStringLiteral("/") : path.left(slash);
        name_ = path.mid(slash + 1);
        // The working directory itself when no folder is named: opening "."
        // does not go through the directory's name, which may be gone.
        const QByteArray native = folder_.isEmpty() ? QByteArray(".") : Native(folder_);
        fd_ = ::open(native.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        openError_ = fd_ < 0 ? errno : 0;
    }
    ~ReportFolder()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    ReportFolder(const ReportFolder&) = delete;
    ReportFolder& operator=(const ReportFolder&) = delete;

    int fd() const { return fd_; }
    int openError() const { return openError_; }
    const QString& name() const { return name_; }

    // The full path of an entry of the folder, as the user would find it; the
    // entry as the caller named it when the folder's path cannot be had.
    QString Shown(const QString& entry) const
    {
        const std::optional<QString> folder = FullPath();
        if (folder)
            return QDir(*folder).filePath(entry);
        return folder_.isEmpty() ? entry : QDir(folder_).filePath(entry);
    }

    [[noreturn]] void Fail(int error) const
    {
        if (FullPath() || QDir::isAbsolutePath(folder_))
            throw ReportFileError(PlainWords(error) + ": " + Shown(name_).toStdString());
        throw ReportFileError("The working folder is gone or not accessible: "
                              + path_.toStdString());
    }

private:
    // The folder's full path, computed only while the folder is there: a
    // removed working directory has no path (and QDir::current() would make
    // it the root). The path must lead to the folder held open.
    std::optional<QString> FullPath() const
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
            if (::fstat(fd_, &held) != 0 || ::stat(Native(folder).constData(), &named) != 0
                || held.st_dev != named.st_dev || held.st_ino != named.st_ino)
                return std::nullopt;
        }
        return folder;
    }

    QString path_;
    QString folder_; // as given; empty for the working directory
    QString name_;
    int fd_ = -1;
    int openError_ = 0;
};

// Creates a new temporary file in the folder; false with errno set.
bool CreateTemporary(const ReportFolder& folder, QString& name, int& fd)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryName(folder.name());
        fd = ::openat(folder.fd(), Native(name).constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// Writes, flushes to the disk and closes; false with errno set. The file is
// closed either way.
bool WriteAndClose(int fd, const QByteArray& bytes)
{
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    return ::close(fd) == 0;
}

} // namespace

QString ReportFileName(UiLanguage language, const QString& dateText)
{
    const QString suffix =
        language == UiLanguage::English ? QStringLiteral("_eng.txt") : QStringLiteral("_rus.txt");
    return QStringLiteral("Korvane ") + dateText + suffix;
}

QByteArray ReportFileBytes(const std::vector<std::string>& lines, ReportEncoding encoding)
{
    if (encoding == ReportEncoding::CodePage1251)
        return CodePage1251Bytes(lines);
    QByteArray bytes;
    for (const std::string& line : lines) {
        bytes.append(line.data(), static_cast<qsizetype>(line.size()));
        bytes += '\n';
    }
    return bytes;
}

SavedReport WriteReportFile(const QString& path, const std::vector<std::string>& lines)
{
    return WriteReportBytes(path, ReportFileBytes(lines, ReportEncoding::CodePage1251));
}

SavedReport WriteReportBytes(const QString& path, const QByteArray& bytes)
{
    const ReportFolder folder(path);
    const QString& name = folder.name();
    if (folder.fd() < 0)
        folder.Fail(folder.openError());
    if (name.isEmpty() || name == u"." || name == u"..")
        folder.Fail(EISDIR);

    QString temporary;
    int fd = -1;
    if (!CreateTemporary(folder, temporary, fd))
        folder.Fail(errno);
    int error = 0;
    if (!WriteAndClose(fd, bytes)) {
        error = errno;
        ::unlinkat(folder.fd(), Native(temporary).constData(), 0);
        folder.Fail(error);
    }

    // The complete report takes the name; an earlier file of that name is
    // moved aside first, once (a directory of that name is not a report).
    std::optional<QString> earlier;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (RenameNoReplace(folder.fd(), temporary, name)) {
            return {folder.Shown(name), earlier ? folder.Shown(*earlier) : QString()};
        }
        error = errno;
        if (error != EEXIST || earlier)
            break;
        if (IsDirectory(folder.fd(), name)) {
            error = EISDIR;
            break;
        }
        earlier = MoveAside(folder.fd(), name);
        if (!earlier) {
            error = errno;
            if (error != ENOENT) // gone meanwhile: the name may be free now
                break;
        }
    }

    // The earlier report goes back to its name, the temporary file goes.
    if (earlier)
        RenameNoReplace(folder.fd(), *earlier, name);
    ::unlinkat(folder.fd(), Native(temporary).constData(), 0);
    folder.Fail(error);
}

} // namespace korvane

#include "report/report_file.h"

#include "report/code_page_1251.h"
#include "report/own_descriptor.h"
#include "report/report_folder.h"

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

// Renames within one folder without replacing anything: false with EEXIST
// when the new name is taken. A file system without the no-replace flag gets
// a check and a rename, a moment apart.
bool RenameNoReplace(int folder, const QString& from, const QString& to)
{
    const QByteArray nativeFrom = NativeName(from);
    const QByteArray nativeTo = NativeName(to);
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

// ".korvane-a8Zq3x": beside the report, hidden, never an existing file, and
// short whatever the report's name, which may be as long as the system
// allows.
QString TemporaryName()
{
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = QStringLiteral(".korvane-");
    for (int i = 0; i < 6; ++i)
        name += QChar::fromLatin1(kLetters[QRandomGenerator::global()->bounded(62)]);
    return name;
}

// Creates a new temporary file in the folder; false with errno set.
bool CreateTemporary(const ReportFolder& folder, QString& name, int& fd)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryName();
        fd = ::openat(folder.fd(), NativeName(name).constData(),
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

namespace {

constexpr ReportFileWords kRussianFileWords{.nameSuffix = "_rus.txt"};
constexpr ReportFileWords kEnglishFileWords{.nameSuffix = "_eng.txt"};

} // namespace

const ReportFileWords& ReportFileWordsFor(UiLanguage language)
{
    return language == UiLanguage::English ? kEnglishFileWords : kRussianFileWords;
}

QString ReportFileName(UiLanguage language, const QString& dateText)
{
    const std::string_view suffix = ReportFileWordsFor(language).nameSuffix;
    return QStringLiteral("Korvane ") + dateText
           + QString::fromUtf8(suffix.data(), static_cast<qsizetype>(suffix.size()));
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
    // A name of this process's own descriptors is that open stream: written
    // straight, never opened again by its name.
    if (const std::optional<int> descriptor = OwnDescriptorOf(path)) {
        if (!WriteAll(*descriptor, bytes))
            throw ReportFileError(FileErrorWords(errno) + ": " + path.toStdString());
        return {path, QString()};
    }

    const ReportFolder folder(path);
    const QString& name = folder.name();
    if (folder.fd() < 0)
        folder.Fail(folder.openError());
    if (name.isEmpty() || name == u"." || name == u"..")
        folder.FailFolder();

    // Only a regular file is an earlier report; anything else keeps what it
    // is and where it is.
    struct stat entry {};
    if (::fstatat(folder.fd(), folder.nativeName().constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(entry.st_mode))
            return WriteThroughLink(folder, bytes);
        if (S_ISDIR(entry.st_mode))
            folder.FailFolder();
        if (!S_ISREG(entry.st_mode))
            return WriteIntoStreamFile(folder, bytes);
    } else if (errno != ENOENT) {
        folder.Fail(errno);
    }
    return SaveRegularFile(folder, bytes);
}

SavedReport SaveRegularFile(const ReportFolder& folder, const QByteArray& bytes)
{
    const QString& name = folder.name();
    QString temporary;
    int fd = -1;
    if (!CreateTemporary(folder, temporary, fd))
        folder.Fail(errno);
    int error = 0;
    if (!WriteAndClose(fd, bytes)) {
        error = errno;
        ::unlinkat(folder.fd(), NativeName(temporary).constData(), 0);
        folder.Fail(error);
    }

    // The complete report takes the name; an earlier report of that name is
    // moved aside first, once. Anything but a regular file that took the
    // name meanwhile stays as it is.
    std::optional<QString> earlier;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (RenameNoReplace(folder.fd(), temporary, name)) {
            return {folder.Shown(name), earlier ? folder.Shown(*earlier) : QString()};
        }
        error = errno;
        if (error != EEXIST || earlier)
            break;
        struct stat entry {};
        if (::fstatat(folder.fd(), folder.nativeName().constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0
            && !S_ISREG(entry.st_mode)) {
            error = S_ISDIR(entry.st_mode) ? EISDIR : EEXIST;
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
    ::unlinkat(folder.fd(), NativeName(temporary).constData(), 0);
    folder.Fail(error);
}

} // namespace korvane

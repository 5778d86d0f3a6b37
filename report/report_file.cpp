#include "report/report_file.h"

#include <QByteArray>
#include <QChar>
#include <QFile>
#include <QStringEncoder>

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace korvane {

namespace {

// The platform's plain words for a failed create, write or close.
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

[[noreturn]] void ThrowFileError(int error)
{
    throw ReportFileError(PlainWords(error));
}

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

} // namespace

QString ReportDateText(const QDate& date, const QLocale& locale)
{
    // A "/" of the format (outside quoted text) is the date separator, which
    // the program writes as "-"; dots and other fixed characters stay.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    bool quoted = false;
    for (QChar& c : format) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && c == u'/')
            c = u'-';
    }
    // The text becomes part of a file name: no path separator may survive,
    // not even from a quoted part of the format.
    QString text = locale.toString(date, format);
    text.replace(u'/', u'-');
    text.replace(u'\\', u'-');
    return text;
}

QString ReportTimeText(const QTime& time, const QLocale& locale)
{
    // The long format ends in a time-zone field ("t") that the report does
    // not want; drop it with the blank before it.
    const QString longFormat = locale.timeFormat(QLocale::LongFormat);
    QString format;
    bool quoted = false;
    for (const QChar c : longFormat) {
        if (c == u'\'') {
            quoted = !quoted;
        } else if (!quoted && c == u't') {
            while (!format.isEmpty() && format.back() == u' ')
                format.chop(1);
            continue;
        }
        format += c;
    }
    return locale.toString(time, format.trimmed());
}

QString ReportFileName(UiLanguage language, const QString& dateText)
{
    const QString suffix =
        language == UiLanguage::English ? QStringLiteral("_eng.txt") : QStringLiteral("_rus.txt");
    return QStringLiteral("Korvane ") + dateText + suffix;
}

void WriteReportFile(const QString& path, const std::vector<std::string>& lines)
{
    QStringEncoder encoder("windows-1251");
    if (!encoder.isValid())
        throw ReportFileError("Code page 1251 is not available");

    // Plain POSIX calls, so that every failure carries its errno and a failed
    // line leaves what was already written in place.
    const QByteArray nativePath = QFile::encodeName(path);
    const int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        ThrowFileError(errno);

    for (const std::string& line : lines) {
        QByteArray bytes =
            encoder.encode(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
        bytes.append("\r\n");
        if (!WriteAll(fd, bytes)) {
            const int error = errno;
            ::close(fd);
            ThrowFileError(error);
        }
    }

    if (::close(fd) != 0)
        ThrowFileError(errno);
}

} // namespace korvane

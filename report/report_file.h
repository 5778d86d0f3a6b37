#pragma once

#include "core/settings.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// A report that could not be saved, in plain words with the system's reason:
// a failure to create, write or rename the file ("File access denied
// (Permission denied)", "Disk full (No space left on device)", "I/O error 2
// (No such file or directory)") followed by the file's full path; a folder,
// a disk device or a link to nothing where the report should go; a working
// folder that is gone; a line holding a character that code page 1251
// cannot hold, named as "U+0660".
class ReportFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The date in the locale's short format with "-" for the date separator and
// no path separator left in it. Digits are always Latin, and the text always
// fits code page 1251: a word or a fixed character that does not (an Arabic
// month name, a direction mark) gives way to the C locale's, then to
// "yyyy-MM-dd".
QString ReportDateText(const QDate& date, const QLocale& locale);

// Hours, minutes and seconds in the locale's long time format, without a
// zone, under the same rules as the date; the last resort is "HH:mm:ss".
QString ReportTimeText(const QTime& time, const QLocale& locale);

// The words of a report file's name in one language.
struct ReportFileWords {
    std::string_view nameSuffix; // after "Korvane <date>": the language and the extension
};

const ReportFileWords& ReportFileWordsFor(UiLanguage language);

// "Korvane <date>_rus.txt" or "Korvane <date>_eng.txt".
QString ReportFileName(UiLanguage language, const QString& dateText);

// Where a saved report went, both as full paths when the folder's path can
// be had (otherwise as the paths were given).
struct SavedReport {
    QString path;        // the new report (through a link: the file it names)
    QString earlierPath; // where the earlier report of that name went; empty when there was none
};

// How the lines of a report become bytes: code page 1251, each line ended by
// CR LF (the window's report), or UTF-8 without a byte-order mark, each line
// ended by LF.
enum class ReportEncoding { CodePage1251, Utf8 };

// The report's bytes. Throws ReportFileError for a line that code page 1251
// cannot hold.
QByteArray ReportFileBytes(const std::vector<std::string>& lines, ReportEncoding encoding);

// Saves the lines as a new report at `path`, in code page 1251, each ended by
// CR LF. A relative path is taken from the working directory itself, never
// from its name: a working directory that has been removed is an error, not
// another place.
// Where the name is free or holds a regular file, the report is written
// whole to a temporary file in the same folder and takes the name only when
// complete. An earlier file of that name is kept: it is renamed to the first
// free "<name> (2).txt", "<name> (3).txt", ...
// A name that leads into this process's own open descriptors ("/dev/stdout",
// "/dev/fd/3", "/proc/self/fd/1", a link to one: OwnDescriptorOf) is that
// open stream: the bytes are written straight into the descriptor, which
// stays open, as "-" gives them to standard output.
// Anything else keeps what it is: a character device, FIFO or socket gets
// the bytes straight, as "cat > PATH" would give them (nothing is created
// beside it); a symbolic link is followed to what it finally names, and the
// same rules apply there (an earlier report is kept numbered in the target's
// folder, the link stays a link); a link to nothing, a folder and a disk
// device are errors.
// Throws ReportFileError; a failed save leaves the folder as it found it
// (an earlier report keeps its name and its bytes), and a line the code page
// cannot hold stops it before anything is created.
SavedReport WriteReportFile(const QString& path, const std::vector<std::string>& lines);

// The same with the bytes ReportFileBytes made.
SavedReport WriteReportBytes(const QString& path, const QByteArray& bytes);

} // namespace korvane

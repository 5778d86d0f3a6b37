#pragma once

#include "core/settings.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {

// A failure to create, write or close the report, in plain words
// ("File access denied", "Disk full", "I/O error 5").
class ReportFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The date in the locale's short format with "-" for the date separator and
// no path separator left in it.
QString ReportDateText(const QDate& date, const QLocale& locale);

// Hours, minutes and seconds in the locale's long time format, without a zone.
QString ReportTimeText(const QTime& time, const QLocale& locale);

// "Korvane <date>_rus.txt" or "Korvane <date>_eng.txt".
QString ReportFileName(UiLanguage language, const QString& dateText);

// Writes the lines in code page 1251, each ended by CR LF, replacing any file
// of that name. Stops at the first failure and throws ReportFileError; what
// reached the file stays there.
void WriteReportFile(const QString& path, const std::vector<std::string>& lines);

} // namespace korvane

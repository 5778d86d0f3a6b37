// The report's date and time texts, its file name and its encoding. How a
// save treats the folder is in report_file_save_test.cpp.

#include "report/code_page_1251.h"
#include "report/report_file.h"

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::string ErrorOf(const QString& path, const std::vector<std::string>& lines)
{
    try {
        WriteReportFile(path, lines);
    } catch (const ReportFileError& error) {
        return error.what();
    }
    return "no error";
}

TEST(ReportDateText, ShortDateWithDashForTheDateSeparator)
{
    struct Case {
        const char* locale;
        QDate date;
        const char* text;
    };
    const Case cases[] = {
        {"ru_RU", QDate(2026, 12, 13), "13.12.2026"}, // dd.MM.yyyy: its dots stay
        {"ru_RU", QDate(2027, 2, 1), "01.02.2027"},
        {"en_US", QDate(2026, 12, 13), "12-13-26"}, // M/d/yy
        {"en_US", QDate(2027, 1, 2), "1-2-27"},
        {"en_GB", QDate(2026, 12, 13), "13-12-2026"}, // dd/MM/yyyy
        // Arabic-Indic and Persian digits come out Latin; the direction marks
        // of d\u200F/M\u200F/yyyy are left out.
        {"ar_EG", QDate(2026, 12, 13), "13-12-2026"},
        {"ar_EG", QDate(2027, 2, 1), "1-2-2027"},
        {"fa_IR", QDate(2026, 12, 13), "2026-12-13"}, // yyyy/M/d
        {"bn_BD", QDate(2026, 12, 13), "13-12-26"},   // d/M/yy, Bengali digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const QString text = ReportDateText(c.date, QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(text.toStdString(), c.text);
    }
}

TEST(ReportTimeText, LongTimeWithoutTheZone)
{
    struct Case {
        const char* locale;
        QTime time;
        const char* text;
    };
    const Case cases[] = {
        {"ru_RU", QTime(14, 5, 9), "14:05:09"}, // HH:mm:ss t
        {"ru_RU", QTime(8, 15, 30), "08:15:30"},
        {"en_US", QTime(14, 5, 9), "2:05:09 PM"}, // h:mm:ss AP t
        {"en_US", QTime(0, 0, 0), "12:00:00 AM"},
        // h:mm:ss AP t with an Arabic PM marker the report cannot hold: the
        // pattern stays, the marker is the C locale's.
        {"ar_EG", QTime(14, 5, 9), "2:05:09 PM"},
        {"ar_EG", QTime(9, 30, 0), "9:30:00 AM"},
        {"fa_IR", QTime(14, 5, 9), "14:05:09"}, // H:mm:ss (t): the brackets go with the zone
        {"fa_IR", QTime(7, 0, 1), "7:00:01"},
        // H\u6642mm\u5206ss\u79D2: the pattern's own signs do not fit either.
        {"ja_JP", QTime(14, 5, 9), "14:05:09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const QString text = ReportTimeText(c.time, QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(text.toStdString(), c.text);
    }
}

// Whatever the user's locale, the date and time keep their digits in the
// report: Latin digits only, and every character one the code page holds.
TEST(ReportDateTimeText, LatinDigitsAndCodePage1251InEveryLocale)
{
    const QDate date(2026, 12, 13);
    const QTime time(14, 5, 9);
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        SCOPED_TRACE(locale.name().toStdString());
        for (const QString& text : {ReportDateText(date, locale), ReportTimeText(time, locale)}) {
            SCOPED_TRACE(text.toStdString());
            EXPECT_FALSE(FirstCharacterOutsideCodePage1251(text).has_value());
            for (const uint c : text.toUcs4())
                EXPECT_TRUE(!QChar::isDigit(c) || (c >= '0' && c <= '9')) << c;
            EXPECT_TRUE(text.contains(u'3') || text.contains(u'9')); // day 13 or second 09 is there
        }
    }
}

TEST(ReportFileName, DateAndLanguageSuffix)
{
    EXPECT_EQ(ReportFileName(UiLanguage::Russian, QStringLiteral("13.12.2026")).toStdString(),
              "Korvane 13.12.2026_rus.txt");
    EXPECT_EQ(ReportFileName(UiLanguage::English, QStringLiteral("12-13-26")).toStdString(),
              "Korvane 12-13-26_eng.txt");
    // A month/day/year date still makes a bare file name.
    const QString name =
        ReportFileName(UiLanguage::English, ReportDateText(QDate(2026, 12, 13), QLocale("en_US")));
    EXPECT_EQ(name.toStdString(), "Korvane 12-13-26_eng.txt");
    EXPECT_EQ(ReportFileName(UiLanguage::Russian,
                             ReportDateText(QDate(2026, 12, 13), QLocale("ar_EG")))
                  .toStdString(),
              "Korvane 13-12-2026_rus.txt");
}

TEST(WriteReportFile, CodePage1251WithCrLfAfterEveryLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Korvane 13.12.2026_rus.txt"));

    const SavedReport saved = WriteReportFile(path, {"Дата: 0.20 ±0.03", "", "Korvane"});

    // Д а т а in code page 1251, "±" as B1, no byte-order mark, CR LF also
    // after the last line, an empty line as CR LF alone.
    const QByteArray expected("\xC4\xE0\xF2\xE0: 0.20 \xB1"
                              "0.03\r\n\r\nKorvane\r\n");
    EXPECT_EQ(ReadAll(path), expected);
    EXPECT_EQ(saved.path, path);
    EXPECT_TRUE(saved.earlierPath.isEmpty());
}

// A character the code page lacks stops the report before any file is made,
// and the message says which character on which line. Before, it went into
// the file as the substitute byte 0x1A.
TEST(WriteReportFile, CharacterOutsideTheCodePageIsRefused)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* message;
    };
    const Case cases[] = {
        {"Arabic-Indic digit", {"Korvane", "Дата: \u0661\u0663.12.2026"},
         "Line 2 of the report holds U+0661, which code page 1251 cannot hold"},
        {"character beyond 16 bits", {"\U0001F600"},
         "Line 1 of the report holds U+1F600, which code page 1251 cannot hold"},
        {"invalid UTF-8", {"ok", "ok", "\xFF"},
         "Line 3 of the report holds U+FFFD, which code page 1251 cannot hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("report.txt"));
        WriteBytes(path, "earlier\r\n");

        EXPECT_EQ(ErrorOf(path, c.lines), c.message);

        EXPECT_EQ(ReadAll(path), QByteArray("earlier\r\n"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("report.txt")});
    }
}

} // namespace
} // namespace korvane

#include "report/report_file.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include <sys/resource.h>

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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const QString text = ReportDateText(c.date, QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(text.toStdString(), c.text);
    }
}

TEST(ReportTimeText, LongTimeWithoutTheZone)
{
    const QTime afternoon(14, 5, 9);
    EXPECT_EQ(ReportTimeText(afternoon, QLocale("ru_RU")).toStdString(), "14:05:09");
    EXPECT_EQ(ReportTimeText(afternoon, QLocale("en_US")).toStdString(), "2:05:09 PM");
    EXPECT_EQ(ReportTimeText(QTime(8, 15, 30), QLocale("ru_RU")).toStdString(), "08:15:30");
    EXPECT_EQ(ReportTimeText(QTime(0, 0, 0), QLocale("en_US")).toStdString(), "12:00:00 AM");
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
}

TEST(WriteReportFile, CodePage1251WithCrLfAfterEveryLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Korvane 13.12.2026_rus.txt"));

    WriteReportFile(path, {"Дата: 0.20 ±0.03", "", "Korvane"});

    // Д а т а in code page 1251, "±" as B1, no byte-order mark, CR LF also
    // after the last line, an empty line as CR LF alone.
    const QByteArray expected("\xC4\xE0\xF2\xE0: 0.20 \xB1"
                              "0.03\r\n\r\nKorvane\r\n");
    EXPECT_EQ(ReadAll(path), expected);
}

TEST(WriteReportFile, ReplacesAnEarlierFileOfTheSameName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("report.txt"));
    WriteBytes(path, QByteArray(500, 'x'));

    WriteReportFile(path, {"short"});

    EXPECT_EQ(ReadAll(path), QByteArray("short\r\n"));
}

// Tests run as root in CI, where permission bits alone do not make a create
// fail: a directory standing where the file belongs does.
TEST(WriteReportFile, DirectoryInTheWayIsAccessDenied)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Korvane 13.12.2026_rus.txt"));
    ASSERT_TRUE(QDir().mkdir(path));

    EXPECT_EQ(ErrorOf(path, {"Дата: 13.12.2026"}), "File access denied");

    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
}

TEST(WriteReportFile, FullDeviceIsDiskFull)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Korvane 13.12.2026_rus.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), path));

    EXPECT_EQ(ErrorOf(path, {"first", "second"}), "Disk full");

    // The name is still the link; nothing else was created beside it.
    EXPECT_EQ(QFileInfo(path).symLinkTarget().toStdString(), "/dev/full");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                         QDir::NoDotAndDotDot)
                  .size(),
              1);
}

// Holds the process's file-size limit at a few bytes for one write, with the
// limit signal ignored so the write fails with EFBIG; restores both after.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return active_; }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

// A failure in the middle of the report stops at that line and leaves what
// reached the file; an error without plain words of its own gives its number.
TEST(WriteReportFile, FailedLineKeepsTheLinesBefore)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("report.txt"));

    std::string message;
    {
        const FileSizeLimit limit(7); // room for "first\r\n" only
        ASSERT_TRUE(limit.active());
        message = ErrorOf(path, {"first", "second", "third"});
    }

    EXPECT_EQ(message, "I/O error " + std::to_string(EFBIG));
    EXPECT_EQ(ReadAll(path), QByteArray("first\r\n"));
}

} // namespace
} // namespace korvane

// korvane --report writes the bytes the placement window saves for the same
// job, language and SOURCE_DATE_EPOCH, under the same name.

#include "command_line_fixture.h"
#include "command_line_tests.h"

#include "report/report_file.h"
#include "window_test_support.h"

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace korvane::testing {

namespace {

// 2023-11-14 22:13:20 UTC.
const QByteArray kEpoch = "1700000000";

// The table is built once and shared, so the index chosen in the data function picks the same job
// in the test function.
const std::vector<TableJob>& Jobs()
{
    static const std::vector<TableJob> jobs = TableJobs();
    return jobs;
}

QString LanguageOption(UiLanguage language)
{
    // Any language other than English is passed as "ru".
    return language == UiLanguage::English ? QStringLiteral("en") : QStringLiteral("ru");
}

QString EpochReportName(UiLanguage language)
{
    // 2023-11-14 is the date of kEpoch in UTC, formatted the way the report name expects under the
    // system locale.
    return ReportFileName(language, ReportDateText(QDate(2023, 11, 14), QLocale::system()));
}

// The job written to a file in `folder`.
QString JobFile(const QTemporaryDir& folder, const Job& job)
{
    const QString path = folder.filePath(QStringLiteral("job.korvane"));
    // An empty path signals that the job could not be written, and callers check for it.
    if (!WriteFile(path, JobFileBytes(job)))
        return {};
    return path;
}

std::string PathLine(const QString& folder, const QString& name)
{
    // This is the line the command prints after writing a report: the canonical folder, then the
    // file name, then a newline.
    return QDir(QDir(folder).canonicalPath()).filePath(name).toStdString() + "\n";
}

CommandRun RunIn(const QString& folder, const QStringList& arguments)
{
    // The working directory is restored when RunIn returns, after the run has finished.
    ScopedWorkingDirectory workingDirectory(folder);
    return RunKorvane(arguments);
}

} // namespace

void CommandLineReportTest::reportEqualsWindowSave_data()
{
    QTest::addColumn<int>("index");
    // Each table job becomes one row, named after the job and identified by its index.
    for (std::size_t i = 0; i < Jobs().size(); ++i)
        QTest::newRow(Jobs()[i].name.c_str()) << static_cast<int>(i);
}

void CommandLineReportTest::reportEqualsWindowSave()
{
    QFETCH(int, index);
    const TableJob& row = Jobs()[static_cast<std::size_t>(index)];
    const ScopedEnvironment epoch("SOURCE_DATE_EPOCH", kEpoch);
    QTemporaryDir jobs, command, window;
    const QString jobPath = JobFile(jobs, row.job);
    QVERIFY(!jobPath.isEmpty());

    const CommandRun run =
        RunIn(command.path(), {"--report", jobPath, "--lang", LanguageOption(row.language)});
    QCOMPARE(run.err, std::string());
    QCOMPARE(run.status, 0);
    const QString name = EpochReportName(row.language);
    QCOMPARE(FilesIn(command.path()), QStringList{name});
    // Standard output must hold only the full path of the file just written.
    QCOMPARE(run.out, PathLine(command.path(), name));

    // The window saves the same job and language into a separate folder; it must choose the same
    // name and write the same bytes.
    const QString saved = WindowReport(row.job, row.language, window.path());
    QVERIFY(!saved.isEmpty());
    QCOMPARE(FilesIn(window.path()), QStringList{name});
    const QByteArray bytes = ReadFile(QDir(command.path()).filePath(name));
    QCOMPARE(bytes, ReadFile(saved));
    // Dated by the variable, in UTC, whatever the time zone.
    QVERIFY(bytes.contains(ReportTimeText(QTime(22, 13, 20), QLocale::system()).toLatin1() + "\r\n"));
}

// The last two table jobs: the report follows the job's plan and its box,
// as the window's (reportEqualsWindowSave) does.
void CommandLineReportTest::reportFollowsTheJobsPlanAndBox()
{
    const ScopedEnvironment epoch("SOURCE_DATE_EPOCH", kEpoch);
    QTemporaryDir jobs;
    const std::size_t count = Jobs().size();
    const QString boxed = JobFile(jobs, Jobs().at(count - 2).job);
    // No --lang is given, yet the expected heading is Russian; --encoding utf-8 lets the test
    // search for Cyrillic text directly.
    const CommandRun exact = RunKorvane({"--report", boxed, "--output", "-", "--encoding", "utf-8"});
    QCOMPARE(exact.status, 0);
    QVERIFY(exact.out.find("Korvane \nПлан: точный, с шайбами из запаса\n\n") != std::string::npos);
    // The spacing inside the table row is compared exactly, so column widths are checked as well.
    QVERIFY(exact.out.find("\nЗапас                    130                  1.300       Цилиндр 1 вып. I    \n")
            != std::string::npos);

    const QString fewer = JobFile(jobs, Jobs().at(count - 1).job);
    // The last job is run in English to check the plan line and the extra install line it adds.
    const CommandRun run =
        RunKorvane({"--report", fewer, "--lang", "en", "--output", "-", "--encoding", "utf-8"});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.find("utilite \nPlan: fewer purchases (reuse within tolerance)\n\n") != std::string::npos);
    QVERIFY(run.out.find("\nInstall new shim:  128     120\n") != std::string::npos);
    QVERIFY(run.out.find("\nCylinder 1 in. I         128                  1.275       Cylinder 1 ex. I    \n")
            != std::string::npos);
}

// --output - gives the same bytes on standard output; --encoding utf-8 the
// same text in UTF-8 with LF line ends and no byte-order mark.
void CommandLineReportTest::standardOutputAndUtf8()
{
    const ScopedEnvironment epoch("SOURCE_DATE_EPOCH", kEpoch);
    const TableJob& row = Jobs().at(3);
    QTemporaryDir jobs, command, window;
    const QString jobPath = JobFile(jobs, row.job);
    const QString saved = WindowReport(row.job, UiLanguage::Russian, window.path());
    QVERIFY(!saved.isEmpty());
    const QByteArray windowBytes = ReadFile(saved);

    // With no --encoding, the bytes on standard output must equal the window's Russian save
    // exactly.
    const CommandRun codePage = RunIn(command.path(), {"--report", jobPath, "--output", "-"});
    QCOMPARE(codePage.status, 0);
    QCOMPARE(QByteArray::fromStdString(codePage.out), windowBytes);

    const CommandRun utf8 =
        RunIn(command.path(), {"--report", jobPath, "--output", "-", "--encoding", "utf-8"});
    QCOMPARE(utf8.status, 0);
    // The expected UTF-8 text is derived from the window's bytes: decode them as windows-1251,
    // turn CR LF into LF, then encode as UTF-8. Comparing the whole output also rules out a
    // byte-order mark.
    QStringDecoder decoder("windows-1251");
    QString text = decoder(windowBytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(QByteArray::fromStdString(utf8.out), text.toUtf8());
    QVERIFY(QByteArray::fromStdString(utf8.out).contains("Таблица зазоров"));
    // Neither run may write a file into the working folder when the output is "-".
    QVERIFY(FilesIn(command.path()).isEmpty());
}

void CommandLineReportTest::outputFileKeepsTheEarlierOne()
{
    const ScopedEnvironment epoch("SOURCE_DATE_EPOCH", kEpoch);
    QTemporaryDir jobs, folder;
    const QString jobPath = JobFile(jobs, Jobs().at(0).job);
    const QString target = folder.filePath(QStringLiteral("my report.txt"));
    // A file already holds the requested name before the run.
    QVERIFY(WriteFile(target, "earlier"));

    const CommandRun run = RunKorvane({"--report", jobPath, "--output", target, "--encoding", "utf-8"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, PathLine(folder.path(), "my report.txt"));
    // The earlier file is renamed to "my report (2).txt" and the new report takes the requested
    // name.
    QCOMPARE(FilesIn(folder.path()), (QStringList{"my report (2).txt", "my report.txt"}));
    QCOMPARE(ReadFile(folder.filePath("my report (2).txt")), QByteArray("earlier"));
    // UTF-8 output starts with the Russian title line, padded with leading spaces.
    QVERIFY(ReadFile(target).startsWith("                     Файл отчета работы программы Korvane \n"));
    // Standard error names where the earlier file went, so the user can find it.
    QCOMPARE(run.err, "korvane: the earlier report of that name is now " +
                          PathLine(folder.path(), "my report (2).txt"));
}

// Exit 1 with the path and the reason; nothing is left behind.
void CommandLineReportTest::unwritableOutput()
{
    QTemporaryDir jobs, folder;
    const QString jobPath = JobFile(jobs, Jobs().at(0).job);
    // A subfolder named "taken" serves as an output path that is a folder, not a file.
    QVERIFY(QDir(folder.path()).mkdir("taken"));

    const QString missing = folder.filePath("missing/report.txt");
    // The parent folder "missing" does not exist, so the write fails with ENOENT, reported as its
    // number, the system's text and the path.
    const CommandRun intoNothing = RunKorvane({"--report", jobPath, "--output", missing});
    QCOMPARE(intoNothing.status, 1);
    QCOMPARE(intoNothing.out, std::string());
    QCOMPARE(intoNothing.err, "korvane: I/O error 2 (" + QString::fromLocal8Bit(std::strerror(ENOENT)).toStdString()
                                  + "): " + missing.toStdString() + "\n");

    const QString taken = folder.filePath("taken");
    const CommandRun ontoFolder = RunKorvane({"--report", jobPath, "--output", taken});
    QCOMPARE(ontoFolder.status, 1);
    // Unlike the ENOENT case, this message gives the folder's canonical path.
    QCOMPARE(ontoFolder.err,
             "korvane: A folder has that name, not a file: " + QDir(folder.path()).canonicalPath().toStdString()
                 + "/taken\n");
    // Neither failure leaves a file behind, and "taken" stays empty, with hidden entries included
    // in the check.
    QCOMPARE(FilesIn(folder.path()), QStringList());
    QCOMPARE(QDir(taken).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
}

void CommandLineReportTest::invalidSourceDateEpoch_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("a word") << QByteArray("yesterday");
    QTest::newRow("negative") << QByteArray("-1");
    QTest::newRow("fraction") << QByteArray("1700000000.5");
    // 253402300800 is one more than the upper bound the message gives, 253402300799.
    QTest::newRow("past the year 9999") << QByteArray("253402300800");
}

// The command line stops with exit 1; the window shows the same words in its
// error box when saving. Neither writes anything.
void CommandLineReportTest::invalidSourceDateEpoch()
{
    QFETCH(QByteArray, value);
    const ScopedEnvironment epoch("SOURCE_DATE_EPOCH", value);
    // The value appears in the message exactly as set, in double quotes, so the empty row shows
    // "".
    const std::string message =
        "SOURCE_DATE_EPOCH must be a whole number of seconds from 0 to 253402300799, found \"" +
        value.toStdString() + "\"";
    QTemporaryDir jobs, command, window;
    const Job& job = Jobs().at(1).job;
    const QString jobPath = JobFile(jobs, job);

    const CommandRun run = RunIn(command.path(), {"--report", jobPath});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, std::string());
    QCOMPARE(run.err, "korvane: " + message + "\n");
    QCOMPARE(FilesIn(command.path()), QStringList());

    QString errorBox;
    // The window returns an empty path and fills the error box with the same message, without the
    // "korvane: " prefix.
    QCOMPARE(WindowReport(job, UiLanguage::Russian, window.path(), &errorBox), QString());
    QCOMPARE(errorBox.toStdString(), message);
    QCOMPARE(FilesIn(window.path()), QStringList());
}

void CommandLineReportTest::presentTimeWithoutSourceDateEpoch()
{
    // The variable is removed, not emptied; an empty value is refused, as invalidSourceDateEpoch
    // shows.
    const ScopedEnvironment epoch("SOURCE_DATE_EPOCH", std::nullopt);
    QTemporaryDir jobs, command;
    const QString jobPath = JobFile(jobs, Jobs().at(2).job);
    const CommandRun run = RunIn(command.path(), {"--report", jobPath, "--lang", "en"});
    QCOMPARE(run.status, 0);
    // Without the variable, the report name carries today's date under the system locale.
    QCOMPARE(FilesIn(command.path()),
             QStringList{ReportFileName(UiLanguage::English,
                                        ReportDateText(QDate::currentDate(), QLocale::system()))});
}

} // namespace korvane::testing

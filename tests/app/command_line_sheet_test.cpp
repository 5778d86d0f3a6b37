// --report JOB --format pdf and --worksheet: the sheets written as PDF by the
// report's writer, read back with poppler's tools.

#include "command_line_fixture.h"
#include "command_line_tests.h"

#include "pdf_reading.h"
#include "window_test_support.h"

#include "report/report_file.h"

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <string>

namespace korvane::testing {

namespace {

const QString kKawasaki = QStringLiteral(KORVANE_EXAMPLES_DIR "/kawasaki-4-cylinders.korvane");

std::string PathIn(const QString& folder, const QString& name)
{
    return QDir(QDir(folder).canonicalPath()).filePath(name).toStdString();
}

} // namespace

// Named as the text report with ".pdf"; a second run keeps the first as "(2)".
void CommandLineSheetTest::reportPdfUnderTheReportsName()
{
    const ScopedEnvironment epoch("SOURCE_DATE_EPOCH", QByteArray("1700000000"));
    QTemporaryDir folder;
    ScopedWorkingDirectory workingDirectory(folder.path());
    QString name = ReportFileName(UiLanguage::English, ReportDateText(QDate(2023, 11, 14), QLocale::system()));
    name.replace(QStringLiteral(".txt"), QStringLiteral(".pdf"));
    QString earlier = name;
    earlier.replace(QStringLiteral(".pdf"), QStringLiteral(" (2).pdf"));

    const CommandRun first = RunKorvane({"--report", kKawasaki, "--format", "pdf", "--lang", "en"});
    QCOMPARE(first.status, 0);
    QCOMPARE(first.out, PathIn(folder.path(), name) + "\n");
    const QByteArray firstPdf = ReadFile(folder.filePath(name));
    QCOMPARE(PdfPageCount(firstPdf), 1);
    const QString text = PdfText(firstPdf);
    QVERIFY(text.contains(QStringLiteral("Shim replacement sheet")));
    QVERIFY(text.contains(QStringLiteral("Job: kawasaki-4-cylinders.korvane")));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Cylinder 4 in\\. II\\s+0\\.10\\s+-0\\.09\\s+290\\s+280\\s+"
                                                            "removed from Cylinder 3 in\\. I\\s+0\\.01"))));

    const CommandRun second = RunKorvane({"--report", kKawasaki, "--format", "pdf", "--lang", "en"});
    QCOMPARE(second.status, 0);
    QCOMPARE(second.err, "korvane: the earlier report of that name is now " + PathIn(folder.path(), earlier) + "\n");
    QCOMPARE(FilesIn(folder.path()), (QStringList{earlier, name}));
    QCOMPARE(ReadFile(folder.filePath(earlier)), firstPdf);
}

void CommandLineSheetTest::worksheetFromTheJob_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("cylinders");
    QTest::addColumn<QString>("nominal");
    QTest::newRow("no job: four cylinders, lines to write in") << QStringList{} << 4 << QString();
    QTest::newRow("the job's cylinders and clearances")
        << QStringList{"--job", kKawasaki} << 4 << QStringLiteral("Normal clearance for exhaust valves: 0.26 ±0.04 mm");
    QTest::newRow("cylinders given beat the job's")
        << QStringList{"--job", kKawasaki, "--cylinders", "1"} << 1
        << QStringLiteral("Normal clearance for intake valves: 0.19 ±0.04 mm");
    QTest::newRow("two cylinders") << QStringList{"--cylinders", "2"} << 2 << QString();
}

void CommandLineSheetTest::worksheetFromTheJob()
{
    QFETCH(QStringList, options);
    QFETCH(int, cylinders);
    QFETCH(QString, nominal);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("blank.pdf"));
    const CommandRun run = RunKorvane(QStringList{"--worksheet", "--lang", "en", "--output", path} + options);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, PathIn(folder.path(), "blank.pdf") + "\n");
    const QString text = PdfText(ReadFile(path));
    QVERIFY(text.contains(QStringLiteral("Valve clearance measuring sheet")));
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bshim\\b"))), 4 * cylinders);
    if (nominal.isEmpty())
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("±"))));
    else
        QVERIFY2(text.contains(nominal), qPrintable(text));
}

void CommandLineSheetTest::unwritableFolder_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("plan sheet") << QStringList{"--report", kKawasaki, "--format", "pdf", "--output", "OUT"};
    QTest::newRow("blank sheet") << QStringList{"--worksheet", "--output", "OUT"};
}

// Exit 1, the reason and the path; nothing left behind.
void CommandLineSheetTest::unwritableFolder()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("missing/sheet.pdf"));
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), missing);
    const CommandRun run = RunKorvane(arguments);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, std::string());
    QCOMPARE(run.err, "korvane: I/O error 2 (" + QString::fromLocal8Bit(std::strerror(ENOENT)).toStdString() + "): "
                           + missing.toStdString() + "\n");
    QCOMPARE(FilesIn(folder.path()), QStringList());
}

void CommandLineSheetTest::sameBytesUnderSourceDateEpoch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("plan sheet") << QStringList{"--report", kKawasaki, "--format", "pdf", "--output", "-"};
    QTest::newRow("blank sheet") << QStringList{"--worksheet", "--job", kKawasaki, "--output", "-"};
}

// Two runs of the real binary a second apart, in zones of other offsets,
// give the same bytes: the PDF is created at SOURCE_DATE_EPOCH, in UTC.
void CommandLineSheetTest::sameBytesUnderSourceDateEpoch()
{
    QFETCH(QStringList, arguments);
    const ScopedEnvironment epoch("SOURCE_DATE_EPOCH", QByteArray("1700000000"));
    QTemporaryDir folder;
    QByteArray pdfs[2];
    const char* zones[2] = {"UTC", "Asia/Kolkata"};
    for (int run = 0; run < 2; ++run) {
        if (run > 0)
            QTest::qWait(1100); // the clock's second has changed
        const ScopedEnvironment zone("TZ", QByteArray(zones[run]));
        QProcess process;
        StartWithoutDisplay(process, folder.path(), arguments);
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        pdfs[run] = process.readAllStandardOutput();
    }
    QCOMPARE(PdfPageCount(pdfs[0]), 1);
    QVERIFY(pdfs[0].contains("/CreationDate (D:20231114221320Z)"));
    QVERIFY(pdfs[0] == pdfs[1]);
    QCOMPARE(FilesIn(folder.path()), QStringList());
}

void CommandLineSheetTest::sourceDateEpochRefusedAlike_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("plan sheet") << QStringList{"--report", kKawasaki, "--format", "pdf", "--output", "OUT"};
    QTest::newRow("blank sheet") << QStringList{"--worksheet", "--output", "OUT"};
    QTest::newRow("blank sheet of a job") << QStringList{"--worksheet", "--job", kKawasaki, "--output", "OUT"};
}

// Both sheets are dated by one reading of SOURCE_DATE_EPOCH: a value it
// refuses is exit 1 with the same words, and nothing is written.
void CommandLineSheetTest::sourceDateEpochRefusedAlike()
{
    QFETCH(QStringList, arguments);
    const ScopedEnvironment epoch("SOURCE_DATE_EPOCH", QByteArray("abc"));
    QTemporaryDir folder;
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), folder.filePath("sheet.pdf"));
    const CommandRun run = RunKorvane(arguments);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, std::string());
    QCOMPARE(run.err, std::string("korvane: SOURCE_DATE_EPOCH must be a whole number of seconds from 0 to "
                                  "253402300799, found \"abc\"\n"));
    QCOMPARE(FilesIn(folder.path()), QStringList());
}

void CommandLineSheetTest::noDisplayNeeded_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("title");
    QTest::newRow("plan sheet") << QStringList{"--report", kKawasaki, "--format", "pdf", "--output", "sheet.pdf"}
                                << QStringLiteral("Лист замены шайб");
    QTest::newRow("plan sheet, attached format")
        << QStringList{"--report", kKawasaki, "--format=pdf", "--lang", "en", "--output", "sheet.pdf"}
        << QStringLiteral("Shim replacement sheet");
    QTest::newRow("blank sheet") << QStringList{"--worksheet", "--cylinders", "2", "--output", "sheet.pdf"}
                                 << QStringLiteral("Лист замера зазоров клапанов");
}

// The real binary with DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM taken
// out of its environment paints the sheet all the same.
void CommandLineSheetTest::noDisplayNeeded()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, title);
    QTemporaryDir folder;
    QProcess process;
    StartWithoutDisplay(process, folder.path(), arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    QCOMPARE(FilesIn(folder.path()), QStringList{"sheet.pdf"});
    const QByteArray pdf = ReadFile(folder.filePath("sheet.pdf"));
    QCOMPARE(PdfPageCount(pdf), 1);
    QVERIFY(PdfText(pdf).contains(title));
}

} // namespace korvane::testing

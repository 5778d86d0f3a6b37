// The save command: the report of what the main window and the grids show,
// written into the working directory and handed to the desktop.

#include "placement_fixture.h"
#include "placement_tests.h"

#include "calc/selection_handoff.h"
#include "report/report_file.h"
#include "ui/placement/placement_texts.h"
#include "ui/placement/placement_window.h"
#include "ui/kit/result_grid.h"
#include "fifo_reader.h"
#include "window_test_support.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDesktopServices>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace korvane::testing {

namespace {

// The Russian title line in code page 1251, bytes written out by hand:
// 21 blanks, "Файл отчета работы программы Korvane ", CR LF.
const QByteArray kRussianTitle =
    QByteArray(21, ' ') +
    QByteArray("\xD4\xE0\xE9\xEB \xEE\xF2\xF7\xE5\xF2\xE0 \xF0\xE0\xE1\xEE\xF2\xFB "
               "\xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB Korvane \r\n");

QString TodaysReportName(UiLanguage language)
{
    return ReportFileName(language, ReportDateText(QDate::currentDate(), QLocale::system()));
}

QStringList ReportLines(const QString& path)
{
    QStringDecoder decoder("windows-1251");
    const QString text = decoder(FileBytes(path));
    return text.split(QStringLiteral("\r\n"));
}

// A list line: the four cells start in columns 1, 26, 46 and 59.
QString ListLine(const QString& first, const QString& shim, const QString& thickness,
                 const QString& to)
{
    return first.leftJustified(20) + QString(5, ' ') + shim.leftJustified(20) + thickness +
           QString(7, ' ') + to.leftJustified(20);
}

bool HasCyrillic(const QString& text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    return false;
}

QPushButton* SaveButton(TForm3& window)
{
    return window.findChild<QPushButton*>("Button2");
}

// The worked example, opened in Russian.
struct OpenedExample {
    OpenedExample()
    {
        WorkedExample(source.valveSet);
        HandOffSelection(source.valveSet);
        window.show();
    }
    FakePlacementSource source;
    TForm3 window{source};
};

} // namespace

void PlacementSaveTest::init()
{
    boxes_ = std::make_unique<ModalBoxAnswerer>();
}

void PlacementSaveTest::cleanup()
{
    QVERIFY2(boxes_->boxes().empty(), "an unexpected message box opened");
    boxes_.reset();
}

void PlacementSaveTest::savesRussianReport()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    ScopedWorkingDirectory workingDirectory(directory.path());
    OpenedUrls desktop;
    OpenedExample example;

    SaveButton(example.window)->click();

    const QString name = TodaysReportName(UiLanguage::Russian);
    QVERIFY(name.startsWith("Korvane ") && name.endsWith("_rus.txt"));
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files), QStringList{name});
    const QString path = QDir(directory.path()).absoluteFilePath(name);
    QCOMPARE(desktop.urls.size(), std::size_t{1});
    QCOMPARE(desktop.urls.front(), QUrl::fromLocalFile(path));
    QVERIFY(FileBytes(path).startsWith(kRussianTitle));

    const QStringList lines = ReportLines(path);
    QVERIFY(lines.contains(ListLine("Цилиндр 1 вп.  I", "130", " 1.300", "Цилиндр 1 вып. I")));
    QVERIFY(lines.contains(ListLine("Цилиндр 1 вп.  II", "140", " 1.400", "Цилиндр 1 вп.  I")));
    QVERIFY(lines.contains(ListLine("14907-KT7-013", "135", " 1.350", "Цилиндр 1 вп.  II")));
}

// A directory where the report should go makes the file impossible to
// create: the error box, no desktop request, and nothing else changes.
void PlacementSaveTest::failureLeavesEverythingForAnotherTry()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    ScopedWorkingDirectory workingDirectory(directory.path());
    OpenedUrls desktop;
    OpenedExample example;
    const QString name = TodaysReportName(UiLanguage::Russian);
    QVERIFY(QDir(directory.path()).mkdir(name));
    auto* interchanges = example.window.findChild<ResultGrid*>("StringGrid2");

    SaveButton(example.window)->click();

    QCOMPARE(boxes_->boxes().size(), std::size_t{1});
    QCOMPARE(boxes_->boxes().front().title, QString("Korvane"));
    QCOMPARE(boxes_->boxes().front().text,
             "A folder has that name, not a file: " + QDir(directory.path()).absoluteFilePath(name));
    boxes_->clear();
    QVERIFY(desktop.urls.empty());
    QCOMPARE(interchanges->cell(1, 2), QString("Цилиндр 1 вп.  II"));
    QCOMPARE(interchanges->cell(2, 2), QString("140"));
    QCOMPARE(example.source.valveSet.selection[1].removedAvailable, 1);
    QCOMPARE(example.source.valveSet.selection[3].removedAvailable, 0);

    QVERIFY(QDir(directory.path()).rmdir(name));
    SaveButton(example.window)->click();

    const QString path = QDir(directory.path()).absoluteFilePath(name);
    QVERIFY(FileBytes(path).startsWith(kRussianTitle));
    QCOMPARE(desktop.urls.size(), std::size_t{1});
    QCOMPARE(desktop.urls.front(), QUrl::fromLocalFile(path));
}

// Inputs changed in the main window after the opening do not reach the
// report: it describes the opening, inputs and results alike. The language
// is the one in force when saving; the grids keep the names they were
// written with until the window is relabelled.
void PlacementSaveTest::reportKeepsTheOpeningsInputs()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    ScopedWorkingDirectory workingDirectory(directory.path());
    OpenedUrls desktop;
    OpenedExample example;

    ValveSet& valveSet = example.source.valveSet;
    valveSet.settings.uiLanguage = UiLanguage::English;
    valveSet.settings.nominalExhaustText = "0.25";
    valveSet.inputs[1].measuredText = "0.40";
    example.source.brand = Brand::Yamaha;
    example.source.shimSize = 1;
    SaveButton(example.window)->click();

    const QString name = TodaysReportName(UiLanguage::English);
    QVERIFY(name.endsWith("_eng.txt"));
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files), QStringList{name});
    const QString path = QDir(directory.path()).absoluteFilePath(name);
    QCOMPARE(desktop.urls.size(), std::size_t{1});
    QCOMPARE(desktop.urls.front(), QUrl::fromLocalFile(path));

    const QStringList lines = ReportLines(path);
    QCOMPARE(lines.front(), QString("                     Report file of Korvane utilite "));
    QVERIFY(lines.contains("Normal clearance for exhaust valves:0.20 ±0.03"));
    QVERIFY(lines.contains("Brand: Honda"));
    QVERIFY(lines.contains("Shim diameter is 7.48mm"));
    for (const QString& line : lines)
        QVERIFY2(!line.contains("0.25 ±") && !line.contains("0.40") && !HasCyrillic(line), qPrintable(line));
    QVERIFY(lines.contains(ListLine("Cylinder 1 in. I", "130", " 1.300", "Cylinder 1 ex. I")));
    QVERIFY(lines.contains(ListLine("14907-KT7-013", "135", " 1.350", "Cylinder 1 in. II")));
    auto* interchanges = example.window.findChild<ResultGrid*>("StringGrid2");
    QCOMPARE(interchanges->cell(1, 1), QString("Цилиндр 1 вп.  I"));
}

// The memo says when the main window's inputs no longer match the opening,
// and where the last report went, whether or not a program showed it.
void PlacementSaveTest::memoSaysInputsChangedAndWhereTheReportWent()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    ScopedWorkingDirectory workingDirectory(directory.path());
    OpenedUrls desktop;
    OpenedExample example;
    auto* memo = example.window.findChild<QPlainTextEdit*>("Memo1");
    const PlacementTexts& texts = PlacementTextsFor(UiLanguage::Russian);
    const QString changed = QString::fromUtf8(texts.inputsChanged);
    const QString warning = memo->toPlainText();
    QVERIFY(!warning.contains(changed));

    example.window.ShowSourceChanged(true);
    QVERIFY(memo->toPlainText().startsWith(changed));
    QVERIFY(memo->toPlainText().endsWith(warning));

    SaveButton(example.window)->click();
    const QString path =
        QDir::toNativeSeparators(QDir(directory.path()).absoluteFilePath(TodaysReportName(UiLanguage::Russian)));
    QVERIFY2(memo->toPlainText().contains(QString::fromUtf8(texts.reportSavedAt).arg(path)),
             qPrintable(memo->toPlainText()));

    example.window.ShowSourceChanged(false);
    QVERIFY(!memo->toPlainText().contains(changed));
    QVERIFY(memo->toPlainText().contains(path));
    QVERIFY(memo->toPlainText().endsWith(warning));
}

// A desktop with no program for text files: the save is not a failure, and
// the user learns where the report went.
void PlacementSaveTest::desktopRefusalShowsWhereTheReportIs()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    ScopedWorkingDirectory workingDirectory(directory.path());
    // openUrl answers false when the handler cannot take the file, as it does
    // when the desktop has no viewer for it.
    QObject noViewer;
    QDesktopServices::setUrlHandler("file", &noViewer, "viewerThatIsNotThere");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No such method"));
    OpenedExample example;
    SaveButton(example.window)->click();
    QDesktopServices::unsetUrlHandler("file");

    const QString path = QDir(directory.path()).absoluteFilePath(TodaysReportName(UiLanguage::Russian));
    QVERIFY(FileBytes(path).startsWith(kRussianTitle));
    QCOMPARE(boxes_->boxes().size(), std::size_t{1});
    QCOMPARE(boxes_->boxes().front().icon, QMessageBox::Information);
    QVERIFY2(boxes_->boxes().front().text.contains(QDir::toNativeSeparators(path)),
             qPrintable(boxes_->boxes().front().text));
    QVERIFY(boxes_->boxes().front().text.startsWith("Отчёт сохранён"));
    boxes_->clear();
}

// A second report of the same day keeps the first under a numbered name.
void PlacementSaveTest::secondReportKeepsTheFirst()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    ScopedWorkingDirectory workingDirectory(directory.path());
    OpenedUrls desktop;
    OpenedExample example;
    SaveButton(example.window)->click();
    const QString name = TodaysReportName(UiLanguage::Russian);
    const QByteArray first = FileBytes(QDir(directory.path()).absoluteFilePath(name));
    QVERIFY(!first.isEmpty());
    SaveButton(example.window)->click();

    QString kept = name;
    kept.replace(QStringLiteral(".txt"), QStringLiteral(" (2).txt"));
    QCOMPARE(FileBytes(QDir(directory.path()).absoluteFilePath(kept)), first);
    QVERIFY(FileBytes(QDir(directory.path()).absoluteFilePath(name)).startsWith(kRussianTitle));
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    QCOMPARE(desktop.urls.size(), std::size_t{2});
}

// The reverse: opened in English, saved in Russian.
void PlacementSaveTest::russianReportAfterEnglishOpening()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    ScopedWorkingDirectory workingDirectory(directory.path());
    OpenedUrls desktop;
    FakePlacementSource source;
    WorkedExample(source.valveSet);
    source.valveSet.settings.uiLanguage = UiLanguage::English;
    HandOffSelection(source.valveSet);
    TForm3 window{source};
    window.show();
    source.valveSet.settings.uiLanguage = UiLanguage::Russian;
    SaveButton(window)->click();

    const QStringList lines = ReportLines(QDir(directory.path()).absoluteFilePath(TodaysReportName(UiLanguage::Russian)));
    QVERIFY(lines.contains(ListLine("Цилиндр 1 вп.  I", "130", " 1.300", "Цилиндр 1 вып. I")));
    QVERIFY(lines.contains(ListLine("14907-KT7-013", "135", " 1.350", "Цилиндр 1 вп.  II")));
    for (const QString& line : lines)
        QVERIFY2(!line.contains("Cylinder") && !line.contains(" ex. ") && !line.contains(" in. "), qPrintable(line));
}

// A FIFO of the report's name gets the report, as a shell's "> FIFO" would
// give it, and stays a FIFO; nothing is made beside it.
void PlacementSaveTest::reportIntoFifoKeepsTheFifo()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    ScopedWorkingDirectory workingDirectory(directory.path());
    OpenedUrls desktop;
    OpenedExample example;
    const QString name = TodaysReportName(UiLanguage::Russian);
    const QByteArray fifo = QFile::encodeName(QDir(directory.path()).absoluteFilePath(name));
    QCOMPARE(::mkfifo(fifo.constData(), 0644), 0);
    FifoReader reader(QFile::decodeName(fifo));

    SaveButton(example.window)->click();
    const QByteArray received = reader.Join();

    QVERIFY(received.startsWith(kRussianTitle));
    QVERIFY(received.contains("14907-KT7-013"));
    struct stat entry {};
    QCOMPARE(::lstat(fifo.constData(), &entry), 0);
    QVERIFY(S_ISFIFO(entry.st_mode));
    QCOMPARE(QDir(directory.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{name});
}

// The report's name a link to an earlier report elsewhere: the earlier one
// is kept numbered beside it, the link still leads to the new report.
void PlacementSaveTest::reportThroughLinkKeepsTheEarlierReport()
{
    QTemporaryDir directory, reports;
    QVERIFY(directory.isValid() && reports.isValid());
    ScopedWorkingDirectory workingDirectory(directory.path());
    OpenedUrls desktop;
    OpenedExample example;
    const QString name = TodaysReportName(UiLanguage::Russian);
    const QString target = QDir(reports.path()).absoluteFilePath("last.txt");
    QFile earlier(target);
    QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
    earlier.close();
    QVERIFY(QFile::link(target, QDir(directory.path()).absoluteFilePath(name)));

    SaveButton(example.window)->click();

    QVERIFY(QFileInfo(QDir(directory.path()).absoluteFilePath(name)).isSymLink());
    QCOMPARE(QFileInfo(QDir(directory.path()).absoluteFilePath(name)).symLinkTarget(), target);
    QVERIFY(FileBytes(target).startsWith(kRussianTitle));
    QCOMPARE(FileBytes(QDir(reports.path()).absoluteFilePath("last (2).txt")), QByteArray("earlier"));
    QCOMPARE(QDir(directory.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{name});
    QCOMPARE(desktop.urls.size(), std::size_t{1});
    QCOMPARE(desktop.urls.front(), QUrl::fromLocalFile(target));
}

// A link that leads nowhere: the error box names the link and its target,
// and nothing is created.
void PlacementSaveTest::danglingLinkIsAnError()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    ScopedWorkingDirectory workingDirectory(directory.path());
    OpenedUrls desktop;
    OpenedExample example;
    const QString name = TodaysReportName(UiLanguage::Russian);
    const QString link = QDir(directory.path()).absoluteFilePath(name);
    QVERIFY(QFile::link(QStringLiteral("gone/report.txt"), link));

    SaveButton(example.window)->click();

    QCOMPARE(boxes_->boxes().size(), std::size_t{1});
    QCOMPARE(boxes_->boxes().front().text, "The link " + link + " points at gone/report.txt, which does not exist");
    boxes_->clear();
    QVERIFY(desktop.urls.empty());
    QCOMPARE(QDir(directory.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{name});
}

} // namespace korvane::testing

// PrintButton: the plan the window shows, printed or saved as PDF.

#include "placement_fixture.h"
#include "placement_tests.h"

#include "calc/selection_handoff.h"
#include "pdf_reading.h"
#include "ui/placement/placement_window.h"
#include "ui/sheet/sheet_commands.h"
#include "window_test_support.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace korvane::testing {

namespace {

// The worked example opened in a language, its dialogs answered by the test.
struct OpenedSheetExample {
    explicit OpenedSheetExample(UiLanguage language)
    {
        WorkedExample(source.valveSet);
        // Results as a recalculation leaves them, which the sheet's rows read.
        source.valveSet.results.computed = true;
        source.valveSet.settings.uiLanguage = language;
        HandOffSelection(source.valveSet);
        window.show();
        SheetDialogs dialogs;
        dialogs.print = [this](QWidget*, QPrinter& printer, UiLanguage) {
            ++printDialogs;
            if (printTo.isEmpty())
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printTo);
            return true;
        };
        dialogs.pdfFile = [this](QWidget*, const QString& suggested, UiLanguage) {
            suggestedPdf = suggested;
            return pdfAnswer;
        };
        window.setSheetDialogs(dialogs);
    }

    QAction* action(const char* name) { return Find<QPushButton>(window, "PrintButton")->menu()->findChild<QAction*>(name); }

    FakePlacementSource source;
    TForm3 window{source};
    QString printTo;      // empty: the print dialog is cancelled
    QString pdfAnswer;    // empty: the file dialog is cancelled
    QString suggestedPdf;
    int printDialogs = 0;
};

// Rows of the worked example: slot 1 takes 130 from intake I, intake I takes
// 140 from intake II, intake II a new 135.
void CheckSheetText(const QString& text, UiLanguage language)
{
    const bool russian = language == UiLanguage::Russian;
    const QStringList lines{
        russian ? "Цилиндр 1 вып\\. I\\s.*125\\s+130\\s+снята: Цилиндр 1 вп\\.\\s+I\\b"
                : "Cylinder 1 ex\\. I\\s.*125\\s+130\\s+removed from Cylinder 1 in\\. I\\b",
        russian ? "Цилиндр 1 вп\\.\\s+II\\s.*140\\s+135\\s+новая" : "Cylinder 1 in\\. II\\s.*140\\s+135\\s+new",
        "14907-KT7-013\\s+135\\s+1\\.350\\s+1\\s*$",
    };
    for (const QString& line : lines)
        QVERIFY2(text.contains(QRegularExpression(line, QRegularExpression::MultilineOption)), qPrintable(line + "\n" + text));
}

} // namespace

void PlacementSheetTest::init() { boxes_ = std::make_unique<ModalBoxAnswerer>(); }

void PlacementSheetTest::cleanup()
{
    QVERIFY2(boxes_->boxes().empty(), "an unexpected message box opened");
    boxes_.reset();
}

void PlacementSheetTest::buttonAndMenu_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QStringList>("texts"); // button, print, PDF
    QTest::newRow("Russian") << UiLanguage::Russian << QStringList{"Печать…", "&Печать…", "&Сохранить как PDF…"};
    QTest::newRow("English") << UiLanguage::English << QStringList{"Print…", "&Print…", "&Save as PDF…"};
}

void PlacementSheetTest::buttonAndMenu()
{
    QFETCH(UiLanguage, language);
    QFETCH(QStringList, texts);
    OpenedSheetExample example(language);
    auto* button = Find<QPushButton>(example.window, "PrintButton");
    QCOMPARE(button->text(), texts[0]);
    QVERIFY(!button->toolTip().isEmpty());
    QCOMPARE(example.action("PrintSheetAction")->text(), texts[1]);
    QCOMPARE(example.action("PdfSheetAction")->text(), texts[2]);
    // In the bottom row between the save button and the spare box, the caption whole.
    for (const char* neighbour : {"Button2", "SpareShimsButton", "PlanChoice"})
        QVERIFY(!button->geometry().intersects(Find<QWidget>(example.window, neighbour)->geometry()));
    QVERIFY(example.window.rect().contains(button->geometry()));
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width() - 8);
    QCOMPARE(Find<QPushButton>(example.window, "Button2")->nextInFocusChain(), button);
}

void PlacementSheetTest::savesPdf_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::newRow("Russian") << UiLanguage::Russian;
    QTest::newRow("English") << UiLanguage::English;
}

// The name chosen gets ".pdf"; an earlier file of that name is kept; the
// PDF goes to the desktop.
void PlacementSheetTest::savesPdf()
{
    QFETCH(UiLanguage, language);
    QTemporaryDir folder;
    OpenedUrls desktop;
    OpenedSheetExample example(language);
    QVERIFY(example.suggestedPdf.isEmpty());
    example.pdfAnswer = folder.filePath(QStringLiteral("plan"));
    const QString path = QDir(folder.path()).filePath(QStringLiteral("plan.pdf"));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
    earlier.close();

    example.action("PdfSheetAction")->trigger();

    QVERIFY(example.suggestedPdf.endsWith(language == UiLanguage::Russian ? "_rus.pdf" : "_eng.pdf"));
    QCOMPARE(FileBytes(folder.filePath("plan (2).pdf")), QByteArray("earlier"));
    QCOMPARE(desktop.urls.size(), std::size_t{1});
    QCOMPARE(desktop.urls.front(), QUrl::fromLocalFile(path));
    const QByteArray pdf = FileBytes(path);
    QCOMPARE(PdfPageCount(pdf), 1);
    CheckSheetText(PdfText(pdf), language);
}

void PlacementSheetTest::pdfIntoMissingFolderShowsThePath()
{
    QTemporaryDir folder;
    OpenedUrls desktop;
    OpenedSheetExample example(UiLanguage::English);
    example.pdfAnswer = folder.filePath(QStringLiteral("gone/plan.pdf"));
    example.action("PdfSheetAction")->trigger();
    QCOMPARE(boxes_->boxes().size(), std::size_t{1});
    QVERIFY2(boxes_->boxes().front().text.endsWith(example.pdfAnswer), qPrintable(boxes_->boxes().front().text));
    boxes_->clear();
    QVERIFY(desktop.urls.empty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// Print… and Ctrl+P print on the printer the dialog gives back; a cancelled
// dialog prints nothing.
void PlacementSheetTest::prints()
{
    QTemporaryDir folder;
    OpenedSheetExample example(UiLanguage::Russian);
    example.action("PrintSheetAction")->trigger();
    QCOMPARE(example.printDialogs, 1);

    example.printTo = folder.filePath(QStringLiteral("printed.pdf"));
    QVERIFY(QTest::qWaitForWindowActive(&example.window));
    QTest::keyClick(&example.window, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(example.printDialogs, 2);
    const QByteArray pdf = FileBytes(example.printTo);
    QCOMPARE(PdfPageCount(pdf), 1);
    CheckSheetText(PdfText(pdf), UiLanguage::Russian);
}

} // namespace korvane::testing

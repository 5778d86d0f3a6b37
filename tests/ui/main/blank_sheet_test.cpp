// BlankSheetButton: the blank measuring sheet for the cylinders the window
// shows, with the open job's clearances, saved as PDF or printed.

#include "main_window_fixture.h"
#include "main_window_test_suites.h"

#include "pdf_reading.h"
#include "ui/kit/radio_group.h"
#include "ui/main/main_window.h"
#include "ui/sheet/sheet_commands.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace korvane::testing {

class BlankSheetTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void buttonInTheBottomRow();
    void sheetFollowsTheWindow();
    void prints();

private:
    // The sheet saved through the menu, as PDF text; the dialog answered with `path`.
    QString savedSheetText(const QString& path);
    // The sheet actions are looked up by object name inside the button's menu.
    QAction* action(const char* name) const { return button("BlankSheetButton")->menu()->findChild<QAction*>(name); }
};

QString BlankSheetTest::savedSheetText(const QString& path)
{
    SheetDialogs dialogs;
    // The file dialog is replaced by one that always answers with the given path.
    dialogs.pdfFile = [path](QWidget*, const QString&, UiLanguage) { return path; };
    window().setSheetDialogs(dialogs);
    OpenedUrls desktop;
    action("PdfSheetAction")->trigger();
    // Any failure gives empty text, so the caller's contains and count checks fail. Failures are:
    // the saved file not opened exactly once through OpenedUrls, or a PDF longer than one page.
    if (desktop.urls.size() != 1 || desktop.urls.front() != QUrl::fromLocalFile(path))
        return {};
    const QByteArray pdf = FileBytes(path);
    return PdfPageCount(pdf) == 1 ? PdfText(pdf) : QString();
}

void BlankSheetTest::buttonInTheBottomRow()
{
    QPushButton* blank = button("BlankSheetButton");
    for (const char* neighbour : {"SaveJobButton", "LogbookButton", "Button1"})
        QVERIFY(!blank->geometry().intersects(control(neighbour)->geometry()));
    QCOMPARE(blank->y(), control("Button1")->y());
    QVERIFY(blank->fontMetrics().horizontalAdvance(blank->text()) < blank->width() - 8);
    QCOMPARE(action("PrintSheetAction")->text(), QStringLiteral("&Печать…"));
    QCOMPARE(action("PdfSheetAction")->text(), QStringLiteral("&Сохранить как PDF…"));
    QCOMPARE(control("SaveJobButton")->nextInFocusChain(), control("LogbookButton"));
    // The tab order runs from SaveJobButton through LogbookButton to the blank sheet button.
    QCOMPARE(control("LogbookButton")->nextInFocusChain(), blank);

    // After this click the texts below are the English ones, so Image6 switches the language.
    click(control("Image6"));
    QVERIFY(blank->fontMetrics().horizontalAdvance(blank->text()) < blank->width() - 8);
    QCOMPARE(action("PrintSheetAction")->text(), QStringLiteral("&Print…"));
    QCOMPARE(action("PdfSheetAction")->text(), QStringLiteral("&Save as PDF…"));
}

// The window's cylinders and language; clearances only once a job file is open.
void BlankSheetTest::sheetFollowsTheWindow()
{
    QTemporaryDir folder;
    QString text = savedSheetText(folder.filePath(QStringLiteral("start.pdf")));
    QVERIFY(text.contains(QStringLiteral("Лист замера зазоров клапанов")));
    // The word shim appears once per valve: 16 at the start, and 8 after RadioGroup2 item 1, which
    // the catalogue tests show is two cylinders.
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bшайба\\b"), QRegularExpression::UseUnicodePropertiesOption)),
             16);
    // The ± appears only with a job's clearances, and no job file is open yet.
    QVERIFY(!text.contains(QStringLiteral("±")));

    clickItem(radioGroup("RadioGroup2"), 1);
    click(control("Image6"));
    text = savedSheetText(folder.filePath(QStringLiteral("two.pdf")));
    QVERIFY(text.contains(QStringLiteral("Valve clearance measuring sheet")));
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bshim\\b"))), 8);

    QVERIFY(window().OpenJobFile(QStringLiteral(KORVANE_EXAMPLES_DIR "/kawasaki-4-cylinders.korvane")));
    text = savedSheetText(folder.filePath(QStringLiteral("job.pdf")));
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bshim\\b"))), 16);
    QVERIFY(text.contains(QStringLiteral("Normal clearance for exhaust valves: 0.26 ±0.04 mm")));
    QVERIFY(text.contains(QStringLiteral("Normal clearance for intake valves: 0.19 ±0.04 mm")));
}

void BlankSheetTest::prints()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("printed.pdf"));
    SheetDialogs dialogs;
    dialogs.print = [path](QWidget*, QPrinter& printer, UiLanguage language) {
        // The print stub refuses any language but Russian, so the PDF exists only if the window
        // passes its current language. It then prints to a file for reading.
        if (language != UiLanguage::Russian)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
    window().setSheetDialogs(dialogs);
    action("PrintSheetAction")->trigger();
    QVERIFY(PdfText(FileBytes(path)).contains(QStringLiteral("Лист замера зазоров клапанов")));
}

int RunBlankSheetTests(int argc, char** argv)
{
    BlankSheetTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace korvane::testing

#include "blank_sheet_test.moc"

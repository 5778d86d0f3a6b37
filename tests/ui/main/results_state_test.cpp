// Results belong to the inputs they were made of: once an input changes
// after a recalculation, the results are greyed and the selection command
// waits; the open placement window keeps its snapshot and says so.

#include "main_window_fixture.h"
#include "main_window_test_suites.h"

#include "ui/kit/drop_down.h"
#include "ui/kit/masked_field.h"
#include "ui/kit/radio_group.h"
#include "ui/main/main_window_slot_controls.h"
#include "ui/placement/placement_texts.h"
#include "ui/placement/placement_window.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

namespace korvane::testing {

class ResultsStateTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void anInputChangeMakesTheResultsStale_data();
    void anInputChangeMakesTheResultsStale();
    void aChangeUndoneLeavesTheResultsCurrent();
    void thePlacementWindowKeepsItsSnapshot();

private:
    // The four result labels of every slot: their texts, and whether any is
    // greyed (disabled).
    QStringList resultTexts() const;
    bool anyResultGreyed() const;
    void change(const QString& what);
};

QStringList ResultsStateTest::resultTexts() const
{
    QStringList texts;
    for (const SlotControlNames& names : kSlotControlNames)
        for (const char* name : {names.deviationLabel, names.installedLabel, names.recommendedLabel,
                                 names.deviationAfterLabel})
            texts << label(name)->text();
    return texts;
}

bool ResultsStateTest::anyResultGreyed() const
{
    for (const SlotControlNames& names : kSlotControlNames)
        for (const char* name : {names.deviationLabel, names.installedLabel, names.recommendedLabel,
                                 names.deviationAfterLabel})
            if (!label(name)->isEnabledTo(label(name)->parentWidget()))
                return true;
    return false;
}

void ResultsStateTest::change(const QString& what)
{
    if (what == "measured") {
        typeInto(field("MaskEdit3"), "030");
        pressTab();
    } else if (what == "nominal") {
        typeInto(field("MaskEdit1"), "022");
        pressTab();
    } else if (what == "tolerance") {
        typeInto(field("MaskEdit5"), "5");
        pressTab();
    } else if (what == "shim number") {
        pick(dropDown("ComboBox1"), "125");
    } else if (what == "typed thickness") {
        typeInto(field("MaskEdit8"), "1275");
        pressTab();
    } else if (what == "selection mode") {
        clickItem(radioGroup("RadioGroup1"), 1);
    } else if (what == "all new") {
        auto* box = qobject_cast<QCheckBox*>(control("CheckBox1"));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2));
    } else if (what == "cylinders") {
        clickItem(radioGroup("RadioGroup2"), 0);
    } else if (what == "brand") {
        pick(dropDown("ComboBox17"), "Kawasaki");
    } else if (what == "shim size") {
        clickItem(radioGroup("RadioGroup3"), 1);
    } else {
        QFAIL(qPrintable("no such change: " + what));
    }
}

void ResultsStateTest::anInputChangeMakesTheResultsStale_data()
{
    QTest::addColumn<QString>("what");
    for (const char* what : {"measured", "nominal", "tolerance", "shim number", "typed thickness",
                             "selection mode", "all new", "cylinders", "brand", "shim size"})
        QTest::newRow(what) << QString::fromLatin1(what);
}

void ResultsStateTest::anInputChangeMakesTheResultsStale()
{
    QFETCH(QString, what);
    // A typed thickness counts once the slot's shim is given by thickness.
    if (what == "typed thickness")
        pick(dropDown("ComboBox1"), 0);
    click(button("Button1"));
    QVERIFY(button("Button2")->isEnabled());
    QVERIFY(!anyResultGreyed());
    const QStringList shown = resultTexts();

    change(what);
    QVERIFY(!button("Button2")->isEnabled());
    QVERIFY(window().resultsOutOfDate());
    QVERIFY(anyResultGreyed());
    QCOMPARE(resultTexts(), shown);
    // Enter on the disabled button hands nothing off.
    button("Button2")->setFocus();
    pressEnter();
    QVERIFY(!placementWindow()->isVisible());

    click(button("Button1"));
    QVERIFY(button("Button2")->isEnabled());
    QVERIFY(!window().resultsOutOfDate());
    QVERIFY(!anyResultGreyed());
}

void ResultsStateTest::aChangeUndoneLeavesTheResultsCurrent()
{
    click(button("Button1"));
    typeInto(field("MaskEdit3"), "030");
    pressTab();
    QVERIFY(!button("Button2")->isEnabled());
    typeInto(field("MaskEdit3"), "020");
    pressTab();
    QVERIFY(button("Button2")->isEnabled());
    QVERIFY(!anyResultGreyed());
}

// The case of the field: the nominal changed while the placement window is
// open. The window says so, and its report is the opening's, inputs and
// results alike.
void ResultsStateTest::thePlacementWindowKeepsItsSnapshot()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    ScopedWorkingDirectory workingDirectory(directory.path());
    OpenedUrls desktop;

    typeInto(field("MaskEdit3"), "030");
    click(button("Button1"));
    click(button("Button2"));
    QVERIFY(QTest::qWaitForWindowExposed(placementWindow()));
    auto* memo = placementWindow()->findChild<QPlainTextEdit*>("Memo1");
    const QString notice = QString::fromUtf8(PlacementTextsFor(UiLanguage::Russian).inputsChanged);
    QVERIFY(!memo->toPlainText().contains(notice));

    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    typeInto(field("MaskEdit1"), "022");
    pressTab();
    QVERIFY(memo->toPlainText().contains(notice));

    placementWindow()->findChild<QPushButton*>("Button2")->click();
    const QStringList files = QDir(directory.path()).entryList(QDir::Files);
    QCOMPARE(files.size(), qsizetype{1});
    const QString path = QDir(directory.path()).absoluteFilePath(files.front());
    const QString report = QStringDecoder("windows-1251").decode(FileBytes(path));
    QVERIFY2(report.contains(QString::fromUtf8("Нормальный зазор на выпуск:0.20")), qPrintable(report));
    QVERIFY2(!report.contains("0.22"), qPrintable(report));
    // Slot 1 at 0.30 on 120 wants a thicker shim: the report asks for it.
    QVERIFY2(report.contains("0.30"), qPrintable(report));
    // The memo names where the report went.
    QVERIFY(memo->toPlainText().contains(QDir::toNativeSeparators(path)));

    // Undone, the notice goes.
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    typeInto(field("MaskEdit1"), "020");
    pressTab();
    QVERIFY(!memo->toPlainText().contains(notice));
}

int RunResultsStateTests(int argc, char** argv)
{
    ResultsStateTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace korvane::testing

#include "results_state_test.moc"

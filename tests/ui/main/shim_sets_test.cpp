// The mechanic's shim sets in the main window: listed after the makers,
// chosen like a brand, opened and saved with a job; and their dialog. The
// sets live in folders of the test's own (KORVANE_SHIM_SETS, XDG_DATA_DIRS),
// set before the windows are made.

#include "main_window_fixture.h"
#include "main_window_test_suites.h"

#include "core/number_text.h"
#include "core/shim_set.h"
#include "job/job_reader.h"
#include "job/job_writer.h"
#include "job/shim_set_file.h"
#include "job/shim_set_store.h"
#include "ui/kit/drop_down.h"
#include "ui/kit/masked_field.h"
#include "ui/kit/radio_group.h"
#include "ui/main/main_window.h"
#include "ui/placement/spare_shims_dialog.h"
#include "ui/shim_sets/shim_sets_dialog.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <variant>

namespace korvane::testing {

namespace {

ShimSet Kit() { return GenerateShimSet("Kit 0.02", "7.48", 2000, 2200, 20); }

} // namespace

class ShimSetsTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void brandSelectorListsTheMakersThenTheSets();
    void aChosenSetIsInForceForTheSelectorsAndResults();
    void aChangeToOrFromASetCarriesInstalledShimsByThickness();
    void aJobWithItsSetOpensAndSavesIt();
    void theDialogMakesEditsAndDeletesSets();
    void theDialogImportsAndExportsSetFiles();
    void theSpareBoxOffersTheSetsNumbers();

private:
    QTemporaryDir folder_;
    QByteArray oldSets_;
    QByteArray oldDataDirs_;
};

void ShimSetsTest::initTestCase()
{
    oldSets_ = qgetenv(kShimSetFolderVariable);
    oldDataDirs_ = qgetenv("XDG_DATA_DIRS");
    const QString user = folder_.filePath(QStringLiteral("user"));
    QVERIFY(std::holds_alternative<QString>(StoreShimSet(Kit(), user)));
    qputenv(kShimSetFolderVariable, user.toUtf8());
    qputenv("XDG_DATA_DIRS", folder_.filePath(QStringLiteral("system")).toUtf8());
}

void ShimSetsTest::cleanupTestCase()
{
    qputenv(kShimSetFolderVariable, oldSets_);
    if (oldSets_.isEmpty())
        qunsetenv(kShimSetFolderVariable);
    qputenv("XDG_DATA_DIRS", oldDataDirs_);
}

void ShimSetsTest::brandSelectorListsTheMakersThenTheSets()
{
    QCOMPARE(itemsOf(dropDown("ComboBox17")),
             (QStringList{"Honda", "Yamaha", "Kawasaki", "Suzuki", "Kit 0.02"}));
    QCOMPARE(dropDown("ComboBox17")->shownText(), QStringLiteral("Honda"));
    QVERIFY(!control("ShimSetLogo")->isVisible());
}

// Exhaust I at 0.31 on 2.000 mm: the ideal 2.110 lies halfway between 210
// and 212, and the thicker one is fitted, leaving -0.01.
void ShimSetsTest::aChosenSetIsInForceForTheSelectorsAndResults()
{
    pick(dropDown("ComboBox17"), QStringLiteral("Kit 0.02"));
    pressTab();
    QVERIFY(label("ShimSetLogo")->isVisible());
    QCOMPARE(label("ShimSetLogo")->text(), QStringLiteral("Kit 0.02"));
    QCOMPARE(radioGroup("RadioGroup3")->items(), QStringList{QStringLiteral("7.48")});
    QStringList numbers{QStringLiteral("   ")};
    for (const SetShim& shim : Kit().shims)
        numbers << QString::number(shim.number);
    QCOMPARE(itemsOf(dropDown("ComboBox1")), numbers);
    // The start's 120 (1.200 mm) is no shim of the kit: every valve's shim is
    // now its thickness, and the bar says so. Exhaust I gets the kit's 200.
    QCOMPARE(dropDown("ComboBox1")->shownText(), QStringLiteral("   "));
    QCOMPARE(field("MaskEdit8")->fieldText(), QStringLiteral("1.200"));
    QVERIFY(control("CatalogueNotice")->isVisible());
    pick(dropDown("ComboBox1"), QStringLiteral("200"));

    typeInto(field("MaskEdit3"), QStringLiteral("031"));
    click(button("Button1"));
    QCOMPARE(label("Label39")->text(), QStringLiteral("212"));
    QCOMPARE(label("Label45")->text(), QStringLiteral("-0.01"));
    const Job job = window().currentJob();
    QVERIFY(job.shimSet.has_value());
    QCOMPARE(job.shimSet->name, std::string("Kit 0.02"));

    // Back to a maker: its catalogue as ever.
    pick(dropDown("ComboBox17"), QStringLiteral("Yamaha"));
    pressTab();
    QVERIFY(!label("ShimSetLogo")->isVisible());
    QCOMPARE(radioGroup("RadioGroup3")->items().size(), 3);
    QVERIFY(!window().currentJob().shimSet.has_value());
}

// Honda 7.48 to the kit and back, one cylinder in use. Honda's 205 and 215
// (2.050, 2.150 mm) are no shims of the kit: they come over as those
// thicknesses typed in; 210 is the kit's at 2.100 and stays; a typed 2.300
// stands, though the kit ends at 2.200 (the shim in the engine need not be
// the kit's). Back to Honda, the kit's 212 (2.120) is no Honda 212 (2.125)
// and 214 no Honda number: both come over by thickness; a typed 3.000 is
// held at Honda's 2.9. Between two makers nothing is said, as ever.
void ShimSetsTest::aChangeToOrFromASetCarriesInstalledShimsByThickness()
{
    clickItem(radioGroup("RadioGroup2"), 0);
    pick(dropDown("ComboBox1"), QStringLiteral("205"));
    pick(dropDown("ComboBox2"), QStringLiteral("210"));
    pick(dropDown("ComboBox3"), QStringLiteral("215"));
    pick(dropDown("ComboBox4"), 0);
    typeInto(field("MaskEdit13"), QStringLiteral("2300"));
    click(field("MaskEdit3"));

    pick(dropDown("ComboBox17"), QStringLiteral("Kit 0.02"));
    pressTab();
    // The number shown, the thickness and whether the field takes typing.
    const auto valve = [this](const char* selector, const char* thicknessField) {
        return QStringList{dropDown(selector)->shownText(), field(thicknessField)->fieldText(),
                           field(thicknessField)->isEnabled() ? QStringLiteral("typed") : QStringLiteral("locked")};
    };
    const auto typed = [](const char* thickness) { return QStringList{"   ", thickness, "typed"}; };
    QCOMPARE(valve("ComboBox1", "MaskEdit8"), typed("2.050"));
    QCOMPARE(valve("ComboBox2", "MaskEdit6"), (QStringList{"210", "2.100", "locked"}));
    QCOMPARE(valve("ComboBox3", "MaskEdit11"), typed("2.150"));
    QCOMPARE(valve("ComboBox4", "MaskEdit13"), typed("2.300"));
    QVERIFY(control("CatalogueNotice")->isVisible());
    QCOMPARE(label("CatalogueNoticeText")->text(),
             QString::fromUtf8("Установленных шайб 2 клапанов нет в наборе «Kit 0.02»: они теперь заданы своей "
                               "толщиной, как измеренные."));
    click(control("Image6"));
    QCOMPARE(label("CatalogueNoticeText")->text(),
             QString::fromUtf8("The installed shims of 2 valves are not in the set “Kit 0.02”: they are now given "
                               "by their thickness, as if measured."));

    // Saved as shown: the thicknesses, not the kit's first number.
    const Job job = window().currentJob();
    QCOMPARE(job.valves[1].shimNumberText, std::string("   "));
    QCOMPARE(ParseDecimal(job.valves[1].thicknessText), 2.05L);
    QCOMPARE(job.valves[2].shimNumberText, std::string("210"));
    QCOMPARE(job.valves[3].shimNumberText, std::string("   "));
    QCOMPARE(ParseDecimal(job.valves[3].thicknessText), 2.15L);
    QCOMPARE(ParseDecimal(job.valves[4].thicknessText), 2.3L);

    pick(dropDown("ComboBox1"), QStringLiteral("212"));
    pick(dropDown("ComboBox2"), QStringLiteral("214"));
    typeInto(field("MaskEdit13"), QStringLiteral("3000"));
    click(field("MaskEdit3"));
    pick(dropDown("ComboBox17"), QStringLiteral("Honda"));
    pressTab();
    QCOMPARE(valve("ComboBox1", "MaskEdit8"), typed("2.120"));
    QCOMPARE(valve("ComboBox2", "MaskEdit6"), typed("2.140"));
    QCOMPARE(valve("ComboBox3", "MaskEdit11"), typed("2.150"));
    QCOMPARE(valve("ComboBox4", "MaskEdit13"), typed("2.9  "));
    QCOMPARE(label("CatalogueNoticeText")->text(),
             QString::fromUtf8("The installed shims of 2 valves are not in Honda 7.48 mm: they are now given by "
                               "their thickness, as if measured. The thickness of 1 valve lies outside "
                               "1.200–2.900 mm and is held at the nearer limit: check it."));
    click(control("CatalogueNoticeClose"));
    QVERIFY(!control("CatalogueNotice")->isVisible());

    // Between makers: the lists' own rule, and no notice.
    pick(dropDown("ComboBox1"), QStringLiteral("212"));
    pick(dropDown("ComboBox17"), QStringLiteral("Kawasaki"));
    pressTab();
    QCOMPARE(dropDown("ComboBox1")->shownText(), QStringLiteral("250"));
    QVERIFY(!control("CatalogueNotice")->isVisible());
}

// A job whose set differs from the stored set of its name opens with its own
// set, and the window offers to store it under another name.
void ShimSetsTest::aJobWithItsSetOpensAndSavesIt()
{
    Job job = StartingJob();
    ShimSet differing = Kit();
    differing.shims[1].partNumber = "K-202";
    job.shimSet = differing;
    for (SlotInputs& valve : job.valves)
        valve = {"0.20", "200", "2.0  "};
    const QString path = folder_.filePath(QStringLiteral("job.korvane"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(WriteJob(job));
    }
    answerNextBoxWith(QMessageBox::Yes);
    QVERIFY(window().OpenJobFile(path));
    const std::vector<SeenBox> boxes = takeBoxes();
    QCOMPARE(boxes.size(), std::size_t{1});
    QVERIFY(boxes[0].text.contains(QStringLiteral("Kit 0.02 (2)")));
    QCOMPARE(dropDown("ComboBox17")->shownText(), QStringLiteral("Kit 0.02"));
    QCOMPARE(window().currentJob().shimSet, std::optional<ShimSet>(differing));
    const ShimSetShelf shelf = LoadShimSets();
    QVERIFY(shelf.Find("Kit 0.02 (2)") != nullptr);
    QCOMPARE(shelf.Find("Kit 0.02 (2)")->set.shims[1].partNumber, std::string("K-202"));
    QFile::remove(shelf.Find("Kit 0.02 (2)")->path);
}

void ShimSetsTest::theDialogMakesEditsAndDeletesSets()
{
    const QString user = folder_.filePath(QStringLiteral("dialog"));
    ShimSetsDialog dialog(UiLanguage::English, user, {}, &window());
    QVERIFY(dialog.CreateSet(QStringLiteral("Quarter kit"), QStringLiteral("9.48"), QStringLiteral("1.2"),
                             QStringLiteral("1.3"), QStringLiteral("0.025")));
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("ShimTable"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 5);
    QStringList numbers;
    for (int row = 0; row < table->rowCount(); ++row)
        numbers << table->item(row, 0)->text();
    QCOMPARE(numbers, (QStringList{"120", "122", "125", "128", "130"}));

    // A part number typed and saved goes to the set's file.
    table->item(3, 2)->setText(QStringLiteral("QK-128"));
    dialog.findChild<QPushButton*>(QStringLiteral("SaveShimSetButton"))->click();
    ShimSetShelf shelf = LoadShimSets(user, {});
    QCOMPARE(shelf.sets.size(), std::size_t{1});
    QCOMPARE(shelf.sets[0].set.shims[3].partNumber, std::string("QK-128"));

    // A thickness out of order is refused, naming its row, and nothing is saved.
    table->item(2, 1)->setText(QStringLiteral("1.200"));
    dialog.findChild<QPushButton*>(QStringLiteral("SaveShimSetButton"))->click();
    std::vector<SeenBox> boxes = takeBoxes();
    QCOMPARE(boxes.size(), std::size_t{1});
    QVERIFY2(boxes[0].text.startsWith(QStringLiteral("Row 3, Thickness, mm: ")), qPrintable(boxes[0].text));
    QCOMPARE(LoadShimSets(user, {}).sets[0].set, shelf.sets[0].set);

    // A second set of a maker's name is refused; deleting asks first.
    QVERIFY(!dialog.CreateSet(QStringLiteral("Suzuki"), QStringLiteral("9.48"), QStringLiteral("1.2"),
                              QStringLiteral("1.3"), QStringLiteral("0.05")));
    QCOMPARE(takeBoxes().size(), std::size_t{1});
    table->item(2, 1)->setText(QStringLiteral("1.250"));
    dialog.findChild<QPushButton*>(QStringLiteral("SaveShimSetButton"))->click();
    answerNextBoxWith(QMessageBox::Yes);
    dialog.findChild<QPushButton*>(QStringLiteral("DeleteShimSetButton"))->click();
    QCOMPARE(takeBoxes().size(), std::size_t{1});
    QVERIFY(LoadShimSets(user, {}).sets.empty());
    QCOMPARE(dialog.findChild<QListWidget*>(QStringLiteral("ShimSetList"))->count(), 0);
}

// Export writes the chosen set to the file named, and says where; import of
// that file again changes nothing; a file of the same name and other shims
// comes in beside the stored set, saying under which name; a file that is no
// set is refused, naming it, and nothing is stored.
void ShimSetsTest::theDialogImportsAndExportsSetFiles()
{
    const QString user = folder_.filePath(QStringLiteral("exchange"));
    ShimSetsDialog dialog(UiLanguage::English, user, {}, &window());
    QString answer;
    dialog.setFileDialogs({[&](QWidget*, const QString&, const QString&) { return answer; },
                           [&](QWidget*, const QString&, const QString&, const QString&) { return answer; }});
    QVERIFY(dialog.CreateSet(QStringLiteral("Quarter kit"), QStringLiteral("9.48"), QStringLiteral("1.2"),
                             QStringLiteral("1.3"), QStringLiteral("0.025")));
    const ShimSet stored = LoadShimSets(user, {}).sets.at(0).set;
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("ShimSetList"));
    auto press = [&](const char* name) { dialog.findChild<QPushButton*>(QString::fromLatin1(name))->click(); };

    answer = folder_.filePath(QStringLiteral("shared.korvane-shims"));
    press("ExportShimSetButton");
    std::vector<SeenBox> said = takeBoxes(); // where it went
    QCOMPARE(said.size(), std::size_t{1});
    QCOMPARE(said[0].icon, QMessageBox::Information);
    QVERIFY2(said[0].text.contains(QDir::toNativeSeparators(answer)), qPrintable(said[0].text));
    ShimSetReading exported = ReadShimSetFile(answer);
    QVERIFY(std::holds_alternative<ShimSet>(exported));
    QCOMPARE(std::get<ShimSet>(exported), stored);

    press("ImportShimSetButton");
    QVERIFY(takeBoxes().empty());
    QCOMPARE(LoadShimSets(user, {}).sets.size(), std::size_t{1});

    ShimSet other = stored;
    other.shims[0].partNumber = "QK-120";
    QVERIFY(!SaveShimSetFile(answer, other));
    press("ImportShimSetButton");
    said = takeBoxes(); // under which name it came in
    QCOMPARE(said.size(), std::size_t{1});
    QVERIFY2(said[0].text.contains(QStringLiteral("\"Quarter kit (2)\"")), qPrintable(said[0].text));
    const ShimSetShelf shelf = LoadShimSets(user, {});
    QCOMPARE(shelf.sets.size(), std::size_t{2});
    QVERIFY(shelf.Find("Quarter kit") && shelf.Find("Quarter kit")->set == stored);
    QVERIFY(shelf.Find("Quarter kit (2)"));
    QCOMPARE(shelf.Find("Quarter kit (2)")->set.shims[0].partNumber, std::string("QK-120"));
    QCOMPARE(list->count(), 2);

    answer = folder_.filePath(QStringLiteral("notes.txt"));
    {
        QFile notes(answer);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("valves done 12.11\n");
    }
    press("ImportShimSetButton");
    const std::vector<SeenBox> boxes = takeBoxes();
    QCOMPARE(boxes.size(), std::size_t{1});
    QVERIFY2(boxes[0].text.contains(QDir::toNativeSeparators(answer)), qPrintable(boxes[0].text));
    QCOMPARE(LoadShimSets(user, {}).sets.size(), std::size_t{2});

    // Cancelled dialogs do nothing.
    answer.clear();
    press("ImportShimSetButton");
    press("ExportShimSetButton");
    QVERIFY(takeBoxes().empty());
}

// The placement window's spare box with a set in force: the set's numbers,
// a maker's number marked as not in the catalogue, the tray still offered
// (its shims of the set's diameter and thicknesses).
void ShimSetsTest::theSpareBoxOffersTheSetsNumbers()
{
    TForm4 dialog({{125, 1}, {204, 2}}, CatalogueInForce(std::make_shared<const ShimSet>(Kit())), UiLanguage::English,
                  &window());
    auto* numbers = dialog.findChild<QComboBox*>(QStringLiteral("SpareNumberBox"));
    QVERIFY(numbers);
    QCOMPARE(numbers->count(), static_cast<int>(Kit().shims.size()));
    QCOMPARE(numbers->itemText(0), QStringLiteral("200"));
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("FromTrayButton"))->isEnabled());
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("SpareList"));
    QCOMPARE(list->count(), 2);
    // 125 carries the mark of a number the catalogue in force lacks; 204 none.
    QVERIFY(list->item(0)->text().size() > list->item(1)->text().size());
}

int RunShimSetsTests(int argc, char** argv)
{
    ShimSetsTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace korvane::testing

#include "shim_sets_test.moc"

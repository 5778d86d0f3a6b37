// The shim sets dialog over a user folder of the test's own holding two
// sets: what a save on a switch to another set stores, and where the list
// and the editor stand afterwards.

#include "ui/shim_sets/shim_sets_dialog.h"

#include "core/shim_set.h"
#include "job/shim_set_store.h"
#include "window_test_support.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <variant>

using namespace korvane;
using korvane::testing::FileBytes;
using korvane::testing::ModalBoxAnswerer;
using korvane::testing::SeenBox;

namespace {

ShimSet Kit() { return GenerateShimSet("0.02", "7.48", 2000, 2100, 20); }
ShimSet Workshop() { return GenerateShimSet("Workshop 0.02", "7.48", 2200, 2300, 20); }

QStringList NamesOf(const ShimSetShelf& shelf)
{
    QStringList names;
    for (const StoredShimSet& stored : shelf.sets)
        names << QString::fromStdString(stored.set.name);
    return names;
}

} // namespace

// Each test gets a fresh folder with the two sets and a dialog shown over
// it; a message box the test did not take fails it.
class ShimSetsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void savingOnASwitchSavesTheSetBeingEdited_data();
    void savingOnASwitchSavesTheSetBeingEdited();
    void aRefusedSaveOnASwitchStaysOnTheSetBeingEdited();
    void aSetFileKeepsItsNameInEveryScript();
    void aRefusalNamesTheRowAsTheTableNumbersIt_data();
    void aRefusalNamesTheRowAsTheTableNumbersIt();
    void aNewSetsRefusalNamesTheFieldInTheDialogsLanguage();

private:
    template <class T>
    T* find(const char* name) const
    {
        T* found = dialog_->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void clickSet(const QString& name) const;
    void typeName(const QString& name) const;
    std::vector<SeenBox> takeBoxes();

    std::unique_ptr<QTemporaryDir> folder_;
    QString user_;
    QString kitPath_;
    QString workshopPath_;
    std::unique_ptr<ModalBoxAnswerer> boxes_;
    std::unique_ptr<ShimSetsDialog> dialog_;
};

void ShimSetsDialogTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    user_ = folder_->filePath(QStringLiteral("user"));
    const auto kit = StoreShimSet(Kit(), user_);
    const auto workshop = StoreShimSet(Workshop(), user_);
    QVERIFY(std::holds_alternative<QString>(kit) && std::holds_alternative<QString>(workshop));
    kitPath_ = std::get<QString>(kit);
    workshopPath_ = std::get<QString>(workshop);
    boxes_ = std::make_unique<ModalBoxAnswerer>();
    dialog_ = std::make_unique<ShimSetsDialog>(UiLanguage::English, user_, QStringList{});
    dialog_->show();
    dialog_->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
}

void ShimSetsDialogTest::cleanup()
{
    const std::vector<SeenBox> unexpected = takeBoxes();
    dialog_.reset();
    boxes_.reset();
    folder_.reset();
    QVERIFY2(unexpected.empty(), qPrintable(QStringLiteral("unexpected message box: ")
                                                + (unexpected.empty() ? QString() : unexpected.front().text)));
}

std::vector<SeenBox> ShimSetsDialogTest::takeBoxes()
{
    std::vector<SeenBox> seen = boxes_->boxes();
    boxes_->clear();
    return seen;
}

void ShimSetsDialogTest::clickSet(const QString& name) const
{
    auto* list = find<QListWidget>("ShimSetList");
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    if (items.isEmpty())
        qFatal("no set %s in the list", qPrintable(name));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.front()).center());
}

void ShimSetsDialogTest::typeName(const QString& name) const
{
    auto* field = find<QLineEdit>("ShimSetNameField");
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, name);
}

void ShimSetsDialogTest::savingOnASwitchSavesTheSetBeingEdited_data()
{
    QTest::addColumn<QString>("name");        // typed over "0.02", or none
    QTest::addColumn<QStringList>("stored");   // the sets afterwards

    QTest::newRow("renamed") << QStringLiteral("Kit renamed") << QStringList{"Kit renamed", "Workshop 0.02"};
    QTest::newRow("part number only") << QString() << QStringList{"0.02", "Workshop 0.02"};
}

// "0.02" edited, then "Workshop 0.02" clicked and the question answered
// Save: "0.02" is saved as edited (a new name replaces its own file), the
// workshop's set is left byte for byte, and the list and the editor both
// stand on the set clicked.
void ShimSetsDialogTest::savingOnASwitchSavesTheSetBeingEdited()
{
    QFETCH(QString, name);
    QFETCH(QStringList, stored);
    const QByteArray workshopBytes = FileBytes(workshopPath_);
    clickSet(QStringLiteral("0.02"));
    if (!name.isEmpty())
        typeName(name);
    find<QTableWidget>("ShimTable")->item(1, 2)->setText(QStringLiteral("K-202"));

    clickSet(QStringLiteral("Workshop 0.02"));
    const std::vector<SeenBox> boxes = takeBoxes();
    QCOMPARE(boxes.size(), std::size_t{1}); // the question, nothing refused
    QCOMPARE(boxes[0].buttonCount, 3);

    const ShimSetShelf shelf = LoadShimSets(user_, {});
    QCOMPARE(NamesOf(shelf), stored);
    QCOMPARE(FileBytes(workshopPath_), workshopBytes);
    const StoredShimSet* saved = shelf.Find(stored[0].toStdString());
    QVERIFY(saved);
    QCOMPARE(saved->set.shims[1].partNumber, std::string("K-202"));
    QCOMPARE(saved->set.shims.size(), Kit().shims.size());
    QCOMPARE(QFile::exists(kitPath_), name.isEmpty());

    auto* list = find<QListWidget>("ShimSetList");
    QVERIFY(list->currentItem());
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Workshop 0.02"));
    QCOMPARE(find<QLineEdit>("ShimSetNameField")->text(), QStringLiteral("Workshop 0.02"));
    QCOMPARE(find<QTableWidget>("ShimTable")->item(0, 1)->text(), QStringLiteral("2.200"));
}

// A save on a switch that is refused (the name another set has) changes no
// file, and the dialog stays on the set being edited with what was typed.
void ShimSetsDialogTest::aRefusedSaveOnASwitchStaysOnTheSetBeingEdited()
{
    const QByteArray kitBytes = FileBytes(kitPath_);
    const QByteArray workshopBytes = FileBytes(workshopPath_);
    clickSet(QStringLiteral("0.02"));
    typeName(QStringLiteral("Workshop 0.02"));

    clickSet(QStringLiteral("Workshop 0.02"));
    const std::vector<SeenBox> boxes = takeBoxes();
    QCOMPARE(boxes.size(), std::size_t{2}); // the question, then the refusal
    QVERIFY2(boxes[1].text.contains(QStringLiteral("\"Workshop 0.02\"")), qPrintable(boxes[1].text));

    QCOMPARE(NamesOf(LoadShimSets(user_, {})), (QStringList{"0.02", "Workshop 0.02"}));
    QCOMPARE(FileBytes(kitPath_), kitBytes);
    QCOMPARE(FileBytes(workshopPath_), workshopBytes);
    auto* list = find<QListWidget>("ShimSetList");
    QCOMPARE(list->currentItem()->text(), QStringLiteral("0.02"));
    QCOMPARE(find<QLineEdit>("ShimSetNameField")->text(), QStringLiteral("Workshop 0.02"));
    QCOMPARE(find<QTableWidget>("ShimTable")->item(0, 1)->text(), QStringLiteral("2.000"));
    // The dialog active again, as the window manager makes it when the box
    // closes (the offscreen platform leaves no window active).
    dialog_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(find<QLineEdit>("ShimSetNameField")));
}

// A Cyrillic name stays readable in the set's file name; characters a file
// name cannot hold still become '_'.
void ShimSetsDialogTest::aSetFileKeepsItsNameInEveryScript()
{
    QVERIFY(dialog_->CreateSet(QString::fromUtf8("Мастерская 0.02/б"), QStringLiteral("7.48"),
                               QStringLiteral("2.0"), QStringLiteral("2.1"), QStringLiteral("0.02")));
    const ShimSetShelf shelf = LoadShimSets(user_, {});
    const StoredShimSet* stored = shelf.Find("Мастерская 0.02/б");
    QVERIFY(stored);
    QCOMPARE(QFileInfo(stored->path).fileName(), QString::fromUtf8("Мастерская_0.02_б.korvane-shims"));
}

void ShimSetsDialogTest::aRefusalNamesTheRowAsTheTableNumbersIt_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<int>("column");   // of the third row, typed over
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString thinner = QStringLiteral("2.010");
    QTest::newRow("English, thinner") << UiLanguage::English << 1 << thinner
                                      << QStringLiteral("Row 3, Thickness, mm: expected more than the row above, "
                                                        "2.020, found 2.010");
    QTest::newRow("Russian, thinner") << UiLanguage::Russian << 1 << thinner
                                      << QString::fromUtf8("Строка 3, Толщина, мм: нужно больше, чем в строке выше "
                                                           "(2.020), введено 2.010");
    QTest::newRow("English, number twice") << UiLanguage::English << 0 << QStringLiteral("202")
                                           << QStringLiteral("Row 3, Number: number 202 is also in row 2");
    QTest::newRow("Russian, number twice") << UiLanguage::Russian << 0 << QStringLiteral("202")
                                           << QString::fromUtf8("Строка 3, Номер: номер 202 уже есть в строке 2");
}

// The third shim made thinner than the second, or given the second's number:
// the refusal names the rows as the table numbers them (from 1), worded in
// the dialog's language, and the focus goes to that cell; nothing is stored.
void ShimSetsDialogTest::aRefusalNamesTheRowAsTheTableNumbersIt()
{
    QFETCH(UiLanguage, language);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const QByteArray kitBytes = FileBytes(kitPath_);
    dialog_ = std::make_unique<ShimSetsDialog>(language, user_, QStringList{});
    dialog_->show();
    dialog_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    clickSet(QStringLiteral("0.02"));
    auto* table = find<QTableWidget>("ShimTable");
    table->item(2, column)->setText(typed);
    QTest::mouseClick(find<QPushButton>("SaveShimSetButton"), Qt::LeftButton);
    const std::vector<SeenBox> boxes = takeBoxes();
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(FileBytes(kitPath_), kitBytes);
    dialog_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    QWidget* focused = QApplication::focusWidget(); // the table, or the cell's editor
    QVERIFY2(focused == table || table->isAncestorOf(focused), focused ? focused->metaObject()->className() : "none");
    QCOMPARE(table->currentRow(), 2);
    QCOMPARE(table->currentColumn(), column);
}

// A range whose last thickness is below the first: the refusal names the
// field as the new-set dialog labels it in Russian; nothing is stored.
void ShimSetsDialogTest::aNewSetsRefusalNamesTheFieldInTheDialogsLanguage()
{
    dialog_ = std::make_unique<ShimSetsDialog>(UiLanguage::Russian, user_, QStringList{});
    QVERIFY(!dialog_->CreateSet(QStringLiteral("Range"), QStringLiteral("7.48"), QStringLiteral("2.0"),
                                QStringLiteral("1.9"), QStringLiteral("0.02")));
    const std::vector<SeenBox> boxes = takeBoxes();
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].text, QString::fromUtf8("Последняя толщина, мм: нужно больше первой толщины (2.000), "
                                              "введено 1.900"));
    QCOMPARE(LoadShimSets(user_, {}).sets.size(), std::size_t{2});
}

QTEST_MAIN(ShimSetsDialogTest)

#include "shim_sets_dialog_test.moc"

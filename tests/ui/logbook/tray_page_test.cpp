// The shim tray in the logbook window, over a logbook in a temporary folder:
// the tray page (a known tray shown in both languages; add, remove and set
// a count changing the database; refusals changing nothing; no logbook yet)
// and recording a check with "Update the tray" (the shims fitting the plan
// moves, and a refusal when another bench took a shim meanwhile).

#include "ui/logbook/logbook_window.h"

#include "logbook/logbook.h"
#include "logbook/tray_of_job.h"
#include "logbook_window_fixture.h"
#include "ui/logbook/record_check_dialog.h"
#include "ui/logbook/tray_page.h"
#include "window_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <variant>

using namespace korvane;
using korvane::testing::ModalBoxAnswerer;
using korvane::testing::OnNextDialog;
using korvane::testing::OneCylinderJob;
using korvane::testing::Open;

namespace korvane {

// "7.48:1.500x2, 9.48:1.300x1": a tray in a failure message.
char* toString(const std::vector<TrayShim>& tray)
{
    QStringList shims;
    // Each shim is its diameter:thickness text plus x and its count, so {7.48, 1500, 2} reads
    // 7.48:1.500x2.
    for (const TrayShim& shim : tray)
        shims << TrayShimText(shim.diameter, shim.thickness) + QStringLiteral("x%1").arg(shim.count);
    // QTest frees the returned text with delete[], so it has to be a qstrdup copy; a pointer into
    // the QByteArray would die at the end of this statement.
    return qstrdup(shims.join(QStringLiteral(", ")).toUtf8().constData());
}

} // namespace korvane

namespace {

// The tray keeps a diameter as text, so tests compare diameters as strings and reuse this one.
const QString k748 = QStringLiteral("7.48");

std::vector<TrayShim> TrayOf(const QString& path)
{
    // The logbook is reopened from its file on every call, so a comparison checks what was saved
    // rather than what the page holds.
    const auto logbook = Open(path);
    if (!logbook)
        return {{QStringLiteral("no logbook"), 0, 0}};
    auto tray = logbook->Tray();
    return std::holds_alternative<LogbookError>(tray) ? std::vector<TrayShim>{{QStringLiteral("error"), 0, 0}}
                                                       : std::get<std::vector<TrayShim>>(tray);
}

// Counts in a change are added to the tray: {k748, 1400, -1} takes one 1.400 shim out. Thickness
// is in thousandths of a millimetre, so 1500 is 1.500. The result is true only when the logbook
// opens and ChangeTray returns Done; any LogbookError gives false.
bool Put(const QString& path, const std::vector<TrayChange>& changes)
{
    const auto logbook = Open(path);
    return logbook && std::holds_alternative<Done>(logbook->ChangeTray(changes));
}

// A one-cylinder Honda 7.48 job worked out by hand: exhaust I measures 0.25
// over 125 (h 1.500) and intake II 0.25 over a shim measured 1.303 (h 1.553,
// nominal 0.15). The 1.303 moves to exhaust I (0.197), intake II takes the
// box's 140 (0.153), the box's 150 fits nowhere and the 1.250 taken out of
// exhaust I is left over.
Job HandWorkedJob()
{
    Job job = OneCylinderJob();
    job.valves[4] = {"0.25", kBlankItem, "1.303"};
    // Box numbers are hundredths of a millimetre, so 140 is the 1.400 shim that the tray lists as
    // 1400.
    job.spares = {{140, 1}, {150, 1}};
    return job;
}

QStringList Row(const QTableWidget* table, int row)
{
    QStringList cells;
    // A missing cell counts as empty text, so a short row fails the comparison instead of
    // dereferencing a null item.
    for (int column = 0; column < table->columnCount(); ++column)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

} // namespace

class TrayPageTest : public QObject, korvane::testing::LogbookWindowFixture {
    Q_OBJECT
private slots:
    void init()
    {
        // Every test starts from the hand-worked job as the window's current job, because the
        // record-dialog tests rely on its numbers.
        source_.job = HandWorkedJob();
        QVERIFY(MakeWindow());
        page_ = window_->trayPage();
        table_ = page_->findChild<QTableWidget*>("TrayTable");
    }
    // Dropping the window after each test means the next init builds a fresh page over the
    // fixture's logbook path.
    void cleanup() { window_.reset(); }

    void showsAKnownTrayInBothLanguages();
    void addRemoveAndSetChangeTheLogbook();
    void removingMoreThanHeldIsRefusedAndChangesNothing();
    void refusesAThicknessThatIsNone();
    void listsDiametersAsNumbersWithTheirUnit();
    void noLogbookYetIsAnEmptyTrayAndAddingMakesIt();
    void updateTrayIsTickedWhenTheTrayHoldsTheBox();
    void recordDialogSaysWhereShimsComeFromAndWhatTheTrayGets();
    void recordingMovesExactlyTheHandWorkedShims_data();
    void recordingMovesExactlyTheHandWorkedShims();
    void aRecordingRefusedByTheTrayChangesNothing();

private:
    // The shim the page's fields give.
    void ChooseShim(const char* diameter, const char* thickness, int count)
    {
        auto* selector = page_->findChild<QComboBox*>("TrayDiameterSelector");
        // The selector's items show the diameter with a unit, so the shim is found by item data,
        // which is the bare diameter text.
        selector->setCurrentIndex(selector->findData(QString::fromLatin1(diameter)));
        page_->findChild<QLineEdit*>("TrayThicknessField")->setText(QString::fromLatin1(thickness));
        page_->findChild<QSpinBox*>("TrayCountField")->setValue(count);
    }
    void Click(const char* button) { page_->findChild<QPushButton*>(button)->click(); }

    TrayPage* page_ = nullptr;
    QTableWidget* table_ = nullptr;
};

void TrayPageTest::showsAKnownTrayInBothLanguages()
{
    // The shims are put in out of order on purpose; the rows below come back sorted by diameter as
    // a number and then by thickness. 25 after 9.48 shows the sort is numeric, because as text
    // "25" would come before "7.48".
    QVERIFY(Put(path_, {{k748, 1500, 2}, {QStringLiteral("25"), 2100, 1}, {QStringLiteral("9.48"), 1300, 3},
                        {k748, 1275, 1}}));
    window_->show();
    window_->showTrayTab(true);
    const QStringList rows[]{
        {"7.48", "1.275", "1"},
        {"7.48", "1.500", "2"},
        {"9.48", "1.300", "3"},
        {"25", "2.100", "1"},
    };
    const struct {
        UiLanguage language;
        const char* tab;
        const char* columns;
        const char* buttons;
    } cases[]{
        {UiLanguage::Russian, "Лоток шайб", "Диаметр, мм|Толщина, мм|Количество", "Добавить|Убрать|Задать количество"},
        {UiLanguage::English, "Shim tray", "Diameter, mm|Thickness, mm|Count", "Add|Remove|Set the count"},
    };
    auto* tabs = window_->findChild<QTabWidget*>("LogbookTabs");
    for (const auto& entry : cases) {
        // Re-applying each language must change the headers and buttons but leave the four rows as
        // they were.
        language_ = entry.language;
        window_->applyLanguage();
        QCOMPARE(tabs->tabText(1), QString::fromUtf8(entry.tab));
        QStringList columns;
        for (int column = 0; column < table_->columnCount(); ++column)
            columns << table_->horizontalHeaderItem(column)->text();
        QCOMPARE(columns.join(u'|'), QString::fromUtf8(entry.columns));
        QStringList buttons;
        for (const char* name : {"TrayAddButton", "TrayRemoveButton", "TraySetCountButton"}) {
            buttons << page_->findChild<QPushButton*>(name)->text();
            // Every tray button has to carry a tooltip in both languages.
            QVERIFY(!page_->findChild<QPushButton*>(name)->toolTip().isEmpty());
        }
        QCOMPARE(buttons.join(u'|'), QString::fromUtf8(entry.buttons));
        QCOMPARE(table_->rowCount(), 4);
        for (int row = 0; row < 4; ++row)
            QCOMPARE(Row(table_, row), rows[row]);
    }
}

void TrayPageTest::addRemoveAndSetChangeTheLogbook()
{
    QVERIFY(Put(path_, {{k748, 1500, 2}, {QStringLiteral("9.48"), 1300, 3}}));
    window_->show();
    window_->showTrayTab(true);
    // Enter in the thickness field adds; a comma is read as the point.
    ChooseShim("9.48", "1,3", 2);
    // 1,3 is read as 1.300, and the 2 entered are added to the 3 already held, giving 5.
    QTest::keyClick(page_->findChild<QLineEdit*>("TrayThicknessField"), Qt::Key_Return);
    QCOMPARE(TrayOf(path_), (std::vector<TrayShim>{{k748, 1500, 2}, {QStringLiteral("9.48"), 1300, 5}}));
    ChooseShim("7.48", "1.75", 1);
    Click("TrayAddButton");
    QCOMPARE(TrayOf(path_),
             (std::vector<TrayShim>{{k748, 1500, 2}, {k748, 1750, 1}, {QStringLiteral("9.48"), 1300, 5}}));
    // The new 1.750 shim falls between 1.500 and the 9.48 row, so it is table row 1.
    QCOMPARE(Row(table_, 1), (QStringList{"7.48", "1.750", "1"}));

    // A chosen row gives the diameter and thickness.
    table_->selectRow(2);
    QCOMPARE(page_->findChild<QLineEdit*>("TrayThicknessField")->text(), QStringLiteral("1.300"));
    QCOMPARE(page_->findChild<QComboBox*>("TrayDiameterSelector")->currentData().toString(), QStringLiteral("9.48"));
    page_->findChild<QSpinBox*>("TrayCountField")->setValue(4);
    // With the row's fields filled from the selection, removing 4 of the 5 held leaves 1.
    Click("TrayRemoveButton");
    QCOMPARE(TrayOf(path_),
             (std::vector<TrayShim>{{k748, 1500, 2}, {k748, 1750, 1}, {QStringLiteral("9.48"), 1300, 1}}));

    table_->selectRow(0);
    page_->findChild<QSpinBox*>("TrayCountField")->setValue(7);
    // Set the count replaces the count held, so 2 becomes 7 and does not become 9.
    Click("TraySetCountButton");
    QCOMPARE(TrayOf(path_),
             (std::vector<TrayShim>{{k748, 1500, 7}, {k748, 1750, 1}, {QStringLiteral("9.48"), 1300, 1}}));
    // A count set to 0 takes the row away.
    table_->selectRow(1);
    page_->findChild<QSpinBox*>("TrayCountField")->setValue(0);
    Click("TraySetCountButton");
    QCOMPARE(TrayOf(path_), (std::vector<TrayShim>{{k748, 1500, 7}, {QStringLiteral("9.48"), 1300, 1}}));
    QCOMPARE(table_->rowCount(), 2);
    // After these changes the page's own copy must match the reread database.
    QCOMPARE(page_->shownTray(), TrayOf(path_));
}

void TrayPageTest::removingMoreThanHeldIsRefusedAndChangesNothing()
{
    QVERIFY(Put(path_, {{k748, 1500, 2}, {k748, 1750, 1}}));
    window_->showTrayTab(true);
    ModalBoxAnswerer boxes;
    // The refusal is checked in both languages. Each pass clears the collected boxes, so exactly
    // one warning names the shim and the 2 held, and the tray stays the same.
    for (UiLanguage language : {UiLanguage::English, UiLanguage::Russian}) {
        language_ = language;
        window_->applyLanguage();
        boxes.clear();
        ChooseShim("7.48", "1.500", 3);
        Click("TrayRemoveButton");
        QCOMPARE(boxes.boxes().size(), std::size_t{1});
        QCOMPARE(boxes.boxes()[0].icon, QMessageBox::Warning);
        QVERIFY2(boxes.boxes()[0].text.contains(QStringLiteral("7.48:1.500")), qPrintable(boxes.boxes()[0].text));
        QVERIFY2(boxes.boxes()[0].text.contains(language == UiLanguage::English ? QStringLiteral("holds 2")
                                                                                : QString::fromUtf8("В лотке 2")),
                 qPrintable(boxes.boxes()[0].text));
        QCOMPARE(TrayOf(path_), (std::vector<TrayShim>{{k748, 1500, 2}, {k748, 1750, 1}}));
        QCOMPARE(page_->shownTray(), TrayOf(path_));
    }
}

void TrayPageTest::refusesAThicknessThatIsNone()
{
    QVERIFY(Put(path_, {{k748, 1500, 2}}));
    window_->showTrayTab(true);
    ModalBoxAnswerer boxes;
    // Two kinds of input are refused: values outside 0.500 to 9.999 mm (0.000, 0.001, 0.499, 10,
    // 99.999, 100) and text that is not a plain number (empty, 1., 1.2.3, 1.5x2, 7.48:1.5). Every
    // message must name the range.
    for (const char* thickness : {"", "0.000", "0.001", "0.499", "10", "99.999", "1.", "1.2.3", "100", "1.5x2",
                                  "7.48:1.5"}) {
        boxes.clear();
        ChooseShim("7.48", thickness, 1);
        Click("TrayAddButton");
        QCOMPARE(boxes.boxes().size(), std::size_t{1});
        const QString& text = boxes.boxes()[0].text;
        QVERIFY2(text.contains(QStringLiteral("0.500")) && text.contains(QStringLiteral("9.999")), qPrintable(text));
    }
    // After every refusal, the single tray entry put at the start is still the whole tray.
    QCOMPARE(TrayOf(path_), (std::vector<TrayShim>{{k748, 1500, 2}}));
}

// The catalogues' diameters and a set's from the tray, by size, in
// millimetres; a diameter kept written another way is the same one.
void TrayPageTest::listsDiametersAsNumbersWithTheirUnit()
{
    // Diameters are stored with trailing zeros here so the test can check that the page lists them
    // in their shortest form.
    QVERIFY(Put(path_, {{QStringLiteral("8.50"), 1500, 1}, {QStringLiteral("13.00"), 2500, 2}}));
    window_->showTrayTab(true);
    auto* selector = page_->findChild<QComboBox*>("TrayDiameterSelector");
    for (UiLanguage language : {UiLanguage::Russian, UiLanguage::English}) {
        language_ = language;
        window_->applyLanguage();
        const QString unit = language == UiLanguage::English ? QStringLiteral(" mm") : QStringLiteral(" мм");
        QStringList items;
        QStringList diameters;
        for (int i = 0; i < selector->count(); ++i) {
            items << selector->itemText(i);
            diameters << selector->itemData(i).toString();
        }
        // 8.50 and 13.00 come out as 8.5 and 13, so the tray's 13 merges with the catalogue's 13
        // and is not listed twice. The list stays in numeric order.
        QCOMPARE(diameters, (QStringList{"7.48", "8.5", "9.48", "13", "25", "29.5"}));
        QStringList expected;
        for (const QString& diameter : diameters)
            expected << diameter + unit;
        QCOMPARE(items, expected);
        QCOMPARE(Row(table_, 0), (QStringList{"8.5", "1.500", "1"}));
        QCOMPARE(Row(table_, 1), (QStringList{"13", "2.500", "2"}));
    }
    // Chosen from the list, the Kawasaki's 13 is the set's 13.00.
    ChooseShim("13", "2.5", 2);
    Click("TrayRemoveButton");
    // Removing both 13s removes the entry stored as 13.00, and the remaining 8.50 reads back as
    // 8.5.
    QCOMPARE(TrayOf(path_), (std::vector<TrayShim>{{QStringLiteral("8.5"), 1500, 1}}));
}

void TrayPageTest::noLogbookYetIsAnEmptyTrayAndAddingMakesIt()
{
    ModalBoxAnswerer boxes;
    window_->show();
    window_->showTrayTab(true);
    QCOMPARE(table_->rowCount(), 0);
    // At the start the logbook file does not exist yet. Opening the tray tab then shows an empty
    // table and no box.
    QVERIFY(boxes.boxes().empty());
    // Taking from a tray not yet made says it holds none, and makes nothing.
    ChooseShim("25", "2.5", 1);
    Click("TrayRemoveButton");
    QCOMPARE(boxes.boxes().size(), std::size_t{1});
    QVERIFY(boxes.boxes()[0].text.contains(QStringLiteral("25:2.500")));
    // Setting none of a tray not yet made makes nothing either.
    page_->findChild<QSpinBox*>("TrayCountField")->setValue(0);
    Click("TraySetCountButton");
    // Neither the refused removal nor setting a count of 0 may create the logbook file.
    QVERIFY(!QFile::exists(path_));
    page_->findChild<QSpinBox*>("TrayCountField")->setValue(1);
    Click("TrayAddButton");
    QCOMPARE(TrayOf(path_), (std::vector<TrayShim>{{QStringLiteral("25"), 2500, 1}}));
    QCOMPARE(Row(table_, 0), (QStringList{"25", "2.500", "1"}));
    // Still only the earlier warning: adding to a missing tray creates it without any box.
    QCOMPARE(boxes.boxes().size(), std::size_t{1});
}

void TrayPageTest::updateTrayIsTickedWhenTheTrayHoldsTheBox()
{
    const Job job = HandWorkedJob();
    Job noBox = job;
    noBox.spares.clear();
    Job twoOf140 = job;
    twoOf140.spares = {{140, 2}};
    // The tray holds one 1.400 and three 1.500, all at 7.48.
    const std::vector<TrayShim> tray{{k748, 1400, 1}, {k748, 1500, 3}};
    const struct {
        const char* what;
        const Job& job;
        std::vector<TrayShim> tray;
        bool ticked;
    } cases[]{
        {"the box from the tray", job, tray, true},
        {"no box", noBox, tray, false},
        {"more 140s than the tray holds", twoOf140, tray, false},
        {"the tray's shims of another diameter", job, {{QStringLiteral("9.48"), 1400, 1}, {QStringLiteral("9.48"), 1500, 1}}, false},
        {"an empty tray", job, {}, false},
        {"the box from the tray, a diameter written 7.480", job, {{QStringLiteral("7.480"), 1400, 1}, {k748, 1500, 3}},
         true},
    };
    for (const auto& entry : cases)
        QVERIFY2(SpareBoxInTray(entry.job, entry.tray) == entry.ticked, entry.what);

    for (UiLanguage language : {UiLanguage::Russian, UiLanguage::English}) {
        // The dialog's default tick follows the same rule: ticked for the job's box, unticked for
        // noBox.
        const RecordCheckDialog dialog(job, {}, QString(), tray, language);
        const auto* box = dialog.findChild<QCheckBox*>("UpdateTrayCheckBox");
        QVERIFY(box && box->isChecked());
        QCOMPARE(box->text(), QString::fromUtf8(language == UiLanguage::English ? "Update the tray" : "Обновить лоток"));
        QVERIFY(!box->toolTip().isEmpty());
    }
    QVERIFY(!RecordCheckDialog(noBox, {}, QString(), tray, UiLanguage::English)
                 .findChild<QCheckBox*>("UpdateTrayCheckBox")
                 ->isChecked());
}

// Before OK the dialog says where each fitted shim comes from and what
// "Update the tray" will take out of the tray and put into it; the name
// field is there, labelled, only while a new engine is chosen.
void TrayPageTest::recordDialogSaysWhereShimsComeFromAndWhatTheTrayGets()
{
    const std::vector<TrayShim> tray{{k748, 1400, 1}, {k748, 1500, 3}};
    const struct {
        UiLanguage language;
        QStringList sources;
        const char* tray;
        const char* nameLabel;
    } cases[]{
        // Intake II's measured 1.303 goes to exhaust I, the box's 140 to
        // intake II; exhaust I's 1.250, fitted nowhere, goes into the tray.
        {UiLanguage::English,
         {"removed from Cylinder 1, intake 2", "kept", "kept", "spare box"},
         "Tray, ⌀7.48 mm — take out: 1.400 ×1; put in: 1.250 ×1",
         "New engine's name:"},
        {UiLanguage::Russian,
         {"снята: Цилиндр 1, впуск 2", "своя", "своя", "из запаса"},
         "Лоток, ⌀7.48 мм — вынуть: 1.400 ×1; положить: 1.250 ×1",
         "Имя нового двигателя:"},
    };
    for (const auto& entry : cases) {
        // The dialog is given one known engine, CB 500. It opens with a new engine chosen, so the
        // name field starts visible.
        RecordCheckDialog dialog(HandWorkedJob(), {QStringLiteral("CB 500")}, QString(), tray, entry.language);
        dialog.show();
        const auto* table = dialog.findChild<QTableWidget*>("FittedShimTable");
        QStringList sources;
        for (int row = 0; row < table->rowCount(); ++row)
            sources << table->item(row, 3)->text();
        QCOMPARE(sources, entry.sources);
        auto* label = dialog.findChild<QLabel*>("TrayChangesLabel");
        QVERIFY(label);
        QCOMPARE(label->text(), QString::fromUtf8(entry.tray));
        auto* box = dialog.findChild<QCheckBox*>("UpdateTrayCheckBox");
        QVERIFY(box->isChecked() && label->isEnabled());
        box->setChecked(false);
        // The changes label is enabled only while Update the tray is ticked.
        QVERIFY(!label->isEnabled());
        // "(new engine)" is chosen: the field shows with its label; choosing
        // the engine hides both.
        auto* name = dialog.findChild<QLineEdit*>("NewEngineField");
        auto* form = qobject_cast<QFormLayout*>(dialog.layout());
        QVERIFY(form);
        // The dialog's layout must be a QFormLayout, because the name's label is found through
        // labelForField.
        const auto* nameLabel = qobject_cast<QLabel*>(form->labelForField(name));
        QVERIFY(nameLabel && name->isVisible());
        QCOMPARE(nameLabel->text(), QString::fromUtf8(entry.nameLabel));
        // Index 0 is the listed engine, which hides the name and its label; index 1 brings them
        // back.
        dialog.findChild<QComboBox*>("EngineSelector")->setCurrentIndex(0);
        QVERIFY(!name->isVisible() && !nameLabel->isVisible());
        dialog.findChild<QComboBox*>("EngineSelector")->setCurrentIndex(1);
        QVERIFY(name->isVisible() && nameLabel->isVisible());
    }
}

void TrayPageTest::recordingMovesExactlyTheHandWorkedShims_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::newRow("ticked") << true;
    QTest::newRow("unticked") << false;
}

void TrayPageTest::recordingMovesExactlyTheHandWorkedShims()
{
    QFETCH(bool, ticked);
    // Ticked: the box's 140 leaves and the left-over 1.250 enters; the box's
    // 150, not fitted, stays. Unticked: the tray stays as it was.
    const std::vector<TrayShim> after = ticked
                                            ? std::vector<TrayShim>{{k748, 1250, 1}, {k748, 1500, 1}, {k748, 2000, 1}}
                                            : std::vector<TrayShim>{{k748, 1400, 1}, {k748, 1500, 1}, {k748, 2000, 1}};
    QVERIFY(Put(path_, {{k748, 1400, 1}, {k748, 1500, 1}, {k748, 2000, 1}}));
    window_->show();
    bool tickedAtStart = false;
    // The callback records the default tick before changing it, so tickedAtStart shows the dialog
    // opened ticked.
    OnNextDialog([&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("NewEngineField")->setText(QStringLiteral("CB 500"));
        auto* box = dialog.findChild<QCheckBox*>("UpdateTrayCheckBox");
        tickedAtStart = box->isChecked();
        box->setChecked(ticked);
        dialog.accept();
    });
    window_->recordJob();
    QVERIFY(tickedAtStart);
    QCOMPARE(TrayOf(path_), after);
    const auto engines = std::get<std::vector<EngineSummary>>(Open(path_)->Engines());
    QCOMPARE(engines.size(), std::size_t{1});
    // The check is recorded under one new engine whether or not the tray was updated.
    QCOMPARE(engines[0].checkCount, 1);
    window_->showTrayTab(true);
    // Reopening the tray tab must show the tray as recording left it.
    QCOMPARE(page_->shownTray(), after);
}

void TrayPageTest::aRecordingRefusedByTheTrayChangesNothing()
{
    QVERIFY(Put(path_, {{k748, 1400, 1}, {k748, 1500, 1}}));
    window_->show();
    ModalBoxAnswerer boxes;
    OnNextDialog([&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("NewEngineField")->setText(QStringLiteral("CB 500"));
        QVERIFY(dialog.findChild<QCheckBox*>("UpdateTrayCheckBox")->isChecked());
        // Another bench takes the 140 while the dialog is open.
        QVERIFY(Put(path_, {{k748, 1400, -1}}));
        dialog.accept(); // refused with a box: the dialog stays
        // A refused OK leaves the dialog open, so the test has to close it with reject.
        QVERIFY(dialog.isVisible());
        dialog.reject();
    });
    window_->recordJob();
    QCOMPARE(boxes.boxes().size(), std::size_t{1});
    QVERIFY2(boxes.boxes()[0].text.contains(QStringLiteral("7.48:1.400")), qPrintable(boxes.boxes()[0].text));
    // Refusal is all or nothing: no engine or check is saved, and the tray shows only the other
    // bench's removal.
    QVERIFY(std::get<std::vector<EngineSummary>>(Open(path_)->Engines()).empty());
    QCOMPARE(TrayOf(path_), (std::vector<TrayShim>{{k748, 1500, 1}}));
}

QTEST_MAIN(TrayPageTest)
#include "tray_page_test.moc"

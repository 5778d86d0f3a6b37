// Job files in the main window: what a saved job brings back in a fresh
// window, the files refused with the window left as it was, the question
// before unsaved changes go, and the ways a file gets opened.

#include "main_window_fixture.h"
#include "main_window_test_suites.h"

#include "core/settings.h"
#include "core/shim_catalogue.h"
#include "job/job.h"
#include "job/job_writer.h"
#include "ui/kit/drop_down.h"
#include "ui/kit/masked_field.h"
#include "ui/kit/radio_group.h"
#include "ui/main/job_file_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/placement/placement_window.h"
#include "ui/placement/spare_shims_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>

namespace korvane::testing {

namespace {

// Answers the window's file dialogs from a list the test fills; an empty
// list answers as a cancelled dialog.
struct ScriptedDialogs : JobFileDialogs {
    std::shared_ptr<std::deque<QString>> answers = std::make_shared<std::deque<QString>>();
    std::shared_ptr<int> asked = std::make_shared<int>(0);

    QString next()
    {
        ++*asked;
        if (answers->empty())
            return {};
        QString answer = answers->front();
        answers->pop_front();
        return answer;
    }
    QString fileToOpen(QWidget*, const QString&, UiLanguage) override { return next(); }
    QString fileToSave(QWidget*, const QString&, UiLanguage) override { return next(); }
};

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A varied job: every valve its own clearance; some valves by typed
// thickness, the rest by numbers from the job's own list.
Job VariedJob(Brand brand, int shimSize, int cylinders, bool typedThicknesses)
{
    Job job = StartingJob();
    job.brand = brand;
    job.shimSize = shimSize;
    job.cylinderCount = cylinders;
    job.nominalExhaustText = "0.25";
    job.nominalIntakeText = "0.12";
    job.toleranceDigitExhaustText = "4";
    job.toleranceDigitIntakeText = "2";
    job.selectionMode = SelectionMode::Full;
    job.allNew = cylinders == 2;
    const auto& numbers = CatalogueFor(brand, shimSize).selectorNumbers;
    const CatalogueEntry& catalogue = CatalogueFor(brand, shimSize);
    for (int slot = 1; slot <= kSlots; ++slot) {
        SlotInputs& valve = job.valves[slot];
        valve.measuredText = "0." + std::to_string(10 + slot * 3 % 27);
        if (typedThicknesses && slot % 3 == 0) {
            valve.shimNumberText = kBlankItem;
            // Inside the catalogue's limits, to the micrometre.
            const long double thickness = catalogue.minThickness + 0.013L * slot;
            const int micrometres = static_cast<int>(thickness * 1000 + 0.5L);
            valve.thicknessText = std::to_string(micrometres / 1000) + "." + std::to_string(1000 + micrometres % 1000).substr(1);
        } else {
            const ShimNumber number = numbers[static_cast<std::size_t>(slot * 7) % numbers.size()];
            valve.shimNumberText = std::to_string(number);
            valve.thicknessText = "";
        }
    }
    return job;
}

} // namespace

class JobFileTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void savedJobComesBackInAFreshWindow_data();
    void savedJobComesBackInAFreshWindow();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void saveWithoutAFileAsksForOne();
    void saveGoesToTheJobsFileAndNamesItInTheHint();
    void closingAsksOnlyAboutUnsavedChanges();
    void closeAnswers_data();
    void closeAnswers();
    void droppedJobFileOpens();
    void failedSaveKeepsTheWindowOpen();
    void sparesOutsideTheCatalogueAreNotSaved();
    void planAndSparesTravelWithTheJob();
    void languageSwitchLeavesTheJobAsItWas();
    void titleNamesTheJobAndMarksChanges();
    void jobKeysWorkFromThePlacementWindow();
    void clearancesAfterFittingAreSavedAgain();
    void recordedJobOpensAfterAskingAboutUnsavedChanges();

private:
    // Every value, state and text the window shows for a job and its results.
    QStringList shown() const;
    ScriptedDialogs useScriptedDialogs();
    QTemporaryDir folder_;
};

QStringList JobFileTest::shown() const
{
    QStringList values;
    for (QWidget* widget : window().findChildren<QWidget*>()) {
        if (widget->window() != &window() || widget->objectName().isEmpty())
            continue;
        const QString name = widget->objectName() + QStringLiteral("=");
        if (auto* masked = qobject_cast<MaskedField*>(widget))
            values << name + masked->fieldText() + (masked->isEnabled() ? "" : " (locked)");
        else if (auto* selector = qobject_cast<DropDown*>(widget))
            values << name + selector->shownText();
        else if (auto* group = qobject_cast<RadioGroup*>(widget))
            values << name + QString::number(group->itemIndex()) + (group->isVisible() ? "" : " hidden");
        else if (auto* box = qobject_cast<QCheckBox*>(widget))
            values << name + (box->isChecked() ? "on" : "off");
        else if (auto* label = qobject_cast<QLabel*>(widget))
            values << name + label->text() + (label->isVisible() ? "" : " hidden")
                          + backgroundOf(label).name();
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            values << name + (button->isEnabled() ? "enabled" : "disabled");
    }
    values.sort();
    return values;
}

ScriptedDialogs JobFileTest::useScriptedDialogs()
{
    ScriptedDialogs dialogs;
    window().setJobFileDialogs(std::make_unique<ScriptedDialogs>(dialogs));
    return dialogs;
}

void JobFileTest::savedJobComesBackInAFreshWindow_data()
{
    QTest::addColumn<int>("brand");
    QTest::addColumn<int>("shimSize");
    QTest::addColumn<int>("cylinders");
    QTest::addColumn<bool>("typed");
    const char* brands[] = {"Honda", "Yamaha", "Kawasaki", "Suzuki"};
    const int cylinders[] = {4, 2, 1};
    int row = 0;
    for (int brand = 0; brand < kBrandCount; ++brand)
        for (int size = 0; size < kShimSizeCount; ++size, ++row)
            QTest::addRow("%s size %d, %d cylinders%s", brands[brand], size, cylinders[row % 3],
                          row % 2 ? ", typed thicknesses" : "")
                << brand << size << cylinders[row % 3] << (row % 2 == 1);
}

// A job written by hand is opened; saving it again writes the same bytes, and
// a fresh window opening the saved file shows everything the first one did,
// hidden cylinders and their fields included.
void JobFileTest::savedJobComesBackInAFreshWindow()
{
    QFETCH(int, brand);
    QFETCH(int, shimSize);
    QFETCH(int, cylinders);
    QFETCH(bool, typed);
    QVERIFY(folder_.isValid());
    const Job job = VariedJob(static_cast<Brand>(brand), shimSize, cylinders, typed);
    const QString original = folder_.filePath(QStringLiteral("original.korvane"));
    QVERIFY(WriteFile(original, WriteJob(job)));

    QVERIFY(window().OpenJobFile(original));
    takeBoxes(); // a typed thickness below a number's thickness may warn
    const QStringList first = shown();
    QCOMPARE(dropDown("ComboBox17")->selectedItem(), brand);
    QCOMPARE(radioGroup("RadioGroup3")->itemIndex(), shimSize);

    ScriptedDialogs dialogs = useScriptedDialogs();
    const QString saved = folder_.filePath(QStringLiteral("saved.korvane"));
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(*dialogs.asked, 0); // the job has its file: saved there, no dialog
    dialogs.answers->push_back(saved);
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(*dialogs.asked, 1);
    QCOMPARE(FileBytes(saved), FileBytes(original));
    QCOMPARE(FileBytes(original), WriteJob(job));

    destroyWindows();
    init();
    QVERIFY(window().OpenJobFile(saved));
    takeBoxes();
    QCOMPARE(shown(), first);
    QCOMPARE(window().jobFile(), QFileInfo(saved).absoluteFilePath());
}

void JobFileTest::refusedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("named");

    const QByteArray head = R"({"format": "korvane-job", "version": 1, )";
    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << "(file)";
    QTest::newRow("not UTF-8") << QByteArray("{\"format\": \"korvane-job\xff\"}") << "(file)";
    QTest::newRow("other format") << QByteArray(R"({"format": "shims", "version": 1})") << "format";
    QTest::newRow("version 2") << QByteArray(R"({"format": "korvane-job", "version": 2})") << "version";
    QTest::newRow("measured 0.255")
        << head + R"("valves": [{"cylinder": 1, "side": "exhaust", "valve": "I", "measured": "0.255", "shim": "120"}]})"
        << "valves[0].measured";
    QTest::newRow("measured above 0.90")
        << head + R"("valves": [{"cylinder": 2, "side": "intake", "valve": "II", "measured": "1.25", "shim": "120"}]})"
        << "valves[0].measured";
    QTest::newRow("nominal 0.00") << head + R"("nominalIntake": "0.00"})" << "nominalIntake";
    QTest::newRow("tolerance 0") << head + R"("toleranceExhaust": "0"})" << "toleranceExhaust";
    QTest::newRow("number not in the list")
        << head + R"("brand": "Yamaha", "valves": [{"cylinder": 1, "side": "exhaust", "valve": "I", "measured": "0.20", "shim": "121"}]})"
        << "valves[0].shim";
    QTest::newRow("thickness outside the catalogue")
        << head + R"("valves": [{"cylinder": 1, "side": "exhaust", "valve": "I", "measured": "0.20", "thickness": "3.100"}]})"
        << "valves[0].thickness";
    QTest::newRow("valve twice")
        << head + R"("valves": [{"cylinder": 1, "side": "exhaust", "valve": "I", "measured": "0.20", "shim": "120"},
                                {"cylinder": 1, "side": "exhaust", "valve": "I", "measured": "0.21", "shim": "120"}]})"
        << "valves[1]";
    QTest::newRow("wrong type") << head + R"("cylinders": "4"})" << "cylinders";
    QTest::newRow("larger than 1 MiB") << head + QByteArray(1024 * 1024, ' ') + "}" << "(file)";
}

// The file is checked whole first: refused, it is named with its key in an
// error box, and every control, result and the job's own file stay as they were.
void JobFileTest::refusedFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, named);
    QVERIFY(folder_.isValid());
    typeInto(field("MaskEdit3"), QStringLiteral("031"));
    click(button("Button1"));
    const QStringList before = shown();

    const QString path = folder_.filePath(QStringLiteral("bad.korvane"));
    QVERIFY(WriteFile(path, bytes));
    QVERIFY(!window().OpenJobFile(path));
    const std::vector<SeenBox> boxes = takeBoxes();
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].title, QStringLiteral("Korvane"));
    QVERIFY2(boxes[0].text.startsWith(QDir::toNativeSeparators(path) + ": " + named), qPrintable(boxes[0].text));
    QCOMPARE(shown(), before);
    QVERIFY(window().jobFile().isEmpty());
}

void JobFileTest::saveWithoutAFileAsksForOne()
{
    QVERIFY(folder_.isValid());
    ScriptedDialogs dialogs = useScriptedDialogs();
    click(button("SaveJobButton")); // cancelled
    QCOMPARE(*dialogs.asked, 1);
    QVERIFY(window().jobFile().isEmpty());

    const QString path = folder_.filePath(QStringLiteral("first.korvane"));
    dialogs.answers->push_back(path);
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(*dialogs.asked, 2);
    QCOMPARE(FileBytes(path), WriteJob(StartingJob()));
}

void JobFileTest::saveGoesToTheJobsFileAndNamesItInTheHint()
{
    QVERIFY(folder_.isValid());
    ScriptedDialogs dialogs = useScriptedDialogs();
    const QString path = folder_.filePath(QStringLiteral("named.korvane"));
    dialogs.answers->push_back(path);
    click(button("SaveJobButton"));
    QVERIFY(button("SaveJobButton")->toolTip().contains(QDir::toNativeSeparators(path)));
    // A blank left in a field is saved as the field's rule repairs it.
    typeInto(field("MaskEdit3"), QStringLiteral("0 3"));
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(*dialogs.asked, 1);
    QVERIFY(FileBytes(path).contains(R"("measured": "0.03")"));
    // The hint follows the interface language.
    click(control("Image6"));
    QVERIFY(button("SaveJobButton")->toolTip().startsWith("Save the job to " + QDir::toNativeSeparators(path)));
}

// Nothing changed since the start, or since the last save: no question.
void JobFileTest::closingAsksOnlyAboutUnsavedChanges()
{
    QVERIFY(window().close());
    QVERIFY(takeBoxes().empty());

    init();
    typeInto(field("MaskEdit4"), QStringLiteral("025"));
    pressTab();
    ScriptedDialogs dialogs = useScriptedDialogs();
    dialogs.answers->push_back(folder_.filePath(QStringLiteral("kept.korvane")));
    click(button("SaveJobButton"));
    QVERIFY(window().close());
    QVERIFY(takeBoxes().empty());
}

void JobFileTest::closeAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Save") << int(QMessageBox::Save) << true << true;
    QTest::newRow("Discard") << int(QMessageBox::Discard) << true << false;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false << false;
}

void JobFileTest::closeAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    QVERIFY(folder_.isValid());
    ScriptedDialogs dialogs = useScriptedDialogs();
    const QString path = folder_.filePath(QStringLiteral("on-close.korvane"));
    QFile::remove(path);
    dialogs.answers->push_back(path);
    typeInto(field("MaskEdit3"), QStringLiteral("027"));
    pressTab();

    answerNextBoxWith(static_cast<QMessageBox::StandardButton>(answer));
    QCOMPARE(window().close(), closes);
    const std::vector<SeenBox> boxes = takeBoxes();
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].text, QStringLiteral("Сохранить изменения в задании?"));
    QCOMPARE(boxes[0].buttonCount, 3);
    QCOMPARE(window().isVisible(), !closes);
    QCOMPARE(QFile::exists(path), saved);
    if (saved)
        QVERIFY(FileBytes(path).contains(R"("measured": "0.27")"));
}

// A file dropped anywhere on the window opens, a field included (which would
// otherwise take the dropped text).
void JobFileTest::droppedJobFileOpens()
{
    QVERIFY(folder_.isValid());
    Job job = StartingJob();
    job.valves[1].measuredText = "0.31";
    const QString path = folder_.filePath(QStringLiteral("dropped.korvane"));
    QVERIFY(WriteFile(path, WriteJob(job)));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(QUrl::fromLocalFile(path).toString());
    QWidget* target = field("MaskEdit4");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
    // Over the window itself, between its controls, the file is taken too.
    QDragEnterEvent onWindow(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &onWindow);
    QVERIFY(onWindow.isAccepted());
    QTRY_COMPARE(field("MaskEdit3")->fieldText(), QStringLiteral("0.31"));
    QCOMPARE(field("MaskEdit4")->fieldText(), QStringLiteral("0.20"));
    QCOMPARE(label("Label20")->text(), QStringLiteral("0.11 мм"));

    // Anything but one job file is the control's own business.
    QMimeData text;
    text.setText(QStringLiteral("0.5"));
    QDragEnterEvent other(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(!window().findChildren<QWidget*>().isEmpty());
    QApplication::sendEvent(&window(), &other);
    QVERIFY(!other.isAccepted());
}

// The job's file cannot be written: the error names it, and the window stays.
void JobFileTest::failedSaveKeepsTheWindowOpen()
{
    ScriptedDialogs dialogs = useScriptedDialogs();
    const QString path = QStringLiteral("/nonexistent-folder/job.korvane");
    dialogs.answers->push_back(path);
    typeInto(field("MaskEdit3"), QStringLiteral("027"));
    pressTab();
    answerNextBoxWith(QMessageBox::Save);
    QVERIFY(!window().close());
    const std::vector<SeenBox> boxes = takeBoxes();
    QCOMPARE(boxes.size(), std::size_t{2});
    QVERIFY2(boxes[1].text.startsWith(path + ": "), qPrintable(boxes[1].text));
    QVERIFY(window().isVisible());
}

// The placement window's choices are the job's: a job with the
// fewer-purchases plan and a spare box opens with the option ticked and
// saves back byte for byte; what the placement window changes is saved.
void JobFileTest::planAndSparesTravelWithTheJob()
{
    QVERIFY(folder_.isValid());
    Job job = StartingJob();
    job.cylinderCount = 1;
    job.valves[1].measuredText = "0.25";
    job.valves[1].shimNumberText = "125";
    job.valves[3].measuredText = "0.21";
    job.valves[3].shimNumberText = "128";
    job.plan = PlanStrategy::FewerPurchases;
    job.spares = {{130, 1}, {122, 2}};
    const QString original = folder_.filePath(QStringLiteral("planned.korvane"));
    QVERIFY(WriteFile(original, WriteJob(job)));
    QVERIFY(window().OpenJobFile(original));

    click(button("Button2"));
    TForm3* placement = placementWindow();
    QVERIFY(QTest::qWaitForWindowExposed(placement));
    auto* plans = placement->findChild<QComboBox*>("PlanChoice");
    QVERIFY(plans && plans->currentIndex() == static_cast<int>(PlanStrategy::FewerPurchases));

    // Saved to its own file again, as it was.
    QVERIFY(QFile::remove(original));
    click(button("SaveJobButton"));
    QCOMPARE(FileBytes(original), WriteJob(job));

    // Unticked, and one more spare added through the dialog.
    plans->setFocus();
    QTest::keyClick(plans, Qt::Key_Up);
    placement->setSpareShimsDialogRunner([](TForm4& dialog) {
        auto* numbers = dialog.findChild<QComboBox*>("SpareNumberBox");
        numbers->setCurrentIndex(numbers->findText("135"));
        dialog.findChild<QPushButton*>("AddSpareButton")->click();
        dialog.findChild<QPushButton*>("OkButton")->click();
        return dialog.result();
    });
    placement->findChild<QPushButton*>("SpareShimsButton")->click();
    click(button("SaveJobButton"));
    job.plan = PlanStrategy::Exact;
    job.spares.push_back({135, 1});
    QCOMPARE(FileBytes(original), WriteJob(job));

    // The longest-interval plan (no engine named or chosen: planned without
    // sinking) and an intake aim are the job's too, and come back with it.
    QTest::keyClick(plans, Qt::Key_End);
    auto* intakeAim = placement->findChild<QLineEdit*>("AimIntakeField");
    intakeAim->setFocus();
    QTest::keyClicks(intakeAim, "0.17");
    QTest::keyClick(intakeAim, Qt::Key_Return);
    click(button("SaveJobButton"));
    job.plan = PlanStrategy::LongestInterval;
    job.aimIntakeText = "0.17";
    QCOMPARE(FileBytes(original), WriteJob(job));
    QVERIFY(FileBytes(original).contains("\"plan\": \"longest-interval\",\n  \"aimIntake\": \"0.17\""));

    const QString plain = folder_.filePath(QStringLiteral("plain.korvane"));
    QVERIFY(WriteFile(plain, WriteJob(StartingJob())));
    QVERIFY(window().OpenJobFile(plain));
    QVERIFY(window().OpenJobFile(original));
    click(button("Button2"));
    QVERIFY(QTest::qWaitForWindowExposed(placement));
    QCOMPARE(plans->currentIndex(), static_cast<int>(PlanStrategy::LongestInterval));
    QCOMPARE(intakeAim->text(), QString("0.17"));
}

// The window has no field for the clearance measured after fitting: a job
// that holds some saves back byte for byte.
void JobFileTest::clearancesAfterFittingAreSavedAgain()
{
    QVERIFY(folder_.isValid());
    Job job = StartingJob();
    job.valves[1].measuredText = "0.25";
    job.valves[1].shimNumberText = "125";
    job.clearanceAfterTexts[1] = "0.21";
    job.clearanceAfterTexts[16] = "0.15";
    const QString original = folder_.filePath(QStringLiteral("measured-after.korvane"));
    QVERIFY(WriteFile(original, WriteJob(job)));
    QVERIFY(window().OpenJobFile(original));
    QVERIFY(QFile::remove(original));
    click(button("SaveJobButton"));
    QCOMPARE(FileBytes(original), WriteJob(job));
}

// A check the logbook keeps opens as the window's job: only after the user
// lets the typed changes go, never when its bytes are refused; it then
// counts as saved, so closing asks nothing.
void JobFileTest::recordedJobOpensAfterAskingAboutUnsavedChanges()
{
    QVERIFY(folder_.isValid());
    const QString named = folder_.filePath(QStringLiteral("named.korvane"));
    QVERIFY(WriteFile(named, WriteJob(StartingJob())));
    QVERIFY(window().OpenJobFile(named));
    Job recorded = StartingJob();
    recorded.valves[1].measuredText = "0.31";
    typeInto(field("MaskEdit3"), QStringLiteral("027"));
    pressTab();

    QVERIFY(!window().openRecordedJob(QByteArrayLiteral("{\"format\": 1"), QStringLiteral("Check 7")));
    std::vector<SeenBox> boxes = takeBoxes();
    QCOMPARE(boxes.size(), std::size_t{1});
    QVERIFY2(boxes[0].text.startsWith(QStringLiteral("Check 7: ")), qPrintable(boxes[0].text));
    QCOMPARE(field("MaskEdit3")->fieldText(), QStringLiteral("0.27"));

    answerNextBoxWith(QMessageBox::Cancel);
    QVERIFY(!window().openRecordedJob(WriteJob(recorded), QStringLiteral("Check 7")));
    QCOMPARE(takeBoxes().size(), std::size_t{1});
    QCOMPARE(field("MaskEdit3")->fieldText(), QStringLiteral("0.27"));

    answerNextBoxWith(QMessageBox::Discard);
    QVERIFY(window().openRecordedJob(WriteJob(recorded), QStringLiteral("Check 7")));
    QCOMPARE(takeBoxes().size(), std::size_t{1});
    QCOMPARE(field("MaskEdit3")->fieldText(), QStringLiteral("0.31"));
    QCOMPARE(WriteJob(window().currentJob()), WriteJob(recorded));
    // No file is named any more: neither the title nor the save button's hint.
    QVERIFY2(!window().windowTitle().contains(QStringLiteral("named")), qPrintable(window().windowTitle()));
    QVERIFY(!window().isWindowModified());
    QVERIFY2(!button("SaveJobButton")->toolTip().contains(QStringLiteral("named")),
             qPrintable(button("SaveJobButton")->toolTip()));
    QVERIFY(window().close());
    QVERIFY(takeBoxes().empty());
}

// A job file's box holds numbers of the job's catalogue only (the reader
// refuses others), so a box kept across a change of brand is saved without
// the numbers the new brand lacks, in the user's order, and the user is told.
void JobFileTest::sparesOutsideTheCatalogueAreNotSaved()
{
    QVERIFY(folder_.isValid());
    ScriptedDialogs dialogs = useScriptedDialogs();
    const QString path = folder_.filePath(QStringLiteral("box.korvane"));
    dialogs.answers->push_back(path);
    window().setSpareShims({{150, 2}, {999, 1}, {125, 3}});
    click(button("SaveJobButton"));
    const std::vector<SeenBox> boxes = takeBoxes();
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].icon, QMessageBox::Information);
    QVERIFY2(boxes[0].text.contains(QDir::toNativeSeparators(path)) && boxes[0].text.endsWith(": 999."),
             qPrintable(boxes[0].text));
    QVERIFY2(FileBytes(path).contains(R"({"shim": "150", "count": 2},)"), FileBytes(path).constData());
    QVERIFY(FileBytes(path).contains(R"({"shim": "125", "count": 3})"));
    QVERIFY(!FileBytes(path).contains("999"));
    // The saved file opens again, and nothing counts as unsaved.
    QVERIFY(window().OpenJobFile(path));
    QVERIFY(window().close());
    QVERIFY(takeBoxes().empty());
}

// A job with full selection, opened, then the language switched both ways:
// the mode stays, the job is not changed, closing asks nothing, and a save
// writes the mode it had.
void JobFileTest::languageSwitchLeavesTheJobAsItWas()
{
    QVERIFY(folder_.isValid());
    const QString path = folder_.filePath(QStringLiteral("full.korvane"));
    const Job job = VariedJob(Brand::Kawasaki, 0, 4, false);
    QVERIFY(WriteFile(path, WriteJob(job)));
    QVERIFY(window().OpenJobFile(path));
    QCOMPARE(radioGroup("RadioGroup1")->itemIndex(), 1);
    QVERIFY(button("Button2")->isEnabled());

    for (const char* flag : {"Image6", "Image5", "Image6"}) {
        click(control(flag));
        QCOMPARE(radioGroup("RadioGroup1")->itemIndex(), 1);
        QVERIFY(!window().isWindowModified());
        QVERIFY(!window().resultsOutOfDate());
        QVERIFY(button("Button2")->isEnabled());
    }
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(FileBytes(path).contains(R"("selectionMode": "full")"));
    QVERIFY(window().close());
    QVERIFY(takeBoxes().empty());
}

void JobFileTest::titleNamesTheJobAndMarksChanges()
{
    QVERIFY(folder_.isValid());
    const QString startTitle = window().windowTitle();
    QVERIFY(!startTitle.contains("[*]"));

    const QString path = folder_.filePath(QStringLiteral("titled.korvane"));
    QVERIFY(WriteFile(path, WriteJob(VariedJob(Brand::Honda, 0, 4, false))));
    QVERIFY(window().OpenJobFile(path));
    QCOMPARE(window().windowTitle(), "titled.korvane[*] - " + startTitle);
    QVERIFY(!window().isWindowModified());

    typeInto(field("MaskEdit4"), QStringLiteral("033"));
    pressTab();
    QVERIFY(window().isWindowModified());
    // A change in the placement window's choices counts too; saving clears it.
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!window().isWindowModified());
    window().setPlanStrategy(PlanStrategy::FewerPurchases);
    QVERIFY(window().isWindowModified());
}

// Ctrl+S, Ctrl+Shift+S and Ctrl+O pressed in the placement window act on the
// main window's job.
void JobFileTest::jobKeysWorkFromThePlacementWindow()
{
    QVERIFY(folder_.isValid());
    ScriptedDialogs dialogs = useScriptedDialogs();
    const QString first = folder_.filePath(QStringLiteral("from-placement.korvane"));
    const QString second = folder_.filePath(QStringLiteral("from-placement-2.korvane"));
    dialogs.answers->push_back(first);
    dialogs.answers->push_back(second);
    dialogs.answers->push_back(first);

    typeInto(field("MaskEdit3"), QStringLiteral("031"));
    click(button("Button1"));
    click(button("Button2"));
    QVERIFY(QTest::qWaitForWindowActive(placementWindow()));

    QTest::keyClick(placementWindow(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(*dialogs.asked, 1);
    QVERIFY(FileBytes(first).contains(R"("measured": "0.31")"));
    QCOMPARE(window().jobFile(), QFileInfo(first).absoluteFilePath());

    QTest::keyClick(placementWindow(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(*dialogs.asked, 2);
    QCOMPARE(window().jobFile(), QFileInfo(second).absoluteFilePath());

    // Opening a job recalculates, which closes the placement window.
    QTest::keyClick(placementWindow(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(*dialogs.asked, 3);
    QCOMPARE(window().jobFile(), QFileInfo(first).absoluteFilePath());
    QVERIFY(!placementWindow()->isVisible());
}

int RunJobFileTests(int argc, char** argv)
{
    JobFileTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace korvane::testing

#include "job_file_test.moc"

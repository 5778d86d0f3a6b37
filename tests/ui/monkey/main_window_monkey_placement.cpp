// The monkey in the placement window, its spare-shims dialog and job files,
// and the checks that the results, the plan and the report belong to the
// inputs they were made of.

#include "main_window_monkey.h"
#include "placement_plan_fit.h"

#include "calc/interchange_plan.h"
#include "calc/recalculation.h"
#include "calc/shim_plan.h"
#include "calc/spare_box.h"
#include "core/catalogue_in_force.h"
#include "core/number_text.h"
#include "core/shim_set.h"
#include "job/job_reader.h"
#include "report/report_file.h"
#include "report/report_for_plan.h"
#include "report/report_moment.h"
#include "report/report_text.h"
#include "ui/kit/drop_down.h"
#include "ui/kit/result_grid.h"
#include "ui/main/job_file_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/placement/placement_texts.h"
#include "ui/placement/placement_window.h"
#include "ui/placement/spare_shims_dialog.h"

#include "window_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace korvane::testing {

namespace {

// The file dialogs of a user who always keeps the job in one file.
class OneJobFile : public JobFileDialogs {
public:
    // Both answers return the stored path and ignore the parent, the suggested name and the
    // language, so every open or save the window asks for reads or writes that one file and no
    // dialog ever shows.
    explicit OneJobFile(QString path) : path_(std::move(path)) {}
    QString fileToOpen(QWidget*, const QString&, UiLanguage) override { return path_; }
    QString fileToSave(QWidget*, const QString&, UiLanguage) override { return path_; }

private:
    QString path_;
};

// Grid row r is compared with expected[r - 1] over columns 1 to 4, starting at row 1 so row 0 is
// never checked; rows past the end of expected must show empty text, so with two expected rows,
// grid rows 3 onwards must be blank in every column. Returns a description of the first cell that
// differs, or an empty string when all agree.
QString CompareRows(const ResultGrid* grid, const std::vector<RowTexts>& expected)
{
    for (int row = 1; row < ResultGrid::kRows; ++row) {
        for (int column = 1; column <= 4; ++column) {
            const std::size_t index = static_cast<std::size_t>(row - 1);
            const QString wanted = index < expected.size()
                                       ? QString::fromStdString(expected[index][static_cast<std::size_t>(column - 1)])
                                       : QString();
            // cell takes the column first and the row second.
            if (grid->cell(column, row) != wanted)
                return QStringLiteral("%1 row %2 column %3 shows %4, the plan made afresh has %5")
                    .arg(grid->objectName())
                    .arg(row)
                    .arg(column)
                    .arg(Quoted(grid->cell(column, row)), Quoted(wanted));
        }
    }
    return {};
}

// A number as the recalculation reads it; a text that does not read as such.
QString ValueRead(const std::string& text)
{
    // Parsing and printing back in general number form makes two texts that read as the same
    // number give the same string, so a difference in spelling alone does not count as a change of
    // input.
    try {
        return QString::fromStdString(GeneralNumberText(ParseDecimal(text)));
    } catch (const ParseError&) {
        // The "?" prefix keeps an unreadable text apart from any number, while two identical
        // unreadable texts still compare equal.
        return "?" + QString::fromStdString(text);
    }
}

} // namespace

// The list's order is fixed and it carries one entry for every input the results depend on;
// checkResultsState compares it with resultsInputs_, and the index of the first differing entry
// goes into its message.
QStringList MainWindowMonkey::inputsShown()
{
    const ValveSet& valveSet = window_.currentValveSet();
    const CalcSettings& settings = valveSet.settings;
    // Twelve settings entries come first; when the brand selector has no selected item, its entry
    // falls back to the value of Brand::Honda.
    QStringList inputs{ValueRead(settings.nominalExhaustText),
                       ValueRead(settings.nominalIntakeText),
                       ValueRead(settings.toleranceDigitExhaustText),
                       ValueRead(settings.toleranceDigitIntakeText),
                       QString::number(static_cast<int>(settings.selectionMode)),
                       QString::number(settings.allNew),
                       QString::number(settings.cylinderCount),
                       QString::number(static_cast<int>(settings.brand)),
                       QString::number(settings.shimSize),
                       // The item the brand selector shows, a maker or a shim set.
                       QString::number(controls_.brandSelector->hasSelectedItem()
                                           ? controls_.brandSelector->selectedItem()
                                           : static_cast<int>(Brand::Honda)),
                       QString::number(window_.shownShimSize()),
                       settings.shimSet ? QString::fromStdString(settings.shimSet->name) : QString()};
    // Each slot adds three entries, so slot k's entries start at index 12 + 3 * (k - 1): slot 1 at
    // 12, slot 2 at 15.
    for (const SlotInputs& slot : valveSet.inputs) {
        inputs << ValueRead(slot.measuredText) << QString::fromStdString(slot.shimNumberText);
        // A numbered shim's thickness follows its number.
        inputs << (slot.shimNumberText == kBlankItem ? ValueRead(slot.thicknessText) : QString());
    }
    return inputs;
}

// Results count as stale only after a computation (computed_) and only when the inputs differ from
// those it was made with. The window's out-of-date flag, the shim-selection button and each
// deviation label must all agree with that; current results must then equal those of a fresh
// recalculation. Returns the first disagreement, or an empty string.
QString MainWindowMonkey::checkResultsState()
{
    const QStringList inputs = inputsShown();
    const bool stale = computed_ && inputs != resultsInputs_;
    tally_.staleSteps += stale ? 1 : 0;
    if (window_.resultsOutOfDate() != stale) {
        // differs stops at the first differing entry or at the end of the shorter list; value()
        // gives an empty string for the side that has no entry there. If only the intake nominal
        // changed, differs is 1.
        qsizetype differs = 0;
        while (differs < inputs.size() && differs < resultsInputs_.size() && inputs[differs] == resultsInputs_[differs])
            ++differs;
        // The word in the message is what the window claims, the opposite of what the monkey
        // worked out.
        return QStringLiteral("the window counts its results %1 (input %2: %3, recalculated with %4)")
            .arg(stale ? "current" : "out of date")
            .arg(differs)
            .arg(Quoted(inputs.value(differs)), Quoted(resultsInputs_.value(differs)));
    }
    // The command is enabled only while a hand-off is due and the results are current.
    const bool selectionEnabled = handOffDue_ && !stale;
    if (controls_.selectionButton->isEnabled() != selectionEnabled)
        return QStringLiteral("the shim-selection command is %1").arg(selectionEnabled ? "disabled" : "enabled");
    // isEnabledTo on the parent looks at the label's own state, so disabling a whole window above
    // it does not count as greying.
    for (const SlotWidgets& slot : controls_.valveSlots)
        if (slot.deviationLabel->isEnabledTo(slot.deviationLabel->parentWidget()) == stale)
            return NameOf(slot.deviationLabel) + (stale ? QStringLiteral(" is not greyed") : QStringLiteral(" is greyed"));
    // Without a computation, or with stale results, there is nothing to recalculate against.
    if (!computed_ || stale)
        return {};
    // Current results are those of the inputs shown.
    ValveSet aside = window_.currentValveSet();
    // A copy is recalculated, so the window's own valve set stays untouched.
    try {
        Recalculate(aside, {});
    } catch (const ParseError& error) {
        return QStringLiteral("results count as current, but the inputs do not read: ")
               + QString::fromStdString(error.what());
    }
    if (QString difference = FirstDifference(ResultsShownBy(controls_), ResultsAsShown(aside.results));
        !difference.isEmpty())
        return QStringLiteral("results count as current, but the inputs give others: ") + difference;
    return {};
}

// The plan is made again from the valve set handed off, with the spare shims and the plan strategy
// the window holds now, and is rendered in the current language. StringGrid2 must show its
// interchange rows and StringGrid1 its new-shim rows, cell by cell, before the fit, the plan
// choice and the memo are checked.
QString MainWindowMonkey::checkPlanShown()
{
    if (!handedOff_)
        return QStringLiteral("the placement window is open without a hand-off");
    ++tally_.planChecks;
    const FittingPlan plan = PlanShims(*handedOff_, SpareBox{window_.spareShims()}, window_.planStrategy());
    const CatalogueInForce catalogue = CatalogueInForce::Of(handedOff_->settings);
    const UiLanguage language = window_.language();
    std::vector<RowTexts> interchanges;
    for (const InterchangeRow& row : plan.rows.interchanges)
        interchanges.push_back(InterchangeRowTexts(row, catalogue, language));
    std::vector<RowTexts> newShims;
    for (const NewShimRow& row : plan.rows.newShims)
        newShims.push_back(NewShimRowTexts(row, catalogue, language));
    if (QString problem = CompareRows(placementWindow_->findChild<ResultGrid*>("StringGrid2"), interchanges);
        !problem.isEmpty())
        return problem;
    if (QString problem = CompareRows(placementWindow_->findChild<ResultGrid*>("StringGrid1"), newShims);
        !problem.isEmpty())
        return problem;
    // What the window shows must fit every valve by the real thickness of
    // its shim, worked out without the planner.
    if (QString problem = CheckPlanFitsEveryValve(*placementWindow_, *handedOff_, language); !problem.isEmpty())
        return QStringLiteral("the plan shown: ") + problem;
    // The combo's index is compared with the strategy's integer value, so the items must stand in
    // the enum's order.
    if (placementWindow_->findChild<QComboBox*>("PlanChoice")->currentIndex()
        != static_cast<int>(window_.planStrategy()))
        return QStringLiteral("the plan choice does not show the job's plan");
    // The memo carries the inputs-changed notice exactly when the main window counts its results
    // as out of date.
    const QString notice = QString::fromUtf8(PlacementTextsFor(language).inputsChanged);
    if (placementWindow_->findChild<QPlainTextEdit*>("Memo1")->toPlainText().contains(notice)
        != window_.resultsOutOfDate())
        return QStringLiteral("the placement window's memo does not say whether the inputs changed");
    return {};
}

// With the placement window closed this becomes a shim-selection click. Otherwise one draw of
// below(10) picks: three in ten switch the plan, three in ten edit the spare shims, two in ten
// save the report, one in ten saves the job, and one in ten closes the window.
MainWindowMonkey::Outcome MainWindowMonkey::usePlacementWindow()
{
    if (!placementWindow_->isVisible())
        return clickSelection();
    // The keys and clicks that follow go to the placement window only once it is active, so the
    // step stops with a problem if it never becomes active.
    placementWindow_->activateWindow();
    Outcome outcome;
    if (!QTest::qWaitForWindowActive(placementWindow_, 2000)) {
        outcome.problem = QStringLiteral("the placement window did not become active");
        return outcome;
    }
    switch (below(10)) {
    case 0:
    case 1:
    case 2:
        return toggleFewerPurchases();
    case 3:
    case 4:
    case 5:
        return editSpareShims();
    case 6:
    case 7:
        return saveReport();
    case 8:
        return saveJobFromPlacement();
    default:
        placementWindow_->close();
        note(QStringLiteral("close the placement window"));
        outcome.windowsChanged = true;
        return outcome;
    }
}

// The only check is that the job's plan strategy has changed after the key.
MainWindowMonkey::Outcome MainWindowMonkey::toggleFewerPurchases()
{
    // Between the exact and the fewer-purchases plans: the longest-interval
    // plan reads a logbook, which the monkey keeps out of.
    auto* box = placementWindow_->findChild<QComboBox*>("PlanChoice");
    const PlanStrategy before = window_.planStrategy();
    box->setFocus();
    // Down from Exact and Up from the other plan keep the choice moving between the two
    // neighbouring items named above.
    QTest::keyClick(box, before == PlanStrategy::Exact ? Qt::Key_Down : Qt::Key_Up);
    note(QStringLiteral("key in PlanChoice"));
    ++tally_.planToggles;
    Outcome outcome;
    if (window_.planStrategy() == before)
        outcome.problem = QStringLiteral("the fewer-purchases box did not change the job's plan");
    return outcome;
}

// Adds one or two entries, by the Add button or Enter in a field, maybe
// removes the first, then answers OK or Cancel.
MainWindowMonkey::Outcome MainWindowMonkey::editSpareShims()
{
    // expected starts as the box now and follows each add and removal as the dialog should apply
    // them; before is what Cancel must leave.
    std::vector<SpareBoxEntry> expected = window_.spareShims();
    const std::vector<SpareBoxEntry> before = expected;
    bool accepted = false;
    QString actions;
    QString problem;
    auto* placement = static_cast<TForm3*>(placementWindow_);
    // The runner stands in for running the dialog: the click on SpareShimsButton calls it, and its
    // return value serves as the dialog's result. Locals are captured by reference, so accepted,
    // problem and expected are set once that click returns; the runner is cleared afterwards so
    // that no later click calls a lambda whose captures are gone.
    placement->setSpareShimsDialogRunner([&](TForm4& dialog) {
        dialog.show();
        if (!QTest::qWaitForWindowActive(&dialog, 2000)) {
            problem = QStringLiteral("the spare-shims dialog did not become active");
            return int(QDialog::Rejected);
        }
        auto* number = dialog.findChild<QComboBox*>("SpareNumberBox");
        auto* count = dialog.findChild<QSpinBox*>("SpareCountBox");
        const int adds = 1 + below(2);
        // With no shim numbers on offer, nothing is added.
        for (int i = 0; i < adds && number->count() > 0; ++i) {
            number->setCurrentIndex(below(number->count()));
            const ShimNumber shim = number->currentData().toInt();
            const int wanted = 1 + below(9);
            count->setFocus();
            QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
            // wanted is 1 to 9, so a single digit typed over the selected text replaces the spin
            // box's whole value.
            QTest::keyClick(count, static_cast<char>('0' + wanted));
            // how 0 uses the Add button, 1 uses Enter in the count box, 2 uses Enter in the number
            // box.
            const int how = below(3);
            if (how == 0)
                QTest::mouseClick(dialog.findChild<QPushButton*>("AddSpareButton"), Qt::LeftButton);
            else
                QTest::keyClick(how == 1 ? static_cast<QWidget*>(count) : number, Qt::Key_Return);
            actions += QStringLiteral(" add %1x%2 (%3)").arg(shim).arg(wanted).arg(how == 0 ? "button" : "Enter");
            // A shim already in the box gets its count raised, at most to kMaxSpareCount; a new
            // shim goes at the end. A count of 3 plus 4 gives 7 unless the cap is lower.
            const auto same = std::find_if(expected.begin(), expected.end(),
                                           [shim](const SpareBoxEntry& entry) { return entry.shim == shim; });
            if (same != expected.end())
                same->count = std::min(kMaxSpareCount, same->count + wanted);
            else
                expected.push_back({shim, wanted});
        }
        // In one case in four, row 0 of SpareList is taken to be the first entry of expected and
        // is deleted.
        if (!expected.empty() && below(4) == 0) {
            auto* list = dialog.findChild<QListWidget*>("SpareList");
            list->setFocus();
            list->setCurrentRow(0);
            QTest::keyClick(list, Qt::Key_Delete);
            expected.erase(expected.begin());
            actions += QStringLiteral(" remove the first");
        }
        // A dialog already closed reports a problem and hands back whatever result it closed with.
        if (!dialog.isVisible()) {
            problem = QStringLiteral("the spare-shims dialog closed while adding");
            return dialog.result();
        }
        // Two in three answer OK by the button, the rest Escape in the list.
        accepted = below(3) != 0;
        if (accepted)
            QTest::mouseClick(dialog.findChild<QPushButton*>("OkButton"), Qt::LeftButton);
        else
            QTest::keyClick(dialog.findChild<QListWidget*>("SpareList"), Qt::Key_Escape);
        return dialog.result();
    });
    QTest::mouseClick(placementWindow_->findChild<QPushButton*>("SpareShimsButton"), Qt::LeftButton);
    placement->setSpareShimsDialogRunner({});
    note(QStringLiteral("spare shims:%1, %2").arg(actions, accepted ? "OK" : "Cancel"));
    ++tally_.spareEdits;

    Outcome outcome;
    outcome.problem = problem;
    const std::vector<SpareBoxEntry> now = window_.spareShims();
    // Compared only when nothing went wrong earlier: OK must leave the expected entries, Cancel
    // the entries from before. The message gives sizes only.
    if (problem.isEmpty() && now != (accepted ? expected : before))
        outcome.problem = QStringLiteral("the spare box holds %1 entries after the dialog, expected %2")
                              .arg(now.size())
                              .arg((accepted ? expected : before).size());
    return outcome;
}

// The report saved must be that of the hand-off: its inputs, its results and
// the plan now, in the language in force.
MainWindowMonkey::Outcome MainWindowMonkey::saveReport()
{
    // Button2 saves the report; its bytes must equal those made afresh from the hand-off with the
    // current spare shims, plan and language, in code page 1251.
    QTest::mouseClick(placementWindow_->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    note(QStringLiteral("save the report"));
    ++tally_.reports;
    Outcome outcome;
    if (!handedOff_) {
        outcome.problem = QStringLiteral("a report was saved without a hand-off");
        return outcome;
    }
    const std::vector<SpareBoxEntry> spares = window_.spareShims();
    const PlanStrategy strategy = window_.planStrategy();
    // A language switched after the hand-off still reaches the report, so the copy takes the
    // window's current language.
    ValveSet reported = *handedOff_;
    reported.settings.uiLanguage = window_.language();
    const ReportData data =
        ReportDataForPlan(reported, PlanShims(*handedOff_, SpareBox{spares}, strategy), ReportPlanOf(strategy, spares),
                          reported.settings.brand, handedOffBrand_, handedOffSize_, ReportMoment(), QLocale::system());
    // The file name is built from the language and date text of the same report data, under the
    // current directory.
    const QString path =
        QDir::current().absoluteFilePath(ReportFileName(data.language, QString::fromStdString(data.dateText)));
    if (FileBytes(path) != ReportFileBytes(ResultsReportLines(data), ReportEncoding::CodePage1251))
        outcome.problem = QStringLiteral("the report %1 is not that of the hand-off").arg(path);
    else if (!placementWindow_->findChild<QPlainTextEdit*>("Memo1")->toPlainText().contains(QDir::toNativeSeparators(path)))
        outcome.problem = QStringLiteral("the placement window does not say where the report went");
    return outcome;
}

// Only the first call sets things up: it installs one OneJobFile on monkey.korvane in the current
// directory, and later calls return at once, so every job save and open uses that file.
void MainWindowMonkey::useJobFile()
{
    if (!jobPath_.isEmpty())
        return;
    jobPath_ = QDir::current().absoluteFilePath(QStringLiteral("monkey.korvane"));
    window_.setJobFileDialogs(std::make_unique<OneJobFile>(jobPath_));
}

// Ctrl+S sent to the placement window saves the job; afterwards the window must not count as
// changed and the file must read back without a JobError.
MainWindowMonkey::Outcome MainWindowMonkey::saveJobFromPlacement()
{
    useJobFile();
    QTest::keyClick(placementWindow_, Qt::Key_S, Qt::ControlModifier);
    note(QStringLiteral("Ctrl+S in the placement window"));
    ++tally_.jobSaves;
    // Spare shims of another catalogue are named as left out.
    boxes_.clear();
    Outcome outcome;
    if (window_.isWindowModified())
        outcome.problem = QStringLiteral("the job counts as changed right after Ctrl+S in the placement window");
    else if (std::holds_alternative<JobError>(ReadJobFile(jobPath_)))
        outcome.problem = QStringLiteral("the job saved from the placement window does not read back");
    return outcome;
}

// Saves the job when it has changes, opens it again (a recalculation), and
// saves it once more: the file must come out as it went in. The buttons are
// clicked, so the focus leaves the field being typed in first.
MainWindowMonkey::Outcome MainWindowMonkey::saveAndReopenJob()
{
    // A save comes first only when the job has changes or the file does not yet exist; a failed
    // save ends the step there.
    useJobFile();
    Outcome outcome;
    auto* saveButton = window_.findChild<QPushButton*>("SaveJobButton");
    auto* openButton = window_.findChild<QPushButton*>("OpenJobButton");
    if (window_.isWindowModified() || !QFile::exists(jobPath_)) {
        QTest::mouseClick(saveButton, Qt::LeftButton);
        ++tally_.jobSaves;
        boxes_.clear();
        if (window_.isWindowModified()) {
            outcome.problem = QStringLiteral("the job counts as changed right after Ctrl+S");
            return outcome;
        }
    }
    // These bytes are what the open reads, and what the second save must reproduce byte for byte.
    const QByteArray saved = FileBytes(jobPath_);
    QTest::mouseClick(openButton, Qt::LeftButton);
    ++tally_.jobOpens;
    note(QStringLiteral("save the job and open it again"));
    // Opening a job recalculates and may move the windows, whatever problem follows.
    outcome.effect = Effect::Recalculation;
    outcome.windowsChanged = true;
    if (window_.jobFile() != jobPath_ || window_.isWindowModified()) {
        outcome.problem = QStringLiteral("the job opened again counts as changed or names another file");
        return outcome;
    }
    // The count of boxes seen so far; a different count after the second save means saving the
    // reopened job showed a box.
    const std::vector<SeenBox> boxesSoFar = boxes_.boxes();
    QTest::mouseClick(saveButton, Qt::LeftButton);
    if (boxes_.boxes().size() != boxesSoFar.size())
        outcome.problem = QStringLiteral("saving the job opened again opened a box");
    else if (FileBytes(jobPath_) != saved)
        outcome.problem = QStringLiteral("the job saved again differs from the job opened");
    return outcome;
}

} // namespace korvane::testing

// The monkey's round: pick an action, then check what the action may and may
// not have changed.

#include "main_window_monkey.h"

#include "calc/recalculation.h"
#include "core/number_text.h"
#include "core/shim_set.h"
#include "ui/about/about_window.h"
#include "ui/kit/drop_down.h"
#include "ui/main/main_window.h"
#include "ui/kit/masked_field.h"
#include "ui/placement/placement_window.h"

#include "window_test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvane::testing {

namespace {

// Formats a box as its quoted title, a colon and its quoted text, the form every failure message
// below uses for a box.
QString BoxText(const SeenBox& box) { return Quoted(box.title) + QStringLiteral(": ") + Quoted(box.text); }

} // namespace

// The generator is seeded once here, so a given seed replays the same sequence of actions; the
// about and placement windows are held as plain widgets, and the controls are looked up in the
// main window.
MainWindowMonkey::MainWindowMonkey(const ProgramWindows& windows, ModalBoxAnswerer& boxes, std::uint32_t seed,
                                   QStringList shimSets)
    : window_(*windows.form1),
      aboutWindow_(windows.form2),
      placementWindow_(windows.form3),
      boxes_(boxes),
      controls_(*windows.form1),
      random_(seed),
      shimSets_(std::move(shimSets))
{
}

// Each step snapshots the window, forgets the boxes of earlier steps, runs one weighted random
// action and hands its outcome to runChecks.
QString MainWindowMonkey::step()
{
    // Counted before the action, so the lines the action notes carry this step's number.
    ++actions_;
    const Before before = capture();
    // Cleared after the snapshot so that the boxes checked afterwards are only those this action
    // opened.
    boxes_.clear();

    using Action = Outcome (MainWindowMonkey::*)();
    struct Weighted {
        int weight;
        Action action;
    };
    // The weights add up to 99, so typeKeys, for instance, is chosen about 26 times in 99 steps.
    static constexpr std::array<Weighted, 15> kActions{{
        {11, &MainWindowMonkey::pressTab},
        {14, &MainWindowMonkey::clickControl},
        {26, &MainWindowMonkey::typeKeys},
        {5, &MainWindowMonkey::pressArrow},
        {8, &MainWindowMonkey::pickFromList},
        {6, &MainWindowMonkey::clickRadioItem},
        {2, &MainWindowMonkey::clickCheckBox},
        {2, &MainWindowMonkey::clickFlag},
        {1, &MainWindowMonkey::clickLogo},
        {6, &MainWindowMonkey::pressEnter},
        {3, &MainWindowMonkey::clickRecalculate},
        {2, &MainWindowMonkey::clickSelection},
        {8, &MainWindowMonkey::usePlacementWindow},
        {1, &MainWindowMonkey::saveAndReopenJob},
        {4, &MainWindowMonkey::typeMeasuredShim},
    }};
    int total = 0;
    for (const Weighted& entry : kActions)
        total += entry.weight;
    // The roll lies in 0 to total minus one, and the entries are walked subtracting each weight
    // until the roll falls inside one. Example: a roll of 30 passes pressTab (30 >= 11, leaves 19)
    // and clickControl (19 >= 14, leaves 5), then picks typeKeys (5 < 26); because the roll is
    // below the total, some entry is always reached.
    int roll = below(total);
    Outcome outcome;
    for (const Weighted& entry : kActions) {
        if (roll < entry.weight) {
            outcome = (this->*entry.action)();
            break;
        }
        roll -= entry.weight;
    }
    return runChecks(before, outcome);
}

// Unlike step, this always recalculates by click and then runs every check with no control left
// out, including the settled catalogue.
QString MainWindowMonkey::checkpoint()
{
    note(QStringLiteral("checkpoint"));
    const Before before = capture();
    boxes_.clear();
    const Outcome outcome = clickRecalculate();
    // Reactivated first so that the focus test below reads the main window's own focus.
    if (QString problem = reactivateMainWindow(); !problem.isEmpty())
        return problem;
    // Every field has been left, so every text reads and no thickness lies
    // below the catalogue: neither a warning nor an error may come.
    if (!boxes_.boxes().empty())
        return QStringLiteral("a box opened when every rule had run: ") + BoxText(boxes_.boxes().front());
    if (focused() != controls_.recalculateButton)
        return QStringLiteral("the focus is in %1, not on the recalculate button").arg(NameOf(focused()));
    if (QString problem = checkRecalculation(before, outcome); !problem.isEmpty())
        return problem;

    // Taken after the recalculation, from the valve set the window holds now.
    const CalcSettings settings = window_.currentValveSet().settings;
    for (const QString& problem :
         {CheckFieldTexts(controls_, settings, nullptr), CheckShimNumberSelectors(controls_, settings, nullptr, shimSets_),
          CheckWindowLook(controls_, window_.language()), CheckSettledCatalogue(controls_, settings, shimSets_)})
        if (!problem.isEmpty())
            return problem;
    return {};
}

// trace_ holds at most the last 20 notes, so this never returns more lines than that.
QString MainWindowMonkey::recentActions() const
{
    QStringList lines;
    for (const QString& line : trace_)
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

QString MainWindowMonkey::summary() const
{
    return QStringLiteral("%1 actions: %2 recalculations (%3 stopped on a text that does not read, %4 warnings), "
                          "%5 hand-offs, %6 changes of catalogue, %7 steps with stale results; "
                          "%8 plan checks, %9 fewer-purchases clicks, %10 spare-box edits, %11 reports, "
                          "%12 job saves, %13 job openings, %14 measured shims typed, %15 hand-offs with a shim set, "
                          "%16 typed shims changed for their own number")
        .arg(actions_)
        .arg(tally_.recalculations)
        .arg(tally_.stoppedRecalculations)
        .arg(tally_.warnings)
        .arg(tally_.handOffs)
        .arg(tally_.catalogueChanges)
        .arg(tally_.staleSteps)
        .arg(tally_.planChecks)
        .arg(tally_.planToggles)
        .arg(tally_.spareEdits)
        .arg(tally_.reports)
        .arg(tally_.jobSaves)
        .arg(tally_.jobOpens)
        .arg(tally_.measuredShims)
        .arg(tally_.shimSetHandOffs)
        .arg(tally_.ownNumberChanges);
}

// Order matters: a problem the action found itself wins, then a drop-down list left open, then
// reactivation, then the results checks, the tallies, and last the field and selector checks.
QString MainWindowMonkey::runChecks(const Before& before, const Outcome& outcome)
{
    if (!outcome.problem.isEmpty())
        return outcome.problem;
    for (const DropDown* dropDown : controls_.allDropDowns())
        if (dropDown->view()->isVisible())
            return QStringLiteral("the list of %1 is open").arg(NameOf(dropDown));
    if (QString problem = reactivateMainWindow(); !problem.isEmpty())
        return problem;

    // Only a recalculation may open boxes or change the labels; any other action must leave both
    // as they were captured.
    if (outcome.effect == Effect::Recalculation) {
        if (QString problem = checkRecalculation(before, outcome); !problem.isEmpty())
            return problem;
    } else {
        if (QString problem = checkNoBoxes(); !problem.isEmpty())
            return problem;
        // Only a recalculation writes results.
        if (QString difference = FirstDifference(ResultsShownBy(controls_), before.results); !difference.isEmpty())
            return QStringLiteral("results changed without a recalculation: ") + difference;
        // An action that did not report opening or closing a window must leave the placement
        // window's visibility as captured.
        if (!outcome.windowsChanged && placementWindow_->isVisible() != before.placementVisible)
            return QStringLiteral("the placement window was shown or hidden by this action");
    }
    if (QString problem = checkResultsState(); !problem.isEmpty())
        return problem;
    if (placementWindow_->isVisible())
        if (QString problem = checkPlanShown(); !problem.isEmpty())
            return problem;

    // The catalogue in force is the brand, size and shim-set name; a change of any of them counts
    // once and becomes the new reference. The reference starts as Honda with size 0 and no set, so
    // a first run on anything else counts as a change.
    const CalcSettings settings = window_.currentValveSet().settings;
    if (outcome.effect == Effect::HandOff)
        ++tally_.handOffs;
    // An empty name stands for no shim set.
    const QString shimSet = settings.shimSet ? QString::fromStdString(settings.shimSet->name) : QString();
    if (settings.brand != brandInForce_ || settings.shimSize != shimSizeInForce_ || shimSet != shimSetInForce_) {
        ++tally_.catalogueChanges;
        brandInForce_ = settings.brand;
        shimSizeInForce_ = settings.shimSize;
        shimSetInForce_ = shimSet;
    }
    // The focused control is left out because its rule has not run while it keeps the focus.
    for (const QString& problem : {CheckFieldTexts(controls_, settings, focused()),
                                   CheckShimNumberSelectors(controls_, settings, focused(), shimSets_),
                                   CheckWindowLook(controls_, window_.language())})
        if (!problem.isEmpty())
            return problem;
    return {};
}

// The same inputs recalculated aside: the boxes the window showed must be
// the warnings and the error of that run, and its labels the run's results,
// or, when the run stopped on a text that does not read, what they showed
// before.
QString MainWindowMonkey::checkRecalculation(const Before& before, const Outcome& outcome)
{
    // A copy of the window's valve set is recalculated here, apart from the window, to give the
    // expected boxes and results.
    ValveSet expected = window_.currentValveSet();
    // The warnings carry the exclamation icon; the error box's icon is the
    // platform's.
    struct ExpectedBox {
        QString title;
        QString text;
        std::optional<QMessageBox::Icon> icon;
    };
    std::vector<ExpectedBox> expectedBoxes;
    QString failure;
    try {
        // Each warning from the run becomes an expected box with the warning title and the
        // exclamation icon; the integer argument is not used.
        Recalculate(expected, [&expectedBoxes](int, const std::string& text) {
            expectedBoxes.push_back({QString::fromUtf8(kInputWarningTitle), QString::fromStdString(text),
                                     QMessageBox::Warning});
        });
    } catch (const ParseError& error) {
        failure = QString::fromStdString(error.what());
        expectedBoxes.push_back({QStringLiteral("Korvane"), failure, std::nullopt});
    }

    ++tally_.recalculations;
    // The error box is not a warning: three expected boxes with a failure count as two warnings
    // and one stopped recalculation.
    tally_.warnings += static_cast<int>(expectedBoxes.size()) - (failure.isEmpty() ? 0 : 1);
    tally_.stoppedRecalculations += failure.isEmpty() ? 0 : 1;

    const std::vector<SeenBox>& seen = boxes_.boxes();
    // Walking to the longer of the two lists reports a missing box as well as an extra one; boxes
    // are matched in order, and each must have exactly one button.
    for (std::size_t i = 0; i < std::max(seen.size(), expectedBoxes.size()); ++i) {
        if (i >= seen.size())
            return QStringLiteral("box %1 did not open: %2").arg(i + 1).arg(Quoted(expectedBoxes[i].text));
        if (i >= expectedBoxes.size())
            return QStringLiteral("unexpected box %1 ").arg(i + 1) + BoxText(seen[i]);
        if (seen[i].title != expectedBoxes[i].title || seen[i].text != expectedBoxes[i].text
            || (expectedBoxes[i].icon && seen[i].icon != *expectedBoxes[i].icon) || seen[i].buttonCount != 1)
            return QStringLiteral("box %1 was %2, expected %3")
                .arg(i + 1)
                .arg(BoxText(seen[i]), Quoted(expectedBoxes[i].title) + QStringLiteral(": ") + Quoted(expectedBoxes[i].text));
    }

    if (!failure.isEmpty()) {
        // Only the control that still has the focus can hold a text its rule
        // has not repaired, and only Enter recalculates without leaving it.
        if (!outcome.byEnter)
            return QStringLiteral("the recalculate button met a text that does not read: ") + failure;
        // The stop is accepted only when it names the text in the control where Enter was pressed,
        // in either the floating point or the integer form of the message.
        const QString named = Quoted(outcome.enteredText) + QStringLiteral(" is not a valid ");
        if (failure != named + QStringLiteral("floating point value") && failure != named + QStringLiteral("integer value"))
            return QStringLiteral("the recalculation stopped on %1 while the focus was in %2 holding %3")
                .arg(Quoted(failure), NameOf(outcome.enteredIn), Quoted(outcome.enteredText));
        if (QString difference = FirstDifference(ResultsShownBy(controls_), before.results); !difference.isEmpty())
            return QStringLiteral("a stopped recalculation changed the results: ") + difference;
        // The selection command follows the results' state, checked after.
        if (placementWindow_->isVisible() != before.placementVisible)
            return QStringLiteral("a stopped recalculation showed or hid the placement window");
        return {};
    }

    if (QString difference = FirstDifference(ResultsShownBy(controls_), ResultsAsShown(expected.results));
        !difference.isEmpty())
        return QStringLiteral("after the recalculation the ") + difference;
    // The model now holds a computed result of the inputs as shown, a hand-off still to make, and
    // no earlier hand-off.
    computed_ = true;
    resultsInputs_ = inputsShown();
    handOffDue_ = true;
    handedOff_.reset();
    if (!controls_.selectionButton->isEnabled())
        return QStringLiteral("the recalculation left the shim-selection command disabled");
    if (placementWindow_->isVisible())
        return QStringLiteral("the recalculation left the placement window open");
    return {};
}

// Only the first unexpected box is reported.
QString MainWindowMonkey::checkNoBoxes() const
{
    if (boxes_.boxes().empty())
        return {};
    return QStringLiteral("unexpected box ") + BoxText(boxes_.boxes().front());
}

// Keys go to the control that has the focus, and focus moves run the rules,
// only while the main window is the active one. Activations arrive as
// window-system events, so those pending are handled first; on the offscreen
// platform a drop-down's list may even take the activation after it closed.
QString MainWindowMonkey::reactivateMainWindow()
{
    // Pending window-system events, activations among them, are handled before the active window
    // is read.
    QCoreApplication::processEvents();
    // A modal box still open at this point fails the step rather than being closed.
    if (QApplication::activeModalWidget())
        return QStringLiteral("a modal box stayed open");
    if (QApplication::activeWindow() == &window_)
        return {};
    window_.activateWindow();
    // Gives the window system up to 2000 ms to make the main window active again.
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == &window_; }, 2000))
        return QStringLiteral("the main window did not become active again");
    return {};
}

// The results shown, the state of the selection command and the placement window's visibility, for
// runChecks and checkRecalculation to compare against.
MainWindowMonkey::Before MainWindowMonkey::capture() const
{
    Before before;
    before.results = ResultsShownBy(controls_);
    before.selectionEnabled = controls_.selectionButton->isEnabled();
    before.placementVisible = placementWindow_->isVisible();
    return before;
}

// The main window's focus widget, also while another window is active.
QWidget* MainWindowMonkey::focused() const
{
    // The application's focus widget may sit in the placement or About window; the main window's
    // own focus widget is used then.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == &window_)
        return focus;
    return window_.focusWidget();
}

// A null text for any control that is neither a masked field nor a drop-down, which
// focusDescription takes as having no text to show.
QString MainWindowMonkey::textOf(const QWidget* control) const
{
    if (const auto* field = qobject_cast<const MaskedField*>(control))
        return field->fieldText();
    if (const DropDown* dropDown = DropDownOf(control))
        return dropDown->shownText();
    return {};
}

QString MainWindowMonkey::focusDescription() const
{
    QWidget* focus = focused();
    const QString text = textOf(focus);
    return text.isNull() ? NameOf(focus) : NameOf(focus) + QLatin1Char(' ') + Quoted(text);
}

// Each note is prefixed with the current action number and echoed if asked; once the trace exceeds
// 20 entries the oldest are dropped.
void MainWindowMonkey::note(const QString& action)
{
    trace_.push_back(QStringLiteral("#%1 ").arg(actions_) + action);
    if (echo_)
        qInfo("%s", qPrintable(trace_.back()));
    while (trace_.size() > 20)
        trace_.pop_front();
}

} // namespace korvane::testing

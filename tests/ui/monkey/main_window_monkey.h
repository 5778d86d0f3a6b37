#pragma once

// A seeded random user of the main window: it moves the focus, types, picks,
// clicks and presses Enter with real key and mouse events, and after every
// action checks what must still hold. The same seed gives the same actions.

#include "main_window_controls.h"
#include "main_window_invariants.h"

#include "app/program_windows.h"

#include <QString>

#include <QStringList>

#include <cstdint>
#include <deque>
#include <optional>
#include <random>

class QWidget;

namespace korvane::testing {

class ModalBoxAnswerer;

class MainWindowMonkey {
public:
    // `shimSets`: the names of the shim sets stored where the main window
    // looks for them, in the order it lists them.
    MainWindowMonkey(const ProgramWindows& windows, ModalBoxAnswerer& boxes, std::uint32_t seed,
                     QStringList shimSets = {});

    // One random action and the checks after it: empty when all holds,
    // otherwise what went wrong.
    QString step();
    // Clicks the recalculate button, so the focus leaves whatever control
    // had it and every rule has run, then checks the whole window.
    QString checkpoint();

    // The last actions, oldest first, one a line.
    QString recentActions() const;
    // Prints every action as it is done.
    void setEcho(bool echo) { echo_ = echo; }
    // How much of the window the actions so far have exercised.
    QString summary() const;

private:
    enum class Effect { None, Recalculation, HandOff };

    struct Outcome {
        Effect effect = Effect::None;
        bool byEnter = false;        // Enter, not a click on the recalculate button
        QWidget* enteredIn = nullptr; // where Enter was pressed, and its text then
        QString enteredText;
        bool windowsChanged = false; // the About or placement window was opened or closed
        QString problem;             // found by the action itself
    };

    // The window as it stood before an action.
    struct Before {
        ShownResults results;
        bool selectionEnabled = false;
        bool placementVisible = false;
    };

    Outcome pressTab();
    Outcome clickControl();
    Outcome typeKeys();
    Outcome pressArrow();
    Outcome pickFromList();
    Outcome clickRadioItem();
    Outcome clickCheckBox();
    Outcome clickFlag();
    Outcome clickLogo();
    Outcome pressEnter();
    Outcome clickRecalculate();
    Outcome clickSelection();
    Outcome typeMeasuredShim();
    // The placement window and its spare-shims dialog, and job files
    // (main_window_monkey_placement.cpp).
    Outcome usePlacementWindow();
    Outcome saveAndReopenJob();
    Outcome toggleFewerPurchases();
    Outcome editSpareShims();
    Outcome saveReport();
    Outcome saveJobFromPlacement();
    // The one job file this user keeps, answered by the window's file dialogs.
    void useJobFile();

    QString afterHandOff();
    // What the recalculation reads, as the user sees it: field texts as
    // typed, items shown, the brand and size in force and shown.
    QStringList inputsShown();
    // The plan the placement window shows is the one made afresh of the
    // inputs handed off, with the job's plan and spare box now.
    QString checkPlanShown();
    QString checkResultsState();
    QString runChecks(const Before& before, const Outcome& outcome);
    QString checkRecalculation(const Before& before, const Outcome& outcome);
    QString checkNoBoxes() const;
    QString reactivateMainWindow();

    Before capture() const;
    QWidget* focused() const;
    QString textOf(const QWidget* control) const;
    QString focusDescription() const;
    int below(int count) { return static_cast<int>(random_() % static_cast<std::uint32_t>(count)); }
    void note(const QString& action);

    TForm1& window_;
    QWidget* aboutWindow_;
    QWidget* placementWindow_;
    ModalBoxAnswerer& boxes_;
    MainWindowControls controls_;
    std::mt19937 random_;
    int actions_ = 0;
    std::deque<QString> trace_;
    bool echo_ = false;

    struct Tally {
        int recalculations = 0;
        int stoppedRecalculations = 0;
        int warnings = 0;
        int handOffs = 0;
        int catalogueChanges = 0;
        int staleSteps = 0;
        int planChecks = 0;
        int spareEdits = 0;
        int planToggles = 0;
        int reports = 0;
        int jobSaves = 0;
        int jobOpens = 0;
        int measuredShims = 0;
        int shimSetHandOffs = 0;   // hand-offs with a shim set in force
        int ownNumberChanges = 0;  // valves handed off to change a typed shim for its own number
    };
    Tally tally_;
    // The model of the results: whether a recalculation has been made, of
    // which inputs, and whether its hand-off is still due.
    bool computed_ = false;
    QStringList resultsInputs_;
    bool handOffDue_ = false;
    // The valve set handed off to the open placement window, made afresh of
    // the main window's inputs at the hand-off, and the brand and size shown.
    std::optional<ValveSet> handedOff_;
    std::optional<Brand> handedOffBrand_;
    int handedOffSize_ = 0;
    QString jobPath_;
    Brand brandInForce_ = Brand::Honda;
    int shimSizeInForce_ = 0;
    QString shimSetInForce_;
    QStringList shimSets_;
};

} // namespace korvane::testing

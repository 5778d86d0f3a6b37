#pragma once

#include "calc/shim_plan.h"
#include "core/settings.h"

namespace korvane {

// What the main window asks of the program's other two windows. The main
// window knows them only through this; the program wires the real ones in.
class CompanionWindows {
public:
    virtual ~CompanionWindows() = default;

    // The About window, modeless; raised when it is open already.
    virtual void showAbout() = 0;

    // The placement window, shown, raised and made active.
    virtual void showPlacement() = 0;
    virtual void hidePlacement() = 0;

    // The interface language changed: every open window and dialog of the
    // program, and Qt's own texts, follow it.
    virtual void languageChanged(UiLanguage language) = 0;

    // The main window's inputs differ (or no longer differ) from those its
    // results, and so the open placement window, were made of.
    virtual void inputsChanged(bool outOfDate) = 0;

    // The logbook window, shown, raised and made active.
    virtual void showLogbook() {}

    // The sinking the placement window's longest-interval plan reads for the
    // job shown: of the engine the job names, else of the one chosen in the
    // logbook window. None when no engine is known or its logbook cannot be
    // read (the plan then aims loose, as the placement window's does).
    virtual DueBasis engineSinking() { return {}; }

    // The phone window, shown, raised and made active; it serves the page
    // while it is open.
    virtual void showPhone() {}

    // Both windows closed, as the program ends with the main window.
    virtual void closeAll() = 0;
};

} // namespace korvane

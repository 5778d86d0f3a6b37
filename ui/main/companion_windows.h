#pragma once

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

    // The logbook window, shown, raised and made active.
    virtual void showLogbook() {}

    // The interface language changed; windows that are open relabel.
    virtual void languageChanged() {}

    // Both windows closed, as the program ends with the main window.
    virtual void closeAll() = 0;
};

} // namespace korvane

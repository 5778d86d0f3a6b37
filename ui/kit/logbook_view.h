#pragma once

#include <QString>

class QWidget;

namespace korvane {

// The logbook window as the rest of the program sees it: the window itself
// is built into the separately loaded module (ui/kit/later_module.h), so the
// program reaches it only through this.
class LogbookView {
public:
    virtual ~LogbookView() = default;

    // The window (a QWidget owned by the parent it was made with).
    virtual QWidget* widget() = 0;

    // Relabels in the main window's language now.
    virtual void applyLanguage() = 0;

    // The engine the window shows; empty for none.
    virtual QString chosenEngine() const = 0;

    // Selects the engine of that name, as a click in its list would.
    virtual void selectEngine(const QString& name) = 0;
};

} // namespace korvane

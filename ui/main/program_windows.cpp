/*
 * Creates the main window, owned by the returned value, and the second and third windows as its
 * children, which are made hidden top-level windows before the main window gets pointers to both.
 */
#include "ui/main/program_windows.h"

#include "ui/about/about_window.h"
#include "ui/placement/placement_window.h"

namespace korvane {

namespace {

// A window of its own, though owned by the main window.
void KeepAsHiddenWindow(QWidget* window)
{
    // Setting Qt::Window on a child turns it into a top-level window while keeping its parent; a
    // widget already a window keeps its flags.
    if (!window->isWindow())
        window->setWindowFlag(Qt::Window, true);
    window->hide();
}

} // namespace

ProgramWindows CreateProgramWindows()
{
    ProgramWindows windows;
    windows.form1 = std::make_unique<TForm1>();
    TForm1* mainWindow = windows.form1.get();
    // The lambda asks the main window on each call, so the second window follows later language
    // changes.
    windows.form2 = new TForm2([mainWindow] { return mainWindow->language(); }, mainWindow);
    windows.form3 = new TForm3(*mainWindow, mainWindow);
    KeepAsHiddenWindow(windows.form2);
    KeepAsHiddenWindow(windows.form3);
    mainWindow->setProgramWindows(windows.form2, windows.form3);
    return windows;
}

} // namespace korvane

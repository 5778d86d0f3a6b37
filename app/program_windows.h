#pragma once

#include "ui/main/main_window.h"

#include <memory>

namespace korvane {

class TForm2;
class TForm3;
class LogbookWindow;

// The program's four windows. The About, placement and logbook windows belong to the
// main window and are deleted with it.
struct ProgramWindows {
    std::unique_ptr<TForm1> form1;
    TForm2* form2 = nullptr;
    TForm3* form3 = nullptr;
    LogbookWindow* logbook = nullptr;
};

// Creates the main window, then the About, placement and logbook windows hidden, and
// hands the main window the three through its companion interface.
ProgramWindows CreateProgramWindows();

} // namespace korvane

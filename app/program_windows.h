#pragma once

#include "ui/main/main_window.h"

#include <memory>

namespace korvane {

class TForm2;
class TForm3;

// The program's three windows. The About and placement windows belong to the
// main window and are deleted with it.
struct ProgramWindows {
    std::unique_ptr<TForm1> form1;
    TForm2* form2 = nullptr;
    TForm3* form3 = nullptr;
};

// Creates the main window, then the About and placement windows hidden, and
// hands the main window the two through its companion interface.
ProgramWindows CreateProgramWindows();

} // namespace korvane

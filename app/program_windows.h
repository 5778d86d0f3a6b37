#pragma once

#include "ui/main/main_window.h"

#include <functional>
#include <memory>

namespace korvane {

class TForm2;
class TForm3;
class LogbookView;
class PhoneView;

// The program's four windows. The About, placement and logbook windows belong to the
// main window and are deleted with it. The logbook window is made when it is first
// asked for (by `logbook`, or by the main window's logbook button): most runs never
// open it, and it is the only window that draws a chart. It comes from the
// separately loaded module (ui/kit/later_module.h); `logbook` gives null after an
// error box when that module is missing.
struct ProgramWindows {
    std::unique_ptr<TForm1> form1;
    TForm2* form2 = nullptr;
    TForm3* form3 = nullptr;
    std::function<LogbookView*()> logbook;
    // Made when first asked for (by `phone` or the main window's phone
    // button); it serves the phone's page only while it is open. From the
    // separately loaded module too: null after an error box when it is missing.
    std::function<PhoneView*()> phone;
};

// Creates the main window, then the About and placement windows hidden, and hands the
// main window the three through its companion interface.
ProgramWindows CreateProgramWindows();

} // namespace korvane

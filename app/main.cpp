#include "app/application.h"
#include "app/command_line.h"
#include "app/program_windows.h"

#include <QCoreApplication>

#include <iostream>
#include <optional>

int main(int argc, char** argv)
{
    // Runs without a window must work without a display: the kind of
    // application object is chosen before one exists.
    if (korvane::RunsWithoutWindow(argc, argv)) {
        QCoreApplication app(argc, argv);
        return korvane::RunCommandLine(QCoreApplication::arguments(), std::cout, std::cerr);
    }

    korvane::KorvaneApplication app(argc, argv);
    const std::optional<korvane::WindowStart> start =
        korvane::ParseWindowArguments(QCoreApplication::arguments(), std::cerr);
    if (!start)
        return korvane::kExitUsage;
    auto windows = korvane::CreateProgramWindows();
    windows.form1->show();
    if (start->jobPath) {
        // TODO: open the job once the main window can (its error box on a
        // refused file, then the recalculation):
        // windows.form1->OpenJobFile(*start->jobPath);
    }
    return app.exec();
}

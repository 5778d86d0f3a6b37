#include "app/application.h"
#include "app/command_line.h"
#include "app/command_line_arguments.h"
#include "app/command_line_application.h"
#include "app/database_option.h"
#include "app/program_windows.h"
#include "logbook/logbook_location.h"

#include <QCoreApplication>
#include <QFile>

#include <iostream>
#include <optional>
#include <string>

int main(int argc, char** argv)
{
    // A name that is not UTF-8 would reach the files as another name.
    if (const std::optional<std::string> message = korvane::NonUtf8ArgumentMessage(argc, argv)) {
        std::cerr << "korvane: " << *message << "\n";
        return korvane::kExitUsage;
    }
    // Runs without a window must work without a display: the kind of
    // application object is chosen before one exists.
    if (korvane::RunsWithoutWindow(argc, argv)) {
        const auto app = korvane::MakeCommandLineApplication(argc, argv);
        return korvane::RunCommandLine(QCoreApplication::arguments(), std::cout, std::cerr);
    }

    korvane::KorvaneApplication app(argc, argv);
    const std::optional<korvane::WindowStart> start =
        korvane::ParseWindowArguments(QCoreApplication::arguments(), std::cerr);
    if (!start)
        return korvane::kExitUsage;
    // Every window that reads or records the logbook takes its location as
    // the command line's --database gives it, as the runs without a window do.
    if (start->database)
        qputenv(korvane::kDatabaseVariable, QFile::encodeName(korvane::WindowDatabaseLocation(*start->database)));
    auto windows = korvane::CreateProgramWindows();
    windows.form1->show();
    // A job named on the command line opens as Open would open it: an error
    // box for a refused file, which leaves the window as it starts.
    if (start->jobPath)
        windows.form1->OpenJobFile(*start->jobPath);
    return app.exec();
}

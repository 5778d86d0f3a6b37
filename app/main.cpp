#include "app/application.h"
#include "app/program_windows.h"

int main(int argc, char** argv)
{
    korvane::KorvaneApplication app(argc, argv);
    auto windows = korvane::CreateProgramWindows();
    windows.form1->show();
    return app.exec();
}

#include "app/program_windows.h"

#include "app/qt_translations.h"
#include "logbook/logbook_location.h"
#include "ui/about/about_window.h"
#include "ui/logbook/logbook_window.h"
#include "ui/main/companion_windows.h"
#include "ui/placement/placement_window.h"

#include <QObject>

namespace korvane {

namespace {

// A window of its own, though owned by the main window.
void KeepAsHiddenWindow(QWidget* window)
{
    if (!window->isWindow())
        window->setWindowFlag(Qt::Window, true);
    window->hide();
}

void ShowRaised(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

// The About, placement and logbook windows as the main window sees them. A child of
// the main window, like the two windows, so all three go together.
class ProgramCompanions : public QObject, public CompanionWindows {
public:
    ProgramCompanions(TForm2* about, TForm3* placement, LogbookWindow* logbook, QObject* parent)
        : QObject(parent), about_(about), placement_(placement), logbook_(logbook)
    {
    }

    void showAbout() override { ShowRaised(about_); }
    void showPlacement() override { ShowRaised(placement_); }
    void hidePlacement() override { placement_->hide(); }
    void showLogbook() override { ShowRaised(logbook_); }
    void languageChanged(UiLanguage language) override
    {
        UseQtTranslations(language);
        about_->ApplyLanguage();
        placement_->ApplyLanguage(language);
        if (logbook_->isVisible())
            logbook_->applyLanguage();
    }
    void inputsChanged(bool outOfDate) override { placement_->ShowSourceChanged(outOfDate); }
    void closeAll() override
    {
        about_->close();
        placement_->close();
        logbook_->close();
    }

private:
    TForm2* about_;
    TForm3* placement_;
    LogbookWindow* logbook_;
};

} // namespace

ProgramWindows CreateProgramWindows()
{
    ProgramWindows windows;
    windows.form1 = std::make_unique<TForm1>();
    TForm1* mainWindow = windows.form1.get();
    windows.form2 = new TForm2([mainWindow] { return mainWindow->language(); }, mainWindow);
    windows.form3 = new TForm3(*mainWindow, mainWindow);
    KeepAsHiddenWindow(windows.form2);
    windows.logbook = new LogbookWindow(
        *mainWindow, [mainWindow] { return mainWindow->language(); }, LogbookLocation(std::nullopt), mainWindow);
    KeepAsHiddenWindow(windows.form3);
    KeepAsHiddenWindow(windows.logbook);
    mainWindow->AddJobShortcutsTo(windows.form3);
    mainWindow->AddLanguageKeyTo(windows.logbook);
    UseQtTranslations(mainWindow->language());
    mainWindow->setCompanionWindows(
        new ProgramCompanions(windows.form2, windows.form3, windows.logbook, mainWindow));
    return windows;
}

} // namespace korvane

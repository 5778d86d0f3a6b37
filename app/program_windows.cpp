#include "app/program_windows.h"

#include "app/qt_translations.h"
#include "logbook/logbook_location.h"
#include "ui/about/about_window.h"
#include "ui/kit/later_module.h"
#include "ui/kit/logbook_view.h"
#include "ui/kit/phone_view.h"
#include "ui/logbook/logbook_window_module.h"
#include "ui/main/companion_windows.h"
#include "ui/main/main_window_phone_desk.h"
#include "ui/phone/phone_window_module.h"
#include "ui/placement/placement_window.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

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
// the main window, like the windows, so they all go together. The logbook window is
// made hidden the first time it is asked for.
class ProgramCompanions : public QObject, public CompanionWindows {
public:
    ProgramCompanions(TForm2* about, TForm3* placement, std::function<LogbookView*()> makeLogbook,
                      std::function<PhoneView*()> makePhone, QObject* parent)
        : QObject(parent), about_(about), placement_(placement), makeLogbook_(std::move(makeLogbook)),
          makePhone_(std::move(makePhone))
    {
    }

    // Null when the module holding the window is missing (an error box said so).
    PhoneView* phone()
    {
        if (!phone_) {
            phone_ = makePhone_();
            if (phone_)
                KeepAsHiddenWindow(phone_->widget());
        }
        return phone_;
    }

    // Null when the module holding the window is missing (an error box said so).
    LogbookView* logbook()
    {
        if (!logbook_) {
            logbook_ = makeLogbook_();
            if (logbook_)
                KeepAsHiddenWindow(logbook_->widget());
        }
        return logbook_;
    }

    // The engine chosen in the logbook window: none before it is made.
    QString chosenEngine() const { return logbook_ ? logbook_->chosenEngine() : QString(); }

    void showAbout() override { ShowRaised(about_); }
    void showPlacement() override { ShowRaised(placement_); }
    void hidePlacement() override { placement_->hide(); }
    DueBasis engineSinking() override { return placement_->EngineSinkingOfSource(); }
    void showLogbook() override
    {
        if (LogbookView* window = logbook())
            ShowRaised(window->widget());
    }
    void showPhone() override
    {
        if (PhoneView* window = phone())
            ShowRaised(window->widget());
    }
    void languageChanged(UiLanguage language) override
    {
        UseQtTranslations(language);
        about_->ApplyLanguage();
        placement_->ApplyLanguage(language);
        if (logbook_ && logbook_->widget()->isVisible())
            logbook_->applyLanguage();
        if (phone_)
            phone_->applyLanguage();
    }
    void inputsChanged(bool outOfDate) override { placement_->ShowSourceChanged(outOfDate); }
    void closeAll() override
    {
        about_->close();
        placement_->close();
        if (logbook_)
            logbook_->widget()->close();
        if (phone_)
            phone_->widget()->close();
    }

private:
    TForm2* about_;
    TForm3* placement_;
    std::function<LogbookView*()> makeLogbook_;
    LogbookView* logbook_ = nullptr;
    std::function<PhoneView*()> makePhone_;
    PhoneView* phone_ = nullptr;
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
    KeepAsHiddenWindow(windows.form3);
    mainWindow->AddJobShortcutsTo(windows.form3);
    UseQtTranslations(mainWindow->language());
    // The location as the program starts, whenever the window is made.
    const QString location = LogbookLocation(std::nullopt);
    auto* companions = new ProgramCompanions(
        windows.form2, windows.form3,
        [mainWindow, location]() -> LogbookView* {
            const auto make = reinterpret_cast<MakeLogbookWindowFunction>(
                LaterModuleFunction(mainWindow, kMakeLogbookWindowFunction, mainWindow->language()));
            if (!make)
                return nullptr;
            LogbookView* logbook = make(
                *mainWindow, [mainWindow] { return mainWindow->language(); }, location, mainWindow);
            mainWindow->AddLanguageKeyTo(logbook->widget());
            return logbook;
        },
        [mainWindow]() -> PhoneView* {
            const auto make = reinterpret_cast<MakePhoneWindowFunction>(
                LaterModuleFunction(mainWindow, kMakePhoneWindowFunction, mainWindow->language()));
            if (!make)
                return nullptr;
            PhoneView* phone = make(
                new MainWindowPhoneDesk(*mainWindow), [mainWindow] { return mainWindow->language(); }, mainWindow);
            mainWindow->AddLanguageKeyTo(phone->widget());
            return phone;
        },
        mainWindow);
    mainWindow->setCompanionWindows(companions);
    // The longest-interval plan of a job naming no engine reads the one the
    // logbook window has chosen, in the logbook that window shows.
    windows.form3->setLogbookEngine([companions] { return companions->chosenEngine(); }, location);
    windows.logbook = [companions] { return companions->logbook(); };
    windows.phone = [companions] { return companions->phone(); };
    return windows;
}

} // namespace korvane

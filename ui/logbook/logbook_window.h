#pragma once

#include "core/settings.h"
#include "logbook/engine_history.h"
#include "logbook/logbook.h"
#include "logbook/logbook_types.h"
#include "ui/database/database_setting.h"
#include "ui/kit/logbook_view.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QChart;
class QChartView;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace korvane {

class LogbookJobSource;
class ServerReach;
class TrayPage;

// The engine logbook: the engines, the chosen engine's checks, a chart of
// one valve against the odometer, the drift of every valve, and the
// commands that record the main window's job, open a check as that job,
// delete, and export an engine's history; on a second tab the workshop's
// shim tray. The logbook is opened for each command and closed after it, so
// that other Korvane processes may use it. A status line names the logbook;
// a server is first tried in a worker thread, the window answering
// meanwhile, and one that does not answer is said to be out of reach.
class LogbookWindow : public QWidget, public LogbookView {
    Q_OBJECT
public:
    LogbookWindow(LogbookJobSource& jobs, std::function<UiLanguage()> currentLanguage, const QString& location,
                  QWidget* parent = nullptr);
    ~LogbookWindow() override;

    // Relabels in the main window's language now.
    void applyLanguage() override;
    QWidget* widget() override { return this; }
    QString chosenEngine() const override { return history_.engine.fields.name; }
    // Reads the logbook again (one opening): the engines, the selected
    // engine's checks and the shim tray. A server not yet answered is tried
    // first, in a worker thread; the reading follows its answer.
    void reload();

    // The commands of the buttons (tests call them; the buttons ask first
    // where the user chooses).
    void recordJob();
    void openSelectedCheck();
    void deleteSelectedCheck();
    void deleteSelectedEngine();
    // The selected engine's history as CSV or JSON into `path`; false after
    // an error box.
    bool exportHistory(const QString& path, bool json);

    void selectEngine(const QString& name) override;
    void selectCheck(std::int64_t checkId);
    const std::vector<Check>& shownChecks() const { return history_.checks; }
    // The selected engine's history as last read (empty for none).
    const EngineHistory& shownHistory() const { return history_; }
    QChart* chart() const;
    // The valve the chart shows (0 for none): picked in the valve list or the
    // drift table, the two kept on the same valve.
    int focusedValve() const { return focusedSlot_; }
    TrayPage* trayPage() const { return trayPage_; }
    // Shows the shim tray's tab or the engines' one, read again.
    void showTrayTab(bool tray);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Activated again after another window (another program, the main
    // window), the window reads the logbook again: another bench may have
    // written to it. Not after its own dialogs and boxes.
    void changeEvent(QEvent* event) override;

private:
    void BuildControls();
    void ApplyTexts();
    // Reads the engines and the history of the engine named (else of the one
    // selected) through one opening of the logbook, and shows them.
    void Reload(const QString& select);
    // Reads the selected engine's history, and shows it.
    void ShowEngine();
    // The selected engine's history from `logbook` (none: left empty).
    void ReadHistory(Logbook* logbook);
    // Draws the history held: no reading.
    void ShowHistory();
    void ShowChecks();
    void ShowDrift();
    void ShowChart();
    // Lists the history's valves and keeps the focus on the valve it had,
    // else the first warned one, else the first one.
    void ChooseValves();
    // Puts the chart's focus on `slot`, selecting it in the valve list and
    // the drift table alike.
    void FocusValve(int slot);
    void AddEngine();
    void EditEngine();
    // Adds the engine (no id) or changes it: none when stored, or the kind
    // of the refusal after its box.
    std::optional<LogbookErrorKind> StoreEngine(std::optional<std::int64_t> id, const EngineFields& fields);
    void ExportCommand(bool json);
    // The tray as it is, or empty when the logbook cannot be read: what the
    // record dialog offers to update, its errors left to the recording.
    std::vector<TrayShim> TrayNow();
    // The database setting (database_setting_dialog.cpp).
    void ChooseDatabase();
    // Saves the setting; false after a box saying that the logbook named at
    // the start stays this window's.
    bool KeepDatabaseSetting(const DatabaseSetting& setting);
    // The connection (logbook_window_reach.cpp): the status line, and the
    // panel that says a server is being tried (Cancel) or cannot be reached
    // (Retry, Use this computer's file) in place of the tabs.
    void BuildReachControls(QLayout* layout);
    void ApplyReachTexts();
    // Whether the logbook may be read now: a file, or a server that has
    // answered this window; else the server is tried (unless it is being
    // tried already) and false.
    bool LogbookReady();
    // Tries `server` in a worker thread, the panel busy: the window's own
    // logbook, or a server `chosen` in the setting, kept once it answered.
    void ReachServer(ServerLocation server, const std::optional<DatabaseSetting>& chosen);
    void Reached(ServerLocation server, const std::optional<DatabaseSetting>& chosen,
                 const std::optional<LogbookError>& refusal);
    void CancelReaching();
    void UseThisComputersFile();
    // A server that answered before and now cannot be opened turns the window
    // to "cannot be reached"; true when `error` is that.
    bool LostServer(const LogbookError& error);
    enum class ReachState { Shown, Reaching, Unreachable };
    void ShowReach(ReachState state);
    std::optional<Engine> SelectedEngine() const;
    std::optional<std::int64_t> SelectedCheck() const;
    // The logbook, or none after an error box; `write` creates it when missing.
    std::unique_ptr<Logbook> OpenLogbook(bool write);
    void ShowError(const LogbookError& error);
    UiLanguage language() const;

    LogbookJobSource& jobs_;
    std::function<UiLanguage()> currentLanguage_;
    QString given_;    // as Korvane was started: a logbook named, or the default file
    QString location_; // the logbook shown: the given one, else the database setting's
    QString password_; // a server's, as asked for; never kept
    bool readOnActivation_ = false; // left for a window not its own since the last reading
    bool serverAnswered_ = false;   // the server at location_ let this window in
    ReachState reachState_ = ReachState::Shown;
    QString reachServer_;           // the server tried, as user@host:port/dbname
    QString unreachableWhy_;        // libpq's reason, or empty when cancelled
    std::vector<EngineSummary> engines_;
    EngineHistory history_;
    int focusedSlot_ = 0;

    QTabWidget* tabs_ = nullptr;
    TrayPage* trayPage_ = nullptr;
    QGroupBox* engineGroup_ = nullptr;
    QListWidget* engineList_ = nullptr;
    QPushButton* addEngineButton_ = nullptr;
    QPushButton* editEngineButton_ = nullptr;
    QPushButton* deleteEngineButton_ = nullptr;
    QPushButton* databaseButton_ = nullptr;
    QGroupBox* checkGroup_ = nullptr;
    QTableWidget* checkTable_ = nullptr;
    QPushButton* recordButton_ = nullptr;
    QPushButton* openCheckButton_ = nullptr;
    QPushButton* deleteCheckButton_ = nullptr;
    QPushButton* exportCsvButton_ = nullptr;
    QPushButton* exportJsonButton_ = nullptr;
    QGroupBox* valveGroup_ = nullptr;
    QListWidget* valveList_ = nullptr;
    QChartView* chartView_ = nullptr;
    QGroupBox* driftGroup_ = nullptr;
    QTableWidget* driftTable_ = nullptr;
    ServerReach* reach_ = nullptr;
    QWidget* reachPanel_ = nullptr;
    QLabel* reachText_ = nullptr;
    QProgressBar* reachBusy_ = nullptr;
    QPushButton* cancelReachButton_ = nullptr;
    QPushButton* retryButton_ = nullptr;
    QPushButton* useFileButton_ = nullptr;
    QLabel* locationLabel_ = nullptr;
};

} // namespace korvane

#pragma once

#include "calc/shim_plan.h"
#include "core/settings.h"
#include "core/valve_set.h"
#include "logbook/logbook_error.h"
#include "report/report_text.h"
#include "ui/kit/placement_source.h"
#include "ui/sheet/sheet_commands.h"

#include <QString>
#include <QDateTime>
#include <QStringList>
#include <QWidget>

#include <array>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;

namespace korvane {

class ResultGrid;
class TForm4;
class ValveMap;

// The placement window: the valve map, the new-shim and interchange lists,
// rebuilt at every opening and whenever the plan or the spare box changes,
// the plan's choices, and the command that saves the report.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(PlacementSource& source, QWidget* parent = nullptr);
    ~TForm3() override;

    // Writes the report of the valve set as the main window shows it now and
    // of the lists as the grids show them, then hands the file to the desktop.
    void ResultsReport();

    void setVisible(bool visible) override;

    // Relabels the window, its lists and an open spare-shims dialog; the plan
    // stays that of the opening.
    void ApplyLanguage(UiLanguage language);

    // Whether the main window's inputs now differ from those of the opening;
    // the memo says so while they do.
    void ShowSourceChanged(bool changed);

    // How the spare-shims dialog is run: exec() unless replaced (tests drive
    // the dialog themselves and return its result code).
    void setSpareShimsDialogRunner(std::function<int(TForm4&)> run) { runSpareShimsDialog_ = std::move(run); }

    // Where PrintButton asks for a printer and a PDF file's name: Qt's
    // standard dialogs unless replaced.
    void setSheetDialogs(SheetDialogs dialogs) { sheetDialogs_ = std::move(dialogs); }

    // Where the longest-interval plan reads its engine's sinking: the engine
    // the job names, else `chosenEngine` (the engine chosen in the logbook
    // window; empty: none), in the logbook at `logbookGiven` as the program
    // was started (the logbook window's database setting applies to the
    // default file, as there). Without a call: no chosen engine, the logbook
    // that --database, KORVANE_DATABASE or the default file gives.
    void setLogbookEngine(std::function<QString()> chosenEngine, QString logbookGiven);

    // The sinking the longest-interval plan would be dated by now, for the
    // main window's valve set: read as an opening reads it (the job takes the
    // engine planned with). The window, hidden, reads it again when it opens.
    DueBasis EngineSinkingOfSource();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildContent();
    void FormShow();
    void Button2Click();

    // The plan's choices (placement_window_plan.cpp).
    void PlanChoiceChange(int item);
    void AimFieldEdited();
    PlanAim AimOfOpening() const;
    void SpareShimsButtonClick();
    void Replan();
    void ShowPlan();
    void ShowMemo();
    void ApplyTexts();
    void ShowAimFields();

    // The engine's sinking for the longest-interval plan
    // (placement_window_engine.cpp): one reading of the logbook.
    DueBasis ReadSinking(int cylinderCount);
    QStringList EngineMemoLines() const;

    // The plan sheet (placement_window_sheet.cpp).
    void BuildPrintButton();
    void ShowPrintTexts();
    SheetPainter PlanSheetPainter(const QDateTime& moment) const;
    void PrintPlanSheet();
    void SavePlanSheetAsPdf();

    PlacementSource& source_;
    std::unique_ptr<ValveMap> map_;
    QPlainTextEdit* warning_ = nullptr;
    QGroupBox* results_ = nullptr;
    QLabel* newShimsCaption_ = nullptr;
    QLabel* interchangeCaption_ = nullptr;
    ResultGrid* newShims_ = nullptr;
    ResultGrid* interchanges_ = nullptr;
    QPushButton* save_ = nullptr;
    QComboBox* planChoice_ = nullptr;
    std::array<QLabel*, 2> aimLabels_{};  // exhaust, intake
    std::array<QLineEdit*, 2> aimFields_{};
    QPushButton* spareShims_ = nullptr;
    std::function<int(TForm4&)> runSpareShimsDialog_;
    QPushButton* print_ = nullptr;
    QMenu* printMenu_ = nullptr;
    SheetDialogs sheetDialogs_ = StandardSheetDialogs();

    // The valve set as this opening found it, its selection as handed off:
    // every plan of the opening is made of it, so none uses up another's
    // removed shims.
    ValveSet opened_;
    bool hasOpening_ = false;
    // The brand and size the main window showed at the opening.
    std::optional<Brand> openedBrand_;
    int openedShimSize_ = 0;
    UiLanguage language_ = UiLanguage::Russian;
    bool sourceChanged_ = false;
    // The full path of the report saved last in this opening.
    QString savedReport_;
    TForm4* openDialog_ = nullptr;
    // The plan the window shows and the report lists.
    FittingPlan plan_;
    ReportPlan reportPlan_ = ReportPlan::Exact;
    // An aim typed outside its tolerance, refused: what the memo says.
    QString aimRefusal_;

    // The longest-interval plan's engine: where it is found, and of the last
    // plan the engine read (empty: none known), its unit, and why its sinking
    // could not be read (a logbook's refusal, or a value it cannot work with).
    std::function<QString()> chosenEngine_;
    QString logbookGiven_;
    QString logbookPassword_; // a server's, as asked for; never kept
    QString planEngine_;
    std::string odometerUnit_;
    std::optional<LogbookError> engineError_;
    QString engineFailure_;
};

} // namespace korvane

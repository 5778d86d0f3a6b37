#pragma once

#include "calc/shim_plan.h"
#include "core/settings.h"
#include "core/valve_set.h"
#include "report/report_text.h"
#include "ui/kit/placement_source.h"
#include "ui/sheet/sheet_commands.h"

#include <QString>
#include <QDateTime>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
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

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildContent();
    void FormShow();
    void Button2Click();

    // The plan's choices (placement_window_plan.cpp).
    void FewerPurchasesCheckBoxClick();
    void SpareShimsButtonClick();
    void Replan();
    void ShowPlan();
    void ShowMemo();
    void ApplyTexts();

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
    QCheckBox* fewerPurchases_ = nullptr;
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
};

} // namespace korvane

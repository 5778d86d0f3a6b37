// The placement window's plan sheet: PrintButton's menu prints the plan the
// window shows, on the engine map, or saves it as PDF.

#include "ui/placement/placement_window.h"

#include "report/report_moment.h"
#include "ui/kit/general_error.h"
#include "ui/placement/placement_fonts.h"
#include "ui/sheet/plan_sheet.h"
#include "ui/sheet/sheet_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include <memory>

namespace korvane {

void TForm3::BuildPrintButton()
{
    // Between the save button and the spare box.
    print_ = new QPushButton(this);
    print_->setObjectName("PrintButton");
    print_->setFont(PlacementBoldFont());
    print_->setGeometry(517, 555, 103, 25);
    printMenu_ = AddSheetMenu(print_, [this] { PrintPlanSheet(); }, [this] { SavePlanSheetAsPdf(); });
    auto* printShortcut = new QShortcut(QKeySequence::Print, this);
    connect(printShortcut, &QShortcut::activated, this, [this] { RunCommand(this, [&] { PrintPlanSheet(); }); });
    setTabOrder(save_, print_);
    setTabOrder(print_, spareShims_);
}

void TForm3::ShowPrintTexts()
{
    const SheetTexts& texts = SheetTextsFor(language_);
    print_->setText(QString::fromUtf8(texts.printButton));
    print_->setToolTip(QString::fromUtf8(texts.printHint));
    SetSheetMenuTexts(printMenu_, language_);
}

// The sheet of the plan this opening shows, dated `moment`.
SheetPainter TForm3::PlanSheetPainter(const QDateTime& moment) const
{
    // The opening's inputs and plan, in the language in force now, as the
    // report is saved.
    ValveSet shown = opened_;
    shown.settings.uiLanguage = language_;
    const auto sheet = std::make_shared<PlanSheet>(
        PlanSheetFor(shown, plan_, source_.planStrategy(), source_.spareShims(), moment,
                     QLocale::system(), QFileInfo(source_.jobFile()).fileName(), odometerUnit_,
                     reportPlan_ == ReportPlan::ExactAimed));
    return [sheet](QPagedPaintDevice& device) { return PaintPlanSheet(device, *sheet); };
}

void TForm3::PrintPlanSheet()
{
    PrintSheet(this, PlanSheetPainter(ReportMoment()), sheetDialogs_, language_);
}

void TForm3::SavePlanSheetAsPdf()
{
    const UiLanguage language = language_;
    const QDateTime moment = ReportMoment();
    const SheetPainter paint = PlanSheetPainter(moment);
    // Beside the job when it has a file, else in the working folder as reports.
    const QString job = source_.jobFile();
    const QString folder = job.isEmpty() ? QDir::currentPath() : QFileInfo(job).absolutePath();
    const QString name = SheetPdfFileName(language, ReportDateText(moment.date(), QLocale::system()));
    SaveSheetAsPdf(this, paint, QDir(folder).filePath(name), QString::fromUtf8(SheetTextsFor(language).planTitle),
                   moment, sheetDialogs_, language);
}

} // namespace korvane

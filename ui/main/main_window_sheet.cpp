// The main window's blank measuring sheet: BlankSheetButton's menu prints it
// or saves it as PDF, for the cylinders the window shows and, when a job file
// is open, with the job's nominal clearances and tolerances.

#include "ui/main/main_window.h"

#include "report/report_moment.h"
#include "ui/sheet/measuring_sheet.h"
#include "ui/sheet/sheet_texts.h"

#include <QDir>
#include <QMenu>
#include <QPushButton>

#include <memory>

namespace korvane {

void TForm1::BuildBlankSheetButton()
{
    // In the bottom row, right of the job buttons.
    blankSheetButton_ = new QPushButton(this);
    blankSheetButton_->setObjectName("BlankSheetButton");
    blankSheetButton_->setGeometry(194, 680, 120, 21);
    blankSheetMenu_ = AddSheetMenu(blankSheetButton_, [this] { PrintBlankSheet(); }, [this] { SaveBlankSheetAsPdf(); });
}

// The button's caption and hint are the window's (main_window_texts.cpp).
void TForm1::ShowBlankSheetTexts() { SetSheetMenuTexts(blankSheetMenu_, language()); }

SheetPainter TForm1::BlankSheetPainter() const
{
    const Job shown = JobShown();
    auto sheet = std::make_shared<MeasuringSheet>();
    sheet->language = language();
    sheet->cylinderCount = shown.cylinderCount;
    if (!jobPath_.isEmpty()) {
        sheet->nominal = MeasuringSheet::Nominal{
            QString::fromStdString(shown.nominalExhaustText), QString::fromStdString(shown.toleranceDigitExhaustText),
            QString::fromStdString(shown.nominalIntakeText), QString::fromStdString(shown.toleranceDigitIntakeText)};
    }
    return [sheet](QPagedPaintDevice& device) { return PaintMeasuringSheet(device, *sheet); };
}

void TForm1::PrintBlankSheet() { PrintSheet(this, BlankSheetPainter(), sheetDialogs_, language()); }

void TForm1::SaveBlankSheetAsPdf()
{
    const SheetTexts& texts = SheetTextsFor(language());
    // Dated as a report is: by SOURCE_DATE_EPOCH when set.
    SaveSheetAsPdf(this, BlankSheetPainter(), QDir(lastJobFolder_).filePath(QString::fromUtf8(texts.blankSheetFile)),
                   QString::fromUtf8(texts.blankTitle), ReportMoment(), sheetDialogs_, language());
}

} // namespace korvane

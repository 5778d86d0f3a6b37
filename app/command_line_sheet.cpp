// korvane --report JOB --format pdf and korvane --worksheet: the plan sheet
// and the blank measuring sheet as PDF, painted without a window.

#include "app/command_line.h"
#include "app/command_line_request.h"
#include "job/job_aim.h"

#include "report/report_file.h"
#include "ui/sheet/measuring_sheet.h"
#include "ui/sheet/plan_sheet.h"
#include "ui/sheet/sheet_pdf.h"
#include "ui/sheet/sheet_texts.h"

#include <QFileInfo>
#include <QLocale>
#include <QPagedPaintDevice>

#include <exception>
#include <optional>
#include <ostream>
#include <string>

namespace korvane {

// Builds the plan sheet from the handed-off valve set and the given plan, labelled with the job
// file's name only (no folder), and paints it into a PDF dated with `moment`.
QByteArray PlanSheetPdfOfJob(const CalculatedJob& calculated, const FittingPlan& plan, const QDateTime& moment,
                             const QString& jobPath, std::string_view odometerUnit)
{
    const Job& job = calculated.job;
    const PlanSheet sheet = PlanSheetFor(calculated.valveSet, plan, job.plan, job.spares, moment,
                                         QLocale::system(), QFileInfo(jobPath).fileName(), odometerUnit,
                                         PlanAimOfJob(job).Any());
    // The PDF title follows the language the built sheet carries, which PlanSheetFor settles; no
    // request's --lang is consulted here.
    const SheetTexts& texts = SheetTextsFor(sheet.report.language);
    return SheetPdf([&sheet](QPagedPaintDevice& device) { return PaintPlanSheet(device, sheet); },
                    SystemSheetPageSize(), QString::fromUtf8(texts.planTitle), moment);
}

int RunWorksheet(const WorksheetRequest& request, std::ostream& out, std::ostream& err)
{
    // The blank sheet shows no date, but the PDF has one, as --report's.
    const std::optional<QDateTime> moment = RunMoment(err);
    if (!moment)
        return kExitFailed;
    MeasuringSheet sheet;
    sheet.language = request.language.value_or(UiLanguage::Russian);
    // Four cylinders when neither --cylinders nor a job gives a count.
    sheet.cylinderCount = request.cylinders.value_or(4);
    if (request.jobPath) {
        // The job is read as --report reads it, refusals and all.
        CommandLineRequest jobRequest;
        // Only the path and --lang carry over; the rest of this request keeps its default values.
        jobRequest.jobPath = *request.jobPath;
        jobRequest.language = request.language;
        const std::optional<CalculatedJob> calculated = CalculateJob(jobRequest, sheet.language, err);
        if (!calculated)
            return kExitFailed;
        const Job& job = calculated->job;
        // An explicit --cylinders still wins over the job's cylinder count.
        sheet.cylinderCount = request.cylinders.value_or(job.cylinderCount);
        // The nominal sizes and tolerance digits are printed as the job's own text, not as
        // reformatted numbers.
        sheet.nominal = MeasuringSheet::Nominal{
            QString::fromStdString(job.nominalExhaustText), QString::fromStdString(job.toleranceDigitExhaustText),
            QString::fromStdString(job.nominalIntakeText), QString::fromStdString(job.toleranceDigitIntakeText)};
    }

    try {
        const QByteArray pdf =
            SheetPdf([&sheet](QPagedPaintDevice& device) { return PaintMeasuringSheet(device, sheet); },
                     SystemSheetPageSize(), QString::fromUtf8(SheetTextsFor(sheet.language).blankTitle), *moment);
        // Precondition: request.output is set by the caller, since it is dereferenced here without
        // a check.
        return WriteOutput(*request.output, pdf, out, err, request.jobPath.value_or(QString()));
    } catch (const std::exception& error) {
        // WriteOutput throws ReportFileError, and painting may throw too; either ends the run as a
        // failure with the message prefixed by the program name.
        err << "korvane: " << error.what() << "\n";
        return kExitFailed;
    }
}

} // namespace korvane

// korvane --report: the results report the placement window saves, for the
// job as the main window would show it after opening it.

#include "app/command_line.h"
#include "app/command_line_due.h"
#include "app/command_line_request.h"

#include "calc/shim_plan.h"
#include "calc/spare_box.h"
#include "job/job_aim.h"
#include "job/job_plan.h"
#include "report/report_file.h"
#include "report/report_for_plan.h"
#include "report/report_moment.h"
#include "report/report_text.h"
#include "ui/sheet/sheet_pdf.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>

#include <exception>
#include <ostream>
#include <string>

namespace korvane {

std::optional<QDateTime> RunMoment(std::ostream& err)
{
    try {
        return ReportMoment();
    } catch (const ReportMomentError& error) {
        err << "korvane: " << error.what() << "\n";
        return std::nullopt;
    }
}

int RunReport(const CommandLineRequest& request, std::ostream& out, std::ostream& err)
{
    // Russian, the window's start language, unless English is asked for.
    const UiLanguage language = request.language.value_or(UiLanguage::Russian);
    const std::optional<QDateTime> dated = RunMoment(err);
    if (!dated)
        return kExitFailed;
    const QDateTime& moment = *dated;
    std::optional<CalculatedJob> calculated = CalculateJob(request, language, err);
    if (!calculated)
        return kExitFailed;
    const Job& job = calculated->job;

    try {
        // The placement window's plan: the job's own, with its spare box, of
        // the handed-off selection; the main window shows the job's brand and
        // size.
        // Dated, as --plan dates it, by the sinking of --engine or of the
        // job's engine for the longest-interval plan.
        const std::optional<DueFacts> due = DueFactsOf(request, *calculated, job.plan, err);
        if (!due)
            return kExitFailed;
        const JobPlan planned =
            PlanOfValveSet(calculated->valveSet, SpareBox{job.spares}, job.plan, due->basis, PlanAimOfJob(job));
        const ReportData data = ReportDataForPlan(planned.valveSet, planned.plan,
                                                  ReportPlanOf(job.plan, job.spares, PlanAimOfJob(job).Any()),
                                                  job.brand, job.brand, job.shimSize, moment, QLocale::system(),
                                                  due->unit);
        const bool pdf = request.reportFormat == ReportFormat::Pdf;
        const QByteArray bytes = pdf ? PlanSheetPdfOfJob(*calculated, planned.plan, moment, request.jobPath, due->unit)
                                     : ReportFileBytes(ResultsReportLines(data), request.encoding);

        const QString dateText = QString::fromStdString(data.dateText);
        return WriteOutput(
            request.output.value_or(pdf ? SheetPdfFileName(language, dateText) : ReportFileName(language, dateText)),
            bytes, out, err, request.jobPath);
    } catch (const std::exception& error) {
        // ReportFileError names the path and the reason.
        err << "korvane: " << error.what() << "\n";
        return kExitFailed;
    }
}

} // namespace korvane

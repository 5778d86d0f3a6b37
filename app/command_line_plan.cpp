// korvane --plan: the job's plan as text, JSON or CSV on standard output.

#include "app/command_line.h"
#include "app/command_line_due.h"
#include "app/command_line_request.h"
#include "app/command_line_tray.h"

#include "calc/spare_box.h"
#include "job/job_aim.h"
#include "job/job_plan.h"
#include "logbook/engine_sinking.h"
#include "logbook/logbook.h"
#include "logbook/logbook_error.h"
#include "logbook/logbook_location.h"
#include "logbook/tray_of_job.h"
#include "job/job_file_words.h"
#include "report/plan_listing.h"
#include "report/plan_listing_words.h"

#include <algorithm>
#include <exception>
#include <ostream>
#include <string>

namespace korvane {

namespace {

// The listing names settings with the job file's words.
namespace listing = plan_listing_words;
namespace file = job_file_words;
// The listing and the job file must spell each setting the same way, so that a listing names
// values exactly as a job file writes them; if the two word tables drift apart, the build stops
// here.
static_assert(listing::kSelectionModeNames == file::kSelectionModeNames);
static_assert(listing::kBrandNames == file::kBrandNames);
static_assert(listing::kShimSizeNames == file::kShimSizeNames);
static_assert(listing::kSideNames == file::kSideNames);
static_assert(listing::kValveNames == file::kValveNames);
static_assert(listing::kPlanNames == file::kPlanNames);

// Text is chosen after the switch, so any value without its own case prints as text; only the text
// listing takes the language.
std::string Printed(const PlanListing& planListing, PlanFormat format, UiLanguage language)
{
    switch (format) {
    case PlanFormat::Json:
        return PlanListingJson(planListing);
    case PlanFormat::Csv:
        return PlanListingCsv(planListing);
    case PlanFormat::Text:
        break;
    }
    return PlanListingText(planListing, language);
}

// The box the plan takes from: the job's, or the tray's shims that fit it;
// none with the message on `err` when the tray cannot be read.
std::optional<SpareBox> BoxOf(const CommandLineRequest& request, const Job& job, std::ostream& err)
{
    // Without --spares tray the job's own spares are the box. With it, ReadTray treats a missing
    // logbook as an empty tray, so only an unreadable logbook ends the run.
    if (!request.sparesFromTray)
        return SpareBox{job.spares};
    const auto tray = ReadTray(request.database, err);
    if (!tray)
        return std::nullopt;
    return SpareBoxFromTray(*tray, CatalogueOfJob(job));
}

} // namespace

int RunPlan(const CommandLineRequest& request, std::ostream& out, std::ostream& err)
{
    // English by default here, unlike --report and --worksheet, which start in Russian.
    const UiLanguage language = request.language.value_or(UiLanguage::English);
    const std::optional<CalculatedJob> calculated = CalculateJob(request, language, err);
    if (!calculated)
        return kExitFailed;

    // --strategy overrides the job's saved plan; the same strategy then dates the check and shapes
    // the listing.
    const PlanStrategy strategy = request.strategy.value_or(calculated->job.plan);
    const std::optional<SpareBox> box = BoxOf(request, calculated->job, err);
    if (!box)
        return kExitFailed;
    std::string printed;
    // Dating, planning and printing may throw; the error is reported against the job file, and
    // nothing reaches `out` because output is written only after this block succeeds.
    try {
        const std::optional<DueFacts> due = DueFactsOf(request, *calculated, strategy, err);
        if (!due)
            return kExitFailed;
        const JobPlan planned = PlanOfValveSet(calculated->valveSet, *box, strategy, due->basis,
                                                PlanAimOfJob(calculated->job));
        PlanListing listing = PlanListingFor(planned.valveSet, planned.plan, strategy);
        // The listing shows distances in the unit DueFactsOf found for the engine that dated the
        // plan.
        listing.odometerUnit = due->unit;
        printed = Printed(listing, request.format, language);
    } catch (const std::exception& error) {
        err << request.jobPath.toStdString() << ": " << error.what() << "\n";
        return kExitFailed;
    }
    return WriteOut(out, printed.data(), printed.size(), err) ? kExitDone : kExitFailed;
}

} // namespace korvane

/*
 * Finds what a plan's due odometers start from. It picks the engine from --engine or, for the
 * longest-interval plan only, from the job's own engine field. It then opens the logbook read-only
 * at the request's location and reads that engine's due basis for the job's slot count and
 * odometer. With no engine it returns empty facts, not nothing. On any logbook error it writes one
 * English line to `err` and returns nothing, so callers can tell "nothing known" from "refused".
 */
#include "app/command_line_due.h"

#include "logbook/engine_sinking.h"
#include "logbook/logbook.h"
#include "logbook/logbook_error.h"
#include "logbook/logbook_location.h"

#include <utility>
#include <variant>

namespace korvane {

namespace {

// The logbook's engine the plan reads its valves' sinking from: --engine,
// else, for the longest-interval plan only, the job's "engine"; none.
std::optional<QString> EngineOf(const CommandLineRequest& request, const Job& job, PlanStrategy strategy)
{
    // --engine wins whatever the strategy, so it also dates plans other than the longest-interval
    // one.
    if (request.engine)
        return request.engine;
    if (strategy == PlanStrategy::LongestInterval && !job.engine.empty())
        return QString::fromStdString(job.engine);
    return std::nullopt;
}

} // namespace

std::optional<DueFacts> DueFactsOf(const CommandLineRequest& request, const CalculatedJob& calculated,
                                   PlanStrategy strategy, std::ostream& err)
{
    const std::optional<QString> name = EngineOf(request, calculated.job, strategy);
    // No engine is not a refusal: the caller gets a default DueFacts and goes on.
    if (!name)
        return DueFacts{};
    const auto refused = [&err](const LogbookError& error) {
        err << "korvane: " << LogbookErrorText(error, UiLanguage::English) << "\n";
        return std::nullopt;
    };
    auto opened = Logbook::Open(LogbookLocation(request.database), LogbookAccess::Read);
    if (const auto* error = std::get_if<LogbookError>(&opened))
        return refused(*error);
    const Logbook& logbook = *std::get<std::unique_ptr<Logbook>>(opened);
    LogbookResult<EngineDue> due =
        ReadEngineDue(logbook, *name, SlotCount(calculated.job.cylinderCount), calculated.job.odometer);
    if (const auto* error = std::get_if<LogbookError>(&due))
        return refused(*error);
    EngineDue& read = std::get<EngineDue>(due);
    return DueFacts{std::move(read.basis), std::move(read.unit)};
}

} // namespace korvane

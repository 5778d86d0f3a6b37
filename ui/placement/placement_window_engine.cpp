// The placement window's engine for the longest-interval plan: the engine the
// job names, else the one chosen in the logbook window, its valves' sinking
// read from the logbook once per plan, and what the memo says of it.

#include "ui/placement/placement_window.h"

#include "core/slots.h"
#include "logbook/engine_sinking.h"
#include "logbook/logbook.h"
#include "ui/database/database_setting.h"
#include "ui/placement/placement_texts.h"

#include <exception>
#include <memory>
#include <utility>
#include <variant>

namespace korvane {

void TForm3::setLogbookEngine(std::function<QString()> chosenEngine, QString logbookGiven)
{
    chosenEngine_ = std::move(chosenEngine);
    logbookGiven_ = std::move(logbookGiven);
}

// A local file is read at once; a server may first ask for its password.
// Whatever stops the reading leaves the plan without sinking, and the memo
// says why: no box interrupts the window.
DueBasis TForm3::ReadSinking(int cylinderCount)
{
    engineError_.reset();
    engineFailure_.clear();
    odometerUnit_.clear();
    const std::string named = source_.jobEngine();
    planEngine_ = !named.empty() ? QString::fromStdString(named)
                                 : (chosenEngine_ ? chosenEngine_().trimmed() : QString());
    if (planEngine_.isEmpty())
        return {};

    auto opened = OpenAskingPassword(this, WindowLogbookLocation(logbookGiven_), LogbookAccess::Read,
                                     logbookPassword_, language_);
    if (auto* error = std::get_if<LogbookError>(&opened)) {
        engineError_ = std::move(*error);
        return {};
    }
    try {
        LogbookResult<EngineDue> due = ReadEngineDue(*std::get<std::unique_ptr<Logbook>>(opened), planEngine_,
                                                     SlotCount(cylinderCount), source_.jobOdometer());
        if (auto* error = std::get_if<LogbookError>(&due)) {
            engineError_ = std::move(*error);
            return {};
        }
        odometerUnit_ = std::get<EngineDue>(due).unit;
        // The engine planned with goes with the job, whichever window chose it.
        if (named.empty())
            source_.setJobEngine(planEngine_.toStdString());
        return std::get<EngineDue>(due).basis;
    } catch (const std::exception& error) {
        engineFailure_ = QString::fromUtf8(error.what());
        return {};
    }
}

DueBasis TForm3::EngineSinkingOfSource() { return ReadSinking(source_.currentValveSet().settings.cylinderCount); }

QStringList TForm3::EngineMemoLines() const
{
    const PlacementTexts& texts = PlacementTextsFor(language_);
    QStringList lines;
    if (planEngine_.isEmpty()) {
        lines << QString::fromUtf8(texts.noEngine);
        return lines;
    }
    lines << QString::fromUtf8(texts.engineLine).arg(planEngine_);
    if (engineError_)
        lines << QString::fromUtf8(texts.logbookUnread).arg(QString::fromStdString(LogbookErrorText(*engineError_, language_)));
    else if (!engineFailure_.isEmpty())
        lines << QString::fromUtf8(texts.logbookUnread).arg(engineFailure_);
    return lines;
}

} // namespace korvane

// The logbook's options: checked whole before any file is read.

#include "app/command_line_logbook.h"

#include "app/command_line.h"
#include "app/command_line_arguments.h"
#include "app/command_line_logbook_request.h"
#include "app/command_line_usage.h"
#include "app/database_option.h"
#include "logbook/logbook_values.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <ostream>
#include <string>
#include <vector>

namespace korvane {

namespace {

// The logbook's options, declared once so that the parser's registration and ReadRequest's scans
// use the same objects; those given a third argument take a value.
struct LogbookOptions {
    QCommandLineOption log{"log"};
    QCommandLineOption engines{"engines"};
    QCommandLineOption history{"history", {}, "name"};
    QCommandLineOption engine{"engine", {}, "name"};
    QCommandLineOption odometer{"odometer", {}, "n"};
    QCommandLineOption date{"date", {}, "date"};
    QCommandLineOption unit{"unit", {}, "unit"};
    QCommandLineOption interval{"interval", {}, "n"};
    QCommandLineOption database{"database", {}, "location"};
    QCommandLineOption format{"format", {}, "format"};
    QCommandLineOption updateTray{"update-tray"};

    std::vector<const QCommandLineOption*> All() const
    {
        return {&log, &engines, &history, &engine, &odometer, &date, &unit, &interval, &database, &format, &updateTray};
    }
};

// Throws a UsageError naming the option, what it allows and the value given; it never returns, so
// callers need no return after it.
[[noreturn]] void BadValue(const QCommandLineOption& option, const std::string& allowed, const QString& value)
{
    throw UsageError{OptionName(option) + " must be " + allowed + ", not '" + value.toStdString() + "'"};
}

// Turns the parsed options into a request or throws UsageError with the first problem found. The
// checks run in order: the mode, options of another mode, the job file, --database, --format, then
// the mode's own values. A run with several mistakes therefore reports the earliest.
LogbookRequest ReadRequest(const QCommandLineParser& parser, const LogbookOptions& options)
{
    const bool log = parser.isSet(options.log);
    const bool engines = parser.isSet(options.engines);
    const bool history = parser.isSet(options.history);
    // Exactly one mode must be set. With two or more, the message asks for one. With none, the
    // first option set in All's order is named: `--odometer 5` alone gives "--odometer needs
    // --log, --engines or --history".
    if (int(log) + int(engines) + int(history) != 1) {
        if (log || engines || history)
            throw UsageError{"give one of --log, --engines and --history"};
        for (const QCommandLineOption* option : options.All()) {
            if (parser.isSet(*option))
                throw UsageError{OptionName(*option) + " needs --log, --engines or --history"};
        }
        throw UsageError{"give one of --log, --engines and --history"};
    }
    // Only the two plain flags are checked for repetition here; --history's value goes through
    // OptionalValue below.
    for (const QCommandLineOption* flag : {&options.log, &options.engines})
        RefuseRepeatedFlag(parser, *flag);
    LogbookRequest request;
    request.mode = log ? LogbookMode::Log : engines ? LogbookMode::Engines : LogbookMode::History;
    const QCommandLineOption& mode = log ? options.log : engines ? options.engines : options.history;

    // Options of another mode.
    const std::vector<const QCommandLineOption*> logOnly{&options.engine, &options.odometer, &options.date,
                                                         &options.unit, &options.interval, &options.updateTray};
    // For example, `--engines --unit km` is refused as "--unit does not go with --engines".
    for (const QCommandLineOption* option : logOnly) {
        if (!log && parser.isSet(*option))
            throw UsageError{OptionName(*option) + " does not go with " + OptionName(mode)};
    }
    if (log && parser.isSet(options.format))
        throw UsageError{"--format does not go with --log"};

    const QStringList positional = parser.positionalArguments();
    if (log) {
        if (positional.isEmpty())
            throw UsageError{"--log needs a job file"};
        if (positional.size() > 1)
            throw UsageError{"--log takes one job file, not " + std::to_string(positional.size()) + " ('"
                             + positional[1].toStdString() + "' is one too many)"};
        if (positional.constFirst().isEmpty())
            throw UsageError{"--log needs a job file, not an empty name"};
    } else if (!positional.isEmpty()) {
        throw UsageError{OptionName(mode) + " takes no job file ('" + positional.constFirst().toStdString() + "')"};
    }

    // The location is only checked for form here; nothing is opened until the mode runs.
    if (const auto database = OptionalValue(parser, options.database)) {
        if (const std::optional<std::string> problem = DatabaseOptionProblem(*database))
            throw UsageError{*problem};
        request.database = *database;
    }
    if (const auto format = OptionalValue(parser, options.format)) {
        // "csv" is accepted with --history only. With --engines it falls to BadValue, whose
        // allowed list then names text and json alone.
        if (*format == QLatin1String("text"))
            request.format = LogbookFormat::Text;
        else if (*format == QLatin1String("json"))
            request.format = LogbookFormat::Json;
        else if (*format == QLatin1String("csv") && history)
            request.format = LogbookFormat::Csv;
        else
            BadValue(options.format, history ? "one of text, json, csv" : "one of text, json", *format);
    }
    if (history) {
        // Dereferenced without a check: `history` is true only when --history is set, and that
        // option takes a value.
        request.historyName = *OptionalValue(parser, options.history);
        return request;
    }
    // --engines needs nothing beyond the database and the format.
    if (!log)
        return request;

    request.jobPath = positional.constFirst();
    request.updateTray = parser.isSet(options.updateTray);
    const auto name = OptionalValue(parser, options.engine);
    if (!name)
        throw UsageError{"--log needs --engine NAME"};
    // Only the name is checked; the other six fields are left empty. A bad character gets the
    // logbook's own wording; any other failure, such as the length, gets the allowed range and the
    // name as VisibleName renders it.
    const LogbookResult<EngineFields> checkedName = CheckedEngineFields(EngineFields{*name, {}, {}, {}, {}, {}, {}});
    if (const auto* error = std::get_if<LogbookError>(&checkedName)) {
        if (error->kind == LogbookErrorKind::BadEngineCharacter)
            throw UsageError{OptionName(options.engine) + ": " + LogbookErrorText(*error, UiLanguage::English)};
        BadValue(options.engine, "a name of 1 to " + std::to_string(kMaxEngineNameLength) + " characters",
                 VisibleName(*name));
    }
    request.engineName = *name;
    const auto odometer = OptionalValue(parser, options.odometer);
    if (!odometer)
        throw UsageError{"--log needs --odometer N"};
    // The second argument is the smallest value allowed: 0 for an odometer here, 1 for an interval
    // below.
    const auto units = CheckedUnits(*odometer, 0);
    if (!units)
        BadValue(options.odometer, "a whole number from 0 to " + std::to_string(kMaxOdometer), *odometer);
    request.odometer = *units;
    // Today's date unless --date gives a real one; the unit and the interval, by contrast, stay
    // unset when not given.
    request.date = QDate::currentDate();
    if (const auto date = OptionalValue(parser, options.date)) {
        const auto checked = CheckDate(*date);
        if (!checked)
            BadValue(options.date, "a real date YYYY-MM-DD", *date);
        request.date = *checked;
    }
    if (const auto unit = OptionalValue(parser, options.unit)) {
        request.unit = OdometerUnitNamed(unit->toStdString());
        if (!request.unit)
            BadValue(options.unit, "one of km, mi, h", *unit);
    }
    if (const auto interval = OptionalValue(parser, options.interval)) {
        request.serviceInterval = CheckedUnits(*interval, 1);
        if (!request.serviceInterval)
            BadValue(options.interval, "a whole number from 1 to " + std::to_string(kMaxOdometer), *interval);
    }
    return request;
}

} // namespace

// Any of these options marks a logbook run even without a mode, so such a run reaches ReadRequest,
// which names the missing mode. --format is not among them, so --format alone does not ask for the
// logbook.
bool IsLogbookCommand(const QStringList& arguments)
{
    return AsksForMode(arguments, {QStringLiteral("--log"), QStringLiteral("--engines"), QStringLiteral("--history"),
                                   QStringLiteral("--engine"), QStringLiteral("--odometer"), QStringLiteral("--date"),
                                   QStringLiteral("--unit"), QStringLiteral("--interval"), QStringLiteral("--database"),
                                   QStringLiteral("--update-tray")});
}

int RunLogbookCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err)
{
    QCommandLineParser parser;
    // Options may also follow the job file, as in `korvane job.json --log --engine X`.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const LogbookOptions options;
    for (const QCommandLineOption* option : options.All())
        parser.addOption(*option);
    // Unknown options and options missing their value fail here, before ReadRequest sees anything.
    if (!parser.parse(arguments))
        return UsageExit(err, parser.errorText().toStdString());
    LogbookRequest request;
    try {
        request = ReadRequest(parser, options);
    } catch (const UsageError& usage) {
        return UsageExit(err, usage.message);
    }
    // --history falls through to the call after the switch, so every mode ends in a run.
    switch (request.mode) {
    case LogbookMode::Log:
        return RunLog(request, out, err);
    case LogbookMode::Engines:
        return RunEngines(request, out, err);
    case LogbookMode::History:
        break;
    }
    return RunHistory(request, out, err);
}

} // namespace korvane

// korvane --tray, --tray-add and --tray-remove: the shim tray of the
// logbook's database without a window.

#include "app/command_line_tray.h"

#include "app/command_line.h"
#include "app/command_line_arguments.h"
#include "app/command_line_request.h"
#include "app/command_line_usage.h"
#include "app/database_option.h"
#include "logbook/logbook.h"
#include "logbook/logbook_location.h"
#include "report/json_string.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <ostream>
#include <variant>

namespace korvane {

namespace {

enum class TrayMode { List, Add, Remove };

// The checked form of a tray command: the single mode given, the output format for listing, the
// logbook location, and, when adding or removing, the shims as signed changes.
struct TrayRequest {
    TrayMode mode = TrayMode::List;
    bool json = false;
    std::optional<QString> database;
    // Counts are positive for --tray-add and negated for --tray-remove, so one ChangeTray call
    // applies either.
    std::vector<TrayChange> changes;
};

TrayRequest ReadRequest(const QCommandLineParser& parser, const QCommandLineOption& list,
                        const QCommandLineOption& add, const QCommandLineOption& remove,
                        const QCommandLineOption& format, const QCommandLineOption& database)
{
    const std::vector<std::pair<const QCommandLineOption*, TrayMode>> modes{
        {&list, TrayMode::List}, {&add, TrayMode::Add}, {&remove, TrayMode::Remove}};
    TrayRequest request;
    int given = 0;
    // Each mode flag is checked for repeats and the last one set becomes the mode; the count
    // catches none or several.
    for (const auto& [option, mode] : modes) {
        RefuseRepeatedFlag(parser, *option);
        if (parser.isSet(*option)) {
            ++given;
            request.mode = mode;
        }
    }
    if (given != 1)
        throw UsageError{"give one of --tray, --tray-add and --tray-remove"};
    const char* name = request.mode == TrayMode::List ? "--tray" : request.mode == TrayMode::Add ? "--tray-add" : "--tray-remove";

    // --format is accepted only with --tray; with --tray-add or --tray-remove it is a usage error
    // rather than being ignored.
    if (const auto chosen = OptionalValue(parser, format)) {
        if (request.mode != TrayMode::List)
            throw UsageError{std::string("--format does not go with ") + name};
        request.json = OneOf(format, *chosen, {"text", "json"}) == QLatin1String("json");
    }
    if (const auto location = OptionalValue(parser, database)) {
        // DatabaseOptionProblem vets the location first, and its message becomes the usage error.
        if (const std::optional<std::string> problem = DatabaseOptionProblem(*location))
            throw UsageError{*problem};
        request.database = *location;
    }

    const QStringList shims = parser.positionalArguments();
    if (request.mode == TrayMode::List) {
        if (!shims.isEmpty())
            throw UsageError{"--tray takes no shims ('" + shims.constFirst().toStdString() + "')"};
        return request;
    }
    if (shims.isEmpty())
        throw UsageError{std::string(name) + " needs shims, as DIAMETER:THICKNESS[xCOUNT] (7.48:1.500x2)"};
    // Each positional argument is one shim entry, such as "7.48:1.500x2" for two shims; the first
    // unreadable one stops the whole request, so nothing is changed.
    for (const QString& text : shims) {
        auto read = ReadTrayShim(text);
        if (const auto* problem = std::get_if<std::string>(&read))
            throw UsageError{*problem};
        TrayChange& shim = std::get<TrayChange>(read);
        // With --tray-remove, "7.48:1.500x2" becomes a change of -2.
        if (request.mode == TrayMode::Remove)
            shim.count = -shim.count;
        request.changes.push_back(std::move(shim));
    }
    return request;
}

// Logbook errors always print in English.
int Refused(const LogbookError& error, std::ostream& err)
{
    err << "korvane: " << LogbookErrorText(error, UiLanguage::English) << "\n";
    return kExitFailed;
}

int List(const TrayRequest& request, std::ostream& out, std::ostream& err)
{
    const std::optional<std::vector<TrayShim>> tray = ReadTray(request.database, err);
    if (!tray)
        return kExitFailed;
    const std::string text = request.json ? TrayJson(*tray) : TrayText(*tray);
    return WriteOut(out, text.data(), text.size(), err) ? kExitDone : kExitFailed;
}

int Change(const TrayRequest& request, std::ostream& err)
{
    const QString location = LogbookLocation(request.database);
    // A read-only open first tells whether the logbook exists; if it is missing,
    // RefusalWithoutTray may refuse the changes before the logbook is opened for writing.
    if (auto existing = Logbook::Open(location, LogbookAccess::Read);
        std::holds_alternative<LogbookError>(existing) && std::get<LogbookError>(existing).kind == LogbookErrorKind::Missing) {
        if (const std::optional<LogbookError> refusal = RefusalWithoutTray(location, request.changes))
            return Refused(*refusal, err);
    }
    // The default location's folder is made first so the write open has a folder to use; a
    // --database location is left as given.
    if (IsDefaultLogbookLocation(location))
        MakeDefaultLogbookFolder();
    auto opened = Logbook::Open(location, LogbookAccess::Write);
    if (const auto* error = std::get_if<LogbookError>(&opened))
        return Refused(*error, err);
    // All changes go to ChangeTray in one call, and a refusal from it is reported like an opening
    // failure.
    const LogbookResult<Done> changed = std::get<std::unique_ptr<Logbook>>(opened)->ChangeTray(request.changes);
    if (const auto* error = std::get_if<LogbookError>(&changed))
        return Refused(*error, err);
    // A successful change prints nothing on `out`.
    return kExitDone;
}

} // namespace

// A logbook that does not exist yet reads as an empty tray, so --tray and --spares tray work
// before anything is kept; other failures print on `err` and give nothing.
std::optional<std::vector<TrayShim>> ReadTray(const std::optional<QString>& database, std::ostream& err)
{
    auto opened = Logbook::Open(LogbookLocation(database), LogbookAccess::Read);
    if (const auto* error = std::get_if<LogbookError>(&opened)) {
        if (error->kind == LogbookErrorKind::Missing) // nothing kept yet: an empty tray
            return std::vector<TrayShim>{};
        Refused(*error, err);
        return std::nullopt;
    }
    auto listed = std::get<std::unique_ptr<Logbook>>(opened)->Tray();
    if (const auto* error = std::get_if<LogbookError>(&listed)) {
        Refused(*error, err);
        return std::nullopt;
    }
    return std::get<std::vector<TrayShim>>(std::move(listed));
}

bool IsTrayCommand(const QStringList& arguments)
{
    return AsksForMode(arguments, {QStringLiteral("--tray"), QStringLiteral("--tray-add"),
                                   QStringLiteral("--tray-remove")});
}

int RunTrayCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err)
{
    QCommandLineParser parser;
    // Options after the shims are still parsed as options, so "--tray-add 7.48:1.500 --database X"
    // works.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption list{"tray"};
    const QCommandLineOption add{"tray-add"};
    const QCommandLineOption remove{"tray-remove"};
    const QCommandLineOption format{"format", {}, "format"};
    const QCommandLineOption database{"database", {}, "location"};
    parser.addOptions({list, add, remove, format, database});
    if (!parser.parse(arguments))
        return UsageExit(err, parser.errorText().toStdString());
    TrayRequest request;
    try {
        request = ReadRequest(parser, list, add, remove, format, database);
    } catch (const UsageError& usage) {
        return UsageExit(err, usage.message);
    }
    // Only listing writes to `out`; changes report only errors.
    return request.mode == TrayMode::List ? List(request, out, err) : Change(request, err);
}

// The columns are padded by QString::arg widths: the diameter is left-aligned in 8 (the negative
// width), the thickness right-aligned in 9 and the count right-aligned in 5, so a count of 2
// prints as four spaces then 2.
std::string TrayText(const std::vector<TrayShim>& tray)
{
    if (tray.empty())
        return "The tray is empty.\n";
    std::string text = "Diameter  Thickness  Count\n";
    for (const TrayShim& shim : tray) {
        const QString line = QStringLiteral("%1  %2  %3\n")
                                 .arg(shim.diameter, -8)
                                 .arg(ThicknessText(shim.thickness), 9)
                                 .arg(shim.count, 5);
        text += line.toStdString();
    }
    return text;
}

// A one-line JSON array of objects in which the thickness is a string in ThicknessText form and
// the count is a number; an empty tray gives "[]".
std::string TrayJson(const std::vector<TrayShim>& tray)
{
    std::string json = "[";
    for (std::size_t i = 0; i < tray.size(); ++i) {
        const TrayShim& shim = tray[i];
        json += (i == 0 ? "" : ", ");
        json += "{\"diameter\": " + JsonString(shim.diameter.toStdString()) + ", \"thickness\": "
                + JsonString(ThicknessText(shim.thickness).toStdString()) + ", \"count\": " + std::to_string(shim.count)
                + "}";
    }
    return json + "]\n";
}

} // namespace korvane

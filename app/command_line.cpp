/*
 * Turns the arguments of a run without a window into one request and hands it to the plan, report
 * or worksheet runner, or prints the help or the version. The tray, shim-set and phone commands,
 * and the logbook commands when no job mode is named, go to their own modules before anything is
 * parsed here. For the rest, Qt's window options are taken out first and what remains is parsed
 * against Options. The checks then run in a fixed order: window options, help and version, the
 * modes, the job count, which options go with which mode, and last each value. Every refusal goes
 * out through UsageExit with one message, so the first problem found is the one reported.
 * ParseWindowArguments is the window's smaller counterpart and accepts only --database and one
 * job.
 */
#include "app/command_line.h"

#include "app/command_line_arguments.h"
#include "app/command_line_usage.h"
#include "app/command_line_logbook.h"
#include "app/command_line_phone_loader.h"
#include "app/database_option.h"
#include "app/command_line_request.h"
#include "app/command_line_shim_sets.h"
#include "app/command_line_tray.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLatin1String>

#include <array>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace korvane {

namespace {

// Written byte for byte by --help. It also covers the tray, shim-set, phone and logbook commands,
// which RunCommandLine hands to other modules before its own parser sees the arguments.
constexpr const char* kHelpText =
    "Usage: korvane [--database LOCATION] [JOB]\n"
    "       korvane --plan JOB [--format text|json|csv] [--lang en|ru]\n"
    "                          [--strategy exact|fewer-purchases|longest-interval]\n"
    "                          [--engine NAME] [--spares tray] [--database LOCATION]\n"
    "                          [--shim-set FILE]\n"
    "       korvane --report JOB [--lang ru|en] [--output FILE|-] [--encoding cp1251|utf-8]\n"
    "                            [--engine NAME] [--database LOCATION]\n"
    "       korvane --report JOB --format pdf [--lang ru|en] [--output FILE|-]\n"
    "                            [--engine NAME] [--database LOCATION]\n"
    "       korvane --worksheet [--cylinders 1|2|4] [--lang ru|en] [--job JOB] --output FILE|-\n"
    "       korvane --log JOB --engine NAME --odometer N [--date YYYY-MM-DD]\n"
    "                         [--unit km|mi|h] [--interval N] [--update-tray]\n"
    "                         [--database LOCATION]\n"
    "       korvane --engines [--format text|json] [--database LOCATION]\n"
    "       korvane --history NAME [--format text|json|csv] [--database LOCATION]\n"
    "       korvane --tray [--format text|json] [--database LOCATION]\n"
    "       korvane --tray-add SHIM... | --tray-remove SHIM... [--database LOCATION]\n"
    "       korvane --shim-sets [--format text|json]\n"
    "       korvane --phone JOB [--listen ADDRESS[:PORT]] [--name HOST] [--lang ru|en]\n"
    "       korvane --help | --version\n"
    "\n"
    "Korvane helps choose valve-adjustment shims. With no option it opens its\n"
    "window, and JOB (a .korvane job file) in it. --plan and --report work on JOB\n"
    "without a window or a display; the job file is only read. --worksheet writes\n"
    "the blank measuring sheet as PDF.\n"
    "\n"
    "Options:\n"
    "  --plan               Calculate JOB, plan its shims and print the plan.\n"
    "  --report             Write JOB's results report as the window saves it.\n"
    "  --worksheet          Write the blank measuring sheet, to fill in at the bike.\n"
    "  --format FORMAT      --plan: text (default), json or csv.\n"
    "                       --report: text (default) or pdf (the plan sheet with the\n"
    "                       engine map, one page of the system's paper size).\n"
    "  --lang LANGUAGE      en or ru: the plan's text (default en), the report\n"
    "                       and the phone's page (default ru, the window's start\n"
    "                       language) and the message for a refused job\n"
    "                       (default en).\n"
    "  --strategy STRATEGY  --plan: exact, fewer-purchases or longest-interval\n"
    "                       (default: the job's plan).\n"
    "  --engine NAME        --plan, --report: the logbook's engine whose valves' sinking\n"
    "                       dates the next check (default: the job's \"engine\",\n"
    "                       read for longest-interval only).\n"
    "  --output FILE        --report: write to FILE, or to standard output for -.\n"
    "                       Default: \"Korvane <date>_rus.txt\" (or _eng.txt, or .pdf)\n"
    "                       in the current folder. An earlier report (a regular\n"
    "                       file) of that name is kept as \"<name> (2).txt\"; a\n"
    "                       device or FIFO gets it straight, a link is followed.\n"
    "                       --worksheet: the PDF file to write (required).\n"
    "  --cylinders COUNT    --worksheet: 1, 2 or 4 (default: the job's, else 4).\n"
    "  --job JOB            --worksheet: print JOB's nominal clearances and\n"
    "                       tolerances on the sheet.\n"
    "  --encoding ENCODING  --report: cp1251 (default, CR LF line ends, as the\n"
    "                       window writes) or utf-8 (LF line ends, no BOM).\n"
    "  --log                Record JOB in the engine logbook as a check of the\n"
    "                       engine --engine NAME (created when new) at --odometer N\n"
    "                       on --date (default today); prints the check's number.\n"
    "  --unit UNIT          --log, a new engine: km (default), mi or h (hours).\n"
    "  --interval N         --log, a new engine: the service interval in its unit.\n"
    "  --update-tray        --log: in the same step, take the spare-box shims the\n"
    "                       plan fits out of the shim tray and put in the shims\n"
    "                       taken out that it fits nowhere; refused, recording\n"
    "                       nothing, when the tray lacks one.\n"
    "  --engines            List the logbook's engines (--format text or json).\n"
    "  --history NAME       Print the engine's checks and the drift of its valves\n"
    "                       (--format text, json or csv).\n"
    "  --spares tray        --plan: the shim tray's shims of the job's diameter\n"
    "                       that its catalogue has, in place of the job's box.\n"
    "  --shim-set FILE      --plan: plan with the shim set of FILE (.korvane-shims)\n"
    "                       in place of the job's catalogue; the installed shims\n"
    "                       keep their thicknesses.\n"
    "  --shim-sets          List the stored shim sets: yours, in\n"
    "                       ~/.local/share/Korvane/shim-sets/ ($KORVANE_SHIM_SETS),\n"
    "                       then the kits in /usr/share/korvane/shim-sets/\n"
    "                       (--format text or json).\n"
    "  --phone              Serve the page a phone's browser opens to type JOB's\n"
    "                       clearances and shims at the bike; prints the pairing\n"
    "                       address (http://ADDRESS:PORT/j/TOKEN) first, writes\n"
    "                       JOB after each value taken, ends on Ctrl+C or SIGTERM.\n"
    "  --listen ADDRESS[:PORT]  --phone: the one address to serve on, of a private\n"
    "                       network or this computer (default: the first network\n"
    "                       interface up, a free port; 127.0.0.1:0 for tests).\n"
    "  --name HOST          --phone: the page is reached by this host name (the\n"
    "                       workshop's DNS name for the address) instead of the\n"
    "                       address; requests must then name it.\n"
    "  --tray               List the shim tray (--format text or json).\n"
    "  --tray-add SHIM...   Put shims in the tray; SHIM is DIAMETER:THICKNESS[xN],\n"
    "                       as 7.48:1.500x2 (0.500 to 9.999 mm, N up to 9999).\n"
    "  --tray-remove SHIM...  Take shims out of the tray; taking more than it\n"
    "                       holds is refused and nothing changes.\n"
    "  --database LOCATION  The logbook, also for the window: a file, or a\n"
    "                       PostgreSQL server as postgresql://[USER@]HOST[:PORT]/\n"
    "                       DBNAME[?sslmode=MODE] (the password from PGPASSWORD\n"
    "                       or ~/.pgpass). Default: $KORVANE_DATABASE, else\n"
    "                       logbook.sqlite in ~/.local/share/Korvane/ (the\n"
    "                       window: else its database setting, then that file).\n"
    "  -h, --help           Print this help.\n"
    "  -v, --version        Print the version.\n"
    "\n"
    "SOURCE_DATE_EPOCH, when set, dates the report (seconds since 1970, UTC).\n"
    "Exit status: 0 done, 1 job or logbook refused or report not written,\n"
    "2 wrong usage.\n";

// Converts through QString::toStdString, so messages carry the UTF-8 of names and values as they
// were given.
std::string Text(const QString& text) { return text.toStdString(); }

// The options of a run without a window.
struct Options {
    // The short names give -h and -v. Messages name an option by names().constLast(), which is the
    // long name for these two and the only name for every other option.
    QCommandLineOption help{QStringList{"h", "help"}};
    QCommandLineOption version{QStringList{"v", "version"}};
    QCommandLineOption plan{"plan"};
    QCommandLineOption report{"report"};
    // An option built with a third argument takes a value, as --format json or --format=json;
    // plan, report and worksheet are built without one and are flags.
    QCommandLineOption format{"format", {}, "format"};
    QCommandLineOption lang{"lang", {}, "language"};
    QCommandLineOption strategy{"strategy", {}, "strategy"};
    QCommandLineOption output{"output", {}, "file"};
    QCommandLineOption encoding{"encoding", {}, "encoding"};
    QCommandLineOption worksheet{"worksheet"};
    QCommandLineOption cylinders{"cylinders", {}, "count"};
    QCommandLineOption job{"job", {}, "job"};
    // Its only accepted value, tray, is checked in RunCommandLine itself rather than through a
    // choice table.
    QCommandLineOption spares{"spares", {}, "source"};
    QCommandLineOption database{"database", {}, "location"};
    QCommandLineOption shimSet{"shim-set", {}, "file"};
    QCommandLineOption engine{"engine", {}, "name"};

    // The parser knows only the options added here, so an option left out of this list makes parse
    // fail as unknown.
    void AddTo(QCommandLineParser& parser) const
    {
        parser.addOptions({help, version, plan, report, format, lang, strategy, output, encoding, worksheet,
                           cylinders, job, spares, database, shimSet, engine});
    }
};

// The one value of an option given once, or a message when it is given more
// than once.
std::variant<QString, std::string> SingleValue(const QCommandLineParser& parser,
                                               const QCommandLineOption& option)
{
    // values lists each occurrence in order, so --lang en --lang ru gives two values and the
    // message. Callers check isSet first, so at least one value exists for constFirst.
    const QStringList values = parser.values(option);
    if (values.size() > 1)
        return "--" + Text(option.names().constLast()) + " is given more than once";
    return values.constFirst();
}

template <class Value, std::size_t N>
std::optional<Value> Pick(const QString& text, const std::array<std::pair<const char*, Value>, N>& choices)
{
    // The comparison is exact and case-sensitive and runs in table order, so EN matches nothing
    // and gives nullopt.
    for (const auto& [name, value] : choices)
        if (text == QLatin1String(name))
            return value;
    return std::nullopt;
}

// Each table pairs the text a user types with the value it selects; ReadChoice lists the names in
// this order when it refuses a value.
constexpr std::array<std::pair<const char*, PlanFormat>, 3> kFormats{
    {{"text", PlanFormat::Text}, {"json", PlanFormat::Json}, {"csv", PlanFormat::Csv}}};
constexpr std::array<std::pair<const char*, UiLanguage>, 2> kLanguages{
    {{"en", UiLanguage::English}, {"ru", UiLanguage::Russian}}};
constexpr std::array<std::pair<const char*, PlanStrategy>, 3> kStrategies{
    {{"exact", PlanStrategy::Exact},
     {"fewer-purchases", PlanStrategy::FewerPurchases},
     {"longest-interval", PlanStrategy::LongestInterval}}};
constexpr std::array<std::pair<const char*, ReportEncoding>, 2> kEncodings{
    {{"cp1251", ReportEncoding::CodePage1251}, {"utf-8", ReportEncoding::Utf8}}};
constexpr std::array<std::pair<const char*, ReportFormat>, 2> kReportFormats{
    {{"text", ReportFormat::Text}, {"pdf", ReportFormat::Pdf}}};
// Cylinder counts are matched as whole strings, so 3 or 04 is refused rather than read as a
// number.
constexpr std::array<std::pair<const char*, int>, 3> kCylinderCounts{{{"1", 1}, {"2", 2}, {"4", 4}}};

// Reads one option's value into `target`; false with the usage message.
template <class Value, std::size_t N>
bool ReadChoice(const QCommandLineParser& parser, const QCommandLineOption& option,
                const std::array<std::pair<const char*, Value>, N>& choices,
                std::optional<Value>& target, std::string& message)
{
    // An absent option leaves target unset and succeeds, so the caller's value_or default applies.
    if (!parser.isSet(option))
        return true;
    auto value = SingleValue(parser, option);
    if (auto* problem = std::get_if<std::string>(&value)) {
        message = *problem;
        return false;
    }
    const QString& text = std::get<QString>(value);
    target = Pick(text, choices);
    // For --lang de the loop joins the table's names into "en, ru", and the message reads: --lang
    // must be one of en, ru, not 'de'.
    if (!target) {
        std::string allowed;
        for (const auto& [name, unused] : choices)
            allowed += (allowed.empty() ? "" : ", ") + std::string(name);
        message = "--" + Text(option.names().constLast()) + " must be one of " + allowed +
                  ", not '" + Text(text) + "'";
        return false;
    }
    return true;
}

// "-platform is a window option and does not go with --plan", for the first
// window option given to a run without a window.
std::optional<std::string> WindowOptionMessage(const QCommandLineParser& parser, const Options& options,
                                               const WithoutWindowOptions& given)
{
    // With no window option there is nothing to report. With one, only the four modes below
    // produce a message, checked in this order, so --plan -style x names --plan.
    if (!given.firstWindowOption)
        return std::nullopt;
    for (const QCommandLineOption* mode : {&options.plan, &options.report, &options.help, &options.version}) {
        if (parser.isSet(*mode))
            return Text(*given.firstWindowOption) + " is a window option and does not go with --" +
                   Text(mode->names().constLast());
    }
    return std::nullopt;
}

} // namespace

// The tray, shim-set and phone checks come before the logbook check and before any parsing here,
// so those commands never meet this parser's option list.
int RunCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err)
{
    if (IsTrayCommand(arguments))
        return RunTrayCommandLine(arguments, out, err);
    if (IsShimSetsCommand(arguments))
        return RunShimSetsCommandLine(arguments, out, err);
    if (IsPhoneCommand(arguments))
        return RunPhoneCommandFromModule(arguments, out, err);
    // --engine and --database also serve --plan; with a job mode given, the
    // job's parser names what does not go with it.
    const bool jobMode = arguments.contains(QStringLiteral("--plan")) || arguments.contains(QStringLiteral("--report"))
                         || arguments.contains(QStringLiteral("--worksheet"));
    if (IsLogbookCommand(arguments) && !jobMode)
        return RunLogbookCommandLine(arguments, out, err);
    QCommandLineParser parser;
    // Options after the job file, as in korvane job.korvane --plan, are still read as options and
    // not as more job files.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const Options options;
    options.AddTo(parser);
    // Qt's window options are named as such, not read as a row of letters.
    const WithoutWindowOptions given = TakeOutWindowOptions(arguments);
    // An option not in Options, or a value-taking option without its value, fails here, and Qt's
    // error text becomes the usage message.
    if (!parser.parse(given.arguments))
        return UsageExit(err, Text(parser.errorText()));
    // This runs before help and version, so even --help together with a window option is refused.
    if (const std::optional<std::string> message = WindowOptionMessage(parser, options, given))
        return UsageExit(err, *message);

    // Help and version come before every later check, so --help --plan --report prints the help. A
    // failed write gives kExitFailed instead of kExitDone.
    if (parser.isSet(options.help))
        return WriteOut(out, kHelpText, std::strlen(kHelpText), err) ? kExitDone : kExitFailed;
    if (parser.isSet(options.version)) {
        // KORVANE_VERSION is joined to the surrounding literals at compile time, so it must expand
        // to a string literal.
        constexpr const char* kVersion = "korvane " KORVANE_VERSION "\n";
        return WriteOut(out, kVersion, std::strlen(kVersion), err) ? kExitDone : kExitFailed;
    }

    const bool plan = parser.isSet(options.plan);
    const bool report = parser.isSet(options.report);
    if (plan && report)
        return UsageExit(err, "--plan and --report cannot be given together");
    // The positional arguments are the job files; the parser counts everything after -- among
    // them.
    const QStringList jobs = parser.positionalArguments();
    // Any one of the three worksheet options enters this branch, so --cylinders 2 alone is refused
    // as needing --worksheet instead of getting the generic message below. With both --job and
    // --cylinders, --job is the one named.
    if (parser.isSet(options.worksheet) || parser.isSet(options.cylinders) || parser.isSet(options.job)) {
        if (!parser.isSet(options.worksheet))
            return UsageExit(err, "--" + Text((parser.isSet(options.job) ? options.job : options.cylinders).names().constLast()) +
                                  " needs --worksheet");
        // --lang and --output are left out of this list because the worksheet reads them.
        for (const QCommandLineOption* option :
             {&options.plan, &options.report, &options.format, &options.strategy, &options.encoding,
              &options.spares, &options.database, &options.shimSet, &options.engine}) {
            if (parser.isSet(*option))
                return UsageExit(err, "--" + Text(option->names().constLast()) + " does not go with --worksheet");
        }
        // The worksheet takes its job only through --job, so a bare job file is refused and
        // quoted.
        if (!jobs.isEmpty())
            return UsageExit(err, "--worksheet takes a job with --job, not '" + Text(jobs.constFirst()) + "'");
        WorksheetRequest request;
        std::string message;
        if (!ReadChoice(parser, options.cylinders, kCylinderCounts, request.cylinders, message) ||
            !ReadChoice(parser, options.lang, kLanguages, request.language, message))
            return UsageExit(err, message);
        // Each pair links an option to the request field it fills, so both get the same once-only
        // and non-empty checks. A - passes as an output name.
        for (auto [option, target] : {std::pair{&options.job, &request.jobPath}, std::pair{&options.output, &request.output}}) {
            if (!parser.isSet(*option))
                continue;
            auto value = SingleValue(parser, *option);
            if (auto* problem = std::get_if<std::string>(&value))
                return UsageExit(err, *problem);
            if (std::get<QString>(value).isEmpty())
                return UsageExit(err, "--" + Text(option->names().constLast()) + " needs a file name");
            *target = std::get<QString>(value);
        }
        // --output is the worksheet's one required option; cylinders, language and job stay unset
        // in the request when they are not given.
        if (!request.output)
            return UsageExit(err, "--worksheet needs --output FILE.pdf");
        return RunWorksheet(request, out, err);
    }
    // With neither mode given, an option that only a mode uses is named first; the generic message
    // is left for runs that give none of them.
    if (!plan && !report) {
        for (const QCommandLineOption* option : {&options.format, &options.lang, &options.strategy,
                                                  &options.output, &options.encoding, &options.spares,
                                                  &options.database, &options.shimSet, &options.engine}) {
            if (parser.isSet(*option))
                return UsageExit(err, "--" + Text(option->names().constLast()) +
                                      " needs --plan or --report");
        }
        return UsageExit(err, "give --plan or --report to use a job without the window");
    }
    // The messages below use this to name whichever mode was given.
    const char* mode = plan ? "--plan" : "--report";
    for (const QCommandLineOption* option :
         {&options.plan, &options.report}) { // a flag given twice
        // QCommandLineParser accepts a repeated flag without complaint, but optionNames lists
        // every occurrence. So --plan --plan job.korvane counts plan twice and is refused.
        if (parser.isSet(*option) && parser.optionNames().count(option->names().constFirst()) > 1)
            return UsageExit(err, "--" + Text(option->names().constFirst()) + " is given more than once");
    }
    if (jobs.isEmpty())
        return UsageExit(err, std::string(mode) + " needs a job file");
    // For --plan a.korvane b.korvane the message reads: --plan takes one job file, not 2
    // ('b.korvane' is one too many).
    if (jobs.size() > 1)
        return UsageExit(err, std::string(mode) + " takes one job file, not " + std::to_string(jobs.size()) +
                              " ('" + Text(jobs[1]) + "' is one too many)");

    // Captures mode, so each message it gives names the mode that was actually given.
    const auto notFor = [&](const QCommandLineOption& option) {
        return UsageExit(err, "--" + Text(option.names().constLast()) + " does not go with " + mode);
    };
    // --output and --encoding only shape the report's file; --strategy, --spares and --shim-set
    // only the plan.
    if (plan && parser.isSet(options.output))
        return notFor(options.output);
    if (plan && parser.isSet(options.encoding))
        return notFor(options.encoding);
    if (report && parser.isSet(options.strategy))
        return notFor(options.strategy);
    if (report && parser.isSet(options.spares))
        return notFor(options.spares);
    if (report && parser.isSet(options.shimSet))
        return notFor(options.shimSet);
    // --database is accepted only beside something that reads the logbook or the tray: --spares
    // tray, --engine, or the longest-interval strategy, which reads the job's engine. The strategy
    // is compared as raw text here, before ReadChoice checks it, so an unknown strategy given with
    // --database is reported as the --database problem.
    if (parser.isSet(options.database) && !parser.isSet(options.spares) && !parser.isSet(options.engine)
        && !(parser.isSet(options.strategy) && parser.value(options.strategy) == QLatin1String("longest-interval")))
        return UsageExit(err, "--database needs --spares tray, --engine or --strategy longest-interval");

    CommandLineRequest request;
    request.jobPath = jobs.constFirst();
    std::string message;
    std::optional<PlanFormat> format;
    std::optional<ReportFormat> reportFormat;
    std::optional<ReportEncoding> encoding;
    // --format is read against the report's table with --report and against the plan's table
    // otherwise, so --plan --format pdf is refused with text, json, csv listed. The || chain stops
    // at the first failure, which leaves its text in message.
    if (!(report ? ReadChoice(parser, options.format, kReportFormats, reportFormat, message)
                 : ReadChoice(parser, options.format, kFormats, format, message)) ||
        !ReadChoice(parser, options.lang, kLanguages, request.language, message) ||
        !ReadChoice(parser, options.strategy, kStrategies, request.strategy, message) ||
        !ReadChoice(parser, options.encoding, kEncodings, encoding, message))
        return UsageExit(err, message);
    // Unset formats fall back to text here; the language and the strategy stay unset in the
    // request when they are not given.
    request.format = format.value_or(PlanFormat::Text);
    request.reportFormat = reportFormat.value_or(ReportFormat::Text);
    // Only a report can reach this with encoding set, because --plan with --encoding was refused
    // above.
    if (request.reportFormat == ReportFormat::Pdf && encoding)
        return UsageExit(err, "--encoding does not go with --format pdf");
    // Code page 1251 is the default text encoding, matching the help text.
    request.encoding = encoding.value_or(ReportEncoding::CodePage1251);
    if (parser.isSet(options.output)) {
        auto value = SingleValue(parser, options.output);
        if (auto* problem = std::get_if<std::string>(&value))
            return UsageExit(err, *problem);
        // An empty name is refused, while - is passed on unchanged in request.output.
        if (std::get<QString>(value).isEmpty())
            return UsageExit(err, "--output needs a file name, or - for standard output");
        request.output = std::get<QString>(value);
    }
    if (parser.isSet(options.spares)) {
        auto value = SingleValue(parser, options.spares);
        if (auto* problem = std::get_if<std::string>(&value))
            return UsageExit(err, *problem);
        // tray is the only source accepted; any other text, an empty one included, is refused and
        // quoted.
        if (std::get<QString>(value) != QLatin1String("tray"))
            return UsageExit(err, "--spares must be tray, not '" + Text(std::get<QString>(value)) + "'");
        request.sparesFromTray = true;
    }
    if (parser.isSet(options.database)) {
        auto value = SingleValue(parser, options.database);
        if (auto* problem = std::get_if<std::string>(&value))
            return UsageExit(err, *problem);
        // When DatabaseOptionProblem gives a message, that message is the usage error; otherwise
        // the location is kept as typed.
        if (const std::optional<std::string> problem = DatabaseOptionProblem(std::get<QString>(value)))
            return UsageExit(err, *problem);
        request.database = std::get<QString>(value);
    }
    if (parser.isSet(options.engine)) {
        auto value = SingleValue(parser, options.engine);
        if (auto* problem = std::get_if<std::string>(&value))
            return UsageExit(err, *problem);
        // A name of nothing but spaces is refused, but a name with spaces around it is stored
        // untrimmed.
        if (std::get<QString>(value).trimmed().isEmpty())
            return UsageExit(err, "--engine needs the name of an engine of the logbook");
        request.engine = std::get<QString>(value);
    }
    if (parser.isSet(options.shimSet)) {
        auto value = SingleValue(parser, options.shimSet);
        if (auto* problem = std::get_if<std::string>(&value))
            return UsageExit(err, *problem);
        if (std::get<QString>(value).isEmpty())
            return UsageExit(err, "--shim-set needs a file name");
        request.shimSetPath = std::get<QString>(value);
    }
    // This is checked last, so an empty job name, as in korvane --plan '', is reported only when
    // no option has a problem.
    if (request.jobPath.isEmpty())
        return UsageExit(err, std::string(mode) + " needs a job file, not an empty name");

    // Everything above only checks the arguments and fills the request; reading the job and
    // writing the output start here.
    return plan ? RunPlan(request, out, err) : RunReport(request, out, err);
}

// Only --database is known here, so any other option left after QApplication took its own makes
// parse fail with Qt's error text. Options after the job file are still read as options, by the
// parser's default mode.
std::optional<WindowStart> ParseWindowArguments(const QStringList& arguments, std::ostream& err)
{
    QCommandLineParser parser;
    const QCommandLineOption database{"database", {}, "location"};
    parser.addOption(database);
    if (!parser.parse(arguments)) {
        // UsageExit's return value is dropped; nullopt tells the caller to stop.
        UsageExit(err, Text(parser.errorText()));
        return std::nullopt;
    }
    WindowStart start;
    if (parser.isSet(database)) {
        auto value = SingleValue(parser, database);
        if (auto* problem = std::get_if<std::string>(&value)) {
            UsageExit(err, *problem);
            return std::nullopt;
        }
        // The same check runs in RunCommandLine, so the window and the command line refuse the
        // same locations.
        if (const std::optional<std::string> problem = DatabaseOptionProblem(std::get<QString>(value))) {
            UsageExit(err, *problem);
            return std::nullopt;
        }
        start.database = std::get<QString>(value);
    }
    const QStringList jobs = parser.positionalArguments();
    // korvane a.korvane b.korvane gives "the window opens one job file, not 2"; with no job at
    // all, jobPath stays unset.
    if (jobs.size() > 1) {
        UsageExit(err, "the window opens one job file, not " + std::to_string(jobs.size()));
        return std::nullopt;
    }
    if (!jobs.isEmpty())
        start.jobPath = jobs.constFirst();
    return start;
}

} // namespace korvane

/*
 * Sorts raw arguments by whether they are Qt's own window options, so that the choice of window or
 * no window, and the later parser, see only the program's options. WindowOptionOf classifies one
 * argument. RunsWithoutWindow applies it to argv before any application object exists, and
 * TakeOutWindowOptions strips such options and their values from a list, keeping the first one's
 * name for a message. The scans stop at --. NonUtf8ArgumentMessage refuses the first argument that
 * is not UTF-8 and shows its bytes escaped.
 */
#include "app/command_line_arguments.h"

#include "app/command_line.h"
#include "job/json_text.h"

#include <QByteArray>

#include <array>

namespace korvane {

namespace {

// Qt's own window options: those that take a value, then those that do not.
constexpr std::array<std::string_view, 15> kQtValueOptions{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "geometry", "qwindowicon", "icon", "qwindowtitle", "title", "session", "display",
    "name", "style", "stylesheet"};
constexpr std::array<std::string_view, 7> kQtFlagOptions{
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability", "qmljsdebugger"};

// A linear scan with exact, case-sensitive comparison.
template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (const std::string_view candidate : names)
        if (candidate == name)
            return true;
    return false;
}

// An invalid byte as \xFF, a control character likewise; the rest as it is.
std::string Shown(const QByteArray& bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    // Walks the bytes as runs of valid UTF-8, each ended by one invalid byte. FirstInvalidUtf8 on
    // the rest gives the length of the run; when it finds nothing, the rest is valid.
    for (qsizetype i = 0; i < bytes.size();) {
        const std::optional<qsizetype> invalid = FirstInvalidUtf8(bytes.mid(i));
        const qsizetype valid = invalid ? *invalid : bytes.size() - i;
        for (qsizetype k = i; k < i + valid; ++k) {
            const auto byte = static_cast<unsigned char>(bytes[k]);
            // Control bytes inside a valid run are escaped as well: a line feed, 0x0A, shows as
            // \x0A from its two hex digits.
            if (byte < 0x20 || byte == 0x7F)
                shown += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xF];
            else
                shown += static_cast<char>(byte);
        }
        i += valid;
        if (i < bytes.size()) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            shown += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xF];
            ++i;
        }
    }
    return shown;
}

} // namespace

WindowOption WindowOptionOf(std::string_view argument)
{
    // A lone - or --, or anything that does not start with -, is not an option; one dash and two
    // dashes are both accepted.
    if (argument.size() < 2 || argument.front() != '-' || argument == "--")
        return WindowOption::None;
    std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
    // -style=fusion carries its value and -style takes the next argument. -reverse=1 still counts
    // as a flag, because the part from = on is cut off before the lookup.
    const bool valueAttached = name.find('=') != std::string_view::npos;
    name = name.substr(0, name.find('='));
    if (Contains(kQtFlagOptions, name))
        return WindowOption::Flag;
    if (Contains(kQtValueOptions, name))
        return valueAttached ? WindowOption::ValueAttached : WindowOption::TakesValue;
    return WindowOption::None;
}

bool RunsWithoutWindow(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            return false;
        // A job file or a lone - is skipped, and --database with its value belongs to the window.
        // So korvane -style fusion job.korvane opens the window, while korvane job.korvane --plan
        // does not.
        if (argument.size() < 2 || argument.front() != '-')
            continue; // a job
        // The window's own option: the logbook it reads and records into.
        if (argument == "--database") {
            ++i;
            continue;
        }
        if (argument.starts_with("--database="))
            continue;
        const WindowOption option = WindowOptionOf(argument);
        if (option == WindowOption::None)
            return true;
        if (option == WindowOption::TakesValue)
            ++i;
    }
    return false;
}

WithoutWindowOptions TakeOutWindowOptions(const QStringList& arguments)
{
    WithoutWindowOptions result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // From -- on, everything is kept, -- included, for the parser to take as jobs.
        if (argument == QStringLiteral("--")) {
            result.arguments += arguments.mid(i);
            break;
        }
        const WindowOption option = i == 0 ? WindowOption::None : WindowOptionOf(argument.toStdString());
        if (option == WindowOption::None) {
            result.arguments.append(argument);
            continue;
        }
        if (!result.firstWindowOption)
            result.firstWindowOption = argument.section(u'=', 0, 0);
        if (option == WindowOption::TakesValue)
            ++i;
    }
    return result;
}

bool AsksForMode(const QStringList& arguments, const QStringList& options)
{
    bool asked = false;
    // --help or --version anywhere before -- makes this false, ahead of any mode in options. Each
    // name is compared without its =value part.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString name = arguments[i].section(QLatin1Char('='), 0, 0);
        if (name == QLatin1String("--"))
            break;
        if (name == QLatin1String("-h") || name == QLatin1String("--help") || name == QLatin1String("-v")
            || name == QLatin1String("--version"))
            return false;
        if (options.contains(name))
            asked = true;
    }
    return asked;
}

std::optional<std::string> NonUtf8ArgumentMessage(int argc, const char* const* argv)
{
    // argv[0], the program, is not checked, and only the first bad argument is reported.
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (FirstInvalidUtf8(argument))
            return "'" + Shown(argument) + "' is not valid UTF-8; Korvane takes file names and "
                   "options in UTF-8 only";
    }
    return std::nullopt;
}

} // namespace korvane

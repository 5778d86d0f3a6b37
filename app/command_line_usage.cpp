/*
 * Turns command-line mistakes into UsageError throws and reports them. The option readers
 * OptionalValue, RefuseRepeatedFlag and OneOf throw UsageError with a message that names the
 * option through OptionName. UsageExit prints such a message with the --help hint and returns
 * kExitUsage.
 */
#include "app/command_line_usage.h"

#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

namespace korvane {

int UsageExit(std::ostream& err, const std::string& message)
{
    err << "korvane: " << message << "\nTry 'korvane --help'.\n";
    return kExitUsage;
}

// Only the option's first name is used, always prefixed with two dashes: names {"format", "f"}
// give "--format".
std::string OptionName(const QCommandLineOption& option) { return "--" + option.names().constFirst().toStdString(); }

std::optional<QString> OptionalValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    const QStringList values = parser.values(option);
    // A repeated option is refused rather than letting one of its values win.
    if (values.size() > 1)
        throw UsageError{OptionName(option) + " is given more than once"};
    if (values.isEmpty())
        return std::nullopt;
    return values.constFirst();
}

void RefuseRepeatedFlag(const QCommandLineParser& parser, const QCommandLineOption& flag)
{
    // optionNames lists a name once for each time it was typed, so a count above one means a
    // repeat; only the option's first name is counted.
    if (parser.optionNames().count(flag.names().constFirst()) > 1)
        throw UsageError{OptionName(flag) + " is given more than once"};
}

QString OneOf(const QCommandLineOption& option, const QString& value, std::initializer_list<const char*> allowed)
{
    std::string names;
    for (const char* name : allowed) {
        if (value == QLatin1String(name))
            return value;
        // The allowed names are joined as the loop passes them, so with no match the message lists
        // all of them: {"text", "json"} and "x" give "must be one of text, json, not 'x'".
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    throw UsageError{OptionName(option) + " must be one of " + names + ", not '" + value.toStdString() + "'"};
}

} // namespace korvane

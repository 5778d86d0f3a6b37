#pragma once

// Mistakes on the command line: how they are told, and the option readers
// that find them (an option given twice, a value not among those allowed).

#include <QString>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>

class QCommandLineOption;
class QCommandLineParser;

namespace korvane {

// A mistake found while the options are read: the usage message.
struct UsageError {
    std::string message;
};

// Prints "korvane: MESSAGE" and the hint to try --help; the usage exit status.
int UsageExit(std::ostream& err, const std::string& message);

// The option as it is typed: "--format".
std::string OptionName(const QCommandLineOption& option);

// The value of an option given at most once (nothing when not given);
// UsageError "--format is given more than once" otherwise.
std::optional<QString> OptionalValue(const QCommandLineParser& parser, const QCommandLineOption& option);

// UsageError when the flag is given more than once.
void RefuseRepeatedFlag(const QCommandLineParser& parser, const QCommandLineOption& flag);

// The value when it is one of `allowed`; UsageError
// "--format must be one of text, json, not 'x'" otherwise.
QString OneOf(const QCommandLineOption& option, const QString& value, std::initializer_list<const char*> allowed);

} // namespace korvane

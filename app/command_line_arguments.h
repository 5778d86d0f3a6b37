#pragma once

// The raw arguments of the program, looked at before any parsing: Qt's own
// window options and names that are not UTF-8.

#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// Whether an argument ("-platform", "--style=fusion", "-reverse") is one of
// Qt's own window options, which QApplication takes out of the arguments.
enum class WindowOption { None, Flag, TakesValue, ValueAttached };
WindowOption WindowOptionOf(std::string_view argument);

// The arguments with Qt's window options (and their values) taken out, and
// the first window option as given, if there was one.
struct WithoutWindowOptions {
    QStringList arguments;
    std::optional<QString> firstWindowOption;
};
WithoutWindowOptions TakeOutWindowOptions(const QStringList& arguments);

// Whether the arguments (the program first) give one of the options named
// ("--tray"; "--tray=x" counts) before a "--", and no --help or --version,
// which go before any mode.
bool AsksForMode(const QStringList& arguments, const QStringList& options);

// The message for the first argument (argv, the program first) that is not
// valid UTF-8, its other bytes shown as \xFF; nothing when all are. Qt would
// turn such bytes into U+FFFD and name another file.
std::optional<std::string> NonUtf8ArgumentMessage(int argc, const char* const* argv);

} // namespace korvane

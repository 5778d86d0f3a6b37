#pragma once

// korvane --phone as the program runs it: the command itself
// (app/command_line_phone.h) is in the separately loaded module.

#include <QStringList>

#include <iosfwd>

namespace korvane {

// Whether the arguments (the program first) ask for --phone, and no --help
// or --version.
bool IsPhoneCommand(const QStringList& arguments);

// Runs --phone from the module; when the module or its function is missing,
// says so on `err` (naming the module, the folders looked in and what the
// loader said) and returns kExitFailed.
int RunPhoneCommandFromModule(const QStringList& arguments, std::ostream& out, std::ostream& err);

} // namespace korvane

#pragma once

#include <QStringList>

#include <iosfwd>

namespace korvane {

// The name under which the separately loaded module (korvane_later.so)
// exports korvane_run_phone_command.
inline constexpr const char* kRunPhoneCommandFunction = "korvane_run_phone_command";

using RunPhoneCommandFunction = int (*)(const QStringList& arguments, std::ostream& out, std::ostream& err);

} // namespace korvane

// In the module only: korvane --phone (RunPhoneCommandLine,
// app/command_line_phone.h), its exit status returned.
extern "C" int korvane_run_phone_command(const QStringList& arguments, std::ostream& out, std::ostream& err);

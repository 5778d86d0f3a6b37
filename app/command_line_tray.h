#pragma once

// The shim tray's command line: --tray lists it, --tray-add and
// --tray-remove put and take shims. Exit statuses as --plan's.

#include "logbook/tray_types.h"

#include <QString>
#include <QStringList>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

// Whether the arguments (the program first) ask for the tray: --tray,
// --tray-add or --tray-remove, and no --help or --version.
bool IsTrayCommand(const QStringList& arguments);

// Runs it: the listing to `out`, errors to `err`.
int RunTrayCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err);

// The tray of the logbook at `database` (as --database gives it): empty when
// nothing has been kept yet; none, with the message on `err`, when the
// logbook cannot be read.
std::optional<std::vector<TrayShim>> ReadTray(const std::optional<QString>& database, std::ostream& err);

// The tray as text (a line per shim) or JSON
// ([{"diameter": "7.48", "thickness": "1.500", "count": 2}]).
std::string TrayText(const std::vector<TrayShim>& tray);
std::string TrayJson(const std::vector<TrayShim>& tray);

} // namespace korvane

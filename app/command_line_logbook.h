#pragma once

// The logbook's command line: --log records a job as a check, --engines
// lists the engines, --history prints an engine's checks and drift. Exit
// statuses as --plan's.

#include <QStringList>

#include <iosfwd>

namespace korvane {

// Whether the arguments (the program first) ask for the logbook: --log,
// --engines, --history or one of their own options, and no --help or
// --version.
bool IsLogbookCommand(const QStringList& arguments);

// Runs it: the check's number, or the listing, to `out`; errors to `err`.
int RunLogbookCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err);

} // namespace korvane

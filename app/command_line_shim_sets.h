#pragma once

// korvane --shim-sets [--format text|json]: the stored shim sets without a
// window. Exit statuses as --plan's.

#include <QStringList>

#include <iosfwd>

namespace korvane {

// Whether the arguments (the program first) ask for --shim-sets, and no
// --help or --version.
bool IsShimSetsCommand(const QStringList& arguments);

int RunShimSetsCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err);

} // namespace korvane

#pragma once

// The --database option's value, checked before anything is opened.

#include <QString>

#include <optional>
#include <string>

namespace korvane {

// What is wrong with `value` as a logbook location: empty, or a server
// location (postgresql://…) that does not parse (said without its password);
// nothing when it will do.
std::optional<std::string> DatabaseOptionProblem(const QString& value);

// The location for the windows' environment: a file made absolute (the
// windows may look for it from another folder), a server as given.
QString WindowDatabaseLocation(const QString& value);

} // namespace korvane

#pragma once

// Where the logbook is: the --database option, else KORVANE_DATABASE, else
// logbook.sqlite in the program's data folder.

#include <QString>

#include <optional>

namespace korvane {

inline constexpr const char* kDatabaseVariable = "KORVANE_DATABASE";
inline constexpr const char* kLogbookFileName = "logbook.sqlite";

// logbook.sqlite in the window's QStandardPaths::AppDataLocation
// (~/.local/share/Korvane/ on Linux), whatever the application name of the
// running process.
QString DefaultLogbookPath();

// The location `option` gives (--database), or KORVANE_DATABASE when set and
// not empty, or DefaultLogbookPath().
QString LogbookLocation(const std::optional<QString>& option);

// Whether the location is the default one, whose folder is made on the
// first record.
bool IsDefaultLogbookLocation(const QString& location);

// Makes the folder of the default location; false when it cannot.
bool MakeDefaultLogbookFolder();

} // namespace korvane

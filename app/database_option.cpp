/*
 * Checks a --database value and turns it into the location handed to the windows. IsServerLocation
 * tells servers from file paths, and only server locations are parsed further.
 */
#include "app/database_option.h"

#include "logbook/server_location.h"

#include <QFileInfo>

#include <variant>

namespace korvane {

std::optional<std::string> DatabaseOptionProblem(const QString& value)
{
    if (value.isEmpty())
        return "--database needs a location";
    // Any value that is not a server location is taken as a file and accepted here.
    if (!IsServerLocation(value))
        return std::nullopt;
    const auto parsed = ParseServerLocation(value);
    if (const auto* problem = std::get_if<QString>(&parsed))
        return "--database: '" + LocationWithoutPassword(value).toStdString() + "' is not a logbook's server: "
               + problem->toStdString();
    return std::nullopt;
}

QString WindowDatabaseLocation(const QString& value)
{
    return IsServerLocation(value) ? value : QFileInfo(value).absoluteFilePath();
}

} // namespace korvane

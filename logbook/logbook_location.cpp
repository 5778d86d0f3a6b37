/*
 * Picks the logbook's location from an explicit option, the environment or a default under the
 * generic data folder.
 */
#include "logbook/logbook_location.h"

#include <QDir>
#include <QStandardPaths>

namespace korvane {

namespace {

// The window's application name, which AppDataLocation is made of.
constexpr const char* kApplicationFolder = "Korvane";

QString DefaultFolder()
{
    // Built from GenericDataLocation and a fixed folder name, so it does not depend on the running
    // application's name.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
           + QLatin1String(kApplicationFolder);
}

} // namespace

QString DefaultLogbookPath() { return DefaultFolder() + QLatin1Char('/') + QLatin1String(kLogbookFileName); }

QString LogbookLocation(const std::optional<QString>& option)
{
    if (option)
        return *option;
    const QString variable = qEnvironmentVariable(kDatabaseVariable);
    if (!variable.isEmpty())
        return variable;
    return DefaultLogbookPath();
}

// A plain string comparison.
bool IsDefaultLogbookLocation(const QString& location) { return location == DefaultLogbookPath(); }

bool MakeDefaultLogbookFolder() { return QDir().mkpath(DefaultFolder()); }

} // namespace korvane

#pragma once

// Where the windows keep the logbook: this computer's file, or a PostgreSQL
// server, kept with QSettings (the logbook window's database setting). A
// password is never kept: a window asks for it when the server wants one.

#include "core/settings.h"
#include "logbook/logbook.h"
#include "logbook/server_location.h"

#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace korvane {

struct DatabaseSetting {
    bool onServer = false;
    ServerLocation server; // its password always empty
    QString file;          // this computer's file; empty: the default one (DefaultLogbookPath)

    bool operator==(const DatabaseSetting&) const = default;
};

DatabaseSetting LoadDatabaseSetting();
void SaveDatabaseSetting(const DatabaseSetting& setting);

// The location the window opens: `given` when --database or
// KORVANE_DATABASE named one (it is not the default file), else the saved
// setting's (a server's URL without a password, or its file).
QString WindowLogbookLocation(const QString& given);

// The setting's file: the one chosen, else the default one.
QString SettingFile(const DatabaseSetting& setting);

// Asks for the password of `server` in a password field; none when cancelled.
std::optional<QString> AskServerPassword(QWidget* parent, const ServerLocation& server, UiLanguage language);

// Opens the logbook at `location`. A server that wants a password the
// location does not give gets the one in `password`, else one asked for in a
// password field (asked again while the server refuses it), which is then
// kept in `password`; cancelling gives the server's refusal.
LogbookResult<std::unique_ptr<Logbook>> OpenAskingPassword(QWidget* parent, const QString& location,
                                                           LogbookAccess access, QString& password,
                                                           UiLanguage language);

} // namespace korvane

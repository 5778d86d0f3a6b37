/*
 * Loads and saves where the logbook lives, a server or a local file, under one QSettings group,
 * and turns a saved setting into the location the window opens. Opening a server location retries
 * with a password typed into a dialog for as long as the server refuses for a password. The caller
 * keeps that password between calls through the `password` argument.
 */
#include "ui/database/database_setting.h"

#include "logbook/logbook_location.h"
#include "ui/database/database_texts.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QSettings>

#include <variant>

namespace korvane {

namespace {

// The program's settings file (~/.config/Korvane/Korvane.conf), the group
// "logbook".
constexpr const char* kOrganisation = "Korvane";
// Every key below is read and written inside this group, so Load and Save must use the same one.
constexpr const char* kGroup = "logbook";

} // namespace

DatabaseSetting LoadDatabaseSetting()
{
    QSettings settings{QLatin1String(kOrganisation), QLatin1String(kOrganisation)};
    settings.beginGroup(QLatin1String(kGroup));
    DatabaseSetting setting;
    setting.onServer = settings.value(QStringLiteral("onServer"), false).toBool();
    setting.server.host = settings.value(QStringLiteral("host")).toString();
    // A missing or non-numeric port reads as the default or as 0, and 0 or anything above 65535
    // (e.g. 70000) falls back to kDefaultServerPort.
    setting.server.port = settings.value(QStringLiteral("port"), kDefaultServerPort).toInt();
    if (setting.server.port < 1 || setting.server.port > 65535)
        setting.server.port = kDefaultServerPort;
    setting.server.database = settings.value(QStringLiteral("database")).toString();
    setting.server.user = settings.value(QStringLiteral("user")).toString();
    setting.server.sslMode = settings.value(QStringLiteral("sslMode")).toString();
    setting.file = settings.value(QStringLiteral("file")).toString();
    // A server without its host or database is no server.
    if (setting.server.host.isEmpty() || setting.server.database.isEmpty())
        setting.onServer = false;
    return setting;
}

void SaveDatabaseSetting(const DatabaseSetting& setting)
{
    QSettings settings{QLatin1String(kOrganisation), QLatin1String(kOrganisation)};
    settings.beginGroup(QLatin1String(kGroup));
    // onServer is written as given even when host or database is empty; LoadDatabaseSetting turns
    // it off again on reading.
    settings.setValue(QStringLiteral("onServer"), setting.onServer);
    settings.setValue(QStringLiteral("host"), setting.server.host);
    settings.setValue(QStringLiteral("port"), setting.server.port);
    settings.setValue(QStringLiteral("database"), setting.server.database);
    settings.setValue(QStringLiteral("user"), setting.server.user);
    // No password key is written, so a saved server never carries one.
    settings.setValue(QStringLiteral("sslMode"), setting.server.sslMode);
    settings.setValue(QStringLiteral("file"), setting.file);
}

QString WindowLogbookLocation(const QString& given)
{
    if (!IsDefaultLogbookLocation(given))
        return given;
    const DatabaseSetting setting = LoadDatabaseSetting();
    // The saved server's URL is built from a setting whose password is always empty, so the window
    // will have to ask for it.
    return setting.onServer ? ServerUrl(setting.server) : SettingFile(setting);
}

QString SettingFile(const DatabaseSetting& setting)
{
    return setting.file.isEmpty() ? DefaultLogbookPath() : setting.file;
}

std::optional<QString> AskServerPassword(QWidget* parent, const ServerLocation& server, UiLanguage language)
{
    const DatabaseTexts& texts = DatabaseTextsFor(language);
    bool ok = false;
    // An accepted empty field gives an empty password, not none; only cancelling sets ok to false.
    const QString asked = QInputDialog::getText(parent, QString::fromUtf8(texts.passwordTitle),
                                                QString::fromUtf8(texts.passwordPrompt).arg(ServerName(server)),
                                                QLineEdit::Password, QString(), &ok);
    return ok ? std::optional<QString>(asked) : std::nullopt;
}

LogbookResult<std::unique_ptr<Logbook>> OpenAskingPassword(QWidget* parent, const QString& location,
                                                           LogbookAccess access, QString& password,
                                                           UiLanguage language)
{
    auto parsed = ParseServerLocation(location);
    // A location that is not a server, or that does not parse as one, is opened as it is, without
    // any password handling.
    if (!IsServerLocation(location) || !std::holds_alternative<ServerLocation>(parsed))
        return Logbook::Open(location, access);
    ServerLocation server = std::get<ServerLocation>(std::move(parsed));
    // A password written into the location itself is never replaced or asked for: its refusal is
    // returned at once.
    const bool ownPassword = !server.password.isEmpty();
    if (!ownPassword)
        server.password = password;
    for (;;) {
        // Each try opens the URL built from `server`, whose password field holds the password
        // being tried.
        auto opened = Logbook::Open(ServerUrl(server, true), access);
        const auto* error = std::get_if<LogbookError>(&opened);
        // Success, any error other than a password refusal, or a location with its own password
        // ends the loop.
        if (!error || ownPassword || !RefusedForPassword(*error))
            return opened;
        const std::optional<QString> asked = AskServerPassword(parent, server, language);
        if (!asked)
            return opened;
        server.password = *asked;
        // The password that was asked for is handed back to the caller, so the next opening tries
        // it first.
        password = *asked;
    }
}

} // namespace korvane

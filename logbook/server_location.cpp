#include "logbook/server_location.h"

#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace korvane {

namespace {

// Both schemes are accepted on input, in any case. ServerUrl always writes the first one.
constexpr const char* kSchemes[] = {"postgresql", "postgres"};

bool IsSslMode(const QString& mode)
{
    return std::any_of(std::begin(kSslModes), std::end(kSslModes),
                       [&](const char* known) { return mode == QLatin1String(known); });
}

} // namespace

bool IsServerLocation(const QString& location)
{
    return std::any_of(std::begin(kSchemes), std::end(kSchemes), [&](const char* scheme) {
        return location.startsWith(QLatin1String(scheme) + QLatin1String("://"), Qt::CaseInsensitive);
    });
}

std::variant<ServerLocation, QString> ParseServerLocation(const QString& location)
{
    // QUrl's own error text quotes the whole URL, password and all: not used.
    const QUrl url(location, QUrl::StrictMode);
    // A strict QUrl also accepts other schemes, so the scheme is checked as well, and the error
    // text never quotes the location.
    if (!url.isValid() || !IsServerLocation(location))
        return QStringLiteral("not a URL of the form postgresql://[USER[:PASSWORD]@]HOST[:PORT]/DBNAME");
    ServerLocation server;
    server.host = url.host(QUrl::FullyDecoded);
    if (server.host.isEmpty())
        return QStringLiteral("no server (HOST)");
    // When no port is written, the default is used. A written port of 0 is caught by the range
    // check.
    const int port = url.port(kDefaultServerPort);
    if (port < 1 || port > 65535)
        return QStringLiteral("the port must be 1 to 65535");
    server.port = port;
    const QString path = url.path(QUrl::FullyDecoded);
    // "/logbook" gives "logbook". A path of "" or "/" gives an empty database, and "/a/b" holds a
    // '/'; both are refused.
    server.database = path.mid(1);
    if (!path.startsWith(QLatin1Char('/')) || server.database.isEmpty() || server.database.contains(QLatin1Char('/')))
        return QStringLiteral("no database (/DBNAME after the server)");
    if (url.hasFragment())
        return QStringLiteral("a URL of a logbook has no #fragment");
    // The only query item allowed is sslmode, and only once. An empty or unknown value fails
    // IsSslMode and so never gets stored, which keeps the isEmpty test a reliable sign of a second
    // sslmode.
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (key != QLatin1String("sslmode"))
            return QStringLiteral("the only setting is sslmode, not '%1'").arg(key);
        if (!server.sslMode.isEmpty())
            return QStringLiteral("sslmode is given twice");
        if (!IsSslMode(value))
            return QStringLiteral("sslmode must be one of disable, allow, prefer, require, verify-ca, verify-full, "
                                  "not '%1'")
                .arg(value);
        server.sslMode = value;
    }
    // The user and password are read only after every check, so none of the refusals above can
    // include them.
    server.user = url.userName(QUrl::FullyDecoded);
    server.password = url.password(QUrl::FullyDecoded);
    return server;
}

QString ServerName(const ServerLocation& server)
{
    QString user = server.user;
    // The user falls back to PGUSER, then USER, so the name shows who will log in when the
    // location names no one.
    if (user.isEmpty())
        user = qEnvironmentVariable("PGUSER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USER");
    // An IPv6 host is bracketed so that its colons don't run into the port separator: "::1"
    // becomes "[::1]:5432".
    const QString host = server.host.contains(QLatin1Char(':')) ? QLatin1Char('[') + server.host + QLatin1Char(']')
                                                                : server.host;
    return QStringLiteral("%1@%2:%3/%4").arg(user, host).arg(server.port).arg(server.database);
}

QString ServerUrl(const ServerLocation& server, bool withPassword)
{
    QUrl url;
    url.setScheme(QLatin1String(kSchemes[0]));
    url.setUserName(server.user, QUrl::DecodedMode);
    if (withPassword && !server.password.isEmpty())
        url.setPassword(server.password, QUrl::DecodedMode);
    url.setHost(server.host, QUrl::DecodedMode);
    // The default port is left out, so a location written without ":5432" comes back the same way.
    if (server.port != kDefaultServerPort)
        url.setPort(server.port);
    url.setPath(QLatin1Char('/') + server.database, QUrl::DecodedMode);
    if (!server.sslMode.isEmpty())
        url.setQuery(QStringLiteral("sslmode=") + server.sslMode);
    // FullyEncoded %-encodes any '@', ':' or '/' in the user, password or database, so the URL
    // parses back to the same fields.
    return url.toString(QUrl::FullyEncoded);
}

QString LocationWithoutPassword(const QString& location)
{
    if (!IsServerLocation(location))
        return location;
    // IsServerLocation has already confirmed that the text starts with a scheme followed by "://",
    // so start points just past it.
    const qsizetype start = location.indexOf(QLatin1String("://")) + 3;
    // The password ends at the last '@': one typed with '/', '?' or '#' not
    // %-encoded is hidden too (a database name with '@' only hides more).
    const qsizetype at = location.lastIndexOf(QLatin1Char('@'));
    // With no '@' after the scheme there is no user part, and so nothing to hide.
    if (at < start)
        return location;
    const qsizetype colon = location.indexOf(QLatin1Char(':'), start);
    if (colon < 0 || colon > at)
        return location;
    return location.left(colon + 1) + QStringLiteral("***") + location.mid(at);
}

} // namespace korvane

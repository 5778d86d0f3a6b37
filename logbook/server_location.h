#pragma once

// A logbook on a PostgreSQL server, given as
// postgresql://[USER[:PASSWORD]@]HOST[:PORT]/DBNAME[?sslmode=MODE].
// A password is libpq's business (PGPASSWORD, ~/.pgpass) or the URL's: it is
// never part of a server's name, an error or anything kept.

#include <QString>

#include <variant>

namespace korvane {

inline constexpr int kDefaultServerPort = 5432;

struct ServerLocation {
    QString user;     // empty: libpq's own (PGUSER, else the login name)
    QString password; // empty: libpq's own (PGPASSWORD, ~/.pgpass)
    QString host;
    int port = kDefaultServerPort;
    QString database;
    QString sslMode; // empty: libpq's own (prefer)

    bool operator==(const ServerLocation&) const = default;
};

// The TLS modes of libpq's sslmode, weakest first.
inline constexpr const char* kSslModes[] = {"disable", "allow", "prefer", "require", "verify-ca", "verify-full"};

// Whether the location names a server (postgresql:// or postgres://) rather
// than a file.
bool IsServerLocation(const QString& location);

// The server's location, or what is wrong with it (one line, without the
// password).
std::variant<ServerLocation, QString> ParseServerLocation(const QString& location);

// user@host:port/dbname, as errors name the server; the user libpq will log
// in as when the location names none.
QString ServerName(const ServerLocation& server);

// The location as a URL; with the password only when asked for (to hand to
// Logbook::Open, never to show or keep).
QString ServerUrl(const ServerLocation& server, bool withPassword = false);

// The location as it may be shown: a server's password replaced by ***.
QString LocationWithoutPassword(const QString& location);

} // namespace korvane

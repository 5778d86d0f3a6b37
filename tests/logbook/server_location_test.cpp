// A server's location: what selects PostgreSQL, what is refused, and that
// the password shows nowhere.

#include "logbook/server_location.h"

#include <gtest/gtest.h>

#include <optional>
#include <variant>

namespace korvane {
namespace {

TEST(ServerLocation, UrlsAreParsedOrRefusedWithoutThePassword)
{
    qputenv("PGUSER", "bench");
    struct Case {
        const char* url;
        std::optional<ServerLocation> expected; // none: refused
        const char* name;                       // ServerName when parsed
    };
    const Case cases[] = {
        {"postgresql://korvane:s3cret@db.workshop:5433/logbook?sslmode=verify-full",
         ServerLocation{"korvane", "s3cret", "db.workshop", 5433, "logbook", "verify-full"},
         "korvane@db.workshop:5433/logbook"},
        {"postgresql://db.workshop/logbook", ServerLocation{"", "", "db.workshop", 5432, "logbook", ""},
         "bench@db.workshop:5432/logbook"},
        {"postgres://m%C3%A9canicien:p%40ss%3Aw@10.0.0.5/shop%20log",
         ServerLocation{QStringLiteral("mécanicien"), "p@ss:w", "10.0.0.5", 5432, "shop log", ""},
         "mécanicien@10.0.0.5:5432/shop log"},
        {"POSTGRESQL://[::1]:6000/k", ServerLocation{"", "", "::1", 6000, "k", ""}, "bench@[::1]:6000/k"},
        {"postgresql://u:pw@host/", std::nullopt, nullptr},
        {"postgresql://u:pw@host", std::nullopt, nullptr},
        {"postgresql://u:pw@/db", std::nullopt, nullptr},
        {"postgresql://u:pw@host/a/b", std::nullopt, nullptr},
        {"postgresql://u:pw@host:0/db", std::nullopt, nullptr},
        {"postgresql://u:pw@host:70000/db", std::nullopt, nullptr},
        {"postgresql://u:pw@host/db?sslmode=sometimes", std::nullopt, nullptr},
        {"postgresql://u:pw@host/db?sslmode=require&sslmode=disable", std::nullopt, nullptr},
        {"postgresql://u:pw@host/db?password=pw", std::nullopt, nullptr},
        {"postgresql://u:pw@host/db#top", std::nullopt, nullptr},
        {"postgresql://u:pw@ho st/db", std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const QString url = QString::fromUtf8(c.url);
        EXPECT_TRUE(IsServerLocation(url));
        const auto parsed = ParseServerLocation(url);
        if (c.expected) {
            ASSERT_TRUE(std::holds_alternative<ServerLocation>(parsed)) << std::get<QString>(parsed).toStdString();
            const ServerLocation& server = std::get<ServerLocation>(parsed);
            EXPECT_EQ(server, *c.expected);
            EXPECT_EQ(ServerName(server), QString::fromUtf8(c.name));
            // The URL made again says the same, with the password only when asked.
            EXPECT_EQ(std::get<ServerLocation>(ParseServerLocation(ServerUrl(server, true))), server);
            EXPECT_FALSE(ServerUrl(server).contains(QStringLiteral("s3cret")));
        } else {
            ASSERT_TRUE(std::holds_alternative<QString>(parsed));
            EXPECT_FALSE(std::get<QString>(parsed).contains(QStringLiteral("pw")));
            EXPECT_FALSE(LocationWithoutPassword(url).contains(QStringLiteral(":pw@")));
        }
    }
    qunsetenv("PGUSER");
}

TEST(ServerLocation, FilesAreNotServers)
{
    for (const char* file : {"/var/lib/korvane/logbook.sqlite", "logbook.sqlite", "postgresql.sqlite",
                             "./postgresql://x/y", "C:/postgresql/logbook"}) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(IsServerLocation(QString::fromLatin1(file)));
        EXPECT_EQ(LocationWithoutPassword(QString::fromLatin1(file)), QString::fromLatin1(file));
    }
    for (const char* location : {"postgresql://u:p@ss@h/d", "postgresql://u:pa/ss@h/d", "postgresql://u:pa?s#s@h/d"})
        EXPECT_EQ(LocationWithoutPassword(QString::fromLatin1(location)), QStringLiteral("postgresql://u:***@h/d"));
    EXPECT_EQ(LocationWithoutPassword(QStringLiteral("postgresql://u@h:5/d")), QStringLiteral("postgresql://u@h:5/d"));
}

} // namespace
} // namespace korvane

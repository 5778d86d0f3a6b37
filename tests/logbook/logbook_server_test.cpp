// A logbook on the test server: a database that is not Korvane's, a newer
// schema, a server that is not there or refuses the login: each refused with
// an error naming the server (never the password), the database as it was.

#include "logbook_fixture.h"

#include "logbook/internal/logbook_schema.h"
#include "logbook/server_location.h"
#include "logbook/server_probe.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace korvane::logbook_test {
namespace {

class LogbookServerTest : public LogbookTest {
protected:
    Backend backend() const override { return Backend::Postgres; }
    QStringList Tables(const QString& url) const
    {
        return ColumnOnTestServer(url, QStringLiteral("SELECT table_name FROM information_schema.tables "
                                                      "WHERE table_schema = 'public' ORDER BY table_name"));
    }
    // The test database's URL with another user, password or port.
    static QString With(const QString& url, const char* user, const char* password, int port = 0)
    {
        ServerLocation server = std::get<ServerLocation>(ParseServerLocation(url));
        server.user = QString::fromLatin1(user);
        server.password = QString::fromLatin1(password);
        if (port)
            server.port = port;
        return ServerUrl(server, true);
    }
};

TEST_F(LogbookServerTest, AnEmptyDatabaseIsReadAsNoLogbookYetAndMadeByTheFirstWriter)
{
    const QString url = Path();
    const LogbookError error = Refused(Logbook::Open(url, LogbookAccess::Read));
    EXPECT_EQ(error.kind, LogbookErrorKind::Missing);
    EXPECT_TRUE(Tables(url).isEmpty());
    auto logbook = OpenForWriting(url);
    ASSERT_TRUE(logbook);
    EXPECT_EQ(Tables(url), (QStringList{"check_valve", "engine", "engine_check", "korvane_logbook", "tray_shim"}));
    EXPECT_EQ(ColumnOnTestServer(url, QStringLiteral("SELECT schema_version FROM korvane_logbook")),
              QStringList{QString::number(kSchemaVersion)});
    // The location is the server's name, without the password.
    const ServerLocation server = std::get<ServerLocation>(ParseServerLocation(url));
    EXPECT_EQ(logbook->location(), ServerName(server));
}

TEST_F(LogbookServerTest, ADatabaseOfAnotherProgramOrANewerSchemaIsLeftAsItWas)
{
    const QString foreign = Path("foreign");
    ASSERT_EQ(RunOnTestServer(foreign, QStringLiteral("CREATE TABLE engine (id INTEGER PRIMARY KEY, name TEXT)")), "");
    ASSERT_EQ(RunOnTestServer(foreign, QStringLiteral("INSERT INTO engine VALUES (1, 'theirs')")), "");
    const QString newer = Path("newer");
    {
        auto logbook = OpenForWriting(newer);
        ASSERT_TRUE(logbook);
        Expect(logbook->RecordCheck(CheckOf(QStringLiteral("CB 500"), "2026-05-01", 1000)));
    }
    ASSERT_EQ(RunOnTestServer(newer, QStringLiteral("UPDATE korvane_logbook SET schema_version = %1")
                                         .arg(kSchemaVersion + 1)),
              "");
    for (const LogbookAccess access : {LogbookAccess::Write, LogbookAccess::Read}) {
        EXPECT_EQ(Refused(Logbook::Open(foreign, access)).kind, LogbookErrorKind::NotALogbook);
        EXPECT_EQ(Tables(foreign), QStringList{"engine"});
        EXPECT_EQ(ColumnOnTestServer(foreign, QStringLiteral("SELECT name FROM engine")), QStringList{"theirs"});
        const LogbookError error = Refused(Logbook::Open(newer, access));
        EXPECT_EQ(error.kind, LogbookErrorKind::NewerSchema);
        EXPECT_EQ(ColumnOnTestServer(newer, QStringLiteral("SELECT COUNT(*) FROM engine_check")), QStringList{"1"});
    }
}

TEST_F(LogbookServerTest, EveryEarlierSchemaIsBroughtForward)
{
    for (int version = 1; version < kSchemaVersion; ++version) {
        SCOPED_TRACE(version);
        const QString url = Path(("v" + std::to_string(version)).c_str());
        for (int to = 1; to <= version; ++to) {
            for (const QString& sql : MigrationStatements(PostgresDialect(), to))
                ASSERT_EQ(RunOnTestServer(url, sql), "");
            ASSERT_EQ(RunOnTestServer(url, QStringLiteral("UPDATE korvane_logbook SET schema_version = %1").arg(to)), "");
        }
        // A reader brings it forward too.
        auto logbook = Expect(Logbook::Open(url, LogbookAccess::Read));
        ASSERT_TRUE(logbook);
        EXPECT_TRUE(Expect(logbook->Tray()).empty());
        EXPECT_EQ(ColumnOnTestServer(url, QStringLiteral("SELECT schema_version FROM korvane_logbook")),
                  QStringList{QString::number(kSchemaVersion)});
        // ... and writes nothing itself.
        EXPECT_EQ(Refused(logbook->AddEngine(EngineFields{QStringLiteral("X"), {}, {}, {}, OdometerUnit::Kilometres, {}, {}}))
                      .kind,
                  LogbookErrorKind::ReadOnly);
    }
}

// A server with nobody listening, and a login the server refuses.
TEST_F(LogbookServerTest, AServerThatCannotBeReachedOrRefusesTheLoginIsNamedWithoutThePassword)
{
    const QString url = Path();
    const ServerLocation server = std::get<ServerLocation>(ParseServerLocation(url));
    struct Case {
        const char* why;
        QString location;
        QString name;
        bool password; // a password asked for might open it
    };
    const Case cases[] = {
        {"nobody listening", With(url, "korvane", "s3cret-pw", 1),
         QStringLiteral("korvane@%1:1/%2").arg(server.host, server.database), false},
        {"no such user", With(url, "nobody_here", "s3cret-pw"),
         QStringLiteral("nobody_here@%1:%2/%3").arg(server.host).arg(server.port).arg(server.database), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        for (const LogbookAccess access : {LogbookAccess::Write, LogbookAccess::Read}) {
            const LogbookError error = Refused(Logbook::Open(c.location, access));
            EXPECT_EQ(error.kind, LogbookErrorKind::CannotOpen);
            EXPECT_EQ(RefusedForPassword(error), c.password) << error.detail.toStdString();
            for (const UiLanguage language : {UiLanguage::English, UiLanguage::Russian}) {
                const std::string text = LogbookErrorText(error, language);
                EXPECT_EQ(text.rfind(c.name.toStdString() + ": ", 0), 0u) << text;
                EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
            }
        }
    }
    const LogbookError bad = Refused(Logbook::Open(QStringLiteral("postgresql://me:s3cret@host"), LogbookAccess::Write));
    EXPECT_EQ(bad.kind, LogbookErrorKind::BadLocation);
    EXPECT_EQ(LogbookErrorText(bad, UiLanguage::English),
              "'postgresql://me:***@host' is not a logbook's server: no database (/DBNAME after the server)");
}

// The test server wants a password of every user but its own: its
// korvane_bench's is "bench-secret".
TEST_F(LogbookServerTest, APasswordComesFromTheUrlOrFromLibpqsOwnPlaces)
{
    const QString url = Path();
    const ServerLocation server = std::get<ServerLocation>(ParseServerLocation(url));
    ASSERT_EQ(RunOnTestServer(url, QStringLiteral("ALTER DATABASE %1 OWNER TO korvane_bench").arg(server.database)), "");
    const std::string name = QStringLiteral("korvane_bench@%1:%2/%3")
                                 .arg(server.host)
                                 .arg(server.port)
                                 .arg(server.database)
                                 .toStdString();
    qunsetenv("PGPASSWORD");
    for (const char* password : {"", "not-the-secret"}) {
        SCOPED_TRACE(password);
        const LogbookError error = Refused(Logbook::Open(With(url, "korvane_bench", password), LogbookAccess::Write));
        EXPECT_EQ(error.kind, LogbookErrorKind::CannotOpen);
        EXPECT_TRUE(RefusedForPassword(error)) << error.detail.toStdString();
        const std::string text = LogbookErrorText(error, UiLanguage::English);
        EXPECT_EQ(text.rfind(name + ": cannot be opened: ", 0), 0u) << text;
        EXPECT_NE(text.find("password"), std::string::npos) << text;
        if (*password) {
            EXPECT_EQ(text.find(password), std::string::npos) << text;
        }
    }
    auto logbook = Expect(Logbook::Open(With(url, "korvane_bench", "bench-secret"), LogbookAccess::Write));
    ASSERT_TRUE(logbook);
    EXPECT_EQ(logbook->location().toStdString(), name);
    Expect(logbook->RecordCheck(CheckOf(QStringLiteral("CB 500"), "2026-05-01", 1000)));
    logbook.reset();
    qputenv("PGPASSWORD", "bench-secret");
    logbook = Expect(Logbook::Open(With(url, "korvane_bench", ""), LogbookAccess::Read));
    qunsetenv("PGPASSWORD");
    ASSERT_TRUE(logbook);
    EXPECT_EQ(Expect(logbook->Engines()).size(), 1u);
}

// A login alone: the test server lets the right user in, and says when the
// password is wrong (a password asked for may open it).
TEST_F(LogbookServerTest, AProbeTellsALoginFromARefusal)
{
    const QString url = Path();
    const ServerLocation server = std::get<ServerLocation>(ParseServerLocation(url));
    EXPECT_FALSE(ProbeServer(server));
    ServerLocation bench = std::get<ServerLocation>(ParseServerLocation(With(url, "korvane_bench", "wrong-one")));
    const std::optional<LogbookError> refused = ProbeServer(bench);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind, LogbookErrorKind::CannotOpen);
    EXPECT_TRUE(RefusedForPassword(*refused)) << refused->detail.toStdString();
    EXPECT_FALSE(refused->location.contains(QStringLiteral("wrong-one")));
    bench.password = QStringLiteral("bench-secret");
    EXPECT_FALSE(ProbeServer(bench));
}

// A server that accepts the connection and never answers (a listening socket
// nobody reads): the probe gives up after its timeout, naming the server.
TEST(ServerProbe, ASilentServerIsGivenUpAfterTheTimeout)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::listen(listener, 8), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const ServerLocation server{"bench", "s3cret", "127.0.0.1", ntohs(address.sin_port), "shop", "disable"};
    QElapsedTimer clock;
    clock.start();
    const std::optional<LogbookError> refused = ProbeServer(server, 2);
    const qint64 waited = clock.elapsed();
    ::close(listener);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind, LogbookErrorKind::CannotOpen);
    EXPECT_FALSE(RefusedForPassword(*refused));
    EXPECT_EQ(refused->location, ServerName(server));
    EXPECT_FALSE(refused->detail.contains(QStringLiteral("s3cret")));
    EXPECT_GE(waited, 1500);
    EXPECT_LT(waited, 4500);
}

} // namespace
} // namespace korvane::logbook_test

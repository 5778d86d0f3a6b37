// The page server's answer to each request head: the page, the pairing, the
// WebSocket of the paired phone, and nothing for anyone else.

#include "phone/phone_gate.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using Kind = GateDecision::Kind;
// The authority the server is reached by: Host must name it exactly, port included, as the cases
// with korvane.test and with port 80 show.
const QByteArray kAuthority = "192.168.1.20:8123";

RequestHead Head(const QByteArray& text)
{
    // The builders end each header line with CRLF, so the extra CRLF makes the blank line that
    // completes the head; a head that is not Complete is reported with its text.
    const HeadResult result = ReadRequestHead(text + "\r\n");
    EXPECT_EQ(result.reading, HeadReading::Complete) << text.toStdString();
    return result.head;
}

QByteArray Get(const QByteArray& target, const QByteArray& more = {})
{
    return "GET " + target + " HTTP/1.1\r\nHost: " + kAuthority + "\r\n" + more;
}

QByteArray Upgrade(const QByteArray& secret, const QByteArray& more = {})
{
    // Connection lists keep-alive before Upgrade, so Upgrade is accepted as one token of a list,
    // and Origin names kAuthority over http, as the page's own would.
    return Get("/ws?s=" + secret, "Upgrade: websocket\r\nConnection: keep-alive, Upgrade\r\n"
                                  "Origin: http://" + kAuthority + "\r\n" + more);
}

TEST(DecideRequest, PairsTheFirstPhoneAndAdmitsOnlyItsWebSocket)
{
    const Pairing::Clock::time_point now{};
    Pairing pairing(now);
    const QByteArray token = pairing.token(now);

    // The bare page is served before any pairing; only the WebSocket needs the secret.
    EXPECT_EQ(DecideRequest(Head(Get("/")), kAuthority, pairing, now).kind, Kind::Page);
    EXPECT_EQ(DecideRequest(Head(Upgrade("nothing")), kAuthority, pairing, now).kind, Kind::Forbidden);

    // Opening the pairing link answers with the page and hands out the secret; the same link again
    // is Taken, and an unknown one is UnknownLink rather than Forbidden.
    const GateDecision paired = DecideRequest(Head(Get("/j/" + token)), kAuthority, pairing, now);
    ASSERT_EQ(paired.kind, Kind::Page);
    ASSERT_FALSE(paired.secret.isEmpty());
    EXPECT_EQ(DecideRequest(Head(Upgrade(paired.secret)), kAuthority, pairing, now).kind, Kind::Upgrade);
    EXPECT_EQ(DecideRequest(Head(Get("/j/" + token)), kAuthority, pairing, now).kind, Kind::Taken);
    EXPECT_EQ(DecideRequest(Head(Get("/j/wrong")), kAuthority, pairing, now).kind, Kind::UnknownLink);
}

TEST(DecideRequest, RefusesEverythingElse)
{
    const Pairing::Clock::time_point now{};
    Pairing pairing(now);
    const QByteArray token = pairing.token(now);
    // The secret comes from a real pairing, so the refusals below turn on the other parts of each
    // head, not on a missing phone.
    const QByteArray secret = DecideRequest(Head(Get("/j/" + token)), kAuthority, pairing, now).secret;
    ASSERT_FALSE(secret.isEmpty());
    // The other-secret case keeps the first 42 characters and swaps the last between A and B, so
    // it differs in one character at the same length.
    const struct {
        const char* what;
        QByteArray head;
        Kind kind;
    } cases[]{
        {"no Host", "GET / HTTP/1.1\r\n", Kind::Forbidden},
        {"a name resolving here", "GET / HTTP/1.1\r\nHost: korvane.test:8123\r\n", Kind::Forbidden},
        {"another port", "GET / HTTP/1.1\r\nHost: 192.168.1.20:80\r\n", Kind::Forbidden},
        {"Host twice", Get("/", "Host: " + kAuthority + "\r\n"), Kind::Forbidden},
        {"a foreign Origin", Get("/", "Origin: http://evil.example\r\n"), Kind::Forbidden},
        {"an https Origin", Get("/", "Origin: https://" + kAuthority + "\r\n"), Kind::Forbidden},
        {"the null Origin", Get("/", "Origin: null\r\n"), Kind::Forbidden},
        {"a foreign Origin on the WebSocket", Upgrade(secret, "Origin: http://evil.example\r\n"), Kind::Forbidden},
        {"the WebSocket without upgrading", Get("/ws?s=" + secret), Kind::Forbidden},
        {"the WebSocket upgrading to something else",
         Get("/ws?s=" + secret, "Upgrade: h2c\r\nConnection: Upgrade\r\n"), Kind::Forbidden},
        {"another secret", Upgrade(secret.left(42) + (secret.endsWith('A') ? "B" : "A")), Kind::Forbidden},
        {"a POST", "POST / HTTP/1.1\r\nHost: " + kAuthority + "\r\n", Kind::BadMethod},
        {"a file", Get("/etc/passwd"), Kind::NotFound},
        {"the page under another name", Get("/index.html"), Kind::NotFound},
        {"a query on the page", Get("/?x=1"), Kind::NotFound},
        {"the logbook", Get("/logbook"), Kind::NotFound},
    };
    // Every case is decided against the same paired state; the closing Upgrade shows that no
    // refusal revoked or replaced the pairing.
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        EXPECT_EQ(DecideRequest(Head(entry.head), kAuthority, pairing, now).kind, entry.kind);
    }
    // None of it unpaired the phone.
    EXPECT_EQ(DecideRequest(Head(Upgrade(secret)), kAuthority, pairing, now).kind, Kind::Upgrade);
}

} // namespace
} // namespace korvane

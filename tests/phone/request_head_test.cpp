// The request heads the phone's page server reads: what a browser sends, and
// what a hostile sender might.

#include "phone/request_head.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// length counts the bytes through the blank line, so whatever follows stays for the next reader.
// Field names are looked up in lowercase. A value loses blanks and tabs at its ends but keeps
// those inside, a colon with no blank after it still counts, and an absent field is nullopt.
TEST(ReadRequestHead, ReadsABrowsersRequest)
{
    const QByteArray bytes = "GET /j/AbC-_x HTTP/1.1\r\n"
                             "Host: 192.168.1.20:8123\r\n"
                             "User-Agent: Mozilla/5.0 (Linux; Android 14)\r\n"
                             "Accept:text/html\r\n"
                             "X-Blanks:   kept inside  \t\r\n"
                             "\r\n"
                             "left for the next reader";
    const HeadResult result = ReadRequestHead(bytes);
    ASSERT_EQ(result.reading, HeadReading::Complete);
    EXPECT_EQ(result.length, bytes.indexOf("left"));
    EXPECT_EQ(result.head.method, "GET");
    EXPECT_EQ(result.head.target, "/j/AbC-_x");
    EXPECT_EQ(result.head.version, "HTTP/1.1");
    EXPECT_EQ(result.head.field("host"), QByteArray("192.168.1.20:8123"));
    EXPECT_EQ(result.head.field("accept"), QByteArray("text/html"));
    EXPECT_EQ(result.head.field("x-blanks"), QByteArray("kept inside"));
    EXPECT_EQ(result.head.field("origin"), std::nullopt);
}

// Two fields that differ only in case are the same field. field() then gives nullopt rather than
// picking one, while fieldCount reports 2.
TEST(ReadRequestHead, TakesAFieldGivenTwiceAsNotGiven)
{
    const HeadResult result = ReadRequestHead("GET / HTTP/1.1\r\nHost: a:1\r\nhost: b:2\r\n\r\n");
    ASSERT_EQ(result.reading, HeadReading::Complete);
    EXPECT_EQ(result.head.field("host"), std::nullopt);
    EXPECT_EQ(result.head.fieldCount("host"), 2);
}

TEST(ReadRequestHead, SaysWhatIsWrongWithEveryOtherHead)
{
    // Incomplete means more bytes may still make a valid head. Malformed and TooLarge are final.
    // The NUL case is built with its length of 15, so the byte array keeps the NUL instead of
    // stopping at it. Past 8 KiB the answer is TooLarge, whether or not the blank line has come.
    const struct {
        const char* what;
        QByteArray bytes;
        HeadReading reading;
    } cases[]{
        {"nothing yet", "", HeadReading::Incomplete},
        {"half a request line", "GET /j/abc HT", HeadReading::Incomplete},
        {"no blank line yet", "GET / HTTP/1.1\r\nHost: a:1\r\n", HeadReading::Incomplete},
        {"a CR waiting for its LF", "GET / HTTP/1.1\r", HeadReading::Incomplete},
        {"a bare LF", "GET / HTTP/1.1\nHost: a\n\n", HeadReading::Malformed},
        {"a NUL before the end", QByteArray("GET /\0 HTTP/1.1", 15), HeadReading::Malformed},
        {"a target without its slash", "GET j/abc HTTP/1.1\r\n\r\n", HeadReading::Malformed},
        {"an absolute target", "GET http://evil/ HTTP/1.1\r\n\r\n", HeadReading::Malformed},
        {"two blanks in the request line", "GET  / HTTP/1.1\r\n\r\n", HeadReading::Malformed},
        {"another protocol", "GET / HTTP/2.0\r\n\r\n", HeadReading::Malformed},
        {"a folded field", "GET / HTTP/1.1\r\nHost: a\r\n b\r\n\r\n", HeadReading::Malformed},
        {"a name with a blank", "GET / HTTP/1.1\r\nHo st: a\r\n\r\n", HeadReading::Malformed},
        {"a field without a colon", "GET / HTTP/1.1\r\nHost\r\n\r\n", HeadReading::Malformed},
        {"a byte past ASCII in a value", "GET / HTTP/1.1\r\nX: \xd0\xb0\r\n\r\n", HeadReading::Malformed},
        {"a head of 8 KiB without its end", "GET / HTTP/1.1\r\nX: " + QByteArray(8192, 'a'), HeadReading::TooLarge},
        {"a blank line past 8 KiB", "GET / HTTP/1.1\r\nX: " + QByteArray(8192, 'a') + "\r\n\r\n",
         HeadReading::TooLarge},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        EXPECT_EQ(ReadRequestHead(entry.bytes).reading, entry.reading);
    }
    // One field more than kMaxRequestFields is also TooLarge, however short the head is.
    QByteArray many = "GET / HTTP/1.1\r\n";
    for (int i = 0; i <= kMaxRequestFields; ++i)
        many += "X: 1\r\n";
    EXPECT_EQ(ReadRequestHead(many + "\r\n").reading, HeadReading::TooLarge);
}

} // namespace
} // namespace korvane

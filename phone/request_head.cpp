/*
 * Parses the head of an HTTP request from raw bytes, reading nothing past the blank line.
 * ReadRequestHead finds the blank line within the size limit, splits the lines, and hands the
 * first to ReadRequestLine and the rest to ReadField. The RequestHead they fill is returned only
 * when every line has passed. When no blank line has arrived yet, it either waits or refuses
 * early, once the bytes hold a stray control character or reach the limit.
 */
#include "phone/request_head.h"

#include <algorithm>
#include <utility>

namespace korvane {

namespace {

// RFC 9110's token characters.
bool IsTokenCharacter(char c)
{
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool IsToken(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), IsTokenCharacter);
}

// Visible ASCII, and in a field's value blanks and tabs too.
bool IsVisible(char c) { return c > 0x20 && c < 0x7f; }
bool IsValueCharacter(char c) { return IsVisible(c) || c == ' ' || c == '\t'; }

QByteArrayView Trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

bool ReadRequestLine(QByteArrayView line, RequestHead& head)
{
    // For "GET /j/x HTTP/1.1" the first blank is at 3 and the second 4 past it, so the target is
    // "/j/x" and the version is "HTTP/1.1". Any further blank lands in the version, which then
    // fails its exact match.
    const qsizetype first = line.indexOf(' ');
    if (first <= 0)
        return false;
    const qsizetype second = line.sliced(first + 1).indexOf(' ');
    if (second <= 0)
        return false;
    const QByteArrayView method = line.first(first);
    const QByteArrayView target = line.sliced(first + 1, second);
    const QByteArrayView version = line.sliced(first + 1 + second + 1);
    if (!IsToken(method) || !target.startsWith('/') || !std::all_of(target.begin(), target.end(), IsVisible))
        return false;
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return false;
    head.method = method.toByteArray();
    head.target = target.toByteArray();
    head.version = version.toByteArray();
    return true;
}

bool ReadField(QByteArrayView line, RequestHead& head)
{
    const qsizetype colon = line.indexOf(':');
    // A name must come before the colon. A blank before the colon, or a folded line starting with
    // one, fails the token check.
    if (colon <= 0)
        return false;
    const QByteArrayView name = line.first(colon);
    const QByteArrayView value = line.sliced(colon + 1);
    if (!IsToken(name) || !std::all_of(value.begin(), value.end(), IsValueCharacter))
        return false;
    head.fields.emplace_back(name.toByteArray().toLower(), Trimmed(value).toByteArray());
    return true;
}

} // namespace

std::optional<QByteArray> RequestHead::field(QByteArrayView name) const
{
    std::optional<QByteArray> found;
    for (const auto& [fieldName, value] : fields) {
        if (fieldName != name)
            continue;
        // A second match makes the answer none, whether or not the two values are equal.
        if (found)
            return std::nullopt;
        found = value;
    }
    return found;
}

int RequestHead::fieldCount(QByteArrayView name) const
{
    return static_cast<int>(
        std::count_if(fields.begin(), fields.end(), [name](const auto& field) { return field.first == name; }));
}

HeadResult ReadRequestHead(QByteArrayView bytes)
{
    HeadResult result;
    const QByteArrayView within = bytes.first(std::min(bytes.size(), kMaxRequestHead));
    const qsizetype end = within.indexOf("\r\n\r\n");
    if (end < 0) {
        // Bytes at or beyond the limit with no blank line can never become a head; fewer bytes
        // still may.
        result.reading = bytes.size() >= kMaxRequestHead ? HeadReading::TooLarge : HeadReading::Incomplete;
        // A bare CR or LF, or any other control character, already spoils it.
        for (qsizetype i = 0; i < within.size(); ++i) {
            const char c = within[i];
            // A CR counts as a line end when an LF follows it, or when it is the last byte read so
            // far and its LF is still to come; an LF counts only after a CR.
            const bool lineEnd = c == '\r' ? (i + 1 == within.size() || within[i + 1] == '\n')
                                           : c == '\n' && i > 0 && within[i - 1] == '\r';
            if (!lineEnd && !IsValueCharacter(c)) {
                result.reading = HeadReading::Malformed;
                break;
            }
        }
        return result;
    }
    // What is read goes into the result only once the whole head is read.
    RequestHead head;
    // Keeping each line's CR LF means every line finds its end. With "GET / HTTP/1.1\r\n\r\n", end
    // is 14, so rest is the first 16 bytes, holding one line, and the length is 18.
    QByteArrayView rest = within.first(end + 2); // each line with its CR LF
    bool requestLine = true;
    while (!rest.isEmpty()) {
        const qsizetype lineEnd = rest.indexOf("\r\n");
        const QByteArrayView line = rest.first(lineEnd);
        rest = rest.sliced(lineEnd + 2);
        // A CR or LF left inside a line is a bare line end, which makes the head Malformed.
        if (line.contains('\r') || line.contains('\n'))
            return {HeadReading::Malformed, {}, 0};
        if (requestLine) {
            if (!ReadRequestLine(line, head))
                return {HeadReading::Malformed, {}, 0};
            requestLine = false;
            continue;
        }
        // The 65th field makes the head too large.
        if (static_cast<qsizetype>(head.fields.size()) == kMaxRequestFields)
            return {HeadReading::TooLarge, {}, 0};
        if (!ReadField(line, head))
            return {HeadReading::Malformed, {}, 0};
    }
    return {HeadReading::Complete, std::move(head), end + 4};
}

} // namespace korvane

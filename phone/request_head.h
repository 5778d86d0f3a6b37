#pragma once

// The head of an HTTP/1.1 request as the phone's page server reads it off the
// network: the request line and the header fields. The server takes no body,
// so nothing past the blank line is read. Whatever the bytes, reading them
// never grows past kMaxRequestHead.

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <utility>
#include <vector>

namespace korvane {

inline constexpr qsizetype kMaxRequestHead = 8 * 1024;
inline constexpr qsizetype kMaxRequestFields = 64;

struct RequestHead {
    QByteArray method;  // "GET"
    QByteArray target;  // "/j/TOKEN", starting with '/'
    QByteArray version; // "HTTP/1.1" or "HTTP/1.0"
    // Names lower-cased, values without the blanks around them, in order.
    std::vector<std::pair<QByteArray, QByteArray>> fields;

    // The value of the field named (lower case); none when it is absent or
    // given more than once (a request that says two things is taken at
    // neither).
    std::optional<QByteArray> field(QByteArrayView name) const;
    int fieldCount(QByteArrayView name) const;
};

enum class HeadReading {
    Incomplete, // no blank line yet, and room for more
    Complete,
    TooLarge,   // no blank line within kMaxRequestHead, or too many fields
    Malformed,
};

struct HeadResult {
    HeadReading reading = HeadReading::Incomplete;
    RequestHead head;     // for Complete only; empty otherwise
    qsizetype length = 0; // the bytes the head takes, blank line included (Complete only)
};

// Reads the head at the start of `bytes`: the request line ("METHOD SP
// TARGET SP HTTP/1.x"), then "name: value" lines, each ending in CR LF, then
// an empty line. Folded lines, control characters, a target not starting
// with '/' or a name that is no token make it Malformed.
HeadResult ReadRequestHead(QByteArrayView bytes);

} // namespace korvane

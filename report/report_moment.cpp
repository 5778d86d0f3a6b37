/*
 * Dates a report: ReportMoment passes SOURCE_DATE_EPOCH, if set, and the local present to
 * ReportMomentFrom, which turns decimal digits into seconds after the epoch in UTC and throws
 * through Refuse on anything else.
 */
#include "report/report_moment.h"

#include <QtGlobal>

#include <string>

namespace korvane {

namespace {

constexpr const char* kVariable = "SOURCE_DATE_EPOCH";

// Shows at most 40 bytes; control bytes, non-ASCII bytes, the quote and the backslash become
// two-digit hex escapes, a tab as \x09, and "..." marks a cut value.
[[noreturn]] void Refuse(const QByteArray& value)
{
    // Long or unprintable values are shown in part, as escapes.
    QByteArray shown = value.left(40);
    std::string text;
    for (const char c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
            static constexpr char kHex[] = "0123456789abcdef";
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        } else {
            text += c;
        }
    }
    if (value.size() > shown.size())
        text += "...";
    throw ReportMomentError(std::string(kVariable) + " must be a whole number of seconds from 0 to " +
                            std::to_string(kLastSourceDateEpoch) + ", found \"" + text + "\"");
}

} // namespace

QDateTime ReportMomentFrom(const std::optional<QByteArray>& sourceDateEpoch, const QDateTime& now)
{
    if (!sourceDateEpoch)
        return now;
    const QByteArray& value = *sourceDateEpoch;
    if (value.isEmpty())
        Refuse(value);
    qint64 seconds = 0;
    for (const char c : value) {
        if (c < '0' || c > '9')
            Refuse(value);
        seconds = seconds * 10 + (c - '0');
        // Checked after every digit, so seconds never pass kLastSourceDateEpoch and the next
        // multiplication by 10 cannot overflow qint64; leading zeros pass, "007" giving 7.
        if (seconds > kLastSourceDateEpoch)
            Refuse(value);
    }
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

QDateTime ReportMoment()
{
    std::optional<QByteArray> value;
    // Set but empty still yields a value, which ReportMomentFrom then refuses; unset yields none.
    if (qEnvironmentVariableIsSet(kVariable))
        value = qgetenv(kVariable);
    return ReportMomentFrom(value, QDateTime::currentDateTime());
}

} // namespace korvane

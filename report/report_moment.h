#pragma once

// The instant a report is dated, for its header lines and its file name.

#include <QByteArray>
#include <QDateTime>

#include <optional>
#include <stdexcept>

namespace korvane {

// The largest SOURCE_DATE_EPOCH taken: 9999-12-31 23:59:59 UTC.
inline constexpr qint64 kLastSourceDateEpoch = 253402300799;

// A SOURCE_DATE_EPOCH that is not a whole number of seconds, 0 to
// kLastSourceDateEpoch; the message names the variable and the value.
class ReportMomentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The variable's value (nothing when it is not set) as the instant: that many
// seconds after 1970-01-01 00:00:00 in UTC, so that the report is the same in
// every time zone; without the variable, `now`. Only decimal digits are a
// value; a variable set to anything else, the empty text included, throws
// ReportMomentError.
QDateTime ReportMomentFrom(const std::optional<QByteArray>& sourceDateEpoch, const QDateTime& now);

// ReportMomentFrom with the environment's SOURCE_DATE_EPOCH and the present
// in local time.
QDateTime ReportMoment();

} // namespace korvane

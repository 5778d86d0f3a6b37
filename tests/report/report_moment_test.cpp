// The instant a report is dated: SOURCE_DATE_EPOCH in UTC, else the present.

#include "report/report_moment.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korvane {
namespace {

// A fixed local time, so that no case depends on the clock; the first test expects it back
// unchanged when the variable is absent.
const QDateTime kNow(QDate(2026, 3, 8), QTime(14, 5, 9));

TEST(ReportMomentFrom, WithoutTheVariableThePresent)
{
    EXPECT_EQ(ReportMomentFrom(std::nullopt, kNow), kNow);
}

TEST(ReportMomentFrom, SecondsSinceTheEpochInUtc)
{
    struct Case {
        const char* value;
        QDate date;
        QTime time;
    };
    // The cases are the epoch itself, a value with leading zeros that must give the same instant
    // as without them, a leap day, and the last second of year 9999, the top of the accepted
    // range.
    const Case cases[] = {
        {"0", QDate(1970, 1, 1), QTime(0, 0, 0)},
        {"1700000000", QDate(2023, 11, 14), QTime(22, 13, 20)},
        {"0001700000000", QDate(2023, 11, 14), QTime(22, 13, 20)},
        {"951782400", QDate(2000, 2, 29), QTime(0, 0, 0)},
        {"253402300799", QDate(9999, 12, 31), QTime(23, 59, 59)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const QDateTime moment = ReportMomentFrom(QByteArray(c.value), kNow);
        // The result must be in UTC rather than local time, so the expected date and time hold on
        // any machine.
        EXPECT_EQ(moment.timeSpec(), Qt::UTC);
        EXPECT_EQ(moment.date(), c.date);
        EXPECT_EQ(moment.time(), c.time);
    }
}

TEST(ReportMomentFrom, AnythingButAWholeNumberInRangeIsRefusedByName)
{
    struct Case {
        QByteArray value;
        const char* shown;
    };
    // Each raw value is paired with how the message quotes it: the newline shows as \x0a, and the
    // 50-digit value is cut short and followed by "...". 253402300800 is one second past the
    // limit.
    const Case cases[] = {
        {"", "\"\""},
        {"-1", "\"-1\""},
        {"+5", "\"+5\""},
        {" 5", "\" 5\""},
        {"5\n", "\"5\\x0a\""},
        {"1.5", "\"1.5\""},
        {"1e9", "\"1e9\""},
        {"now", "\"now\""},
        {"253402300800", "\"253402300800\""},
        {"99999999999999999999999", "\"99999999999999999999999\""},
        {QByteArray(50, '7'), "\"7777777777777777777777777777777777777777...\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        // A call that returns instead of throwing fails the case. Only ReportMomentError is
        // caught, so any other exception escapes and fails the test.
        try {
            ReportMomentFrom(c.value, kNow);
            ADD_FAILURE() << "accepted";
        } catch (const ReportMomentError& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string("SOURCE_DATE_EPOCH must be a whole number of seconds from 0 to "
                                  "253402300799, found ") + c.shown);
        }
    }
}

} // namespace
} // namespace korvane

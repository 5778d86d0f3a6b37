// One assembly of the report for the window and the command line, and the
// report's two encodings.

#include "report/report_for_plan.h"
#include "report/report_file.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

// The report's language comes from the settings (English), while the date and time follow the
// locale passed in: Russian gives dd.MM.yyyy and a 24-hour time.
TEST(ReportDataForPlan, DatedByTheMomentNamedInTheReportsLanguage)
{
    ValveSet valveSet;
    valveSet.settings.uiLanguage = UiLanguage::English;
    valveSet.settings.brand = Brand::Suzuki;
    FittingPlan plan;
    // The row numbers are expected back as fixed English cylinder-and-side texts, and the shim
    // number 150 as "150".
    plan.rows.newShims.push_back({"12892-05C00-150", 150, 7, {}});
    plan.rows.interchanges.push_back({3, 140, 1, {}});
    plan.rows.interchanges.push_back({9, 125, 2, {}});
    const QDateTime moment(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC);
    const QLocale locale(QLocale::Russian, QLocale::Russia);

    const ReportData data =
        ReportDataForPlan(valveSet, plan, ReportPlan::Exact, Brand::Suzuki, std::nullopt, 2, moment, locale);

    EXPECT_EQ(data.language, UiLanguage::English);
    EXPECT_EQ(data.dateText, "14.11.2023");
    EXPECT_EQ(data.timeText, "22:13:20");
    // The shown brand stays empty because nullopt was passed, while the brand in force keeps
    // Suzuki.
    EXPECT_EQ(data.shownBrand, std::nullopt);
    EXPECT_EQ(data.shownShimSize, 2);
    EXPECT_EQ(data.brandInForce, Brand::Suzuki);
    ASSERT_EQ(data.newShimRows.size(), 1U);
    EXPECT_EQ(data.newShimRows[0].firstText, "12892-05C00-150");
    EXPECT_EQ(data.newShimRows[0].shimNumberText, "150");
    EXPECT_EQ(data.newShimRows[0].toSlotText, "Cylinder 2 in. I");
    ASSERT_EQ(data.interchangeRows.size(), 2U);
    EXPECT_EQ(data.interchangeRows[0].firstText, "Cylinder 1 in. I");
    EXPECT_EQ(data.interchangeRows[0].toSlotText, "Cylinder 1 ex. I");
    EXPECT_EQ(data.interchangeRows[1].firstText, "Cylinder 3 ex. I");
    EXPECT_EQ(data.interchangeRows[1].shimNumberText, "125");
}

TEST(ReportFileBytes, CodePageWithCrLfOrUtf8WithLf)
{
    // The empty middle line checks that an empty line still gets a line end of its own.
    const std::vector<std::string> lines{"Дата: 14.11.2023", "", "± ok"};
    // Code page 1251 gives one byte per character (Д а т а as C4 E0 F2 E0, ± as B1) and CR LF
    // after every line, the last included.
    EXPECT_EQ(ReportFileBytes(lines, ReportEncoding::CodePage1251),
              QByteArray("\xC4\xE0\xF2\xE0: 14.11.2023\r\n\r\n\xB1 ok\r\n"));
    EXPECT_EQ(ReportFileBytes(lines, ReportEncoding::Utf8),
              QByteArray("Дата: 14.11.2023\n\n± ok\n"));
    // No lines means no line ends, so the bytes are empty.
    EXPECT_TRUE(ReportFileBytes({}, ReportEncoding::Utf8).isEmpty());
}

TEST(ReportFileBytes, OnlyTheCodePageRefusesACharacterItCannotHold)
{
    // "ā" (U+0101) is not in code page 1251, so only that encoding throws; UTF-8 keeps it.
    const std::vector<std::string> lines{"ok", "Latvian ā"};
    EXPECT_THROW(ReportFileBytes(lines, ReportEncoding::CodePage1251), ReportFileError);
    EXPECT_EQ(ReportFileBytes(lines, ReportEncoding::Utf8), QByteArray("ok\nLatvian ā\n"));
}

} // namespace
} // namespace korvane

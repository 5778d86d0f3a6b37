#include "report/report_text.h"
#include "tests/report/report_cases.h"

#include "core/valve_set.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace korvane {
namespace {

TEST(ReportDataFrom, TakesSettingsInputsAndLastResults)
{
    ValveSet valveSet;
    CalcSettings& settings = valveSet.settings;
    settings.uiLanguage = UiLanguage::English;
    settings.nominalExhaustText = "0.26";
    settings.toleranceDigitExhaustText = "5";
    settings.nominalIntakeText = "0.18";
    settings.toleranceDigitIntakeText = "4";
    settings.brand = Brand::Kawasaki;
    settings.shimSize = 1;
    settings.cylinderCount = 2;
    settings.selectionMode = SelectionMode::Full;
    settings.allNew = true;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::string n = std::to_string(slot);
        valveSet.inputs[slot].measuredText = "0." + n;
        SlotResult& result = valveSet.results.slotResults[slot];
        result.deviation = slot / 100.0L;
        result.deviationText = "shown only " + n; // the report must not use it
        result.installedText = "1" + n;
        result.recommendedText = "2" + n;
        result.deviationAfterText = "-0.00" + n;
    }

    const ReportData data = ReportDataFrom(valveSet);

    EXPECT_EQ(data.language, UiLanguage::English);
    EXPECT_EQ(data.nominalExhaustText, "0.26");
    EXPECT_EQ(data.toleranceDigitExhaustText, "5");
    EXPECT_EQ(data.nominalIntakeText, "0.18");
    EXPECT_EQ(data.toleranceDigitIntakeText, "4");
    EXPECT_EQ(data.shownBrand, Brand::Kawasaki);
    EXPECT_EQ(data.shownShimSize, 1);
    EXPECT_EQ(data.brandInForce, Brand::Kawasaki);
    EXPECT_EQ(data.cylinderCount, 2);
    EXPECT_EQ(data.selectionMode, SelectionMode::Full);
    EXPECT_TRUE(data.allNew);
    for (int slot = 1; slot <= kSlots; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const std::string n = std::to_string(slot);
        EXPECT_EQ(data.measuredTexts[slot], "0." + n);
        EXPECT_EQ(data.deviations[slot], slot / 100.0L);
        EXPECT_EQ(data.installedTexts[slot], "1" + n);
        EXPECT_EQ(data.recommendedTexts[slot], "2" + n);
        EXPECT_EQ(data.deviationAfterTexts[slot], "-0.00" + n);
    }
    EXPECT_TRUE(data.interchangeRows.empty());
    EXPECT_TRUE(data.newShimRows.empty());
}

// The lines of the report that start with the label, as characters.
std::vector<QString> LinesStartingWith(const std::vector<std::string>& lines, const char* label)
{
    std::vector<QString> found;
    for (const std::string& line : lines) {
        const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        if (text.startsWith(QString::fromUtf8(label)))
            found.push_back(text);
    }
    return found;
}

bool IsBlankAt(const QString& line, int column)
{
    return column > line.size() || line[column - 1] == u' ';
}

// A value of `width` characters that starts at `column` (counted from 1):
// blank before and after it, no blank inside it.
::testing::AssertionResult ValueAt(const QString& line, int column, int width)
{
    const QString value = line.mid(column - 1, width);
    if (!IsBlankAt(line, column - 1) || !IsBlankAt(line, column + width) ||
        value.size() != width || value.contains(u' '))
        return ::testing::AssertionFailure()
               << "no " << width << "-character value in column " << column << " of ["
               << line.toStdString() << "]";
    return ::testing::AssertionSuccess();
}

// A deviation field: one column left of the values above, its first place a
// blank or "-". With its full count of decimals (two before the work, three
// after it) its decimal point stands at the third place, under the rows above;
// a shorter value such as " -0.1" only keeps the field's width.
::testing::AssertionResult DeviationAt(const QString& line, int column, int width)
{
    const QString field = line.mid(column - 1, width);
    const qsizetype point = field.indexOf(u'.');
    const bool fullDecimals = point >= 0 && field.size() - point - 1 == width - 3;
    const bool ok = field.size() == width && (field[0] == u' ' || field[0] == u'-') &&
                    !field.mid(1).contains(u' ') && point >= 0 && (!fullDecimals || point == 2) &&
                    IsBlankAt(line, column - 1) && IsBlankAt(line, column + width);
    if (!ok)
        return ::testing::AssertionFailure()
               << "no deviation field in column " << column << " of [" << line.toStdString()
               << "]";
    return ::testing::AssertionSuccess();
}

struct LabelSet {
    const char* clearance;
    const char* shim;
    const char* deviationBefore;
    const char* install;
    const char* deviationAfter;
};

// With three-digit shim numbers the values of one valve line up under its
// I or II mark in every row of a 4-cylinder table.
TEST(ResultsReportLines, FourCylinderValuesStandInTheirColumns)
{
    const int beforeColumns[] = {17, 25, 35, 43, 52, 60, 69, 77};
    const int afterColumns[] = {20, 28, 38, 46, 55, 63, 72, 80};

    const std::pair<ReportData, LabelSet> cases[] = {
        {report_cases::Russian4CylinderInterchange(),
         {"        Зазор:", "        Шайба:", "Отклонение мм:", "Установить шайбу:",
          "  Отклонение мм*:"}},
        {report_cases::English4CylinderInterchange(),
         {"    Clearance:", "         Shim:", "Deviation  mm:", "Install new shim:",
          "  Deviation  mm*:"}},
    };
    for (const auto& [data, labels] : cases) {
        SCOPED_TRACE(data.language == UiLanguage::English ? "English" : "Russian");
        const std::vector<std::string> lines = ResultsReportLines(data);

        // Measured clearances have four characters, shim numbers three.
        const std::pair<const char*, int> valueRows[] = {{labels.clearance, 4}, {labels.shim, 3}};
        for (const auto& [label, width] : valueRows) {
            const std::vector<QString> rows = LinesStartingWith(lines, label);
            ASSERT_EQ(rows.size(), 2u) << label; // exhaust and intake
            for (const QString& row : rows) {
                for (const int column : beforeColumns)
                    EXPECT_TRUE(ValueAt(row, column, width));
            }
        }
        const std::vector<QString> before = LinesStartingWith(lines, labels.deviationBefore);
        ASSERT_EQ(before.size(), 2u);
        for (const QString& row : before) {
            for (const int column : beforeColumns)
                EXPECT_TRUE(DeviationAt(row, column - 1, 5));
        }
        for (const QString& row : LinesStartingWith(lines, labels.install)) {
            for (const int column : afterColumns)
                EXPECT_TRUE(ValueAt(row, column, 3));
        }
        const std::vector<QString> after = LinesStartingWith(lines, labels.deviationAfter);
        ASSERT_EQ(after.size(), 2u);
        for (const QString& row : after) {
            for (const int column : afterColumns)
                EXPECT_TRUE(DeviationAt(row, column - 1, 6));
        }
    }
}

// The list's thickness is worked out from the shim number with the brand in
// force when the report is written, whatever the brand selector shows.
TEST(ResultsReportLines, ListThicknessFollowsTheBrandInForce)
{
    struct Case {
        Brand brandInForce;
        const char* shimNumber;
        const char* thickness;
    };
    const Case cases[] = {
        {Brand::Honda, "128", " 1.275"},  {Brand::Suzuki, "128", " 1.280"},
        {Brand::Yamaha, "122", " 1.225"}, {Brand::Suzuki, "122", " 1.220"},
        {Brand::Kawasaki, "310", " 3.100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shimNumber) + " brand " +
                     std::to_string(static_cast<int>(c.brandInForce)));
        ReportData data = report_cases::English1CylinderNewOnly();
        data.shownBrand = Brand::Honda;
        data.brandInForce = c.brandInForce;
        data.newShimRows = {{"P-1", c.shimNumber, "Cylinder 1 ex. I"}};

        const std::vector<std::string> lines = ResultsReportLines(data);
        ASSERT_GE(lines.size(), 3u);
        const std::string& line = lines[lines.size() - 3]; // then the two empty lines
        ASSERT_EQ(line.size(), 78u) << line;
        EXPECT_EQ(line.substr(45, 6), c.thickness);
    }
}

// Interchange rows are never printed with all shims new, not even if a list
// holding some were passed in.
TEST(ResultsReportLines, AllNewLeavesOutTheInterchangeSection)
{
    ReportData data = report_cases::English1CylinderNewOnly();
    data.interchangeRows = {{"Cylinder 1 in. II", "250", "Cylinder 1 ex. I"}};

    data.allNew = false;
    const std::vector<std::string> withReuse = ResultsReportLines(data);
    data.allNew = true;
    const std::vector<std::string> allNew = ResultsReportLines(data);

    const auto hasTitle = [](const std::vector<std::string>& lines) {
        return std::find(lines.begin(), lines.end(),
                         "List of possible interchange with old shims") != lines.end();
    };
    EXPECT_TRUE(hasTitle(withReuse));
    EXPECT_FALSE(hasTitle(allNew));
    // Title, underline, header, empty line, one row and two empty lines.
    EXPECT_EQ(withReuse.size(), allNew.size() + 7);
}

} // namespace
} // namespace korvane

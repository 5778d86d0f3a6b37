// The whole report, byte for byte, against files written by hand.
//
// How the golden files were made: each was typed line by line in UTF-8 from
// the report's layout rules (line order, fixed texts with their character
// counts, label widths and the runs of blanks between values), not from the
// program's output, then converted once with
//   iconv -f UTF-8 -t CP1251   and CR LF line ends.
// Before conversion every file was checked by a separate script:
//  - table before the work: Clearance and Shim values start in columns 17, 25,
//    35, 43, 52, 60, 69, 77; deviation fields one column further left (16, 24,
//    34, ...), each a blank or "-" then the value (0 as " 0.00", -0.1 as " -0.1");
//  - table after the work: install values in 20, 28, 38, 46, 55, 63, 72, 80,
//    deviation fields in 19, 27, 37, ... (" 0.000", "-0.005", " 0.010");
//  - list lines: 78 characters, cells in columns 1, 26, 46 (thickness, six
//    characters) and 59, each cell padded to 20 with blanks;
//  - underlines of 81/49/49 (before), 84/52/49 (after), 76 and 77 (lists);
//  - every fixed line is one of the quoted texts of the layout rules.
// To read one: iconv -f CP1251 -t UTF-8 tests/report/golden/<name>.txt
//
// What each file shows, beyond the fixed lines of its language and layout:
//  ru_4cyl_interchange  Russian reuse in two lines, interchange rows followed by
//                       four empty lines, new rows, Honda thicknesses 1.225/1.375
//  en_4cyl_interchange  English full selection, Suzuki 29.5 mm, deviation 0.1 as " 0.10"
//  en_2cyl_all_new      all new: no interchange section, five empty lines before
//                       the new-shim title, first new row without part number
//                       (25 blanks before the shim number), Kawasaki line ending in a blank
//  ru_2cyl_all_new      Russian 2-cylinder heads, Yamaha 7.48 mm
//  ru_1cyl_no_change    no brand shown (three lines left out, the empty line
//                       kept), both lists empty: the no-purchase lines end the file
//  en_1cyl_new_only     reuse on but nothing reused: no interchange section

#include "report/report_file.h"
#include "report/report_text.h"
#include "tests/report/report_cases.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace korvane {
namespace {

struct GoldenCase {
    const char* name;
    ReportData (*data)();
};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray WrittenReport(const ReportData& data)
{
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("report.txt"));
    WriteReportFile(path, ResultsReportLines(data));
    return ReadAll(path);
}

// Names the first line that differs, readable in UTF-8.
std::string FirstDifference(const QByteArray& expected, const QByteArray& actual)
{
    const QList<QByteArray> want = expected.split('\n');
    const QList<QByteArray> got = actual.split('\n');
    for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i) {
        const QByteArray w = i < want.size() ? want[i] : QByteArray("<none>");
        const QByteArray g = i < got.size() ? got[i] : QByteArray("<none>");
        if (w != g) {
            // Shown without the CR of the line end, which a terminal would act on.
            const auto shown = [](QByteArray line) {
                if (line.endsWith('\r'))
                    line.chop(1);
                QStringDecoder decode("windows-1251");
                return QString(decode(line));
            };
            const QString wantText = shown(w);
            const QString gotText = shown(g);
            return "line " + std::to_string(i + 1) + "\n  expected [" +
                   wantText.toStdString() + "]\n  written  [" + gotText.toStdString() + "]";
        }
    }
    return "no line differs";
}

void PrintTo(const GoldenCase& c, std::ostream* out)
{
    *out << c.name;
}

class GoldenReport : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenReport, WrittenFileMatchesByteForByte)
{
    const GoldenCase& c = GetParam();
    const QByteArray expected =
        ReadAll(QStringLiteral(KORVANE_REPORT_GOLDEN_DIR "/") + QString::fromLatin1(c.name) +
                QStringLiteral(".txt"));
    ASSERT_FALSE(expected.isEmpty()) << "golden file missing: " << c.name;

    const QByteArray actual = WrittenReport(c.data());
    EXPECT_TRUE(actual == expected) << FirstDifference(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, GoldenReport,
    ::testing::Values(GoldenCase{"ru_4cyl_interchange", report_cases::Russian4CylinderInterchange},
                      GoldenCase{"en_4cyl_interchange", report_cases::English4CylinderInterchange},
                      GoldenCase{"en_2cyl_all_new", report_cases::English2CylinderAllNew},
                      GoldenCase{"ru_2cyl_all_new", report_cases::Russian2CylinderAllNew},
                      GoldenCase{"ru_1cyl_no_change", report_cases::Russian1CylinderNoChange},
                      GoldenCase{"en_1cyl_new_only", report_cases::English1CylinderNewOnly}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane

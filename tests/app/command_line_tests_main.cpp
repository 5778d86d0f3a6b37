// Runs the command line's test classes in one program. The window's report
// is saved through the placement window, hence a QApplication (offscreen).

#include "command_line_tests.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    {
        korvane::testing::CommandLineReportTest report;
        failed += QTest::qExec(&report, argc, argv);
    }
    {
        korvane::testing::CommandLinePlanTest plan;
        failed += QTest::qExec(&plan, argc, argv);
    }
    {
        korvane::testing::CommandLineUsageTest usage;
        failed += QTest::qExec(&usage, argc, argv);
    }
    {
        korvane::testing::CommandLineOutputTest output;
        failed += QTest::qExec(&output, argc, argv);
        korvane::testing::CommandLineSheetTest sheet;
        failed += QTest::qExec(&sheet, argc, argv);
    }
    {
        korvane::testing::CommandLineShimSetTest shimSets;
        failed += QTest::qExec(&shimSets, argc, argv);
    }
    {
        korvane::testing::CommandLineProcessTest process;
        failed += QTest::qExec(&process, argc, argv);
    }
    return failed == 0 ? 0 : 1;
}

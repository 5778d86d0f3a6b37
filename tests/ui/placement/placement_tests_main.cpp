// Runs the placement window's test classes in one program.

#include "placement_tests.h"

#include <QApplication>
#include <QTest>

// Runs every placement test class in turn under one QApplication, each in its own block so that
// object is destroyed before the next class starts. QTest::qExec returns the number of failed
// tests, so the sum is 0 only if all classes passed, and the program then exits 0, otherwise 1.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    {
        korvane::testing::PlacementOpeningTest opening;
        failed += QTest::qExec(&opening, argc, argv);
    }
    {
        korvane::testing::PlacementSaveTest save;
        failed += QTest::qExec(&save, argc, argv);
    }
    {
        korvane::testing::PlacementPlanTest plan;
        failed += QTest::qExec(&plan, argc, argv);
    }
    {
        korvane::testing::PlacementSheetTest sheet;
        failed += QTest::qExec(&sheet, argc, argv);
    }
    {
        korvane::testing::SpareShimsDialogTest dialog;
        failed += QTest::qExec(&dialog, argc, argv);
    }
    {
        korvane::testing::SpareShimsTrayTest tray;
        failed += QTest::qExec(&tray, argc, argv);
    }
    return failed == 0 ? 0 : 1;
}

#include "main_window_test_suites.h"

#include "app/application.h"

#include <QTest>

// The program's own application object, so that an exception escaping a
// handler ends in the error box (and fails the test) as it would for the user.
int main(int argc, char** argv)
{
    korvane::KorvaneApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    int failures = 0;
    for (const auto run : {korvane::testing::RunProgramStartTests, korvane::testing::RunRecalculationCommandTests,
                           korvane::testing::RunFieldRuleTests, korvane::testing::RunCatalogueSelectionTests,
                           korvane::testing::RunLanguageTests, korvane::testing::RunJobFileTests,
                           korvane::testing::RunResultsStateTests,

                           korvane::testing::RunBlankSheetTests, korvane::testing::RunShimSetsTests,
                           korvane::testing::RunPhoneWindowTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}

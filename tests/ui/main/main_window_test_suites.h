#pragma once

// The test classes of the main window, each run by main_window_tests_main.cpp.

namespace korvane::testing {

int RunProgramStartTests(int argc, char** argv);
int RunRecalculationCommandTests(int argc, char** argv);
int RunFieldRuleTests(int argc, char** argv);
int RunCatalogueSelectionTests(int argc, char** argv);
int RunLanguageTests(int argc, char** argv);
int RunJobFileTests(int argc, char** argv);
int RunResultsStateTests(int argc, char** argv);
int RunBlankSheetTests(int argc, char** argv);
int RunShimSetsTests(int argc, char** argv);
int RunPhoneWindowTests(int argc, char** argv);

} // namespace korvane::testing

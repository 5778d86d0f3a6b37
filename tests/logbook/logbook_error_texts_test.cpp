// The logbook's refusals in both languages: every text there, with the same
// placeholders, so that no refusal loses a value in one language.

#include "logbook/logbook_error_texts.h"

#include "tests/text_tables.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(LogbookErrorTexts, BothLanguagesAreWholeAndAgree)
{
    const auto problems = testing::TextTableProblems(LogbookErrorTextsFor(UiLanguage::Russian),
                                                     LogbookErrorTextsFor(UiLanguage::English));
    EXPECT_TRUE(problems.empty()) << testing::TextTableReport(problems);
}

} // namespace
} // namespace korvane

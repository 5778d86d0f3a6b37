// The report layer's word tables in both languages: every text there, with
// the same placeholders.

#include "report/next_check_text.h"
#include "report/plan_listing_text_words.h"
#include "report/report_file.h"
#include "report/report_phrases.h"

#include "tests/text_tables.h"

#include <gtest/gtest.h>

#include <string_view>

namespace korvane {
namespace {

template <class Words>
void ExpectWhole(const Words& russian, const Words& english)
{
    const auto problems = testing::TextTableProblems<Words, std::string_view>(russian, english);
    EXPECT_TRUE(problems.empty()) << testing::TextTableReport(problems);
}

// The report's own phrases (report_phrases::Phrases) hold line lengths and
// an empty plan line on purpose, so only their text-only tables are here;
// the golden reports check the rest byte for byte.
TEST(ReportWordTables, BothLanguagesAreWholeAndAgree)
{
    {
        SCOPED_TRACE("NextCheckWords");
        ExpectWhole(NextCheckWordsFor(UiLanguage::Russian), NextCheckWordsFor(UiLanguage::English));
    }
    {
        SCOPED_TRACE("ListingWords");
        ExpectWhole(PlanListingWordsFor(UiLanguage::Russian), PlanListingWordsFor(UiLanguage::English));
    }
    {
        SCOPED_TRACE("ShimSetPhrases");
        ExpectWhole(report_phrases::kRussianShimSet, report_phrases::kEnglishShimSet);
    }
    {
        SCOPED_TRACE("ReportFileWords");
        ExpectWhole(ReportFileWordsFor(UiLanguage::Russian), ReportFileWordsFor(UiLanguage::English));
    }
}

} // namespace
} // namespace korvane

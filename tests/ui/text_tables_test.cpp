// Every text table of the windows and the command line: both languages hold every text and carry
// the same placeholders. A text left out of a designated initialiser is a
// null pointer; one added to a single language's table, or a %2 lost in
// translation, shows here with the index of its entry.

#include "tests/text_tables.h"

#include "app/command_line_job_texts.h"

#include "ui/about/about_texts.h"
#include "ui/database/database_texts.h"
#include "ui/kit/later_module_texts.h"
#include "ui/logbook/database_setting_texts.h"
#include "ui/logbook/logbook_texts.h"
#include "ui/logbook/reach_texts.h"
#include "ui/logbook/tray_texts.h"
#include "ui/main/main_window_catalogue_texts.h"
#include "ui/main/main_window_job_texts.h"
#include "ui/main/main_window_texts.h"
#include "ui/placement/placement_texts.h"
#include "ui/placement/spare_shims_texts.h"
#include "ui/sheet/sheet_texts.h"
#include "ui/shim_sets/shim_sets_dialog_texts.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using testing::TextTableProblems;
using testing::TextTableReport;

template <class Table>
void ExpectWhole(const Table& (*textsFor)(UiLanguage))
{
    const auto problems = TextTableProblems(textsFor(UiLanguage::Russian), textsFor(UiLanguage::English));
    EXPECT_TRUE(problems.empty()) << TextTableReport(problems);
}

TEST(WindowTextTables, BothLanguagesAreWholeAndAgree)
{
    {
        SCOPED_TRACE("SheetTexts");
        ExpectWhole(&SheetTextsFor);
    }
    {
        SCOPED_TRACE("ShimSetsDialogTexts");
        ExpectWhole(&ShimSetsDialogTextsFor);
    }
    {
        SCOPED_TRACE("PlacementTexts");
        ExpectWhole(&PlacementTextsFor);
    }
    {
        SCOPED_TRACE("SpareShimsTexts");
        ExpectWhole(&SpareShimsTextsFor);
    }
    {
        SCOPED_TRACE("LogbookTexts");
        ExpectWhole(&LogbookTextsFor);
    }
    {
        SCOPED_TRACE("TrayTexts");
        ExpectWhole(&TrayTextsFor);
    }
    {
        SCOPED_TRACE("ReachTexts");
        ExpectWhole(&ReachTextsFor);
    }
    {
        SCOPED_TRACE("DatabaseSettingTexts");
        ExpectWhole(&DatabaseSettingTextsFor);
    }
    {
        SCOPED_TRACE("DatabaseTexts");
        ExpectWhole(&DatabaseTextsFor);
    }
    {
        SCOPED_TRACE("MainWindowTexts");
        ExpectWhole(&MainWindowTextsFor);
    }
    {
        SCOPED_TRACE("LaterModuleTexts");
        ExpectWhole(&LaterModuleTextsFor);
    }
    {
        SCOPED_TRACE("MainWindowJobTexts");
        ExpectWhole(&MainWindowJobTextsFor);
    }
    {
        SCOPED_TRACE("CatalogueNoticeTexts");
        ExpectWhole(&CatalogueNoticeTextsFor);
    }
    {
        SCOPED_TRACE("AboutTexts");
        ExpectWhole(&AboutTextsFor);
    }
}

TEST(CommandLineTextTables, BothLanguagesAreWholeAndAgree)
{
    SCOPED_TRACE("CommandLineJobTexts");
    ExpectWhole(&CommandLineJobTextsFor);
}

// The check itself, on a small table of the test's own: an entry left out
// of a designated initialiser, a placeholder lost, one used twice in a
// single language and an array's text left out are each named by index.
// The tables below leave entries out on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

struct SampleTexts {
    const char* title;
    const char* line;               // %1 %2
    std::array<const char*, 2> items;
    const char* count;              // %1
};

TEST(TextTableCheck, NamesEveryEntryAtFault)
{
    const SampleTexts russian{.title = "Заголовок", .line = "%2 из %1", .items = {"один", "два"}, .count = "%1 шт."};
    const SampleTexts whole{.title = "Title", .line = "%1 of %2", .items = {"one", "two"}, .count = "%1 pcs"};
    EXPECT_TRUE(TextTableProblems(russian, whole).empty());

    const SampleTexts spoilt{.line = "%1 of", .items = {"one"}, .count = "%1 pcs, %1 each"};
    const auto problems = TextTableProblems(russian, spoilt);
    ASSERT_EQ(problems.size(), 4U) << TextTableReport(problems);
    EXPECT_EQ(problems[0].rfind("entry 0: no English text", 0), 0U) << problems[0];
    EXPECT_EQ(problems[1].rfind("entry 1: placeholders differ", 0), 0U) << problems[1];
    EXPECT_EQ(problems[2].rfind("entry 3: no English text", 0), 0U) << problems[2];
    EXPECT_EQ(problems[3].rfind("entry 4: placeholders differ", 0), 0U) << problems[3];

    EXPECT_EQ(TextTableProblems(SampleTexts{.title = ""}, whole).front().rfind("entry 0: no Russian text", 0), 0U);
}

struct SampleViews {
    std::string_view title;
    std::array<std::string_view, 2> units;
};

TEST(TextTableCheck, ReadsStringViewTables)
{
    const SampleViews russian{.title = "Отчёт %1", .units = {"км", "ч"}};
    EXPECT_TRUE((TextTableProblems<SampleViews, std::string_view>(russian, {.title = "Report %1", .units = {"km", "h"}})
                     .empty()));
    const auto problems =
        TextTableProblems<SampleViews, std::string_view>(russian, {.title = "Report", .units = {"km"}});
    ASSERT_EQ(problems.size(), 2U) << TextTableReport(problems);
    EXPECT_EQ(problems[0].rfind("entry 0: placeholders differ", 0), 0U) << problems[0];
    EXPECT_EQ(problems[1].rfind("entry 2: no English text", 0), 0U) << problems[1];
}

} // namespace
} // namespace korvane

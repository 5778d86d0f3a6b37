// The logbook's refusals in both languages: every text there, with the same
// placeholders, so that no refusal loses a value in one language.

#include "logbook/logbook_error.h"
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

// A missing driver is named by the package that brings it, whichever
// database the logbook is on.
TEST(LogbookErrorTexts, MissingDriverNamesItsPackage)
{
    struct Case {
        const char* driver;
        UiLanguage language;
        const char* expected;
    };
    const Case cases[] = {
        {"QPSQL", UiLanguage::English,
         "the PostgreSQL driver of Qt SQL is not installed (Debian package libqt6sql6-psql)"},
        {"QPSQL", UiLanguage::Russian, "не установлен драйвер PostgreSQL для Qt SQL (пакет Debian libqt6sql6-psql)"},
        {"QSQLITE", UiLanguage::English,
         "the SQLite driver of Qt SQL is not installed (Debian package libqt6sql6-sqlite)"},
        {"QSQLITE", UiLanguage::Russian, "не установлен драйвер SQLite для Qt SQL (пакет Debian libqt6sql6-sqlite)"},
    };
    for (const Case& c : cases) {
        LogbookError error;
        error.kind = LogbookErrorKind::NoDriver;
        error.detail = QString::fromLatin1(c.driver);
        EXPECT_EQ(LogbookErrorText(error, c.language), c.expected) << c.driver;
    }
}

} // namespace
} // namespace korvane

/*
 * Checks the spare box of shims. SpareBoxProblem returns a message naming the first faulty entry,
 * or an empty string if there is none. The usable and unusable lists split the entries by whether
 * the catalogue in force, picked by brand and shim size, lists their number.
 */
#include "calc/spare_box.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace {

TEST(SpareBoxProblemTest, NamesTheFirstFaultyEntry)
{
    struct Row {
        const char* name;
        std::vector<SpareBoxEntry> entries;
        const char* expected;
    };
    // Counts 1 and 99 are the accepted edges. In the last row the second 130 is reported even
    // though another entry, 125, sits between the two.
    const Row rows[] = {
        {"empty box", {}, ""},
        {"counts 1 and 99", {{130, 1}, {135, 99}}, ""},
        {"count 0", {{130, 1}, {135, 0}}, "Spare box: the count of shim 135 is 0, not 1 to 99"},
        {"count 100", {{130, 100}}, "Spare box: the count of shim 130 is 100, not 1 to 99"},
        {"negative count", {{128, -2}}, "Spare box: the count of shim 128 is -2, not 1 to 99"},
        {"a number twice", {{130, 2}, {125, 1}, {130, 1}}, "Spare box: shim 130 is listed twice"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SpareBoxProblem(SpareBox{row.entries}), row.expected);
    }
}

TEST(SpareBoxTest, OnlyTheCatalogueInForceIsUsable)
{
    // 133 is no Honda number; 292 lies past the 7.48 mm range (120..290) but
    // within the 9.48 mm one (..300); 255 is Honda's but not Suzuki 7.48's (..220).
    const SpareBox box{{{292, 1}, {135, 2}, {133, 4}, {122, 1}, {255, 3}}};

    // Usable entries come back in ascending number order (122, 135, 255), while unusable ones keep
    // the box's own order (292 before 133).
    EXPECT_EQ(UsableSpareEntries(box, Brand::Honda, 0),
              (std::vector<SpareBoxEntry>{{122, 1}, {135, 2}, {255, 3}}));
    EXPECT_EQ(UnusableSpareEntries(box, Brand::Honda, 0),
              (std::vector<SpareBoxEntry>{{292, 1}, {133, 4}}));
    // Shim size 1 brings in the 9.48 mm range, so 292 becomes usable and, being the largest, comes
    // last.
    EXPECT_EQ(UsableSpareEntries(box, Brand::Honda, 1),
              (std::vector<SpareBoxEntry>{{122, 1}, {135, 2}, {255, 3}, {292, 1}}));
    EXPECT_EQ(UsableSpareEntries(box, Brand::Suzuki, 0), (std::vector<SpareBoxEntry>{{135, 2}}));
    // InCatalogue asks the same question for a single number.
    EXPECT_TRUE(InCatalogue(128, Brand::Honda, 0));
    EXPECT_FALSE(InCatalogue(128, Brand::Suzuki, 0));
}

} // namespace
} // namespace korvane

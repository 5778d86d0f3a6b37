/*
 * Checks the shim catalogue tables against a reference table of twelve rows, one for each brand
 * and each size index from 0 to 2. A value-parameterised GoogleTest suite runs four checks on
 * every row: the diameter, the count and end numbers with their exact thickness limits; ascending
 * numbers with an even step; the round trip from thickness back to number; and part numbers that
 * follow the selector list. Separate tests fix the 0, 2, 5, 8 quarter-step pattern, a window of
 * quarter steps in one catalogue and the numbers shared by two sizes of one brand. Others cover
 * exact part-number lookups, including misses, and the refusal of a brand or size outside the
 * table.
 */
#include "core/shim_catalogue.h"
#include "core/shim_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {
namespace {

// The twelve catalogues as the makers' lists describe them.
struct CatalogueRow {
    const char* name;
    Brand brand;
    // Size index passed to CatalogueFor; the same index names different diameters across brands,
    // as diameterText shows.
    int shimSize;
    const char* diameterText;
    // Expected length of selectorNumbers, asserted before front() and back() are read.
    std::size_t count;
    // Numbers read as hundredths of a millimetre with quarter-step exceptions, e.g. 120 pairs with
    // minThickness 1.2.
    ShimNumber first;
    ShimNumber last;
    // Compared with EXPECT_EQ, so each must equal the catalogue's long double exactly; the L
    // suffix keeps the literal a long double instead of a rounded double.
    long double minThickness;
    long double maxThickness;
    long double stepMm;      // between neighbours; 0 where the step varies
    bool halfStepPartsOnly;  // Yamaha sells the multiples of 5 only
    // Expected strings of the first and last part-number pairs, which for half-step-only rows are
    // the first and last multiples of 5.
    const char* firstPart;
    const char* lastPart;
};

// Counts follow from the limits and step, e.g. the first row has (2.9 − 1.2) / 0.025 + 1 = 69
// numbers and the last has (3.1 − 2.15) / 0.05 + 1 = 20; a row with stepMm 0 has mixed steps.
const CatalogueRow kCatalogues[] = {
    {"Honda_748", Brand::Honda, 0, "7.48", 69, 120, 290, 1.2L, 2.9L, 0.025L, false,
     "14901-KT7-013", "14969-KT7-013"},
    {"Honda_948", Brand::Honda, 1, "9.48", 73, 120, 300, 1.2L, 3.0L, 0.025L, false,
     "14901-MBB-000", "14973-MEB-670"},
    {"Honda_25", Brand::Honda, 2, "25", 25, 230, 350, 2.3L, 3.5L, 0.05L, false,
     "14901-422-000", "14949-422-000"},
    {"Yamaha_748", Brand::Yamaha, 0, "7.48", 49, 120, 240, 1.2L, 2.4L, 0.025L, true,
     "1HX-12168-00-00", "1HX-12169-T0-00"},
    {"Yamaha_948", Brand::Yamaha, 1, "9.48", 49, 120, 240, 1.2L, 2.4L, 0.025L, true,
     "3LD-12168-00-00", "3LD-12169-T0-00"},
    {"Yamaha_25", Brand::Yamaha, 2, "25", 49, 200, 320, 2.0L, 3.2L, 0.025L, true,
     "26H-12168-00-00", "26H-12169-T0-00"},
    {"Kawasaki_748", Brand::Kawasaki, 0, "7.48", 21, 250, 350, 2.5L, 3.5L, 0.05L, false,
     "92180-1014", "92180-1054"},
    {"Kawasaki_948", Brand::Kawasaki, 1, "9.48", 25, 200, 300, 2.0L, 3.0L, 0.0L, false,
     "92025-1870", "92025-1890"},
    {"Kawasaki_13", Brand::Kawasaki, 2, "13", 25, 200, 320, 2.0L, 3.2L, 0.05L, false,
     "92025-1090", "92025-1114"},
    {"Suzuki_748", Brand::Suzuki, 0, "7.48", 21, 120, 220, 1.2L, 2.2L, 0.05L, false,
     "12892-05C00-120", "12892-05C00-220"},
    {"Suzuki_948", Brand::Suzuki, 1, "9.48", 25, 230, 350, 2.3L, 3.5L, 0.05L, false,
     "12892-41C00-230", "12892-41C00-350"},
    {"Suzuki_295", Brand::Suzuki, 2, "29.5", 20, 215, 310, 2.15L, 3.1L, 0.05L, false,
     "12892-45000-215", "12892-45000-310"},
};

// GoogleTest finds this overload by argument-dependent lookup and prints a parameter with it, so a
// failing row shows its name instead of raw bytes.
void PrintTo(const CatalogueRow& row, std::ostream* os) { *os << row.name; }

// Fixture that gives each parameterised test the catalogue entry for its row's brand and size.
class CatalogueEntryTest : public ::testing::TestWithParam<CatalogueRow> {
protected:
    // Looks the entry up afresh on each call; a brand or size outside the table would throw
    // std::out_of_range, as the last test here shows.
    const CatalogueEntry& entry() const
    {
        return CatalogueFor(GetParam().brand, GetParam().shimSize);
    }
};

TEST_P(CatalogueEntryTest, ListDiameterAndLimits)
{
    const CatalogueRow& row = GetParam();
    const CatalogueEntry& e = entry();
    EXPECT_EQ(e.diameterText, row.diameterText);
    // ASSERT stops the test on a wrong size, so front() and back() below are never taken on an
    // empty list.
    ASSERT_EQ(e.selectorNumbers.size(), row.count);
    EXPECT_EQ(e.selectorNumbers.front(), row.first);
    EXPECT_EQ(e.selectorNumbers.back(), row.last);
    // Exactly the decimal limits, so "1.200" parsed counts as inside.
    EXPECT_EQ(e.minThickness, row.minThickness);
    EXPECT_EQ(e.maxThickness, row.maxThickness);
    // The limits must equal the end numbers converted, so a limit cannot drift from the list it
    // bounds; 120 converts to exactly 1.2.
    EXPECT_EQ(e.minThickness, ShimNumberToThickness(e.selectorNumbers.front(), row.brand));
    EXPECT_EQ(e.maxThickness, ShimNumberToThickness(e.selectorNumbers.back(), row.brand));
}

TEST_P(CatalogueEntryTest, NumbersAscendEvenlyOnTheirGrid)
{
    const CatalogueRow& row = GetParam();
    const std::vector<ShimNumber>& numbers = entry().selectorNumbers;
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        // Adds the current number to any failure message from this iteration.
        SCOPED_TRACE(numbers[i]);
        EXPECT_LT(numbers[i - 1], numbers[i]);
        // A row with stepMm 0 has mixed steps, so only the ascending order is checked for it.
        if (row.stepMm != 0) {
            // Quarter-step numbers convert with their 0.005 shift: 120 to 122 is 1.2 to 1.225, a
            // step of 0.025 rather than 0.02.
            const long double step = ShimNumberToThickness(numbers[i], row.brand) -
                                     ShimNumberToThickness(numbers[i - 1], row.brand);
            // The 1e-12 tolerance absorbs rounding left by subtracting two long double
            // thicknesses.
            EXPECT_LT(std::fabs(step - row.stepMm), 1e-12L);
        }
    }
}

TEST_P(CatalogueEntryTest, EveryNumberSurvivesTheThicknessRoundTrip)
{
    const CatalogueRow& row = GetParam();
    for (const ShimNumber n : entry().selectorNumbers) {
        SCOPED_TRACE(n);
        // Converting each selector number to a thickness and back with the Installed purpose must
        // return the same number, so every listed number is a point of its own grid.
        const long double thickness = ShimNumberToThickness(n, row.brand);
        EXPECT_EQ(ThicknessToShimNumber(thickness, ConversionPurpose::Installed, row.brand,
                                        row.shimSize),
                  n);
    }
}

TEST_P(CatalogueEntryTest, PartNumbersFollowTheSelectorList)
{
    const CatalogueRow& row = GetParam();
    const CatalogueEntry& e = entry();
    // sold holds the numbers expected to have a part; in half-step-only rows a quarter step such
    // as 122 is left out because 122 % 5 is 2.
    std::vector<ShimNumber> sold;
    for (const ShimNumber n : e.selectorNumbers) {
        if (!row.halfStepPartsOnly || n % 5 == 0) {
            sold.push_back(n);
        }
    }
    std::vector<ShimNumber> paired;
    // Collects the numbers in pair order and checks that no pair carries an empty part string.
    for (const auto& pair : e.partNumberPairs) {
        paired.push_back(pair.first);
        EXPECT_FALSE(pair.second.empty()) << pair.first;
    }
    // In list order, no number twice, only selector numbers.
    EXPECT_EQ(paired, sold);
    // Stops before front() and back() are taken on an empty pair list.
    ASSERT_FALSE(e.partNumberPairs.empty());
    EXPECT_EQ(e.partNumberPairs.front().second, row.firstPart);
    EXPECT_EQ(e.partNumberPairs.back().second, row.lastPart);
    // PartNumberOf must return an empty string exactly for the selector numbers left out of sold,
    // so the lookup agrees with the pair list.
    for (const ShimNumber n : e.selectorNumbers) {
        SCOPED_TRACE(n);
        EXPECT_EQ(PartNumberOf(row.brand, row.shimSize, n).empty(),
                  std::find(sold.begin(), sold.end(), n) == sold.end());
    }
}

// ValuesIn runs each test once per row, and the lambda names every instance after row.name, which
// GoogleTest accepts only with letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllTwelve, CatalogueEntryTest, ::testing::ValuesIn(kCatalogues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShimCatalogue, QuarterStepsRunThroughLastDigitsZeroTwoFiveEight)
{
    // Takes the first nine of the 69 numbers; between tenths the last digits run 0, 2, 5, 8.
    const std::vector<ShimNumber> honda(CatalogueFor(Brand::Honda, 0).selectorNumbers.begin(),
                                        CatalogueFor(Brand::Honda, 0).selectorNumbers.begin() + 9);
    EXPECT_EQ(honda, (std::vector<ShimNumber>{120, 122, 125, 128, 130, 132, 135, 138, 140}));
    // The size 2 list of this brand has 49 numbers from 200, so the first five are in range.
    const std::vector<ShimNumber> yamaha(CatalogueFor(Brand::Yamaha, 2).selectorNumbers.begin(),
                                         CatalogueFor(Brand::Yamaha, 2).selectorNumbers.begin() + 5);
    EXPECT_EQ(yamaha, (std::vector<ShimNumber>{200, 202, 205, 208, 210}));
}

TEST(ShimCatalogue, KawasakiNineMillimetreHasQuarterStepsAroundTwoAndAHalf)
{
    const std::vector<ShimNumber>& numbers = CatalogueFor(Brand::Kawasaki, 1).selectorNumbers;
    // Indices 8 to 16: the list starts at 200 in half steps, 200 to 235 filling indices 0 to 7, so
    // index 8 is 240, where the quarter steps begin.
    const std::vector<ShimNumber> middle(numbers.begin() + 8, numbers.begin() + 17);
    EXPECT_EQ(middle, (std::vector<ShimNumber>{240, 242, 245, 248, 250, 252, 255, 258, 260}));
}

TEST(ShimCatalogue, HondaSmallSizesShareNumbersButNotPartNumbers)
{
    const CatalogueEntry& small = CatalogueFor(Brand::Honda, 0);
    const CatalogueEntry& large = CatalogueFor(Brand::Honda, 1);
    // Runs over the smaller list's 69 entries, so indexing the 73-entry list stays in range.
    for (std::size_t i = 0; i < small.selectorNumbers.size(); ++i) {
        SCOPED_TRACE(small.selectorNumbers[i]);
        EXPECT_EQ(small.selectorNumbers[i], large.selectorNumbers[i]);
        // Indexing the pairs by i relies on this brand selling every listed number, so pairs and
        // selectors line up one to one.
        EXPECT_EQ(small.partNumberPairs[i].first, large.partNumberPairs[i].first);
        EXPECT_NE(small.partNumberPairs[i].second, large.partNumberPairs[i].second);
    }
}

TEST(PartNumberOf, MatchesTheShimNumberExactly)
{
    struct Row {
        const char* name;
        Brand brand;
        int shimSize;
        ShimNumber number;
        const char* expected;
    };
    // An empty expected string means no part: a number off the list, below or above it, an unsold
    // quarter step, or 0.
    const Row rows[] = {
        {"Honda 7.48 middle", Brand::Honda, 0, 200, "14933-KT7-013"},
        {"Honda 7.48 has no 300", Brand::Honda, 0, 300, ""},
        {"Honda 9.48 last of first series", Brand::Honda, 1, 245, "14951-MBB-000"},
        {"Honda 9.48 first of second series", Brand::Honda, 1, 248, "14952-MEB-670"},
        {"Honda 25 first", Brand::Honda, 2, 230, "14901-422-000"},
        {"Honda 25 second is odd", Brand::Honda, 2, 235, "14903-422-000"},
        {"Honda 25 below the list", Brand::Honda, 2, 225, ""},
        {"Yamaha 1HX 130", Brand::Yamaha, 0, 130, "1HX-12168-40-00"},
        {"Yamaha 3LD 130", Brand::Yamaha, 1, 130, "3LD-12168-40-00"},
        {"Yamaha quarter step unsold", Brand::Yamaha, 0, 128, ""},
        {"Yamaha 1HX row 8", Brand::Yamaha, 0, 155, "1HX-12168-H1-00"},
        {"Yamaha 1HX row 15", Brand::Yamaha, 0, 190, "1HX-12169-11-00"},
        {"Yamaha 3LD row 16", Brand::Yamaha, 1, 195, "3LD-12169-31-00"},
        {"Yamaha 3LD last", Brand::Yamaha, 1, 240, "3LD-12169-T0-00"},
        {"Yamaha 26H row 8", Brand::Yamaha, 2, 235, "26H-12168-H0-00"},
        {"Yamaha 26H row 15", Brand::Yamaha, 2, 270, "26H-12169-10-00"},
        {"Yamaha 26H row 17", Brand::Yamaha, 2, 280, "26H-12169-50-00"},
        {"Kawasaki 7.48 second", Brand::Kawasaki, 0, 255, "92180-1016"},
        {"Kawasaki 7.48 last", Brand::Kawasaki, 0, 350, "92180-1054"},
        {"Kawasaki 9.48 quarter step", Brand::Kawasaki, 1, 242, "92025-1982"},
        {"Kawasaki 9.48 half step", Brand::Kawasaki, 1, 245, "92025-1879"},
        {"Kawasaki 9.48 last quarter step", Brand::Kawasaki, 1, 258, "92025-1985"},
        {"Kawasaki 13 second", Brand::Kawasaki, 2, 205, "92025-1091"},
        {"Kawasaki 13 last", Brand::Kawasaki, 2, 320, "92025-1114"},
        {"Suzuki 29.5 first", Brand::Suzuki, 2, 215, "12892-45000-215"},
        {"Suzuki 29.5 above the list", Brand::Suzuki, 2, 320, ""},
        {"no shim 0", Brand::Suzuki, 0, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row must match the part string exactly, not just its presence.
        EXPECT_EQ(PartNumberOf(row.brand, row.shimSize, row.number), row.expected);
    }
}

TEST(CatalogueFor, RefusesBrandsAndSizesOutsideTheTable)
{
    // static_cast<Brand>(4) makes a value past the four brands; size indices 3 and -1 fall on
    // either side of 0 to 2.
    EXPECT_THROW(CatalogueFor(static_cast<Brand>(4), 0), std::out_of_range);
    EXPECT_THROW(CatalogueFor(Brand::Honda, 3), std::out_of_range);
    EXPECT_THROW(CatalogueFor(Brand::Suzuki, -1), std::out_of_range);
}

} // namespace
} // namespace korvane

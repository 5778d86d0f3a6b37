/*
 * Checks the conversion between shim numbers and thicknesses in millimetres in both directions.
 * ShimNumberToThickness reads a number as hundredths, except that for all brands but one a last
 * digit of 2 or 8 is a quarter step, shifted by 0.005. ThicknessToShimNumber picks the grid point
 * for a thickness from brand, size index and purpose. Tables of named rows drive each test, with
 * SCOPED_TRACE naming the failing row, and thicknesses are compared as GeneralNumberText prints
 * them.
 */
#include "core/number_text.h"
#include "core/shim_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

// Every brand, so the zero check runs once for each.
constexpr Brand kAllBrands[] = {Brand::Honda, Brand::Yamaha, Brand::Kawasaki, Brand::Suzuki};

TEST(ShimNumberToThickness, LastDigitTwoAndEightAreQuarterSteps)
{
    struct Row {
        const char* name;
        ShimNumber number;
        Brand brand;
        const char* thickness; // as the program prints it
    };
    // Worked cases: 122 is 1.22 + 0.005 = 1.225 and 128 is 1.28 − 0.005 = 1.275, while the
    // plain-digit brand keeps 1.22 and 1.28; a last digit of 3 gets no shift, and a negative
    // number keeps its sign.
    const Row rows[] = {
        {"Honda whole", 120, Brand::Honda, "1.2"},
        {"Honda 2 above", 122, Brand::Honda, "1.225"},
        {"Honda half", 125, Brand::Honda, "1.25"},
        {"Honda 8 below", 128, Brand::Honda, "1.275"},
        {"Yamaha 2 above", 232, Brand::Yamaha, "2.325"},
        {"Kawasaki 8 below", 348, Brand::Kawasaki, "3.475"},
        {"Suzuki 2 is plain", 122, Brand::Suzuki, "1.22"},
        {"Suzuki 8 is plain", 128, Brand::Suzuki, "1.28"},
        {"Suzuki half", 215, Brand::Suzuki, "2.15"},
        {"other last digit", 123, Brand::Honda, "1.23"},
        {"negative number", -122, Brand::Kawasaki, "-1.22"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Comparing printed text spares the expected values from long double literals that may not
        // be exact.
        EXPECT_EQ(GeneralNumberText(ShimNumberToThickness(row.number, row.brand)), row.thickness);
    }
}

TEST(ShimNumberToThickness, ZeroIsZeroForEveryBrand)
{
    for (const Brand brand : kAllBrands) {
        SCOPED_TRACE(static_cast<int>(brand));
        // Zero must map to exactly zero, with no quarter shift, in both directions and at size 0.
        EXPECT_EQ(ShimNumberToThickness(0, brand), 0.0L);
        EXPECT_EQ(ThicknessToShimNumber(0.0L, ConversionPurpose::Installed, brand, 0), 0);
    }
}

TEST(ThicknessToShimNumber, FindsTheNumberOnTheGridOfBrandSizeAndPurpose)
{
    using enum ConversionPurpose;
    struct Row {
        const char* name;
        long double thickness;
        ConversionPurpose purpose;
        Brand brand;
        int shimSize;
        ShimNumber expected;
    };
    // Rows sit one thousandth on either side of each switch, e.g. 1.237 still gives 122 and 1.238
    // gives 125; the same 1.275 gives 128 on one brand's Installed grid and 130 on its Recommended
    // grid; and in the catalogue with a quarter-step window, 2.413 stays coarse at 240 while 2.414
    // gives 242.
    const Row rows[] = {
        // Honda 7.48 mm: fine grid, boundaries at .013, .038, .065, .087 of each tenth.
        {"Honda 0, 1.212", 1.212L, Installed, Brand::Honda, 0, 120},
        {"Honda 0, 1.213", 1.213L, Installed, Brand::Honda, 0, 122},
        {"Honda 0, 1.237", 1.237L, Installed, Brand::Honda, 0, 122},
        {"Honda 0, 1.238", 1.238L, Installed, Brand::Honda, 0, 125},
        {"Honda 0, 1.264", 1.264L, Installed, Brand::Honda, 0, 125},
        {"Honda 0, 1.265", 1.265L, Installed, Brand::Honda, 0, 128},
        {"Honda 0, 1.286", 1.286L, Installed, Brand::Honda, 0, 128},
        {"Honda 0, 1.287", 1.287L, Installed, Brand::Honda, 0, 130},
        {"Honda 0, 1.3", 1.3L, Installed, Brand::Honda, 0, 130},
        {"Honda 1 is fine too", 1.225L, Recommended, Brand::Honda, 1, 122},
        // Yamaha: the purpose picks the grid.
        {"Yamaha installed 1.275", 1.275L, Installed, Brand::Yamaha, 0, 128},
        {"Yamaha recommended 1.275", 1.275L, Recommended, Brand::Yamaha, 0, 130},
        // Kawasaki 9.48 mm: quarter steps only strictly inside 2.413 .. 2.588.
        {"Kawasaki 1, 2.45", 2.45L, Installed, Brand::Kawasaki, 1, 245},
        {"Kawasaki 1, 2.475", 2.475L, Installed, Brand::Kawasaki, 1, 248},
        {"Kawasaki 1, 2.575", 2.575L, Recommended, Brand::Kawasaki, 1, 258},
        {"Kawasaki 1, 2.6", 2.6L, Installed, Brand::Kawasaki, 1, 260},
        {"Kawasaki 1, lower bound is coarse", 2.413L, Installed, Brand::Kawasaki, 1, 240},
        {"Kawasaki 1, just inside", 2.414L, Installed, Brand::Kawasaki, 1, 242},
        {"Kawasaki 1, below the window", 2.225L, Installed, Brand::Kawasaki, 1, 225},
        {"Kawasaki 0 has no window", 2.475L, Installed, Brand::Kawasaki, 0, 250},
        {"Kawasaki 2 has no window", 2.425L, Installed, Brand::Kawasaki, 2, 245},
        // Outside every catalogue the rules apply all the same.
        {"Honda 0, 1.15", 1.15L, Installed, Brand::Honda, 0, 115},
        {"Honda 0, 2.95", 2.95L, Installed, Brand::Honda, 0, 295},
        {"Suzuki 0, 4.0", 4.0L, Recommended, Brand::Suzuki, 0, 400},
        // A negative thickness: the fraction is counted back from the next tenth.
        {"Suzuki negative", -0.12L, Recommended, Brand::Suzuki, 0, 0},
        {"Honda negative", -0.13L, Installed, Brand::Honda, 0, -2},
    };
    // Several rows share a thickness, so the trace names the row rather than the value.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ThicknessToShimNumber(row.thickness, row.purpose, row.brand, row.shimSize),
                  row.expected);
    }
}

// Honda 25 mm, Suzuki and recommended Yamaha shims come in half steps, and a
// thickness exactly halfway goes to the thicker shim.
TEST(ThicknessToShimNumber, CoarseGridCases)
{
    struct Config {
        const char* name;
        Brand brand;
        int shimSize;
        ConversionPurpose purpose;
    };
    const Config configs[] = {
        {"Honda 2", Brand::Honda, 2, ConversionPurpose::Installed},
        {"Suzuki 0", Brand::Suzuki, 0, ConversionPurpose::Installed},
        {"Suzuki 2", Brand::Suzuki, 2, ConversionPurpose::Recommended},
        {"Yamaha 0 recommended", Brand::Yamaha, 0, ConversionPurpose::Recommended},
        {"Yamaha 2 recommended", Brand::Yamaha, 2, ConversionPurpose::Recommended},
    };
    struct Case {
        long double thickness;
        ShimNumber expected;
    };
    // On a half-step grid the midpoints between numbers are 1.225 and 1.275: 1.22 falls below and
    // gives 120, 1.225 is the midpoint and goes up to 125, 1.262 stays at 125, and 1.275 goes up
    // to 130.
    const Case cases[] = {{1.22L, 120}, {1.225L, 125}, {1.262L, 125}, {1.275L, 130}};
    // Every configuration must give the same four numbers, so these coarse grids agree with one
    // another.
    for (const Config& config : configs) {
        for (const Case& c : cases) {
            // The trace joins the configuration name and the thickness, since each pair is one
            // case.
            SCOPED_TRACE(std::string(config.name) + " " + GeneralNumberText(c.thickness));
            EXPECT_EQ(ThicknessToShimNumber(c.thickness, config.purpose, config.brand,
                                            config.shimSize),
                      c.expected);
        }
    }
}

} // namespace
} // namespace korvane

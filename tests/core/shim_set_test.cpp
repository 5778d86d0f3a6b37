/*
 * Checks ShimSet, a user-defined list of shims with thicknesses held in whole thousandths of a
 * millimetre, and the code built on it. ShimSetProblemOf validates a set and reports a problem as
 * a key, an English reason, a reason code, printed values and the shim indices concerned.
 * ShimSetRangeProblem checks a first, last and step range, and GenerateShimSet builds a set from
 * such a range, numbering each shim by its hundredths rounded half to even. NearestSetShim picks
 * the closest shim, and CatalogueInForce gives a maker's catalogue or a shared ShimSet the same
 * interface.
 */
#include "core/catalogue_in_force.h"
#include "core/shim_catalogue.h"
#include "core/shim_numbers.h"
#include "core/shim_set.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {
namespace {

// Three shims, numbers 200, 202 and 204 at 2.000, 2.020 and 2.040 mm, pass every rule; the empty
// middle part number shows that a part is optional.
ShimSet ValidSet()
{
    return {"Kit 0.02", "7.48", {{200, 2000, "A-200"}, {202, 2020, ""}, {204, 2040, "A-204"}}};
}

// spoil is a captureless lambda that changes the valid set in one place, and such lambdas convert
// to this plain function pointer.
struct ProblemCase {
    const char* name;
    void (*spoil)(ShimSet&);
    const char* key; // "" when the set stays valid
};

// Limits these cases pin: a name of 1 to 60 characters without a trailing blank or tab and not a
// brand name in any case; a diameter of the form d.dd from 1.00 to 50.00; 2 to 500 shims; numbers
// positive and distinct; thickness from 500 to 9999 and strictly rising; a part number of at most
// 40 characters with no newline.
const ProblemCase kProblemCases[] = {
    {"valid", [](ShimSet&) {}, ""},
    {"empty_name", [](ShimSet& s) { s.name = ""; }, "name"},
    {"blank_name", [](ShimSet& s) { s.name = "   "; }, "name"},
    {"name_of_60_characters", [](ShimSet& s) { s.name = std::string(60, 'x'); }, ""},
    {"name_of_61_characters", [](ShimSet& s) { s.name = std::string(61, 'x'); }, "name"},
    // Cyrillic letters are two bytes each in UTF-8 and count as one character.
    {"cyrillic_name_of_60", [](ShimSet& s) {
         s.name.clear();
         // Sixty two-byte letters make 120 bytes, which a byte count would refuse.
         for (int i = 0; i < 60; ++i)
             s.name += "ш";
     }, ""},
    {"name_with_blank_at_end", [](ShimSet& s) { s.name = "Kit "; }, "name"},
    {"name_with_tab", [](ShimSet& s) { s.name = "Kit\t1"; }, "name"},
    {"maker_name", [](ShimSet& s) { s.name = "Kawasaki"; }, "name"},
    {"maker_name_other_case", [](ShimSet& s) { s.name = "hONDA"; }, "name"},
    {"maker_name_in_longer_name", [](ShimSet& s) { s.name = "Honda 9.48 kit"; }, ""},
    {"diameter_one_decimal", [](ShimSet& s) { s.diameterText = "7.4"; }, "diameter"},
    {"diameter_whole", [](ShimSet& s) { s.diameterText = "13"; }, "diameter"},
    {"diameter_13", [](ShimSet& s) { s.diameterText = "13.00"; }, ""},
    {"diameter_lowest", [](ShimSet& s) { s.diameterText = "1.00"; }, ""},
    {"diameter_below", [](ShimSet& s) { s.diameterText = "0.99"; }, "diameter"},
    {"diameter_highest", [](ShimSet& s) { s.diameterText = "50.00"; }, ""},
    {"diameter_above", [](ShimSet& s) { s.diameterText = "50.01"; }, "diameter"},
    {"diameter_comma", [](ShimSet& s) { s.diameterText = "7,48"; }, "diameter"},
    {"one_shim", [](ShimSet& s) { s.shims.resize(1); }, "shims"},
    {"no_shim", [](ShimSet& s) { s.shims.clear(); }, "shims"},
    {"501_shims", [](ShimSet& s) {
         s.shims.clear();
         // Numbers 1 to 501 and thicknesses 1000 to 6000 in steps of 10 pass every other rule, so
         // only the count can fail.
         for (int i = 0; i < 501; ++i)
             s.shims.push_back({i + 1, 1000 + 10 * i, ""});
     }, "shims"},
    {"500_shims", [](ShimSet& s) {
         s.shims.clear();
         // 500 shims, the largest count accepted.
         for (int i = 0; i < 500; ++i)
             s.shims.push_back({i + 1, 1000 + 10 * i, ""});
     }, ""},
    {"number_zero", [](ShimSet& s) { s.shims[1].number = 0; }, "shims[1].number"},
    {"number_negative", [](ShimSet& s) { s.shims[1].number = -5; }, "shims[1].number"},
    {"number_twice", [](ShimSet& s) { s.shims[2].number = 200; }, "shims[2].number"},
    // A numbered kit: numbers need not follow the thickness.
    {"numbers_not_in_order", [](ShimSet& s) { s.shims[0].number = 9; }, ""},
    {"thinnest_allowed", [](ShimSet& s) { s.shims[0].thickness = 500; }, ""},
    {"too_thin", [](ShimSet& s) { s.shims[0].thickness = 499; }, "shims[0].thickness"},
    {"thickest_allowed", [](ShimSet& s) { s.shims[2].thickness = 9999; }, ""},
    {"too_thick", [](ShimSet& s) { s.shims[2].thickness = 10000; }, "shims[2].thickness"},
    {"same_thickness", [](ShimSet& s) { s.shims[2].thickness = 2020; }, "shims[2].thickness"},
    {"thinner_than_before", [](ShimSet& s) { s.shims[1].thickness = 1990; }, "shims[1].thickness"},
    {"part_number_40", [](ShimSet& s) { s.shims[1].partNumber = std::string(40, 'P'); }, ""},
    {"part_number_41", [](ShimSet& s) { s.shims[1].partNumber = std::string(41, 'P'); },
     "shims[1].partNumber"},
    {"part_number_newline", [](ShimSet& s) { s.shims[0].partNumber = "A\n1"; },
     "shims[0].partNumber"},
};

class ShimSetProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(ShimSetProblemTest, NamesTheKey)
{
    ShimSet set = ValidSet();
    GetParam().spoil(set);
    const std::optional<ShimSetProblem> problem = ShimSetProblemOf(set);
    // An empty key means the spoiled set must pass; GoogleTest streams the key and reason only on
    // failure, that is, only when a problem was returned.
    if (std::string(GetParam().key).empty()) {
        EXPECT_FALSE(problem) << problem->key << ": " << problem->reason;
    } else {
        // ASSERT first, so the dereferences below never touch an empty optional.
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->key, GetParam().key);
        EXPECT_FALSE(problem->reason.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShimSetProblemTest, ::testing::ValuesIn(kProblemCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShimSetProblem, ReasonSaysWhatWasFound)
{
    ShimSet set = ValidSet();
    // 2.010 is below the 2.020 before it, so the third shim is named, with both values as
    // three-decimal text and no other shim.
    set.shims[2].thickness = 2010;
    EXPECT_EQ(ShimSetProblemOf(set),
              (ShimSetProblem{"shims[2].thickness", "expected more than the shim before, 2.020, found 2.010",
                              ShimSetReason::ThicknessNotAbove, {"2.020", "2.010"}, 2, std::nullopt}));
}

// The facts a window words in its own language: the reason's code, its
// values and the shims concerned, counted from 0 as the file's keys.
TEST(ShimSetProblem, FactNamesTheShimsAndValues)
{
    ShimSet set = ValidSet();
    // Repeating 200 at index 2 names index 2 as the shim and index 0 as the earlier one.
    set.shims[2].number = 200;
    EXPECT_EQ(ShimSetProblemOf(set),
              (ShimSetProblem{"shims[2].number", "shim number 200 is also shims[0]", ShimSetReason::NumberRepeated,
                              {"200"}, 2, 0}));
    set = ValidSet();
    // A name equal to a brand is refused as a whole; a longer name containing it passes, as the
    // cases above show.
    set.name = "Honda";
    EXPECT_EQ(ShimSetProblemOf(set),
              (ShimSetProblem{"name", "'Honda' is a maker's catalogue; choose another name", ShimSetReason::MakerName,
                              {"Honda"}, std::nullopt, std::nullopt}));
    // A last thickness of 1900 below a first of 2000 is named under the key "last".
    EXPECT_EQ(ShimSetRangeProblem(2000, 1900, 20),
              (ShimSetProblem{"last", "expected more than the first thickness, 2.000, found 1.900",
                              ShimSetReason::LastNotAboveFirst, {"2.000", "1.900"}, std::nullopt, std::nullopt}));
    // From 1015 in steps of 10, 1015 is 101.5 hundredths and 1025 is 102.5; half to even makes
    // both 102, so the step is refused.
    EXPECT_EQ(ShimSetRangeProblem(1015, 1045, 10),
              (ShimSetProblem{"step",
                              "1.015 and 1.025 mm would both be number 102; start at another thickness or take a "
                              "larger step",
                              ShimSetReason::NumbersCollide, {"1.015", "1.025", "102"}, std::nullopt, std::nullopt}));
    // 2000 to 2100 in steps of 20 gives distinct numbers 200 to 210, so there is no problem.
    EXPECT_FALSE(ShimSetRangeProblem(2000, 2100, 20));
}

TEST(ShimSetThicknessText, ReadsUpToThreeDecimals)
{
    // Accepts only one whole digit, a point and one to three decimals.
    EXPECT_EQ(SetThicknessFromText("1.2"), 1200);
    EXPECT_EQ(SetThicknessFromText("1.25"), 1250);
    EXPECT_EQ(SetThicknessFromText("1.225"), 1225);
    EXPECT_EQ(SetThicknessFromText("9.999"), 9999);
    // Each rejected text breaks that form: missing or extra digits, a comma, a blank, a letter or
    // a sign.
    for (const char* bad : {"", "1", "1.", "1.2255", "12.25", ".5", "1,25", " 1.25", "1.2a", "-1.25"})
        EXPECT_EQ(SetThicknessFromText(bad), std::nullopt) << bad;
    // The text always has three decimals and a leading digit, so 500 prints as 0.500.
    EXPECT_EQ(SetThicknessText(1225), "1.225");
    EXPECT_EQ(SetThicknessText(500), "0.500");
    EXPECT_EQ(SetThicknessText(2000), "2.000");
}

struct GeneratedCase {
    const char* name;
    std::int32_t first;
    std::int32_t last;
    std::int32_t step;
    std::vector<ShimNumber> numbers;
    std::vector<std::int32_t> thicknesses;
};

// Half to even worked through: 1225 is 122.5 hundredths and gives 122, 1275 is 127.5 and gives
// 128, 1215 gives 122 and 1245 gives 124, so the quarter steps come out as the makers number them.
const GeneratedCase kGeneratedCases[] = {
    // The makers' quarter steps: 1.225 is 122, 1.275 is 128.
    {"quarter_steps", 1200, 1300, 25, {120, 122, 125, 128, 130}, {1200, 1225, 1250, 1275, 1300}},
    {"half_steps", 1200, 1400, 50, {120, 125, 130, 135, 140}, {1200, 1250, 1300, 1350, 1400}},
    {"steps_of_0_02", 1200, 1300, 20, {120, 122, 124, 126, 128, 130},
     {1200, 1220, 1240, 1260, 1280, 1300}},
    // Halves go to the even hundredth: 1.215 is 122, 1.245 is 124.
    {"half_to_even", 1200, 1260, 15, {120, 122, 123, 124, 126}, {1200, 1215, 1230, 1245, 1260}},
    // The last thickness is not on the grid: the grid stops below it.
    {"last_off_the_grid", 1200, 1290, 25, {120, 122, 125, 128}, {1200, 1225, 1250, 1275}},
    {"two_shims", 3000, 3010, 10, {300, 301}, {3000, 3010}},
};

class GenerateShimSetTest : public ::testing::TestWithParam<GeneratedCase> {};

TEST_P(GenerateShimSetTest, NumbersAreHundredthsHalfToEven)
{
    const GeneratedCase& c = GetParam();
    const ShimSet set = GenerateShimSet("Kit", "9.48", c.first, c.last, c.step);
    EXPECT_EQ(set.name, "Kit");
    EXPECT_EQ(set.diameterText, "9.48");
    std::vector<ShimNumber> numbers;
    std::vector<std::int32_t> thicknesses;
    for (const SetShim& shim : set.shims) {
        numbers.push_back(shim.number);
        thicknesses.push_back(shim.thickness);
        // A generated shim has no part number.
        EXPECT_EQ(shim.partNumber, "");
    }
    EXPECT_EQ(numbers, c.numbers);
    EXPECT_EQ(thicknesses, c.thicknesses);
    // Every generated set must pass the same validation as a typed one.
    EXPECT_FALSE(ShimSetProblemOf(set));
}

INSTANTIATE_TEST_SUITE_P(Cases, GenerateShimSetTest, ::testing::ValuesIn(kGeneratedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GenerateShimSet, AKitOf1_20To3_50InQuarterStepsIsValid)
{
    const ShimSet set = GenerateShimSet("Generic 7.48 0.025", "7.48", 1200, 3500, 25);
    // (3500 − 1200) / 25 + 1 = 93 shims; indices 1 and 3 are the quarter steps 1.225 and 1.275.
    ASSERT_EQ(set.shims.size(), 93U);
    EXPECT_EQ(set.shims.back().number, 350);
    EXPECT_EQ(set.shims[1].number, 122);
    EXPECT_EQ(set.shims[3].number, 128);
    EXPECT_FALSE(ShimSetProblemOf(set));
}

TEST(GenerateShimSet, RefusesRangesThatMakeNoSet)
{
    // Returns the text before the first colon of the invalid_argument message, which is the key it
    // names, or "accepted" when nothing is thrown; without a colon, find gives npos and substr
    // keeps the whole message.
    const auto refusal = [](std::int32_t first, std::int32_t last, std::int32_t step) -> std::string {
        try {
            GenerateShimSet("Kit", "7.48", first, last, step);
        } catch (const std::invalid_argument& error) {
            return std::string(error.what()).substr(0, std::string(error.what()).find(':'));
        }
        return "accepted";
    };
    EXPECT_EQ(refusal(1200, 1300, 9), "step");   // numbers could repeat
    EXPECT_EQ(refusal(1015, 1045, 10), "step");  // 1.015 and 1.025 are both 102
    EXPECT_EQ(refusal(1200, 1300, 0), "step");
    // A last thickness equal to or below the first is named under "last".
    EXPECT_EQ(refusal(1200, 1200, 10), "last");
    EXPECT_EQ(refusal(1300, 1200, 10), "last");
    // 1200 to 1205 in steps of 10 yields only the shim at 1200, and that is refused under "step".
    EXPECT_EQ(refusal(1200, 1205, 10), "step");  // one shim only
    EXPECT_EQ(refusal(1000, 6000, 10), "step");  // 501 shims
    EXPECT_EQ(refusal(1000, 5990, 10), "accepted"); // 500 shims
    // 499 is below the thinnest thickness allowed, and 10000 above the thickest.
    EXPECT_EQ(refusal(499, 1200, 10), "first");
    EXPECT_EQ(refusal(1200, 10000, 10), "last");
}

TEST(NearestSetShim, TieGoesToTheThickerAndEndsHold)
{
    const ShimSet set{"Kit", "7.48", {{200, 2000, ""}, {202, 2020, ""}, {204, 2040, ""}}};
    // Returns only the chosen shim's number; both ends hold for thicknesses outside the list.
    const auto nearest = [&set](long double mm) { return NearestSetShim(set, mm).number; };
    EXPECT_EQ(nearest(2.000L), 200);
    EXPECT_EQ(nearest(2.009L), 200);
    EXPECT_EQ(nearest(2.010L), 202); // halfway: the thicker
    EXPECT_EQ(nearest(2.030L), 204);
    EXPECT_EQ(nearest(2.029L), 202);
    EXPECT_EQ(nearest(1.200L), 200); // below the list
    EXPECT_EQ(nearest(3.500L), 204); // above it
    // A sum with binary noise on the tie still goes to the thicker shim.
    EXPECT_EQ(nearest((2.000L + 0.31L) - 0.30L), 202);
}

// A maker's catalogue answers through CatalogueInForce exactly as through
// its own functions, for all twelve: the plans and reports built on it stay
// the same.
TEST(CatalogueInForce, AMakersCatalogueAnswersAsItsOwnFunctions)
{
    // Covers every brand and size pair, with the brand taken from its index.
    for (int b = 0; b < kBrandCount; ++b) {
        for (int size = 0; size < kShimSizeCount; ++size) {
            const auto brand = static_cast<Brand>(b);
            SCOPED_TRACE(std::to_string(b) + "/" + std::to_string(size));
            const CatalogueInForce catalogue(brand, size);
            const CatalogueEntry& entry = CatalogueFor(brand, size);
            EXPECT_EQ(catalogue.SelectorNumbers(), entry.selectorNumbers);
            EXPECT_EQ(catalogue.MinThickness(), entry.minThickness);
            EXPECT_EQ(catalogue.MaxThickness(), entry.maxThickness);
            EXPECT_EQ(catalogue.DiameterText(), entry.diameterText);
            // A maker's catalogue holds no set, so shimSet() is null.
            EXPECT_EQ(catalogue.shimSet(), nullptr);
            // Numbers 50 to 400 reach past both ends of every list, so numbers that are absent or
            // unsold are compared too.
            for (ShimNumber n = 50; n <= 400; ++n) {
                EXPECT_EQ(catalogue.ThicknessOf(n), ShimNumberToThickness(n, brand));
                EXPECT_EQ(catalogue.PartNumberOf(n), PartNumberOf(brand, size, n));
            }
            // Thicknesses from 0.500 to 4.000 mm in whole thousandths, for both purposes; ASSERT
            // ends the test at the first mismatch rather than flooding the log.
            for (int um = 500; um <= 4000; ++um) {
                const long double mm = static_cast<long double>(um) / 1000.0L;
                for (const auto purpose : {ConversionPurpose::Installed, ConversionPurpose::Recommended})
                    ASSERT_EQ(catalogue.NumberFor(mm, purpose),
                              ThicknessToShimNumber(mm, purpose, brand, size)) << um;
            }
        }
    }
}

TEST(CatalogueInForce, ASetAnswersFromItsList)
{
    // Built as a shared pointer to a const set; shimSet() must return that same object.
    const auto set = std::make_shared<const ShimSet>(
        ShimSet{"Numbered kit", "13.00", {{7, 2000, "NK-7"}, {3, 2050, ""}, {12, 2100, "NK-12"}}});
    const CatalogueInForce catalogue(set);
    EXPECT_EQ(catalogue.shimSet(), set.get());
    // Numbers keep the set's own order, not a sorted one.
    EXPECT_EQ(catalogue.SelectorNumbers(), (std::vector<ShimNumber>{7, 3, 12}));
    // Thousandths become millimetres, so 2050 reads as 2.05.
    EXPECT_EQ(catalogue.ThicknessOf(3), 2.05L);
    EXPECT_EQ(catalogue.ThicknessOf(12), 2.1L);
    // A number outside the set throws, whereas a maker's catalogue converts any number.
    EXPECT_THROW(catalogue.ThicknessOf(205), std::out_of_range);
    EXPECT_EQ(catalogue.PartNumberOf(12), "NK-12");
    EXPECT_EQ(catalogue.PartNumberOf(3), "");
    EXPECT_EQ(catalogue.PartNumberOf(99), "");
    EXPECT_TRUE(catalogue.Has(7));
    EXPECT_FALSE(catalogue.Has(200));
    // 2.074 is nearer 2.050 than 2.100 and gives 3; 2.075 is halfway and goes to the thicker, 12,
    // under either purpose.
    EXPECT_EQ(catalogue.NumberFor(2.074L, ConversionPurpose::Recommended), 3);
    EXPECT_EQ(catalogue.NumberFor(2.075L, ConversionPurpose::Installed), 12);
    // A typed thickness may be any a set's shim may have.
    EXPECT_EQ(catalogue.MinThickness(), 0.5L);
    EXPECT_EQ(catalogue.MaxThickness(), 9.999L);
    EXPECT_EQ(catalogue.DiameterText(), "13.00");
}

} // namespace
} // namespace korvane

// The field rules over the texts the pattern fields hold, blanks included.
// Expected texts are the worked cases given for the input fields, not values
// computed by the code under test.

#include "core/field_rules.h"

#include "core/number_text.h"
#include "core/settings.h"
#include "core/shim_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

// A text given to a rule and the text it must leave, in the pattern form with blanks.
struct TextCase {
    const char* name;
    std::string text;
    std::string expected;
};

// gtest finds this PrintTo by argument-dependent lookup and uses it to show a failing parameter by
// its name.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// Only the first `positions` characters are looked at, and blanks among them become zeros while
// the point keeps its place. For "1.   " with 3, index 2 turns to 0 and indices 3 and 4 stay
// blank. A text shorter than the positions is not padded, so " " gives "0".
TEST(BlankRepair, BlanksAmongTheCountedPositionsBecomeZeros)
{
    struct Case {
        const char* name;
        std::string text;
        std::size_t positions;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"cleared d.dd", " .  ", 4, "0.00"},
        {"blank first decimal", "1. 5", 4, "1.05"},
        {"trailing blanks of d.ddd", "2.9  ", 5, "2.900"},
        {"blank second decimal", "1.2 5", 5, "1.205"},
        {"nothing to repair", "1.275", 5, "1.275"},
        {"blanks past the positions stay", "1.   ", 3, "1.0  "},
        {"text shorter than the positions", " ", 4, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BlankRepair(c.text, c.positions), c.expected);
    }
}

// The number's characters are written from the left, and the missing decimals are padded with
// blanks up to `decimals`. Extra decimals are cut, not rounded: "1.2755" gives "1.275", not
// "1.276". A point is added when decimals is above 0 and omitted at 0.
TEST(LayIntoPattern, FillsFromTheLeftAndLeavesUnfilledDecimalsBlank)
{
    struct Case {
        const char* name;
        std::string number;
        int decimals;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"one decimal", "2.9", 3, "2.9  "},
        {"no point", "3", 3, "3.   "},
        {"all decimals", "1.275", 3, "1.275"},
        {"decimals beyond the pattern dropped", "1.2755", 3, "1.275"},
        {"two-decimal pattern", "0.9", 2, "0.9 "},
        {"digit pattern", "3", 0, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayIntoPattern(c.number, c.decimals), c.expected);
    }
}

// The second argument of NominalRule is the default text, here "0.20", which a value out of range
// is reset to.
class NominalExhaustRule : public ::testing::TestWithParam<TextCase> {};

// Blanks are repaired first, then the value is compared. " .  " becomes "0.00", which is not above
// zero, so the result is the default; "0.1 " becomes "0.10" and is kept.
TEST_P(NominalExhaustRule, AcceptsAboveZeroUpToSixTenths)
{
    EXPECT_EQ(NominalRule(GetParam().text, "0.20"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NominalExhaustRule,
    ::testing::Values(TextCase{"upper limit stays", "0.60", "0.60"},
                      TextCase{"above the limit resets", "0.61", "0.20"},
                      TextCase{"cleared field repairs to zero, then resets", " .  ", "0.20"},
                      TextCase{"blank decimal repaired and kept", "0.1 ", "0.10"},
                      TextCase{"smallest value stays", "0.01", "0.01"},
                      TextCase{"far above resets", "9.99", "0.20"}));

// With the intake default, a zero resets to "0.15", while " . 5" repairs to "0.05", which is above
// zero and so stands.
TEST(NominalIntakeRule, ZeroResetsToTheIntakeText)
{
    EXPECT_EQ(NominalRule("0.00", "0.15"), "0.15");
    EXPECT_EQ(NominalRule(" . 5", "0.15"), "0.05");
}

class ToleranceDigitRule : public ::testing::TestWithParam<TextCase> {};

// A cleared digit becomes the default 3, while a zero is raised to 1 rather than reset to 3.
TEST_P(ToleranceDigitRule, LeavesADigitFromOneToNine)
{
    EXPECT_EQ(ToleranceRule(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, ToleranceDigitRule,
                         ::testing::Values(TextCase{"cleared", " ", "3"},
                                           TextCase{"zero", "0", "1"},
                                           TextCase{"one stays", "1", "1"},
                                           TextCase{"nine stays", "9", "9"}));

class MeasuredClearanceRule : public ::testing::TestWithParam<TextCase> {};

// The repair comes before the comparison: "1. 5" reads as 1.05 and is held at "0.90". A zero is
// kept, as there is no lower bound.
TEST_P(MeasuredClearanceRule, HoldsAtNineTenthsWithNoLowerBound)
{
    EXPECT_EQ(MeasuredRule(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, MeasuredClearanceRule,
                         ::testing::Values(TextCase{"far above", "1.25", "0.90"},
                                           TextCase{"just above", "0.91", "0.90"},
                                           TextCase{"limit stays", "0.90", "0.90"},
                                           TextCase{"cleared becomes zero and stays", " .  ", "0.00"},
                                           TextCase{"blank decimal", "0.2 ", "0.20"},
                                           TextCase{"blank above the limit", "1. 5", "0.90"}));

// Honda 9.48 mm: 1.2 to 3.0 mm.
class ThicknessRuleHonda948 : public ::testing::TestWithParam<TextCase> {};

// The arguments are the text, the minimum and the maximum. An out-of-range text is replaced by the
// limit in pattern form ("3.   "), while a text inside the limits comes back repaired to all five
// positions. A cleared field repairs to 0.000, which lies below 1.2, so the result is the minimum.
TEST_P(ThicknessRuleHonda948, HoldsTheTextInsideTheLimits)
{
    EXPECT_EQ(ThicknessRule(GetParam().text, 1.2L, 3.0L), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ThicknessRuleHonda948,
    ::testing::Values(TextCase{"above the maximum", "3.500", "3.   "},
                      TextCase{"below the minimum", "1.100", "1.2  "},
                      TextCase{"maximum written earlier, repaired", "3.   ", "3.000"},
                      TextCase{"minimum written earlier, repaired", "1.2  ", "1.200"},
                      TextCase{"blank second decimal", "1.2 5", "1.205"},
                      TextCase{"maximum stays", "3.000", "3.000"},
                      TextCase{"minimum stays", "1.200", "1.200"},
                      TextCase{"cleared field ends at the minimum", " .   ", "1.2  "},
                      TextCase{"inside stays", "2.475", "2.475"}));

// A limit written into the field must read back as that limit, so the next
// run of the rule keeps it: the limits are inclusive for the thickness texts
// the catalogues' own limits give.
TEST(ThicknessRuleLimits, EveryCataloguesLimitsStayAsTypedAndAsWritten)
{
    // For every brand and each shim size, each limit's ThicknessText must pass the rule changed by
    // repair alone, and the repaired text must pass again unchanged. Otherwise a limit read back
    // as a long double just outside itself would be clamped anew on every run.
    const Brand brands[] = {Brand::Honda, Brand::Yamaha, Brand::Kawasaki, Brand::Suzuki};
    for (Brand brand : brands) {
        for (int size = 0; size < kShimSizeCount; ++size) {
            const CatalogueEntry& entry = CatalogueFor(brand, size);
            SCOPED_TRACE(testing::Message() << "brand " << static_cast<int>(brand) << " size " << size);
            for (long double limit : {entry.minThickness, entry.maxThickness}) {
                const std::string written = ThicknessText(limit);
                const std::string repaired = BlankRepair(written, 5);
                EXPECT_EQ(ThicknessRule(written, entry.minThickness, entry.maxThickness), repaired);
                EXPECT_EQ(ThicknessRule(repaired, entry.minThickness, entry.maxThickness), repaired);
            }
        }
    }
}

TEST(ThicknessRuleLimits, TypedThicknessRisesToAHigherMinimum)
{
    // 1.500 typed under the blank item, then Kawasaki 7.48 mm (2.5 to 3.0 mm)
    // comes into force.
    EXPECT_EQ(ThicknessRule("1.500", 1.2L, 2.9L), "1.500");
    // The rule knows only the limits it is given, so a value valid under the old minimum rises to
    // the new one.
    EXPECT_EQ(ThicknessRule("1.500", 2.5L, 3.0L), "2.5  ");
}

TEST(ThicknessText, IsWhatAPickedShimNumberShows)
{
    // The shortest decimals are laid into the three-decimal pattern, so 3.0 leaves the point
    // followed by three blanks.
    EXPECT_EQ(ThicknessText(1.275L), "1.275");
    EXPECT_EQ(ThicknessText(1.3L), "1.3  ");
    EXPECT_EQ(ThicknessText(3.0L), "3.   ");
}

// Whatever a rule writes back must read as a number: the recalculation parses
// the fields as they stand.
TEST(FieldRules, EveryResultParses)
{
    // ParseDecimal refuses an inner blank such as "0. 5", so each rule has to repair blanks before
    // it writes a text back.
    const std::vector<std::string> clearances = {" .  ", "0. 5", "1.25", "0.00", "9.9 "};
    for (const std::string& text : clearances) {
        SCOPED_TRACE(text);
        EXPECT_NO_THROW(ParseDecimal(NominalRule(text, "0.20")));
        EXPECT_NO_THROW(ParseDecimal(MeasuredRule(text)));
    }
    const std::vector<std::string> thicknesses = {" .   ", "3.500", "1.100", "2.9  ", "9.   "};
    for (const std::string& text : thicknesses) {
        SCOPED_TRACE(text);
        EXPECT_NO_THROW(ParseDecimal(ThicknessRule(text, 2.15L, 3.1L)));
    }
    for (const std::string text : {" ", "0", "5"}) {
        SCOPED_TRACE(text);
        EXPECT_NO_THROW(ParseDecimal(ToleranceRule(text)));
    }
}

} // namespace
} // namespace korvane

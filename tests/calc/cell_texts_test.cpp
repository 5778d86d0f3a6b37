/*
 * Checks the text helpers behind table cells against tables of input and expected output.
 * TwoDecimalText widens deviations to five characters, ThreeDecimalText widens thicknesses and
 * deviations to six, and PadCell pads to twenty characters. An empty result stands for input with
 * more decimals than the format keeps, and empty input stays empty. Each row is traced with its
 * input, so a failure names it.
 */
#include "calc/cell_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

struct TextCase {
    const char* input;
    const char* expected;
};

TEST(TwoDecimalTextTest, WidensDeviationsToFiveCharacters)
{
    // A space takes the place of a missing sign. -0.1 keeps one decimal as " -0.1" to stay five
    // wide, and -0.125, with three decimals, gives "".
    const TextCase cases[] = {
        {"0", " 0.00"},     {"1", " 1.00"},      {"-1", "-1.00"},   {"0.1", " 0.10"},
        {"0.05", " 0.05"},  {"0.89", " 0.89"},   {"-0.1", " -0.1"}, {"-0.6", " -0.6"},
        {"-0.05", "-0.05"}, {"-0.25", "-0.25"},  {"", ""},          {"-0.125", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string("input '") + c.input + "'");
        EXPECT_EQ(TwoDecimalText(c.input), c.expected);
    }
}

TEST(ThreeDecimalTextTest, WidensThicknessesAndDeviationsToSixCharacters)
{
    // Here every value gets three decimals, so -0.1 becomes "-0.100". -0.0125, with four decimals,
    // gives "".
    const TextCase cases[] = {
        {"3", " 3.000"},      {"0", " 0.000"},      {"-1", "-1.000"},    {"2.5", " 2.500"},
        {"1.2", " 1.200"},    {"-0.1", "-0.100"},   {"1.25", " 1.250"},  {"-0.05", "-0.050"},
        {"1.275", " 1.275"},  {"-0.025", "-0.025"}, {"", ""},            {"-0.0125", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string("input '") + c.input + "'");
        EXPECT_EQ(ThreeDecimalText(c.input), c.expected);
    }
}

TEST(PadCellTest, FillsToTwentyCharacters)
{
    // Width is counted in characters, so two-byte Cyrillic letters count once each.
    const TextCase cases[] = {
        {"", "                    "},
        {"130", "130                 "},
        {"14901-KT7-013", "14901-KT7-013       "},
        // Cyrillic letters are two bytes each but one character.
        {"Цилиндр 1 вп.  II", "Цилиндр 1 вп.  II   "},
        {"Цилиндр 4 вып. I", "Цилиндр 4 вып. I    "},
        // Wider texts are left whole rather than cut.
        {"12345678901234567890", "12345678901234567890"},
        {"Цилиндр 1 вып. II ...", "Цилиндр 1 вып. II ..."},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string("input '") + c.input + "'");
        EXPECT_EQ(PadCell(c.input), c.expected);
    }
}

} // namespace
} // namespace korvane

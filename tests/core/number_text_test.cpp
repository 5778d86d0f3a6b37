/*
 * Exercises the number and text conversions. ParseDecimal and ParseInteger accept only plain
 * decimal text with optional surrounding blanks and report any refusal as a ParseError quoting the
 * text. GeneralNumberText writes a value in its shortest form at fifteen significant digits. The
 * locale check makes a run under a comma locale count, since the other tests then show that '.' is
 * still what is read and written.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace korvane {
namespace {

// The comma run only proves something if the comma locale is really in force.
TEST(NumberTextLocale, CommaLocaleIsInForceWhenAsked)
{
    // Only the two named LC_ALL values set an expectation; an unset or other value checks nothing.
    // localeconv reads the C library's current locale, so this passes only if that locale has been
    // put in force.
    const char* lcAll = std::getenv("LC_ALL");
    const std::string wanted = lcAll != nullptr ? lcAll : "";
    const std::string decimalPoint = std::localeconv()->decimal_point;
    if (wanted == "ru_RU.UTF-8") {
        EXPECT_EQ(decimalPoint, ",");
    } else if (wanted == "C") {
        EXPECT_EQ(decimalPoint, ".");
    }
}

// Each value is compared exactly against a long double literal, so parsing must round as the
// compiler does. "-0.00" passes because -0.0 equals 0.0.
TEST(ParseDecimal, ReadsDecimalsExactly)
{
    struct Row {
        const char* name;
        const char* text;
        long double expected;
    };
    const Row rows[] = {
        {"two decimals", "0.23", 0.23L},
        {"trailing zeros", "1.200", 1.2L},
        {"three decimals", "1.225", 1.225L},
        {"blanks around", "  0.5   ", 0.5L},
        {"plus sign", "+1.5", 1.5L},
        {"minus sign", "-0.025", -0.025L},
        {"no integer part", ".5", 0.5L},
        {"no fraction digits", "5.", 5.0L},
        {"integer", "007", 7.0L},
        {"exponent", "1e-3", 0.001L},
        {"signed upper-case exponent", "2.5E+1", 25.0L},
        {"negative zero", "-0.00", 0.0L},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ParseDecimal(row.text), row.expected);
    }
}

// Only the space character is trimmed at the ends, so a tab, an inner blank, a comma, inf, nan,
// hexadecimal and overflow are all refused. The message quotes the text unchanged, blanks
// included.
TEST(ParseDecimal, RefusesWhatIsNotADecimalWithTheTextAsGiven)
{
    struct Row {
        const char* name;
        const char* text;
    };
    const Row rows[] = {
        {"blank between digits", "0. 5"},
        {"blank after sign", "- 1"},
        {"empty", ""},
        {"blanks only", "   "},
        {"point without digits", " .  "},
        {"comma separator", "1,5"},
        {"infinity", "inf"},
        {"not a number", "nan"},
        {"letters", "abc"},
        {"trailing letter", "1.5mm"},
        {"exponent without digits", "1e"},
        {"exponent sign without digits", "1e+"},
        {"sign only", "+"},
        {"two signs", "--1"},
        {"two points", "1.2.3"},
        {"hexadecimal", "0x1p3"},
        {"tab is not a blank", "\t1.5"},
        {"beyond long double", "1e99999"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // try and catch are used instead of EXPECT_THROW so the message text can be checked as
        // well.
        try {
            ParseDecimal(row.text);
            ADD_FAILURE() << "no ParseError";
        } catch (const ParseError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "'" + std::string(row.text) + "' is not a valid floating point value");
        }
    }
}

// The smallest value is written as -2147483647 - 1 because the literal 2147483648 does not fit in
// int.
TEST(ParseInteger, ReadsSigned32BitDecimals)
{
    struct Row {
        const char* name;
        const char* text;
        std::int32_t expected;
    };
    const Row rows[] = {
        {"shim number", "120", 120},
        {"blanks around", "  245 ", 245},
        {"plus sign", "+7", 7},
        {"minus sign", "-42", -42},
        {"largest", "2147483647", 2147483647},
        {"smallest", "-2147483648", -2147483647 - 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ParseInteger(row.text), row.expected);
    }
}

// The blank item "   " that a shim number field may hold is refused rather than read as zero, as
// are decimals, exponents and values outside 32 bits.
TEST(ParseInteger, RefusesWhatIsNotAnIntegerWithTheTextAsGiven)
{
    struct Row {
        const char* name;
        const char* text;
    };
    const Row rows[] = {
        {"blank item", "   "},
        {"empty", ""},
        {"decimal", "1.0"},
        {"blank between digits", "12 0"},
        {"sign only", "-"},
        {"exponent", "1e2"},
        {"hexadecimal", "0x10"},
        {"above 32 bits", "2147483648"},
        {"below 32 bits", "-2147483649"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            ParseInteger(row.text);
            ADD_FAILURE() << "no ParseError";
        } catch (const ParseError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "'" + std::string(row.text) + "' is not a valid integer value");
        }
    }
}

// Values from 0.0001 up to below 1e15 are shown fixed, and others in scientific form with a
// two-digit exponent. The fifteen digits round away the binary error of 0.23L - 0.20L and 0.1L +
// 0.2L, and -0.0 prints as "0".
TEST(GeneralNumberText, ShortestFormWithPointAtFifteenDigits)
{
    struct Row {
        const char* name;
        long double value;
        const char* expected;
    };
    const Row rows[] = {
        {"one decimal", 1.2L, "1.2"},
        {"quarter step", 1.225L, "1.225"},
        {"below one", 0.05L, "0.05"},
        {"negative", -0.025L, "-0.025"},
        {"zero", 0.0L, "0"},
        {"negative zero", -0.0L, "0"},
        {"whole number", 100.0L, "100"},
        {"long double difference", 0.23L - 0.20L, "0.03"},
        {"sum of inexact values", 0.1L + 0.2L, "0.3"},
        {"fifteen digits", 1.0L / 3.0L, "0.333333333333333"},
        {"smallest fixed", 0.0001L, "0.0001"},
        {"largest fixed", 999999999999999.0L, "999999999999999"},
        {"scientific below", 0.00001L, "1e-05"},
        {"scientific above", 1e15L, "1e+15"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GeneralNumberText(row.value), row.expected);
    }
}

TEST(GeneralNumberText, PrintsWhatParseDecimalReads)
{
    // Each text read by ParseDecimal must print back exactly, so a value read from a field shows
    // as it was typed.
    for (const char* text : {"0.2", "0.15", "1.275", "-0.04", "3.5", "2.15"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(GeneralNumberText(ParseDecimal(text)), text);
    }
}

} // namespace
} // namespace korvane

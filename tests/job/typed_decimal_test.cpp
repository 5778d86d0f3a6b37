// A decimal typed by hand laid into the field's pattern, as the record
// dialog's clearance after the change and the phone's values read it.

#include "job/typed_decimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korvane {
namespace {

struct TypedCase {
    const char* typed;
    int decimals;
    std::optional<std::string> laid;
};

TEST(TypedDecimal, LaysWhatTheFieldHoldsAndRefusesTheRest)
{
    const TypedCase cases[] = {
        {"0.2", 2, "0.20"},
        {"0,2", 2, "0.20"},
        {".2", 2, "0.20"},
        {",25", 2, "0.25"},
        {"0", 2, "0.00"},
        {"0.", 2, "0.00"},
        {"  0.25\t", 2, "0.25"},
        {"9.99", 2, "9.99"}, // no limit here: the callers hold or refuse it
        {"2,668", 3, "2.668"},
        {"2.6", 3, "2.600"},
        {"3", 3, "3.000"},
        {"0.123", 2, std::nullopt}, // a place too many
        {"2.6681", 3, std::nullopt},
        {"10.2", 2, std::nullopt},
        {"-0.2", 2, std::nullopt},
        {"0.2.3", 2, std::nullopt},
        {"0..2", 2, std::nullopt},
        {"0,2,", 2, std::nullopt},
        {"abc", 2, std::nullopt},
        {"", 2, std::nullopt},
        {"   ", 2, std::nullopt},
        {"0.2 mm", 2, std::nullopt},
        {"٠.٢", 2, std::nullopt}, // Arabic-Indic digits are no d.dd
    };
    for (const TypedCase& c : cases)
        EXPECT_EQ(LaidDecimal(QString::fromUtf8(c.typed), c.decimals), c.laid) << '"' << c.typed << "\", " << c.decimals;
}

TEST(TypedDecimal, NormalisesBlanksCommaAndLeadingPoint)
{
    EXPECT_EQ(NormalisedDecimal(QStringLiteral(" ,5 ")), QStringLiteral("0.5"));
    EXPECT_EQ(NormalisedDecimal(QStringLiteral("265")), QStringLiteral("265"));
    EXPECT_EQ(NormalisedDecimal(QStringLiteral("1,2,3")), QStringLiteral("1.2.3"));
}

} // namespace
} // namespace korvane

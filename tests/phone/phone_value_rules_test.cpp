// A value typed on the phone becomes what the window's field makes of it.

#include "phone/phone_value_rules.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(PhoneMeasuredText, LaysTheTypedClearanceIntoTheField)
{
    const struct {
        const char* typed;
        const char* text; // nullptr: refused
    } cases[]{
        {"0,3", "0.30"}, {".3", "0.30"}, {" 0.25 ", "0.25"}, {"0", "0.00"}, {"0.", "0.00"},
        {"0,95", "0.90"}, // held at the field's greatest, as the window holds it
        {"3", "0.90"},    {"0.305", nullptr}, {"", nullptr}, {"abc", nullptr}, {"-0.1", nullptr},
        {"0,3,", nullptr}, {"10", nullptr}, {"0.3e1", nullptr},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.typed);
        const std::optional<std::string> text = PhoneMeasuredText(QString::fromUtf8(entry.typed));
        if (entry.text) {
            ASSERT_TRUE(text);
            EXPECT_EQ(*text, entry.text);
        } else {
            EXPECT_FALSE(text);
        }
    }
}

TEST(PhoneShimInputs, TakesANumberOfTheCatalogueOrAThickness)
{
    const CatalogueInForce honda(Brand::Honda, 0); // 7.48 mm: 120 to 290, 1.200 to 2.900 mm
    SlotInputs now;
    const struct {
        const char* typed;
        const char* number; // nullptr: refused
        const char* thickness;
    } cases[]{
        {"265", "265", "2.65 "}, // as a pick of the number shows it
        {"2,668", kBlankItem, "2.668"},
        {"2.5", kBlankItem, "2.500"},
        {"9,999", kBlankItem, "2.9  "}, // held within the catalogue, as the field holds it
        {"0.5", kBlankItem, "1.2  "},
        {"266", nullptr, nullptr},      // no such shim of the list
        {"300", nullptr, nullptr},
        {"2.6681", nullptr, nullptr},
        {"shim", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.typed);
        for (const UiLanguage language : {UiLanguage::Russian, UiLanguage::English}) {
            const auto result = PhoneShimInputs(QString::fromUtf8(entry.typed), now, honda, language);
            if (!entry.number) {
                ASSERT_TRUE(std::holds_alternative<PhoneShimRefusal>(result));
                EXPECT_FALSE(std::get<PhoneShimRefusal>(result).reason.isEmpty());
                continue;
            }
            ASSERT_TRUE(std::holds_alternative<SlotInputs>(result));
            EXPECT_EQ(std::get<SlotInputs>(result).shimNumberText, entry.number);
            EXPECT_EQ(std::get<SlotInputs>(result).thicknessText, entry.thickness);
            EXPECT_EQ(std::get<SlotInputs>(result).measuredText, now.measuredText);
        }
    }
}

} // namespace
} // namespace korvane

// The phone's messages: the valve fields by their page ids, and every message
// that is not exactly one of the two kinds refused whole.

#include "phone/phone_message.h"

#include "core/slots.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(PhoneField, NamesEverySlotBothWays)
{
    // For each slot from 1 to kSlots and both kinds, the id made by PhoneFieldId must read back to
    // the same field.
    for (int slot = 1; slot <= kSlots; ++slot) {
        for (const PhoneFieldKind kind : {PhoneFieldKind::Measured, PhoneFieldKind::Shim}) {
            const PhoneField field{kind, slot};
            EXPECT_EQ(PhoneFieldOfId(PhoneFieldId(field)), field) << PhoneFieldId(field).toStdString();
        }
    }
    // Slot 1 is cylinder 1 exhaust I; slots 8 and 16, below, are both intake II, of cylinders 2
    // and 4.
    EXPECT_EQ(PhoneFieldId({PhoneFieldKind::Measured, 1}), "measured-1-exhaust-I");
    EXPECT_EQ(PhoneFieldId({PhoneFieldKind::Shim, 8}), "shim-2-intake-II");
    // Cylinder 0 or 5, a third valve, a capital letter, an unknown kind, a trailing dash, two
    // digits and no digit are all refused: nothing is matched loosely.
    for (const char* wrong : {"", "measured-0-exhaust-I", "measured-5-exhaust-I", "measured-1-exhaust-III",
                              "measured-1-Exhaust-I", "thickness-1-exhaust-I", "measured-1-exhaust-I-",
                              "measured-11-exhaust-I", "measured--exhaust-I"})
        EXPECT_EQ(PhoneFieldOfId(wrong), std::nullopt) << wrong;
}

TEST(ReadPhoneMessage, TakesAValueAndCalculate)
{
    // 9007199254740991 is 2^53 - 1, the largest integer a double holds exactly, and it is still
    // read as the sequence.
    const PhoneMessage value =
        ReadPhoneMessage(R"({"type":"value","field":"shim-4-intake-II","value":"2,668","seq":9007199254740991})");
    ASSERT_TRUE(std::holds_alternative<PhoneValue>(value));
    const auto& typed = std::get<PhoneValue>(value);
    EXPECT_EQ(typed.field, (PhoneField{PhoneFieldKind::Shim, 16}));
    // The value is the typed text unchanged, comma and all.
    EXPECT_EQ(typed.value, QStringLiteral("2,668"));
    EXPECT_EQ(typed.sequence, 9007199254740991);
    // calculate is taken only as the bare type; with any other key it is refused below.
    EXPECT_TRUE(std::holds_alternative<PhoneCalculate>(ReadPhoneMessage(R"({"type":"calculate"})")));
}

TEST(ReadPhoneMessage, RefusesEverythingElseWhole)
{
    for (const QByteArray& wrong : {
             // Refused: empty text, an array, broken JSON, an unknown type, extra keys, a missing
             // seq, a value that is a number, a seq that is a string, negative, fractional or too
             // large, a field that is no id, a 17-character value and one of 5000.
             QByteArray(""),
             QByteArray("[]"),
             QByteArray(R"({"type":"value")"),
             QByteArray(R"({"type":"delete","field":"measured-1-exhaust-I"})"),
             QByteArray(R"({"type":"calculate","job":"x"})"),
             QByteArray(R"({"type":"value","field":"measured-1-exhaust-I","value":"0.30"})"),
             QByteArray(R"({"type":"value","field":"measured-1-exhaust-I","value":"0.30","seq":1,"x":1})"),
             QByteArray(R"({"type":"value","field":"measured-1-exhaust-I","value":0.3,"seq":1})"),
             QByteArray(R"({"type":"value","field":"measured-1-exhaust-I","value":"0.30","seq":"1"})"),
             QByteArray(R"({"type":"value","field":"measured-1-exhaust-I","value":"0.30","seq":-1})"),
             QByteArray(R"({"type":"value","field":"measured-1-exhaust-I","value":"0.30","seq":1.5})"),
             QByteArray(R"({"type":"value","field":"measured-1-exhaust-I","value":"0.30","seq":1e300})"),
             QByteArray(R"({"type":"value","field":"logbook","value":"0.30","seq":1})"),
             QByteArray(R"({"type":"value","field":"measured-1-exhaust-I","value":"01234567890123456","seq":1})"),
             R"({"type":"value","field":"measured-1-exhaust-I","value":")" + QByteArray(5000, '1') + R"(","seq":1})",
         }) {
        const PhoneMessage message = ReadPhoneMessage(wrong);
        // Only the first 100 bytes are printed, so the 5000-byte case keeps a failure short.
        ASSERT_TRUE(std::holds_alternative<PhoneMessageError>(message)) << wrong.left(100).toStdString();
        // Every refusal must carry a reason, not just the error kind.
        EXPECT_FALSE(std::get<PhoneMessageError>(message).reason.isEmpty());
    }
}

} // namespace
} // namespace korvane

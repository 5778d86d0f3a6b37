#pragma once

// What the phone's page sends over its WebSocket and what the desktop answers,
// as JSON objects of one line. From the phone:
//   {"type":"value","field":"measured-1-exhaust-I","value":"0,3","seq":7}
//   {"type":"calculate"}
// A message is at most kMaxPhoneMessage bytes; anything else is refused whole,
// with a reason, and changes nothing.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>
#include <variant>

namespace korvane {

inline constexpr qsizetype kMaxPhoneMessage = 4 * 1024;
// A typed value longer than this is no clearance or shim of any kind.
inline constexpr qsizetype kMaxPhoneValue = 16;

enum class PhoneFieldKind { Measured, Shim };

// A valve field of the page: "measured-C-SIDE-V" or "shim-C-SIDE-V", C 1-4,
// SIDE exhaust|intake, V I|II.
struct PhoneField {
    PhoneFieldKind kind = PhoneFieldKind::Measured;
    int slot = 1;

    friend bool operator==(const PhoneField&, const PhoneField&) = default;
};

std::optional<PhoneField> PhoneFieldOfId(QByteArrayView id);
QByteArray PhoneFieldId(const PhoneField& field);

struct PhoneValue {
    PhoneField field;
    QString value;      // as typed on the phone
    std::int64_t sequence = 0; // 0 to 2^53: the page's count of its edits of the field
};

struct PhoneCalculate {};

struct PhoneMessageError {
    QString reason; // English, for the log and the phone's console
};

using PhoneMessage = std::variant<PhoneValue, PhoneCalculate, PhoneMessageError>;

PhoneMessage ReadPhoneMessage(QByteArrayView bytes);

} // namespace korvane

/*
 * Turns the phone page's WebSocket text into one typed message, or a refusal with an English
 * reason, and maps valve fields to and from their text ids. ReadPhoneMessage checks size, JSON
 * shape, the exact set of keys, the field id, the value's length and seq in that order, so the
 * first failing check gives the reason. Field ids are read by PhoneFieldOfId and written by
 * PhoneFieldId, and the reader accepts an id only when the two agree.
 */
#include "phone/phone_message.h"

#include "core/slots.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QList>

namespace korvane {

namespace {

// The largest whole number a page's script counts exactly.
constexpr double kMaxSequence = 9007199254740991.0;

PhoneMessageError Refused(const char* reason) { return {QString::fromLatin1(reason)}; }

} // namespace

std::optional<PhoneField> PhoneFieldOfId(QByteArrayView id)
{
    // Exactly four dash-separated parts are needed: "shim-3-intake-II" gives shim, 3, intake and
    // II.
    const QList<QByteArray> parts = id.toByteArray().split('-');
    if (parts.size() != 4)
        return std::nullopt;
    PhoneField field;
    if (parts[0] == "measured")
        field.kind = PhoneFieldKind::Measured;
    else if (parts[0] == "shim")
        field.kind = PhoneFieldKind::Shim;
    else
        return std::nullopt;
    if (parts[1].size() != 1 || parts[1][0] < '1' || parts[1][0] > '4')
        return std::nullopt;
    const int cylinder = parts[1][0] - '0';
    // k runs from 1 to 4 in the order exhaust I, exhaust II, intake I, intake II before it goes to
    // SlotOf; "intake" with "II" gives 3 + 1 = 4.
    int k = 0;
    if (parts[2] == "exhaust")
        k = 1;
    else if (parts[2] == "intake")
        k = 3;
    else
        return std::nullopt;
    if (parts[3] == "II")
        ++k;
    else if (parts[3] != "I")
        return std::nullopt;
    field.slot = SlotOf(cylinder, k);
    return field;
}

QByteArray PhoneFieldId(const PhoneField& field)
{
    QByteArray id = field.kind == PhoneFieldKind::Measured ? "measured-" : "shim-";
    id += QByteArray::number(CylinderOf(field.slot));
    id += IsExhaustSlot(field.slot) ? "-exhaust-" : "-intake-";
    id += IsValveOne(field.slot) ? "I" : "II";
    return id;
}

PhoneMessage ReadPhoneMessage(QByteArrayView bytes)
{
    // The size is checked before parsing, so an oversize message costs no JSON work.
    if (bytes.size() > kMaxPhoneMessage)
        return Refused("the message is longer than 4 KiB");
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Refused("the message is no JSON object");
    const QJsonObject object = document.object();
    const QString type = object.value(QStringLiteral("type")).toString();
    if (type == QStringLiteral("calculate")) {
        // A calculate message with any extra key is refused rather than read.
        if (object.size() != 1)
            return Refused("a calculate message holds nothing but its type");
        return PhoneCalculate{};
    }
    if (type != QStringLiteral("value"))
        return Refused("the message's type is neither \"value\" nor \"calculate\"");
    if (object.size() != 4)
        return Refused("a value message holds type, field, value and seq, and nothing else");
    const QJsonValue field = object.value(QStringLiteral("field"));
    const QJsonValue value = object.value(QStringLiteral("value"));
    const QJsonValue sequence = object.value(QStringLiteral("seq"));
    if (!field.isString() || !value.isString() || !sequence.isDouble())
        return Refused("field and value are texts, seq a number");
    const std::optional<PhoneField> valveField = PhoneFieldOfId(field.toString().toLatin1());
    // The id must come back unchanged from PhoneFieldId, so each field is accepted only under its
    // one written form.
    if (!valveField || field.toString().toLatin1() != PhoneFieldId(*valveField))
        return Refused("no such field");
    // The length is counted in UTF-16 units of the decoded text, not in bytes.
    if (value.toString().size() > kMaxPhoneValue)
        return Refused("the value is longer than 16 characters");
    const double number = sequence.toDouble();
    // The negated range test also refuses NaN. It short-circuits, so the cast runs only on
    // in-range values. For example, 7.5 casts to 7, and 7.0 differs from 7.5, so 7.5 is refused.
    if (!(number >= 0 && number <= kMaxSequence) || number != static_cast<double>(static_cast<std::int64_t>(number)))
        return Refused("seq is no whole number from 0 to 2^53 - 1");
    return PhoneValue{*valveField, value.toString(), static_cast<std::int64_t>(number)};
}

} // namespace korvane

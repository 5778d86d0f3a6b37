// Whatever bytes reach the phone's page server, as a request head or as a
// message on its WebSocket: reading them never crashes, never reads or keeps
// more than the limits allow, and no request but the one carrying the shown
// token pairs a phone or opens the WebSocket.

#include "phone/phone_gate.h"
#include "phone/phone_message.h"
#include "phone/request_head.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <variant>

using namespace korvane;

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const HeadResult result = ReadRequestHead(bytes);
    if (result.reading == HeadReading::Complete) {
        Check(result.length > 0 && result.length <= kMaxRequestHead && result.length <= bytes.size());
        Check(static_cast<qsizetype>(result.head.fields.size()) <= kMaxRequestFields);
        Check(result.head.target.startsWith('/'));
        const Pairing::Clock::time_point now{};
        Pairing pairing(now);
        const QByteArray token = pairing.token(now);
        const GateDecision decision = DecideRequest(result.head, "127.0.0.1:8123", pairing, now);
        // Only the shown token pairs; with no phone paired no WebSocket opens.
        const bool carriesToken = result.head.target == "/j/" + token;
        Check((decision.kind == GateDecision::Kind::Page && !decision.secret.isEmpty()) == carriesToken);
        Check(decision.kind != GateDecision::Kind::Upgrade);
        Check(pairing.paired() == carriesToken);
    } else {
        Check(result.length == 0 && result.head.fields.empty());
    }

    const PhoneMessage message = ReadPhoneMessage(bytes);
    if (const auto* value = std::get_if<PhoneValue>(&message)) {
        Check(bytes.size() <= kMaxPhoneMessage);
        Check(value->value.size() <= kMaxPhoneValue && value->sequence >= 0);
        Check(PhoneFieldOfId(PhoneFieldId(value->field)) == value->field);
    }
    return 0;
}

#pragma once

// What the phone's page server does with a request head, decided before a
// byte of an answer is written. Only three paths exist: "/" (the page, whose
// script finds its session where it kept it), "/j/TOKEN" (the page, pairing
// the phone that opens the address shown) and "/ws?s=SECRET" (the page's one
// WebSocket, for the paired phone only). Every request must name the server
// exactly as the address shown in its Host, and in its Origin where it sends
// one: a page of another site, or a name resolving to this address
// (DNS rebinding), gets nothing.

#include "phone/pairing.h"
#include "phone/request_head.h"

#include <QByteArray>

namespace korvane {

struct GateDecision {
    enum class Kind {
        Page,        // 200: the page; `secret` set when this request paired the phone
        Taken,       // 409: the address was used by a phone already paired
        UnknownLink, // 404: a token that is not (or no longer) the one shown
        Upgrade,     // the WebSocket of the paired phone
        Forbidden,   // 403: a foreign Host or Origin, or a WebSocket without the session
        NotFound,    // 404
        BadMethod,   // 405: only GET is served
    };
    Kind kind = Kind::NotFound;
    QByteArray secret;
};

// `authority` is "ADDRESS:PORT" as the pairing address shows it.
GateDecision DecideRequest(const RequestHead& head, QByteArrayView authority, Pairing& pairing,
                           Pairing::Clock::time_point now);

} // namespace korvane

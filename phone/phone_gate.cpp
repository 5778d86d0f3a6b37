/*
 * Decides a request from its head alone. The Host and any Origin must name the shown authority,
 * and only GET passes. The target then picks the page, a token exchange through Pairing, or a
 * WebSocket upgrade checked against the session secret. The checks run in that order, so a foreign
 * Host is Forbidden even on an unknown path.
 */
#include "phone/phone_gate.h"

#include <QList>

namespace korvane {

namespace {

GateDecision Decision(GateDecision::Kind kind) { return {kind, {}}; }

bool IsWebSocketUpgrade(const RequestHead& head)
{
    const std::optional<QByteArray> upgrade = head.field("upgrade");
    const std::optional<QByteArray> connection = head.field("connection");
    // Upgrade must equal "websocket" ignoring case. Connection may list several comma-separated
    // options; the upgrade is accepted when any option, trimmed and lower-cased, is "upgrade".
    if (!upgrade || upgrade->toLower() != "websocket" || !connection)
        return false;
    for (const QByteArray& option : connection->toLower().split(','))
        if (option.trimmed() == "upgrade")
            return true;
    return false;
}

} // namespace

GateDecision DecideRequest(const RequestHead& head, QByteArrayView authority, Pairing& pairing,
                           Pairing::Clock::time_point now)
{
    using Kind = GateDecision::Kind;
    const std::optional<QByteArray> host = head.field("host");
    if (!host || *host != authority)
        return Decision(Kind::Forbidden);
    if (head.fieldCount("origin") > 0) {
        const std::optional<QByteArray> origin = head.field("origin");
        if (!origin || *origin != "http://" + authority.toByteArray())
            return Decision(Kind::Forbidden);
    }
    if (head.method != "GET")
        return Decision(Kind::BadMethod);

    const QByteArray& target = head.target;
    if (target == "/")
        return Decision(Kind::Page);
    if (target.startsWith("/j/")) {
        // Everything after "/j/" is taken as the token. A Paired result carries the new secret for
        // the page to keep, and the exchange spends the token, so loading the same address again
        // reads Taken.
        const Pairing::ExchangeResult result = pairing.exchange(QByteArrayView(target).sliced(3), now);
        switch (result.outcome) {
        case Pairing::Exchange::Paired:
            return {Kind::Page, result.secret};
        case Pairing::Exchange::Taken:
            return Decision(Kind::Taken);
        case Pairing::Exchange::Unknown:
            return Decision(Kind::UnknownLink);
        }
    }
    if (target.startsWith("/ws?s=")) {
        // The secret is the rest of the target after "/ws?s=", compared whole, so any further
        // query text makes the comparison fail.
        if (!IsWebSocketUpgrade(head) || !pairing.admits(QByteArrayView(target).sliced(6)))
            return Decision(Kind::Forbidden);
        return Decision(Kind::Upgrade);
    }
    return Decision(Kind::NotFound);
}

} // namespace korvane

#pragma once

// Which phone may reach the open job. The desktop shows a pairing address
// carrying a token of 128 random bits; the first page load exchanges it for a
// session secret the page keeps, and the token is spent. One phone at a time:
// the token of a paired job is refused until the mechanic revokes the phone,
// which makes a new token. A token unused for kTokenLifetime expires, and a
// new one is made for the address shown.

#include <QByteArray>
#include <QByteArrayView>

#include <chrono>

namespace korvane {

inline constexpr std::chrono::minutes kTokenLifetime{10};

class Pairing {
public:
    using Clock = std::chrono::steady_clock;

    explicit Pairing(Clock::time_point now);

    // The token of the address to show (22 characters of base64url). A
    // spent or expired token is replaced first.
    QByteArray token(Clock::time_point now);

    enum class Exchange {
        Paired,  // the token was the one shown: `secret` is the new session's
        Taken,   // the token was spent by the phone already paired
        Unknown, // no such token (or an expired one)
    };
    struct ExchangeResult {
        Exchange outcome = Exchange::Unknown;
        QByteArray secret; // Paired only: 43 characters of base64url
    };
    ExchangeResult exchange(QByteArrayView token, Clock::time_point now);

    // Whether the secret is that of the paired phone's session.
    bool admits(QByteArrayView secret) const;
    bool paired() const { return !secret_.isEmpty(); }

    // Forgets the phone; the next token() is a new one.
    void revoke(Clock::time_point now);

private:
    void renewToken(Clock::time_point now);

    QByteArray token_;
    QByteArray spentToken_; // the token the paired phone spent, refused as Taken
    Clock::time_point tokenMade_;
    QByteArray secret_;
};

// Bytes compared in a time that does not depend on where they first differ.
bool SameSecret(QByteArrayView one, QByteArrayView other);

} // namespace korvane

/*
 * Keeps the pairing state for one phone: a token renewed on demand or when expired, the token
 * already spent, and the session secret minted by exchange(). token() and exchange() both measure
 * expiry from the moment the token was made. revoke() clears the session and the spent token and
 * starts a new token.
 */
#include "phone/pairing.h"

#include <QRandomGenerator>

#include <array>

namespace korvane {

namespace {

// `words` 32-bit words from the system's source of randomness, as base64url
// without padding.
QByteArray RandomText(int words)
{
    // The array holds at most 8 words, so words must not exceed 8. Four words give 16 bytes, or 22
    // base64url characters; eight words give 32 bytes, or 43 characters.
    std::array<quint32, 8> bits{};
    QRandomGenerator::system()->fillRange(bits.data(), static_cast<qsizetype>(words));
    const QByteArray bytes(reinterpret_cast<const char*>(bits.data()), words * 4);
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace

bool SameSecret(QByteArrayView one, QByteArrayView other)
{
    if (one.size() != other.size())
        return false;
    // Every byte difference is ORed in rather than returning at the first mismatch, so the time
    // depends only on the length; differing lengths return at once.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < one.size(); ++i)
        difference |= static_cast<unsigned char>(one[i] ^ other[i]);
    return difference == 0;
}

Pairing::Pairing(Clock::time_point now) { renewToken(now); }

void Pairing::renewToken(Clock::time_point now)
{
    token_ = RandomText(4); // 128 bits
    tokenMade_ = now;
}

QByteArray Pairing::token(Clock::time_point now)
{
    if (token_.isEmpty() || now - tokenMade_ >= kTokenLifetime)
        renewToken(now);
    return token_;
}

Pairing::ExchangeResult Pairing::exchange(QByteArrayView token, Clock::time_point now)
{
    // The spent token is checked before expiry, so a repeat of the paired phone's address reads
    // Taken rather than Unknown, however late it comes.
    if (!spentToken_.isEmpty() && SameSecret(token, spentToken_))
        return {Exchange::Taken, {}};
    if (token_.isEmpty() || now - tokenMade_ >= kTokenLifetime || !SameSecret(token, token_))
        return {Exchange::Unknown, {}};
    // While a phone is paired, even a fresh valid token is refused as Taken and is not spent.
    if (paired())
        return {Exchange::Taken, {}};
    secret_ = RandomText(8); // 256 bits
    // The used token is kept as spent and cleared, so the next token() call makes a new one.
    spentToken_ = token_;
    token_.clear();
    return {Exchange::Paired, secret_};
}

bool Pairing::admits(QByteArrayView secret) const { return paired() && SameSecret(secret, secret_); }

void Pairing::revoke(Clock::time_point now)
{
    secret_.clear();
    spentToken_.clear();
    renewToken(now);
}

} // namespace korvane

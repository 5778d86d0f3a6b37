// One phone at a time, by a token that works once and expires unused.

#include "phone/pairing.h"

#include <gtest/gtest.h>

#include <set>

namespace korvane {
namespace {

using Clock = Pairing::Clock;
using std::chrono::minutes;
using std::chrono::seconds;

TEST(Pairing, ExchangesTheTokenOnceForASecret)
{
    const Clock::time_point start{};
    Pairing pairing(start);
    const QByteArray token = pairing.token(start);
    // 22 characters of unpadded base64url hold the 128 bits: 128 / 6 = 21.3, rounded up to 22.
    EXPECT_EQ(token.size(), 22); // 128 bits of base64url
    EXPECT_EQ(pairing.token(start + minutes(9)), token);

    // Nine minutes in, the first token is still the one shown and still pairs; a different one is
    // handed out at ten.
    const Pairing::ExchangeResult first = pairing.exchange(token, start + minutes(9));
    ASSERT_EQ(first.outcome, Pairing::Exchange::Paired);
    // 43 = 256 / 6 rounded up; a secret one character short and the token itself must both fail
    // admits, so only the whole secret passes.
    EXPECT_EQ(first.secret.size(), 43); // 256 bits
    EXPECT_TRUE(pairing.admits(first.secret));
    EXPECT_FALSE(pairing.admits(first.secret.left(42)));
    EXPECT_FALSE(pairing.admits(token));

    // A second phone with the same address, and with the next one shown.
    EXPECT_EQ(pairing.exchange(token, start + minutes(9)).outcome, Pairing::Exchange::Taken);
    const QByteArray next = pairing.token(start + minutes(10));
    EXPECT_NE(next, token);
    // While a phone is paired, any exchange says Taken, even of a newer valid token, and the first
    // secret keeps working.
    EXPECT_EQ(pairing.exchange(next, start + minutes(10)).outcome, Pairing::Exchange::Taken);
    EXPECT_TRUE(pairing.admits(first.secret));

    // Revoked: the old secret and token are nothing; a new token pairs anew.
    pairing.revoke(start + minutes(11));
    EXPECT_FALSE(pairing.admits(first.secret));
    // After revoke, the old token is Unknown, not Taken, and a token handed out afterwards pairs
    // at once with a new secret.
    EXPECT_EQ(pairing.exchange(token, start + minutes(11)).outcome, Pairing::Exchange::Unknown);
    const QByteArray fresh = pairing.token(start + minutes(11));
    const Pairing::ExchangeResult second = pairing.exchange(fresh, start + minutes(11));
    ASSERT_EQ(second.outcome, Pairing::Exchange::Paired);
    EXPECT_NE(second.secret, first.secret);
}

TEST(Pairing, ATokenUnusedForTenMinutesExpires)
{
    const Clock::time_point start{};
    Pairing pairing(start);
    const QByteArray token = pairing.token(start);
    // Expiry includes the ten-minute mark: exchanged at exactly start + 10 min the token is
    // Unknown, while the renewed one still pairs 9 min 59 s after its own start.
    EXPECT_EQ(pairing.exchange(token, start + minutes(10)).outcome, Pairing::Exchange::Unknown);
    EXPECT_EQ(pairing.exchange("", start).outcome, Pairing::Exchange::Unknown);
    // A 21-character prefix is Unknown, so a token matches only whole.
    EXPECT_EQ(pairing.exchange(token.left(21), start).outcome, Pairing::Exchange::Unknown);
    const QByteArray renewed = pairing.token(start + minutes(10));
    EXPECT_NE(renewed, token);
    EXPECT_EQ(pairing.exchange(renewed, start + minutes(19) + seconds(59)).outcome, Pairing::Exchange::Paired);
}

TEST(Pairing, TokensAreNotRepeated)
{
    std::set<QByteArray> seen;
    // Each of the 1000 tokens comes from a new Pairing at the same time point, so distinct tokens
    // cannot come from the clock alone.
    for (int i = 0; i < 1000; ++i)
        EXPECT_TRUE(seen.insert(Pairing(Clock::time_point{}).token(Clock::time_point{})).second);
}

TEST(SameSecret, ComparesWholeTexts)
{
    EXPECT_TRUE(SameSecret("abc", "abc"));
    // A text of the same length differing in its last byte, a prefix and an empty text are all
    // unequal.
    EXPECT_FALSE(SameSecret("abc", "abd"));
    EXPECT_FALSE(SameSecret("abc", "ab"));
    EXPECT_FALSE(SameSecret("", "a"));
}

} // namespace
} // namespace korvane

#pragma once

// The HTML the page server answers: the phone's page itself (one response,
// its style and script inline under a nonce of the response) and the short
// pages that say why a link is refused, in both languages.

#include "core/settings.h"

#include <QByteArray>
#include <QByteArrayView>

namespace korvane {

// Pages larger than this are a fault of the build.
inline constexpr qsizetype kMaxPhonePage = 64 * 1024;

// 128 random bits, base64: a fresh one per response.
QByteArray PhonePageNonce();

// The page, handed the session `secret` when this load paired the phone
// (empty: the page uses the one it kept), in the desk's `language` until the
// desk's first message arrives.
QByteArray PhonePageHtml(QByteArrayView nonce, QByteArrayView secret, UiLanguage language);

enum class PhoneRefusal {
    Taken,       // the job is paired with another phone
    UnknownLink, // a wrong or expired link
};
QByteArray PhoneRefusalHtml(PhoneRefusal refusal, QByteArrayView nonce);

// The Content-Security-Policy: nothing but the page's own inline style and
// script (by the nonce) and its one WebSocket.
QByteArray PhoneContentSecurityPolicy(QByteArrayView nonce, QByteArrayView authority);

} // namespace korvane

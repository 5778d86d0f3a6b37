/*
 * Builds the bytes the page server sends. These are the phone's page, made from a bundled template
 * with its language, nonce and session secret filled in; the two-language refusal pages; and the
 * Content-Security-Policy, which admits only inline code carrying the same nonce. A caller makes
 * one nonce and passes it to both the page and the policy of one response.
 */
#include "phone/server/phone_page.h"

#include <QFile>
#include <QRandomGenerator>

#include <array>

namespace korvane {

namespace {

QByteArray PageTemplate()
{
    // The template is read from the Qt resource; if that cannot be opened, the template and every
    // page made from it are empty.
    QFile file(QStringLiteral(":/korvane/phone/phone.html"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

QByteArray PhonePageNonce()
{
    std::array<quint32, 4> bits{};
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    // Four 32-bit words from the system generator make 16 bytes, which is 24 base64 characters.
    return QByteArray(reinterpret_cast<const char*>(bits.data()), sizeof bits).toBase64();
}

QByteArray PhonePageHtml(QByteArrayView nonce, QByteArrayView secret, UiLanguage language)
{
    // The template is read once, on first use, and copied on each call, so each response's
    // placeholders are replaced in its own copy.
    static const QByteArray page = PageTemplate();
    QByteArray html = page;
    html.replace("{{LANGUAGE}}", language == UiLanguage::English ? "en" : "ru");
    html.replace("{{NONCE}}", nonce.toByteArray());
    html.replace("{{SESSION}}", secret.toByteArray());
    return html;
}

QByteArray PhoneRefusalHtml(PhoneRefusal refusal, QByteArrayView nonce)
{
    const char* russian = refusal == PhoneRefusal::Taken
                              ? "С этой работой уже связан другой телефон. Отключите его на компьютере "
                                "и отсканируйте код снова."
                              : "Ссылка устарела или неверна. Отсканируйте код на компьютере снова.";
    const char* english = refusal == PhoneRefusal::Taken
                              ? "This job is paired with another phone. Revoke it on the computer "
                                "and scan the code again."
                              : "This link has expired or is wrong. Scan the code on the computer again.";
    QByteArray html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                      "<title>Korvane</title><style nonce=\"";
    html += nonce.toByteArray();
    html += "\">body{font:18px/1.4 sans-serif;margin:16px;max-width:36em}p{margin:0 0 1em}</style>"
            "</head><body><p lang=\"ru\">";
    html += russian;
    html += "</p><p lang=\"en\">";
    html += english;
    html += "</p></body></html>\n";
    return html;
}

QByteArray PhoneContentSecurityPolicy(QByteArrayView nonce, QByteArrayView authority)
{
    const QByteArray source = "'nonce-" + nonce.toByteArray() + "'";
    return "default-src 'none'; script-src " + source + "; style-src " + source + "; connect-src ws://" +
           authority.toByteArray() + "; img-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
}

} // namespace korvane

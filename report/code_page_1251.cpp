#include "report/code_page_1251.h"

#include <QList>
#include <QStringEncoder>

namespace korvane {

namespace {

constexpr const char* kCodePage = "windows-1251";

} // namespace

bool CodePage1251Available()
{
    return QStringEncoder(kCodePage).isValid();
}

std::optional<QByteArray> EncodeCodePage1251(const QString& text)
{
    QStringEncoder encoder(kCodePage);
    QByteArray bytes = encoder.encode(text);
    if (!encoder.isValid() || encoder.hasError())
        return std::nullopt;
    return bytes;
}

std::optional<char32_t> FirstCharacterOutsideCodePage1251(const QString& text)
{
    if (EncodeCodePage1251(text))
        return std::nullopt;
    // One code point at a time, so that a surrogate pair is tried whole;
    // toUcs4 gives a lone surrogate as U+FFFD, which fails as well.
    const QList<uint> characters = text.toUcs4();
    for (const char32_t character : characters) {
        if (!EncodeCodePage1251(QString::fromUcs4(&character, 1)))
            return character;
    }
    return U'\uFFFD'; // the text failed whole, so some character is to blame
}

QString CharacterName(char32_t character)
{
    return QStringLiteral("U+%1").arg(static_cast<uint>(character), 4, 16, QChar(u'0')).toUpper();
}

} // namespace korvane

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace korvane {

// Code page 1251, the report's encoding. Qt's encoder puts a substitute byte
// in place of a character the code page lacks and says so only afterwards;
// these functions make that visible before anything is written.

// False when this Qt has no converter for the code page.
bool CodePage1251Available();

// The first character (code point) of the text that the code page cannot
// hold; nothing when it holds them all.
std::optional<char32_t> FirstCharacterOutsideCodePage1251(const QString& text);

// "U+0660", "U+1F600": how a character is named in a message.
QString CharacterName(char32_t character);

// The text in the code page; nothing when a character does not fit.
std::optional<QByteArray> EncodeCodePage1251(const QString& text);

} // namespace korvane

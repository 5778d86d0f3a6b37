#pragma once

// Checks over the raw text of a JSON document that QJsonDocument does not
// make: the job reader's helpers.

#include <QByteArray>
#include <QJsonValue>
#include <QtGlobal>

#include <optional>
#include <string>

namespace korvane {

// A place in a text, both counted from 1, the column in characters.
struct TextPlace {
    int line = 1;
    int column = 1;
};

// The place of the byte at `offset` of a UTF-8 text.
TextPlace PlaceOfByte(const QByteArray& text, qsizetype offset);

// The offset of the first byte that does not belong to a well-formed UTF-8
// sequence (overlong forms, surrogates and values past U+10FFFF are not
// well-formed), or nothing.
std::optional<qsizetype> FirstInvalidUtf8(const QByteArray& text);

// The key path of the first key that appears a second time in the same
// object, or nothing: "valves[2].measured", arrays counted from 0, a key of
// other characters than letters, digits, "_" and "-" written as a JSON
// string (later."a b").
// `json` must be a document QJsonDocument has accepted.
std::optional<std::string> FirstRepeatedKey(const QByteArray& json);

// The number at `path` (a key path as FirstRepeatedKey gives it) as the text
// writes it ("9223372036854775808", "2.0", "1e2"), or nothing when the value
// there is not a number. `json` must be a document QJsonDocument has
// accepted.
std::optional<std::string> WrittenNumberAt(const QByteArray& json, const std::string& path);

// A value as the file has it, for an error: a text as a JSON string literal
// shortened to 40 characters, a number as JSON writes it, arrays and
// objects only by their brackets ("[…]", "{…}").
std::string FoundJsonText(const QJsonValue& value);

// The same with a number as `json` writes it at `path` (WrittenNumberAt,
// ShownNumber), never as the double it reads as: 2^63 is
// "9223372036854775808", not "9223372036854776000".
std::string FoundJsonText(const QJsonValue& value, const QByteArray& json, const std::string& path);

// A number as written, shortened to 40 characters as a found text is.
std::string ShownNumber(const std::string& written);

} // namespace korvane

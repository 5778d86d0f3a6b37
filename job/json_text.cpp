#include "job/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSet>
#include <QString>

#include <algorithm>
#include <vector>

namespace korvane {

namespace {

bool InRange(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

// The length of the well-formed sequence starting at `i`, or 0.
qsizetype SequenceLength(const QByteArray& text, qsizetype i)
{
    const auto at = [&text](qsizetype k) -> unsigned char {
        return k < text.size() ? static_cast<unsigned char>(text[k]) : 0;
    };
    const unsigned char lead = at(i);
    if (lead <= 0x7F)
        return 1;
    // The second byte's range depends on the lead byte; later bytes are 80..BF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    qsizetype length = 0;
    if (InRange(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (InRange(lead, 0xF0, 0xF4)) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F; // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (!InRange(at(i + 1), low, high))
        return 0;
    for (qsizetype k = 2; k < length; ++k) {
        if (!InRange(at(i + k), 0x80, 0xBF))
            return 0;
    }
    return length;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsStructural(char c)
{
    return c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':' || c == '"';
}

// The end of the string literal whose opening quote is at `i`: the offset
// just past its closing quote.
qsizetype StringEnd(const QByteArray& json, qsizetype i)
{
    for (++i; i < json.size(); ++i) {
        if (json[i] == '\\')
            ++i;
        else if (json[i] == '"')
            return i + 1;
    }
    return json.size();
}

// The text of a key, escapes resolved.
QString KeyText(const QByteArray& literal)
{
    if (!literal.contains('\\'))
        return QString::fromUtf8(literal.mid(1, literal.size() - 2));
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + literal + ']');
    return wrapped.array().at(0).toString();
}

struct Container {
    bool isObject = false;
    std::string path;
    QSet<QString> keys;
    QString key;           // the key whose value comes next or is being read
    bool keyNext = true;   // in an object: the next string is a key
    int index = 0;         // in an array: the element being read
};

// A key as a path shows it: as it is when it is a plain name, otherwise as
// a JSON string literal, so that "" or "a.b" cannot be misread.
std::string KeyName(const QString& key)
{
    const bool plain = !key.isEmpty() && std::all_of(key.begin(), key.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
               || c == u'-';
    });
    if (plain)
        return key.toStdString();
    const QByteArray literal = QJsonDocument(QJsonArray{key}).toJson(QJsonDocument::Compact);
    return literal.mid(1, literal.size() - 2).toStdString();
}

std::string Join(const std::string& path, const QString& key)
{
    const std::string name = KeyName(key);
    return path.empty() ? name : path + "." + name;
}

// The path of a value that starts inside `container` now.
std::string ChildPath(const std::vector<Container>& open)
{
    if (open.empty())
        return {};
    const Container& container = open.back();
    if (container.isObject)
        return Join(container.path, container.key);
    return container.path + "[" + std::to_string(container.index) + "]";
}

// A walk over the structure of a JSON text QJsonDocument has accepted, from
// one key or value that is neither object nor array to the next. It goes by
// the text's own bytes, so that it and the parser read the same structure,
// and anything before the first bracket (a byte-order mark) is passed over.
class JsonWalk {
public:
    explicit JsonWalk(const QByteArray& json) : json_(json) {}

    // On to the next key or value; false at the end of the text.
    bool Next()
    {
        while (i_ < json_.size()) {
            const char c = json_[i_];
            if (c == '{' || c == '[') {
                Container container;
                container.isObject = c == '{';
                container.path = ChildPath(open_);
                open_.push_back(std::move(container));
                ++i_;
            } else if (c == '}' || c == ']') {
                if (!open_.empty())
                    open_.pop_back();
                ++i_;
            } else if (c == ',') {
                if (!open_.empty()) {
                    open_.back().keyNext = true;
                    ++open_.back().index;
                }
                ++i_;
            } else if (IsBlank(c) || c == ':') {
                ++i_;
            } else if (c == '"') {
                start_ = i_;
                i_ = StringEnd(json_, i_);
                isKey_ = !open_.empty() && open_.back().isObject && open_.back().keyNext;
                if (isKey_) {
                    Container& object = open_.back();
                    object.key = KeyText(json_.mid(start_, i_ - start_));
                    object.keyNext = false;
                    repeated_ = object.keys.contains(object.key);
                    object.keys.insert(object.key);
                }
                return true;
            } else {
                // A number, true, false or null: it ends where JSON's
                // structure goes on.
                start_ = i_++;
                while (i_ < json_.size() && !IsBlank(json_[i_]) && !IsStructural(json_[i_]))
                    ++i_;
                isKey_ = false;
                return true;
            }
        }
        return false;
    }

    // Whether the walk stands on a key, and whether the key was already
    // given in its object.
    bool atKey() const { return isKey_; }
    bool repeatedKey() const { return isKey_ && repeated_; }
    // The key path of the key or value the walk stands on.
    std::string path() const { return isKey_ ? Join(open_.back().path, open_.back().key) : ChildPath(open_); }
    // The key or value as the text writes it.
    QByteArray literal() const { return json_.mid(start_, i_ - start_); }

private:
    const QByteArray& json_;
    std::vector<Container> open_;
    qsizetype i_ = 0;
    qsizetype start_ = 0;
    bool isKey_ = false;
    bool repeated_ = false;
};

bool StartsNumber(char c) { return c == '-' || (c >= '0' && c <= '9'); }

} // namespace

TextPlace PlaceOfByte(const QByteArray& text, qsizetype offset)
{
    TextPlace place;
    const qsizetype end = std::min(offset, text.size());
    for (qsizetype i = 0; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++place.line;
            place.column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++place.column;
        }
    }
    return place;
}

std::optional<qsizetype> FirstInvalidUtf8(const QByteArray& text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = SequenceLength(text, i);
        if (length == 0)
            return i;
        i += length;
    }
    return std::nullopt;
}

std::optional<std::string> FirstRepeatedKey(const QByteArray& json)
{
    JsonWalk walk(json);
    while (walk.Next()) {
        if (walk.repeatedKey())
            return walk.path();
    }
    return std::nullopt;
}

std::optional<std::string> WrittenNumberAt(const QByteArray& json, const std::string& path)
{
    JsonWalk walk(json);
    while (walk.Next()) {
        if (walk.atKey())
            continue;
        const QByteArray literal = walk.literal();
        if (StartsNumber(literal[0]) && walk.path() == path)
            return literal.toStdString();
    }
    return std::nullopt;
}

namespace {

constexpr int kFoundLength = 40; // characters of a found text shown in an error

// A text as a JSON string literal, shortened to kFoundLength characters.
std::string QuotedFound(const QString& text)
{
    QString shown = text.left(kFoundLength);
    const bool shortened = shown.size() < text.size();
    std::string literal = "\"";
    for (const char c : shown.toStdString()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            literal += "\\u00";
            literal += kHex[byte >> 4];
            literal += kHex[byte & 0xF];
        } else {
            literal += c;
        }
    }
    return literal + (shortened ? "…\"" : "\"");
}

} // namespace

std::string FoundJsonText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return QuotedFound(value.toString());
    case QJsonValue::Double: {
        // Qt writes a lone number only inside an array: "[4]".
        const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        return wrapped.mid(1, wrapped.size() - 2).toStdString();
    }
    case QJsonValue::Bool:
        return value.toBool() ? "true" : "false";
    case QJsonValue::Array:
        return "[…]";
    case QJsonValue::Object:
        return "{…}";
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return "null";
}

std::string FoundJsonText(const QJsonValue& value, const QByteArray& json, const std::string& path)
{
    if (value.isDouble()) {
        if (const std::optional<std::string> written = WrittenNumberAt(json, path))
            return ShownNumber(*written);
    }
    return FoundJsonText(value);
}

std::string ShownNumber(const std::string& written)
{
    // A number is ASCII: its characters are its bytes.
    if (written.size() <= static_cast<std::size_t>(kFoundLength))
        return written;
    return written.substr(0, kFoundLength) + "…";
}

} // namespace korvane

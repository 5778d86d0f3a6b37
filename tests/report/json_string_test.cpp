// JSON string literals: what must be escaped is, everything else passes as it
// is, and a JSON parser reads every literal back to the text it came from.

#include "report/json_string.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters)
{
    struct Case {
        std::string text;
        const char* literal;
    };
    const Case cases[] = {
        {"", R"("")"},
        {"14907-KT7-013", R"("14907-KT7-013")"},
        {"say \"120\"", R"("say \"120\"")"},
        {"C:\\jobs", R"("C:\\jobs")"},
        {"a\nb\rc\td\be\ff", R"("a\nb\rc\td\be\ff")"},
        {std::string("nul\0end", 7), R"("nul\u0000end")"},
        {"\x01\x1f\x7f", "\"\\u0001\\u001f\x7f\""},
        {"Цилиндр 1 вып. I", "\"Цилиндр 1 вып. I\""},
        {"/ stays", R"("/ stays")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.literal);
        EXPECT_EQ(JsonString(c.text), c.literal);
    }
}

TEST(JsonString, EveryByteBelowTheAsciiEndReadsBack)
{
    std::string text;
    for (int c = 0; c < 0x80; ++c)
        text += static_cast<char>(c);
    text += "ё€😀";
    const std::string json = "[" + JsonString(text) + "]";
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(json.data(), static_cast<qsizetype>(json.size())), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(document.array().at(0).toString(),
              QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace
} // namespace korvane

// The date and time of a report, for its file name and its header lines.

#include "report/code_page_1251.h"
#include "report/report_file.h"

#include <QChar>
#include <QList>

#include <array>
#include <utility>

namespace korvane {

namespace {

// Decimal digits of any script become Latin digits, and invisible format
// characters (the direction marks of right-to-left date formats) are left
// out: neither has a place in code page 1251, and a digit that the code page
// cannot hold would be lost.
QString LatinDigitsOnly(const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    QList<char32_t> kept;
    kept.reserve(characters.size());
    for (const char32_t c : characters) {
        if (QChar::category(c) == QChar::Other_Format)
            continue;
        kept.append(QChar::isDigit(c) ? U'0' + static_cast<char32_t>(QChar::digitValue(c)) : c);
    }
    return QString::fromUcs4(kept.constData(), kept.size());
}

// The value in the locale's pattern with the locale's words (month names, the
// AM/PM marker), Latin digits. Where a word cannot be written in the report's
// code page (an Arabic PM marker), the same pattern with the C locale's
// words; where the pattern itself holds such characters (the hour, minute and
// second signs of Japanese), the plain pattern.
template <typename Value>
QString CodePageText(const Value& value, const QLocale& locale, const QString& pattern,
                     const QString& plainPattern)
{
    const std::array<std::pair<QLocale, QString>, 3> tries{{
        {locale, pattern},
        {QLocale::c(), pattern},
        {QLocale::c(), plainPattern},
    }};
    QString text;
    for (const auto& [words, format] : tries) {
        text = LatinDigitsOnly(words.toString(value, format));
        if (!FirstCharacterOutsideCodePage1251(text))
            break;
    }
    return text;
}

// Drops the time-zone field ("t", "(t)") with the blanks before it.
QString WithoutZone(const QString& longFormat)
{
    QString format;
    bool quoted = false;
    for (qsizetype i = 0; i < longFormat.size(); ++i) {
        const QChar c = longFormat[i];
        if (c == u'\'') {
            quoted = !quoted;
        } else if (!quoted && c == u't') {
            while (i + 1 < longFormat.size() && longFormat[i + 1] == u't')
                ++i;
            while (!format.isEmpty() && format.back() == u' ')
                format.chop(1);
            if (format.endsWith(u'(') && i + 1 < longFormat.size() && longFormat[i + 1] == u')') {
                format.chop(1);
                ++i;
                while (!format.isEmpty() && format.back() == u' ')
                    format.chop(1);
            }
            continue;
        }
        format += c;
    }
    return format.trimmed();
}

// A "/" of the format (outside quoted text) is the date separator, which the
// program writes as "-"; dots and other fixed characters stay.
QString WithDashForSlash(QString format)
{
    bool quoted = false;
    for (QChar& c : format) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && c == u'/')
            c = u'-';
    }
    return format;
}

} // namespace

QString ReportDateText(const QDate& date, const QLocale& locale)
{
    const QString format = WithDashForSlash(locale.dateFormat(QLocale::ShortFormat));
    QString text = CodePageText(date, locale, format, QStringLiteral("yyyy-MM-dd"));
    // The text becomes part of a file name: no path separator may survive,
    // not even from a quoted part of the format.
    text.replace(u'/', u'-');
    text.replace(u'\\', u'-');
    return text;
}

QString ReportTimeText(const QTime& time, const QLocale& locale)
{
    const QString format = WithoutZone(locale.timeFormat(QLocale::LongFormat));
    return CodePageText(time, locale, format, QStringLiteral("HH:mm:ss"));
}

} // namespace korvane

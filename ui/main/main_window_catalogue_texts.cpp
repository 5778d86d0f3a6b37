/*
 * Builds the notice shown after a change of catalogue, in Russian or English.
 * CatalogueChangeNoticeText takes one language's table from CatalogueNoticeTextsFor and puts the
 * catalogue or set name into its phrase. It then writes up to two sentences: one for valves now
 * given by thickness, one for thicknesses held at a limit. Each count chooses the singular or
 * plural sentence, and ValveWord chooses the word after the number.
 */
#include "ui/main/main_window_catalogue_texts.h"

#include <QString>

namespace korvane {

namespace {

const CatalogueNoticeTexts kRussian{
    .catalogue = "каталоге %1 мм",
    .shimSet = "наборе «%1»",
    .valveOne = "клапана",
    .valveMany = "клапанов",
    .byThicknessOne = "Установленной шайбы %1 %2 нет в %3: она теперь задана своей толщиной, как измеренная.",
    .byThicknessMany = "Установленных шайб %1 %2 нет в %3: они теперь заданы своей толщиной, как измеренные.",
    .heldOne = "Толщина %1 %2 вне %3–%4 мм приведена к ближайшей границе: проверьте её.",
    .heldMany = "Толщины %1 %2 вне %3–%4 мм приведены к ближайшей границе: проверьте их.",
    .closeHint = "Закрыть это сообщение",
};

const CatalogueNoticeTexts kEnglish{
    .catalogue = "%1 mm",
    .shimSet = "the set “%1”",
    .valveOne = "valve",
    .valveMany = "valves",
    .byThicknessOne = "The installed shim of %1 %2 is not in %3: it is now given by its thickness, as if measured.",
    .byThicknessMany = "The installed shims of %1 %2 are not in %3: they are now given by their thickness, as if "
                       "measured.",
    .heldOne = "The thickness of %1 %2 lies outside %3–%4 mm and is held at the nearer limit: check it.",
    .heldMany = "The thicknesses of %1 %2 lie outside %3–%4 mm and are held at the nearer limit: check them.",
    .closeHint = "Close this notice",
};

// The word "valve" after a count: Russian takes the singular after 1, 21,
// 31, ... (but not 11); English after 1 alone.
const char* ValveWord(int count, UiLanguage language, const CatalogueNoticeTexts& t)
{
    // Russian 21 gives 21 % 10 == 1 and 21 % 100 == 21, so singular; 11 and 111 give % 100 == 11,
    // so plural. English 21 is plural.
    const bool singular = language == UiLanguage::English ? count == 1 : count % 10 == 1 && count % 100 != 11;
    return singular ? t.valveOne : t.valveMany;
}

// The tables hold UTF-8 literals, so Cyrillic text and curly quotes need fromUtf8 rather than a
// Latin-1 conversion.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace

const CatalogueNoticeTexts& CatalogueNoticeTextsFor(UiLanguage language)
{
    // Any language other than English falls back to the Russian table.
    return language == UiLanguage::English ? kEnglish : kRussian;
}

std::string CatalogueChangeNoticeText(const CatalogueChangeNotice& notice, UiLanguage language)
{
    const CatalogueNoticeTexts& t = CatalogueNoticeTextsFor(language);
    // The phrase fills %3 of the by-thickness sentence only; the held sentence uses the limit
    // texts instead.
    const QString catalogue =
        Q(notice.shimSet ? t.shimSet : t.catalogue).arg(QString::fromStdString(notice.catalogueName));
    QString text;
    // A zero count writes no sentence; when both counts are zero the result is empty.
    if (notice.byThickness > 0)
        text = Q(notice.byThickness == 1 ? t.byThicknessOne : t.byThicknessMany)
                   .arg(QString::number(notice.byThickness), Q(ValveWord(notice.byThickness, language, t)), catalogue);
    if (notice.held > 0) {
        // The space goes in only when a by-thickness sentence came first.
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += Q(notice.held == 1 ? t.heldOne : t.heldMany)
                    .arg(QString::number(notice.held), Q(ValveWord(notice.held, language, t)),
                         QString::fromStdString(notice.lowText), QString::fromStdString(notice.highText));
    }
    return text.toStdString();
}

} // namespace korvane

#include "ui/main/main_window_catalogue_texts.h"

namespace korvane {

namespace {

// Russian takes the singular after 1, 21, 31, ... (but not 11); English
// after 1 alone.
bool RussianSingular(int count) { return count % 10 == 1 && count % 100 != 11; }

std::string EnglishText(const CatalogueChangeNotice& notice)
{
    const std::string catalogue = notice.shimSet ? "the set “" + notice.catalogueName + "”" : notice.catalogueName + " mm";
    std::string text;
    if (notice.byThickness > 0) {
        const bool one = notice.byThickness == 1;
        text = (one ? "The installed shim of 1 valve is not in " : "The installed shims of " + std::to_string(notice.byThickness)
                                                                    + " valves are not in ")
               + catalogue + (one ? ": it is now given by its thickness, as if measured."
                                  : ": they are now given by their thickness, as if measured.");
    }
    if (notice.held > 0) {
        const bool one = notice.held == 1;
        if (!text.empty())
            text += " ";
        text += (one ? "The thickness of 1 valve lies" : "The thicknesses of " + std::to_string(notice.held) + " valves lie")
                + " outside " + notice.lowText + "–" + notice.highText + " mm"
                + (one ? " and is held at the nearer limit: check it." : " and are held at the nearer limit: check them.");
    }
    return text;
}

std::string RussianText(const CatalogueChangeNotice& notice)
{
    const std::string catalogue =
        notice.shimSet ? "наборе «" + notice.catalogueName + "»" : "каталоге " + notice.catalogueName + " мм";
    std::string text;
    if (notice.byThickness > 0) {
        const bool one = notice.byThickness == 1;
        text = (one ? "Установленной шайбы " : "Установленных шайб ") + std::to_string(notice.byThickness)
               + (RussianSingular(notice.byThickness) ? " клапана" : " клапанов") + " нет в " + catalogue
               + (one ? ": она теперь задана своей толщиной, как измеренная."
                      : ": они теперь заданы своей толщиной, как измеренные.");
    }
    if (notice.held > 0) {
        const bool one = notice.held == 1;
        if (!text.empty())
            text += " ";
        text += (one ? "Толщина " : "Толщины ") + std::to_string(notice.held)
                + (RussianSingular(notice.held) ? " клапана" : " клапанов") + " вне " + notice.lowText + "–"
                + notice.highText + " мм"
                + (one ? " приведена к ближайшей границе: проверьте её." : " приведены к ближайшей границе: проверьте их.");
    }
    return text;
}

} // namespace

std::string CatalogueChangeNoticeText(const CatalogueChangeNotice& notice, UiLanguage language)
{
    return language == UiLanguage::English ? EnglishText(notice) : RussianText(notice);
}

const char* CatalogueNoticeCloseHint(UiLanguage language)
{
    return language == UiLanguage::English ? "Close this notice" : "Закрыть это сообщение";
}

} // namespace korvane

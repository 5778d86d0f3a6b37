#include "ui/placement/spare_shims_texts.h"

namespace korvane {

namespace {

const SpareShimsTexts kRussian{
    "Шайбы в запасе",
    "В запасе:",
    "Номер шайбы:",
    "Количество:",
    "Добавить",
    "Удалить",
    "OK",
    "Отмена",
    "%1 — %2 шт.",
    "(нет в этом каталоге)",
    "Шайбы, которых нет в каталоге выбранных фирмы и диаметра,\n"
    "остаются в запасе, но не ставятся. Delete удаляет строку.",
};

const SpareShimsTexts kEnglish{
    "Spare shims",
    "In the box:",
    "Shim number:",
    "Quantity:",
    "Add",
    "Remove",
    "OK",
    "Cancel",
    "%1 — %2 pcs",
    "(not in this catalogue)",
    "Shims the catalogue of the chosen brand and diameter lacks\n"
    "stay in the box but are not fitted. Delete removes a line.",
};

} // namespace

const SpareShimsTexts& SpareShimsTextsFor(UiLanguage language)
{
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

/*
 * Holds the spare-shims dialog's texts as two constant tables, Russian and English, and
 * SpareShimsTextsFor returns a reference to one of them. The tables live at namespace scope, so
 * the references the dialog and the tray warning take stay valid for the whole run.
 */
#include "ui/placement/spare_shims_texts.h"

namespace korvane {

namespace {

// The Russian table; its entry pattern keeps %1 for the shim number and %2 for the count, which
// ShowSpares fills with QString::arg in that order.
const SpareShimsTexts kRussian{
    .caption = "Шайбы в запасе",
    .listLabel = "В запасе:",
    .numberLabel = "Номер шайбы:",
    .countLabel = "Количество:",
    .addButton = "Добавить",
    .removeButton = "Удалить",
    .okButton = "OK",
    .cancelButton = "Отмена",
    .entry = "%1 — %2 шт.",
    .notInCatalogue = "(нет в этом каталоге)",
    .listHint = "Шайбы, которых нет в каталоге выбранных фирмы и диаметра,\n"
                "остаются в запасе, но не ставятся. Delete удаляет строку.",
    .fromTrayButton = "Из лотка",
    .fromTrayHint = "Заполнить запас шайбами из лотка мастерской этого диаметра,\n"
                    "которые есть в каталоге (лоток журнала).",
};

// The English table fills the same fields, with the same %1 and %2 placeholders in its entry
// pattern.
const SpareShimsTexts kEnglish{
    .caption = "Spare shims",
    .listLabel = "In the box:",
    .numberLabel = "Shim number:",
    .countLabel = "Quantity:",
    .addButton = "Add",
    .removeButton = "Remove",
    .okButton = "OK",
    .cancelButton = "Cancel",
    .entry = "%1 — %2 pcs",
    .notInCatalogue = "(not in this catalogue)",
    .listHint = "Shims the catalogue of the chosen brand and diameter lacks\n"
                "stay in the box but are not fitted. Delete removes a line.",
    .fromTrayButton = "From the tray",
    .fromTrayHint = "Fill the box with the workshop tray's shims of this diameter\n"
                    "that the catalogue has (the logbook's tray).",
};

} // namespace

const SpareShimsTexts& SpareShimsTextsFor(UiLanguage language)
{
    // Any language other than English gets the Russian texts.
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

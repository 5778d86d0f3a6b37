/*
 * Keeps the shim sets dialog's fixed texts as two static tables, one Russian and one English, and
 * hands one out by the interface language. Callers get a reference to a table that lives for the
 * whole program, so its strings can be held without copying.
 */
#include "ui/shim_sets/shim_sets_dialog_texts.h"

namespace korvane {

namespace {

// Positional aggregate initialization: each string lands in the struct field at the same place, so
// a string moved here without its field ends up under the wrong control. The %1, %2 and %3 markers
// must match what the field's comment says it takes.
const ShimSetsDialogTexts kRussian{
    "Наборы шайб",
    "Наборы:",
    "Название:",
    "Диаметр, мм:",
    "Номер",
    "Толщина, мм",
    "Номер детали",
    "Новый…",
    "Добавить шайбу",
    "Удалить шайбу",
    "Сохранить",
    "Удалить набор",
    "Импорт…",
    "Экспорт…",
    "Закрыть",
    " (комплект)",
    "Комплект, поставляемый с программой, не изменяется: сохраните его под другим названием.",
    "Новый набор шайб",
    "Первая толщина, мм:",
    "Последняя толщина, мм:",
    "Шаг, мм:",
    "Мой набор",
    "Удалить набор шайб «%1»?",
    "Набор шайб «%1» уже есть. Выберите другое название.",
    "Набор сохранён в %1",
    "Набор «%1» из файла отличается от вашего сохранённого набора с тем же названием: он сохранён как «%2».",
    "Наборы шайб Korvane (*.korvane-shims)",
    "Импорт набора шайб",
    "Экспорт набора шайб",
    "Сохранить изменения в наборе шайб?",
    "Строка %1, %2: %3",
    "Шайбы набора",
    "Набор шайб задания «%1» отличается от вашего сохранённого набора с тем же названием. "
    "Задание рассчитано по своему набору. Сохранить его как «%2»?",
};

// Built in the same field order as the Russian table, so the two must be kept line for line in
// step.
const ShimSetsDialogTexts kEnglish{
    "Shim sets",
    "Sets:",
    "Name:",
    "Diameter, mm:",
    "Number",
    "Thickness, mm",
    "Part number",
    "New…",
    "Add shim",
    "Remove shim",
    "Save",
    "Delete set",
    "Import…",
    "Export…",
    "Close",
    " (kit)",
    "A kit shipped with the program is not changed: save it under another name.",
    "New shim set",
    "First thickness, mm:",
    "Last thickness, mm:",
    "Step, mm:",
    "My set",
    "Delete the shim set \"%1\"?",
    "There is a shim set \"%1\" already. Choose another name.",
    "The set was saved to %1",
    "The file's set \"%1\" differs from your stored set of that name: it is stored as \"%2\".",
    "Korvane shim sets (*.korvane-shims)",
    "Import a shim set",
    "Export a shim set",
    "Save the changes to the shim set?",
    "Row %1, %2: %3",
    "The set's shims",
    "The job's shim set \"%1\" differs from your stored set of that name. The job is planned with "
    "its own set. Store it as \"%2\"?",
};

} // namespace

const ShimSetsDialogTexts& ShimSetsDialogTextsFor(UiLanguage language)
{
    // Only UiLanguage::English selects the English table; every other value gets the Russian one.
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

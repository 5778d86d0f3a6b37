/*
 * Holds every string on the printed sheets and their commands as two constant tables, Russian and
 * English. The tables are filled with designated initializers in SheetTexts' member order, and
 * SheetTextsFor hands out a reference to one of them for the whole program's lifetime.
 */
#include "ui/sheet/sheet_texts.h"

namespace korvane {

namespace {

// Designated initializers must follow the order in which SheetTexts declares its members. A member
// added to the struct but left out here is value-initialized to a null pointer, so each new field
// needs an entry in both tables. Placeholders are numbered %1 to %4 for QString::arg. In
// nominalLine and nominalExhaust the tolerance follows "±0.0", so a tolerance argument of 5 reads
// "±0.05". The entry for a removed shim ends in a space or "from " because the valve is appended.
// An "&" in an action's text marks its keyboard mnemonic, and printHint breaks its line with "\n".
const SheetTexts kRussian{
    .cylinder = "Цилиндр %1",
    .exhaustRow = "Выпуск",
    .intakeRow = "Впуск",
    .keepLegend = "шайба остаётся",
    .changeLegend = "замена (новая или снятая)",

    .planTitle = "Лист замены шайб",
    .dateLine = "Дата: %1  %2",
    .jobLine = "Задание: %1",
    .noJobFile = "не сохранено в файл",
    .engineLine = "Фирма: %1, диаметр шайб %2 мм, цилиндров: %3",
    .shimSetLine = "Набор шайб: %1, диаметр шайб %2 мм, цилиндров: %3",
    .nominalLine = "Нормальный зазор: выпуск %1 ±0.0%2 мм, впуск %3 ±0.0%4 мм",
    .exactPlan = "План: точный",
    .toBuyLine = "Купить новых шайб: %1",
    .valveHeaders = {"Клапан", "Зазор", "Откл.", "Стоит", "Ставить", "Откуда", "Откл. после",
                     "Зазор после установки"},
    .sources = {"своя", "новая", "снята: ", "из запаса"},
    .newShimsTitle = "Новые шайбы",
    .newShimHeaders = {"Part number", "Шайба", "Толщина", "Куда ставить"},
    .shoppingTitle = "Список покупок",
    .shoppingHeaders = {"Part number", "Шайба", "Толщина", "Количество"},
    .none = "нет",
    .measuredBy = "Замерил:",
    .checkedBy = "Проверил:",

    .blankTitle = "Лист замера зазоров клапанов",
    .dateLabel = "Дата:",
    .engineLabel = "Двигатель:",
    .odometerLabel = "Пробег:",
    .nominalExhaust = "Нормальный зазор на выпуск: %1 ±0.0%2 мм",
    .nominalIntake = "Нормальный зазор на впуск: %1 ±0.0%2 мм",
    .nominalExhaustBlank = "Нормальный зазор на выпуск:",
    .nominalIntakeBlank = "Нормальный зазор на впуск:",
    .clearanceBox = "зазор",
    .shimBox = "шайба",
    .notes = "Заметки:",

    .printButton = "Печать…",
    .printHint = "Лист замены шайб с картой двигателя: напечатать\n"
                 "или сохранить как PDF, чтобы взять его к мотоциклу (Ctrl+P).",
    .blankSheetFile = "Бланк замера.pdf",
    .printAction = "&Печать…",
    .pdfAction = "&Сохранить как PDF…",
    .pdfFilter = "Документы PDF (*.pdf)",
    .pdfDialogTitle = "Сохранить как PDF",
    .printDialogTitle = "Печать",
};

// Has the same shape and member order as kRussian. The array lengths (8 valve headers, 4 sources
// and 4 headers per shim table) are fixed by SheetTexts, so a missing element is also a null
// pointer.
const SheetTexts kEnglish{
    .cylinder = "Cylinder %1",
    .exhaustRow = "Exhaust",
    .intakeRow = "Intake",
    .keepLegend = "shim stays",
    .changeLegend = "change (new or removed shim)",

    .planTitle = "Shim replacement sheet",
    .dateLine = "Date: %1  %2",
    .jobLine = "Job: %1",
    .noJobFile = "not saved to a file",
    .engineLine = "Brand: %1, shim diameter %2 mm, cylinders: %3",
    .shimSetLine = "Shim set: %1, shim diameter %2 mm, cylinders: %3",
    .nominalLine = "Normal clearance: exhaust %1 ±0.0%2 mm, intake %3 ±0.0%4 mm",
    .exactPlan = "Plan: exact",
    .toBuyLine = "New shims to buy: %1",
    .valveHeaders = {"Valve", "Clearance", "Dev.", "Installed", "Fit", "From", "Dev. after",
                     "Clearance after fitting"},
    .sources = {"kept", "new", "removed from ", "spare box"},
    .newShimsTitle = "New shims",
    .newShimHeaders = {"Part number", "Shim", "Thickness", "Install to"},
    .shoppingTitle = "Shopping list",
    .shoppingHeaders = {"Part number", "Shim", "Thickness", "Quantity"},
    .none = "none",
    .measuredBy = "Measured by:",
    .checkedBy = "Checked by:",

    .blankTitle = "Valve clearance measuring sheet",
    .dateLabel = "Date:",
    .engineLabel = "Engine:",
    .odometerLabel = "Odometer:",
    .nominalExhaust = "Normal clearance for exhaust valves: %1 ±0.0%2 mm",
    .nominalIntake = "Normal clearance for intake valves: %1 ±0.0%2 mm",
    .nominalExhaustBlank = "Normal clearance for exhaust valves:",
    .nominalIntakeBlank = "Normal clearance for intake valves:",
    .clearanceBox = "clearance",
    .shimBox = "shim",
    .notes = "Notes:",

    .printButton = "Print…",
    .printHint = "The shim replacement sheet with the engine map: print it\n"
                 "or save it as PDF to take it to the bike (Ctrl+P).",
    .blankSheetFile = "Measuring sheet.pdf",
    .printAction = "&Print…",
    .pdfAction = "&Save as PDF…",
    .pdfFilter = "PDF documents (*.pdf)",
    .pdfDialogTitle = "Save as PDF",
    .printDialogTitle = "Print",
};

} // namespace

// Returns a reference to a static table, so callers may keep the reference or the const char*
// values for as long as they like.
const SheetTexts& SheetTextsFor(UiLanguage language)
{
    // Every value other than English, including any added later, gets the Russian texts.
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

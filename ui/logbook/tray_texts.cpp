/*
 * Holds the shim tray's words in two complete sets, Russian and English, and hands out the one for
 * a language; the page and the record dialog read every label, hint and message from the set
 * returned. Placeholders are filled by QString::arg, and the column names are split at '|' into
 * table headers.
 */
#include "ui/logbook/tray_texts.h"

namespace korvane {

namespace {

// The column names stay in table order, diameter, thickness, count, because the page splits them
// at '|' straight into its three headers.
const TrayTexts kRussian{
    .logbookTab = "Двигатели и проверки",
    .trayTab = "Лоток шайб",
    .trayTabHint = "Шайбы, снятые с двигателей и хранимые в мастерской (Ctrl+Tab — следующая вкладка)",
    .columns = "Диаметр, мм|Толщина, мм|Количество",
    .diameterItem = "%1 мм",
    .diameter = "&Диаметр:",
    .thickness = "&Толщина, мм:",
    .count = "&Количество:",
    .add = "Добавить",
    .remove = "Убрать",
    .setCount = "Задать количество",
    .tableHint = "Шайбы в лотке мастерской по диаметру и толщине; выбранная строка задаёт диаметр и толщину ниже",
    .diameterHint = "Диаметр шайбы, мм",
    .thicknessHint = "Толщина шайбы в мм, не более трёх знаков после точки (1.500); Enter добавляет",
    .countHint = "Сколько шайб добавить, убрать или оставить в лотке",
    .addHint = "Положить столько шайб этого диаметра и толщины в лоток",
    .removeHint = "Взять столько шайб этого диаметра и толщины из лотка; больше, чем в нём есть, взять нельзя",
    .setCountHint = "Оставить в лотке ровно столько шайб этого диаметра и толщины (0 — ни одной)",
    .badThickness = "Толщина шайбы — число миллиметров от %2 до %3, не более трёх знаков после точки, а не «%1»",
    .updateTray = "Обновить лоток",
    .updateTrayHint = "Записать вместе с проверкой: шайбы запаса, которые подобраны, уходят из лотка, а снятые шайбы, "
                      "не подобранные никуда, кладутся в него",
};

// Must match the Russian set field for field, including the %1 to %3 placeholders in the thickness
// error and the three '|'-separated column names.
const TrayTexts kEnglish{
    .logbookTab = "Engines and checks",
    .trayTab = "Shim tray",
    .trayTabHint = "The shims taken out of engines and kept in the workshop (Ctrl+Tab: the next tab)",
    .columns = "Diameter, mm|Thickness, mm|Count",
    .diameterItem = "%1 mm",
    .diameter = "&Diameter:",
    .thickness = "&Thickness, mm:",
    .count = "&Count:",
    .add = "Add",
    .remove = "Remove",
    .setCount = "Set the count",
    .tableHint = "The shims in the workshop's tray by diameter and thickness; the chosen row gives the diameter and "
                 "thickness below",
    .diameterHint = "The shim's diameter, mm",
    .thicknessHint = "The shim's thickness in mm, at most three decimals (1.500); Enter adds",
    .countHint = "How many shims to add, remove or leave in the tray",
    .addHint = "Put this many shims of this diameter and thickness into the tray",
    .removeHint = "Take this many shims of this diameter and thickness out of the tray; no more than it holds",
    .setCountHint = "Make the tray hold exactly this many shims of this diameter and thickness (0: none)",
    .badThickness = "The shim's thickness is a number of millimetres from %2 to %3 with at most three decimals, "
                    "not \"%1\"",
    .updateTray = "Update the tray",
    .updateTrayHint = "Record with the check: the spare-box shims the plan fits leave the tray, and the removed shims it "
                      "fits nowhere go into it",
};

} // namespace

const TrayTexts& TrayTextsFor(UiLanguage language)
{
    // Any language other than English gets the Russian set; both sets are namespace-level
    // constants, so the returned reference stays valid for the whole run.
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

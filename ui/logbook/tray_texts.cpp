#include "ui/logbook/tray_texts.h"

namespace korvane {

namespace {

const TrayTexts kRussian{
    "Двигатели и проверки",
    "Лоток шайб",
    "Шайбы, снятые с двигателей и хранимые в мастерской (Ctrl+Tab — следующая вкладка)",
    "Диаметр, мм|Толщина, мм|Количество",
    "%1 мм",
    "&Диаметр:",
    "&Толщина, мм:",
    "&Количество:",
    "Добавить",
    "Убрать",
    "Задать количество",
    "Шайбы в лотке мастерской по диаметру и толщине; выбранная строка задаёт диаметр и толщину ниже",
    "Диаметр шайбы, мм",
    "Толщина шайбы в мм, не более трёх знаков после точки (1.500); Enter добавляет",
    "Сколько шайб добавить, убрать или оставить в лотке",
    "Положить столько шайб этого диаметра и толщины в лоток",
    "Взять столько шайб этого диаметра и толщины из лотка; больше, чем в нём есть, взять нельзя",
    "Оставить в лотке ровно столько шайб этого диаметра и толщины (0 — ни одной)",
    "Толщина шайбы — число миллиметров от %2 до %3, не более трёх знаков после точки, а не «%1»",
    "Обновить лоток",
    "Записать вместе с проверкой: шайбы запаса, которые подобраны, уходят из лотка, а снятые шайбы, "
    "не подобранные никуда, кладутся в него",
};

const TrayTexts kEnglish{
    "Engines and checks",
    "Shim tray",
    "The shims taken out of engines and kept in the workshop (Ctrl+Tab: the next tab)",
    "Diameter, mm|Thickness, mm|Count",
    "%1 mm",
    "&Diameter:",
    "&Thickness, mm:",
    "&Count:",
    "Add",
    "Remove",
    "Set the count",
    "The shims in the workshop's tray by diameter and thickness; the chosen row gives the diameter and "
    "thickness below",
    "The shim's diameter, mm",
    "The shim's thickness in mm, at most three decimals (1.500); Enter adds",
    "How many shims to add, remove or leave in the tray",
    "Put this many shims of this diameter and thickness into the tray",
    "Take this many shims of this diameter and thickness out of the tray; no more than it holds",
    "Make the tray hold exactly this many shims of this diameter and thickness (0: none)",
    "The shim's thickness is a number of millimetres from %2 to %3 with at most three decimals, "
    "not \"%1\"",
    "Update the tray",
    "Record with the check: the spare-box shims the plan fits leave the tray, and the removed shims it "
    "fits nowhere go into it",
};

} // namespace

const TrayTexts& TrayTextsFor(UiLanguage language)
{
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

#include "ui/placement/placement_texts.h"

namespace korvane {

namespace {

// The new-shim grid's first header stays English in the Russian window: the
// part numbers are the makers' own.
const PlacementTexts kRussian{
    "Расположение и замена шайб",
    " Результаты ",
    {" Цилиндр 1 ", " Цилиндр 2 ", " Цилиндр 3 ", " Цилиндр 4 "},
    "Выпуск",
    "Впуск",
    "Новые шайбы",
    "Возможные замены снятыми шайбами",
    "Без замены",
    "(можно не менять)",
    "Замена на новую",
    "либо перестановка",
    "Вывести результаты в файл",
    {"Part number", "Номер шайбы", "Толщина", "Куда ставить"},
    {"Откуда", "Номер шайбы", "Толщина", "Куда ставить"},
    {
        "                        Внимание !!!",
        " ",
        "Part numbers новых шайб приводится ",
        "как рекомендуемая замена.          ",
        " Возможно использование шайб других",
        "производителей и другой маркировки.",
        " Перед тем как использовать        ",
        "приведенные данные, убедитесь, что ",
        "указанные номера подходят для ваше-",
        "го двигателя.                      ",
        " Для использования афтермаркет     ",
        "шайб, можно использовать толщины   ",
        "шайб приведенные в таблицах и в    ",
        "файле отчета.",
    },
    "Отчёт сохранён, но на этом компьютере нет программы, которая его откроет.\n\n%1",
    "Данные в главном окне изменены после подбора. Здесь и в отчёте - подбор по прежним данным; "
    "для нового пересчитайте и снова нажмите подбор.",
    "Отчёт сохранён: %1",
    "Меньше покупок: перестановка в пределах допуска",
    "Ставить и шайбу другого номера, если с ней зазор\n"
    "остаётся в допуске: новых шайб нужно меньше.",
    "Шайбы в запасе…",
    "Шайбы, которые уже есть в мастерской:\n"
    "их ставят раньше, чем покупать новые.",
    "Купить новых шайб: %1 (точный план: %2).",
    "Другая шайба, зазор в допуске:",
    "Все клапаны получают расчётные шайбы.",
    "%1: %2, зазор %3 мм",
};

const PlacementTexts kEnglish{
    "Shim interchange and placement",
    " Results ",
    {" Cylinder 1 ", " Cylinder 2 ", " Cylinder 3 ", " Cylinder 4 "},
    "Exhaust",
    "Intake",
    "New shims",
    "Possible interchange with replaced",
    "Stay in place",
    "(not for replace)",
    "Replace with new",
    "or interchange",
    "Save results to file",
    {"Part number", "Shim number", "Thickness", "    Install to"},
    {"From", "Shim number", "Thickness", "    Install to"},
    {
        "                        Warning!!!",
        " ",
        "   Part numbers of new shims should be",
        "treated as recommended replacement.",
        "   It is possible to use shims of",
        "other brands and with other marking.",
        "   Before use of any part number shown,",
        "check if it fits to your engine.",
        "   It is also possible to use any after",
        "market parts, so, feel free to use",
        "shown in report file thickness of new",
        "shims as starting point.",
    },
    "The report was saved, but no program on this computer could open it.\n\n%1",
    "The inputs in the main window have changed since this selection. This window and its report "
    "show the selection of the earlier inputs; recalculate and select again for a new one.",
    "Report saved: %1",
    "Fewer purchases: reuse within tolerance",
    "Also fit a shim of another number when the clearance\n"
    "stays within tolerance with it, so fewer new shims are bought.",
    "Spare shims…",
    "Shims already in the workshop:\n"
    "they are fitted before new ones are bought.",
    "New shims to buy: %1 (exact plan: %2).",
    "Another shim, clearance within tolerance:",
    "Every valve gets its calculated shim.",
    "%1: %2, clearance %3 mm",
};

} // namespace

const PlacementTexts& PlacementTextsFor(UiLanguage language)
{
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

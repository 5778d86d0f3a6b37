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
    {"Точный план", "Меньше покупок: перестановка в пределах допуска", "Дольше до проверки"},
    {"Каждому клапану - шайба, дающая зазор ближе всего к цели\n(номиналу, если цель не задана).",
     "Ставить и шайбу другого номера, если с ней зазор\n"
     "остаётся в допуске: новых шайб нужно меньше.",
     "Шайбы, с которыми следующая проверка наступит как можно позже:\n"
     "по скорости проседания клапанов из журнала двигателя\n"
     "(двигатель задания или выбранный в окне журнала)."},
    "Какой план подбора показывать, сохранять в задании и отчёте.",
    "Шайбы в запасе…",
    "Шайбы, которые уже есть в мастерской:\n"
    "их ставят раньше, чем покупать новые.",
    "Купить новых шайб: %1 (точный план: %2).",
    "Другая шайба, зазор в допуске:",
    "Все клапаны получают расчётные шайбы.",
    "%1: %2, зазор %3 мм",
    {"Цель зазора, выпуск, мм:", "Цель зазора, впуск, мм:"},
    "Зазор, к которому ведёт точный план, строго внутри допуска.\n"
    "Пусто - номинал. Сохраняется в задании.",
    "%1 %2 - вне допуска (можно %3); цель прежняя.",
    "Двигатель: %1",
    "Двигатель не выбран ни в задании, ни в окне журнала.",
    "Журнал не прочитан: %1",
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
    {"Exact plan", "Fewer purchases: reuse within tolerance", "Longest to next check"},
    {"Every valve gets the shim that brings its clearance nearest\nthe aim (the nominal when no aim is set).",
     "Also fit a shim of another number when the clearance\n"
     "stays within tolerance with it, so fewer new shims are bought.",
     "Shims that put the next check as late as possible,\n"
     "from how fast the valves sink in the engine's logbook\n"
     "(the job's engine, or the one chosen in the logbook window)."},
    "Which plan to show, save with the job and report.",
    "Spare shims…",
    "Shims already in the workshop:\n"
    "they are fitted before new ones are bought.",
    "New shims to buy: %1 (exact plan: %2).",
    "Another shim, clearance within tolerance:",
    "Every valve gets its calculated shim.",
    "%1: %2, clearance %3 mm",
    {"Aim, exhaust, mm:", "Aim, intake, mm:"},
    "The clearance the exact plan aims at, strictly inside the tolerance.\n"
    "Empty: the nominal. Saved with the job.",
    "%1 %2 is outside the tolerance (allowed: %3); the aim stays as it was.",
    "Engine: %1",
    "No engine chosen, neither in the job nor in the logbook window.",
    "The logbook could not be read: %1",
};

} // namespace

const PlacementTexts& PlacementTextsFor(UiLanguage language)
{
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

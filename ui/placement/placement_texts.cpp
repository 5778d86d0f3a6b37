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
};

} // namespace

const PlacementTexts& PlacementTextsFor(UiLanguage language)
{
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

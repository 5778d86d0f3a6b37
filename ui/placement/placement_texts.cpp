/*
 * Holds the placement window's words in two tables, Russian and English, built once as
 * namespace-scope constants and handed out by reference. Each field is a caption, a grid header
 * row, a plan choice with its hint, the multi-line warning block, or a message template whose %1,
 * %2 and %3 the window fills with QString::arg. Both tables fill the same fields and array
 * entries, so a change of language leaves no caption empty. The Russian table keeps "Part number"
 * in English, both in its new-shim header and in the warning.
 */
#include "ui/placement/placement_texts.h"

namespace korvane {

namespace {

// The new-shim grid's first header stays English in the Russian window: the
// part numbers are the makers' own.
const PlacementTexts kRussian{
    .windowCaption = "Расположение и замена шайб",
    .resultsGroup = " Результаты ",
    .cylinderGroups = {" Цилиндр 1 ", " Цилиндр 2 ", " Цилиндр 3 ", " Цилиндр 4 "},
    .exhaustRow = "Выпуск",
    .intakeRow = "Впуск",
    .newShimsCaption = "Новые шайбы",
    .interchangeCaption = "Возможные замены снятыми шайбами",
    .keepLegend = "Без замены",
    .keepLegendNote = "(можно не менять)",
    .changeLegend = "Замена на новую",
    .changeLegendNote = "либо перестановка",
    .saveButton = "Вывести результаты в файл",
    .newShimHeaders = {"Part number", "Номер шайбы", "Толщина", "Куда ставить"},
    .interchangeHeaders = {"Откуда", "Номер шайбы", "Толщина", "Куда ставить"},
    .warningLines = "                        Внимание !!!\n"
                    " \n"
                    "Part numbers новых шайб приводится \n"
                    "как рекомендуемая замена.          \n"
                    " Возможно использование шайб других\n"
                    "производителей и другой маркировки.\n"
                    " Перед тем как использовать        \n"
                    "приведенные данные, убедитесь, что \n"
                    "указанные номера подходят для ваше-\n"
                    "го двигателя.                      \n"
                    " Для использования афтермаркет     \n"
                    "шайб, можно использовать толщины   \n"
                    "шайб приведенные в таблицах и в    \n"
                    "файле отчета.",
    .reportSavedUnopened = "Отчёт сохранён, но на этом компьютере нет программы, которая его откроет.\n\n%1",
    .inputsChanged = "Данные в главном окне изменены после подбора. Здесь и в отчёте - подбор по прежним данным; "
                     "для нового пересчитайте и снова нажмите подбор.",
    .reportSavedAt = "Отчёт сохранён: %1",
    .planChoices = {"Точный план", "Меньше покупок: перестановка в пределах допуска", "Дольше до проверки"},
    .planChoiceHints = {"Каждому клапану - шайба, дающая зазор ближе всего к цели\n(номиналу, если цель не задана).",
                       "Ставить и шайбу другого номера, если с ней зазор\n"
                       "остаётся в допуске: новых шайб нужно меньше.",
                       "Шайбы, с которыми следующая проверка наступит как можно позже:\n"
                       "по скорости проседания клапанов из журнала двигателя\n"
                       "(двигатель задания или выбранный в окне журнала)."},
    .planChoiceHint = "Какой план подбора показывать, сохранять в задании и отчёте.",
    .spareShimsButton = "Шайбы в запасе…",
    .spareShimsHint = "Шайбы, которые уже есть в мастерской:\n"
                      "их ставят раньше, чем покупать новые.",
    .planNewShims = "Купить новых шайб: %1 (точный план: %2).",
    .planOtherShimsHead = "Другая шайба, зазор в допуске:",
    .planNoOtherShims = "Все клапаны получают расчётные шайбы.",
    .planOtherShim = "%1: %2, зазор %3 мм",
    .aimLabels = {"Цель зазора, выпуск, мм:", "Цель зазора, впуск, мм:"},
    .aimHint = "Зазор, к которому ведёт точный план, строго внутри допуска.\n"
               "Пусто - номинал. Сохраняется в задании.",
    .aimRefused = "%1 %2 - вне допуска (можно %3); цель прежняя.",
    .engineLine = "Двигатель: %1",
    .noEngine = "Двигатель не выбран ни в задании, ни в окне журнала.",
    .logbookUnread = "Журнал не прочитан: %1",
};

// Each English entry sits in the same field as its Russian one, and a template uses the same
// placeholder numbers in the same order: aimRefused takes %1, %2 and %3 in both, so the same arg
// calls fit either. The "Install to" headers here begin with four spaces, unlike the Russian ones.
// The plan-choice hints break their lines with \n in the same places as the Russian ones: once in
// the first two, twice in the third.
const PlacementTexts kEnglish{
    .windowCaption = "Shim interchange and placement",
    .resultsGroup = " Results ",
    .cylinderGroups = {" Cylinder 1 ", " Cylinder 2 ", " Cylinder 3 ", " Cylinder 4 "},
    .exhaustRow = "Exhaust",
    .intakeRow = "Intake",
    .newShimsCaption = "New shims",
    .interchangeCaption = "Possible interchange with replaced",
    .keepLegend = "Stay in place",
    .keepLegendNote = "(not for replace)",
    .changeLegend = "Replace with new",
    .changeLegendNote = "or interchange",
    .saveButton = "Save results to file",
    .newShimHeaders = {"Part number", "Shim number", "Thickness", "    Install to"},
    .interchangeHeaders = {"From", "Shim number", "Thickness", "    Install to"},
    .warningLines = "                        Warning!!!\n"
                    " \n"
                    "   Part numbers of new shims should be\n"
                    "treated as recommended replacement.\n"
                    "   It is possible to use shims of\n"
                    "other brands and with other marking.\n"
                    "   Before use of any part number shown,\n"
                    "check if it fits to your engine.\n"
                    "   It is also possible to use any after\n"
                    "market parts, so, feel free to use\n"
                    "shown in report file thickness of new\n"
                    "shims as starting point.",
    .reportSavedUnopened = "The report was saved, but no program on this computer could open it.\n\n%1",
    .inputsChanged = "The inputs in the main window have changed since this selection. This window and its report "
                     "show the selection of the earlier inputs; recalculate and select again for a new one.",
    .reportSavedAt = "Report saved: %1",
    .planChoices = {"Exact plan", "Fewer purchases: reuse within tolerance", "Longest to next check"},
    .planChoiceHints = {"Every valve gets the shim that brings its clearance nearest\nthe aim (the nominal when no aim is set).",
                       "Also fit a shim of another number when the clearance\n"
                       "stays within tolerance with it, so fewer new shims are bought.",
                       "Shims that put the next check as late as possible,\n"
                       "from how fast the valves sink in the engine's logbook\n"
                       "(the job's engine, or the one chosen in the logbook window)."},
    .planChoiceHint = "Which plan to show, save with the job and report.",
    .spareShimsButton = "Spare shims…",
    .spareShimsHint = "Shims already in the workshop:\n"
                      "they are fitted before new ones are bought.",
    .planNewShims = "New shims to buy: %1 (exact plan: %2).",
    .planOtherShimsHead = "Another shim, clearance within tolerance:",
    .planNoOtherShims = "Every valve gets its calculated shim.",
    .planOtherShim = "%1: %2, clearance %3 mm",
    .aimLabels = {"Aim, exhaust, mm:", "Aim, intake, mm:"},
    .aimHint = "The clearance the exact plan aims at, strictly inside the tolerance.\n"
               "Empty: the nominal. Saved with the job.",
    .aimRefused = "%1 %2 is outside the tolerance (allowed: %3); the aim stays as it was.",
    .engineLine = "Engine: %1",
    .noEngine = "No engine chosen, neither in the job nor in the logbook window.",
    .logbookUnread = "The logbook could not be read: %1",
};

} // namespace

// Any language other than English gets the Russian table; the reference stays valid for the
// program's life, as both tables are static constants.
const PlacementTexts& PlacementTextsFor(UiLanguage language)
{
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

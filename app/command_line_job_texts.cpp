/*
 * Holds the command line's job messages as two constant tables of UTF-8 texts with %1 to %3
 * placeholders, which Qt's arg fills later. The lookup returns English only for
 * UiLanguage::English and Russian for every other value.
 */
#include "app/command_line_job_texts.h"

namespace korvane {

namespace {

const CommandLineJobTexts kRussian{
    .exhaust = "выпуск",
    .intake = "впуск",
    .valve = "цилиндр %1 %2 %3",
    .catalogue = "%1 %2 мм",
    .valveByThickness = "%1 %2 (%3 мм)",
    .byThickness = "шайбы, которых нет в наборе %1, заданы толщиной по %2: %3",
    .installedThickness = "Проверьте поля ввода номера или толщины шайбы, которая установлена. Ц.%1 %2 %3",
};

const CommandLineJobTexts kEnglish{
    .exhaust = "exhaust",
    .intake = "intake",
    .valve = "cylinder %1 %2 %3",
    .catalogue = "%1 %2 mm",
    .valveByThickness = "%1 %2 (%3 mm)",
    .byThickness = "shims the set %1 lacks, given by their thickness in %2: %3",
    .installedThickness = "check the installed shim's number or thickness: cylinder %1 %2 %3",
};

} // namespace

const CommandLineJobTexts& CommandLineJobTextsFor(UiLanguage language)
{
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

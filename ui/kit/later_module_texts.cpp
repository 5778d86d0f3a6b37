/*
 * Holds the text for a module that failed to load, in Russian and English, with placeholders %1 to
 * %3 filled in by the caller.
 */
#include "ui/kit/later_module_texts.h"

namespace korvane {

namespace {

const LaterModuleTexts kRussian{
    .missing = "Не удалось загрузить модуль программы %1: без него не открываются журнал двигателей, окно "
               "телефона и печать листов. Искали в папках:\n%2\n\n%3\n\nПереустановите Korvane.",
};

const LaterModuleTexts kEnglish{
    .missing = "Could not load the program's module %1: the engine logbook, the phone window and the "
               "printing of sheets need it. Looked in:\n%2\n\n%3\n\nReinstall Korvane.",
};

} // namespace

const LaterModuleTexts& LaterModuleTextsFor(UiLanguage language)
{
    // Any language other than English gets the Russian text.
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

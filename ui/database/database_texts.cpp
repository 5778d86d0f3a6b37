/*
 * Holds the password dialog's title and prompt in Russian and English.
 */
#include "ui/database/database_texts.h"

namespace korvane {

namespace {

const DatabaseTexts kRussian{
    .passwordTitle = "Пароль",
    .passwordPrompt = "Пароль для %1:",
};

const DatabaseTexts kEnglish{
    .passwordTitle = "Password",
    .passwordPrompt = "Password for %1:",
};

} // namespace

const DatabaseTexts& DatabaseTextsFor(UiLanguage language)
{
    // Any language other than English gets the Russian texts.
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

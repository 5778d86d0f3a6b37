#pragma once

#include "core/settings.h"

namespace korvane {

// Qt's own texts (standard buttons, file dialogs) in the interface language:
// Qt's Russian translation is installed for the Russian interface and removed
// for the English one. Where the translation is not installed, Qt's texts
// stay English. Returns whether Qt's texts now follow the language.
bool UseQtTranslations(UiLanguage language);

} // namespace korvane

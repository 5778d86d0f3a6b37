/*
 * Keeps the main window's job-file texts in two fixed tables, Russian and English, and returns one
 * of them for an interface language. Any language other than English gets the Russian table. Both
 * tables are namespace-scope constants, so the returned reference stays valid for the whole run,
 * and callers fill the %1 and %2 marks themselves.
 */
#include "ui/main/main_window_job_texts.h"

namespace korvane {

namespace {

const MainWindowJobTexts kRussian{
    .openTitle = "Открыть задание",
    .saveTitle = "Сохранить задание",
    .filter = "Задания Korvane (*.korvane)",
    .untitledName = "Задание.korvane",
    .saveHintWithFile = "Сохранить задание в файл %1 (Ctrl+S; под другим именем: Ctrl+Shift+S)",
    .closeQuestion = "Сохранить изменения в задании?",
    .sparesLeftOut = "Задание сохранено в %1 без шайб в запасе, которых нет в каталоге этой марки и диаметра: %2.",
};

const MainWindowJobTexts kEnglish{
    .openTitle = "Open job",
    .saveTitle = "Save job",
    .filter = "Korvane jobs (*.korvane)",
    .untitledName = "Job.korvane",
    .saveHintWithFile = "Save the job to %1 (Ctrl+S; under another name: Ctrl+Shift+S)",
    .closeQuestion = "Save changes to the job?",
    .sparesLeftOut = "The job was saved to %1 without the spare shims that this brand and size do not have: %2.",
};

} // namespace

const MainWindowJobTexts& MainWindowJobTextsFor(UiLanguage language)
{
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

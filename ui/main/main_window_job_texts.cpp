#include "ui/main/main_window_job_texts.h"

namespace korvane {

namespace {

const MainWindowJobTexts kRussian{
    "Открыть задание",
    "Сохранить задание",
    "Задания Korvane (*.korvane)",
    "Задание.korvane",
    "Сохранить задание в файл %1 (Ctrl+S; под другим именем: Ctrl+Shift+S)",
    "Сохранить изменения в задании?",
    "Задание сохранено в %1 без шайб в запасе, которых нет в каталоге этой марки и диаметра: %2.",
};

const MainWindowJobTexts kEnglish{
    "Open job",
    "Save job",
    "Korvane jobs (*.korvane)",
    "Job.korvane",
    "Save the job to %1 (Ctrl+S; under another name: Ctrl+Shift+S)",
    "Save changes to the job?",
    "The job was saved to %1 without the spare shims that this brand and size do not have: %2.",
};

} // namespace

const MainWindowJobTexts& MainWindowJobTextsFor(UiLanguage language)
{
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

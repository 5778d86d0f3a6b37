#include "ui/logbook/reach_texts.h"

namespace korvane {

namespace {

const ReachTexts kRussian{
    "Журнал: %1",
    "Где это окно читает и записывает проверки: файл этого компьютера или сервер мастерской",
    "Соединение с сервером %1…",
    "&Отмена",
    "Не ждать ответа сервера; ничего не меняется",
    "Журнал на сервере %1 недоступен: %2",
    "соединение прервано",
    "&Повторить",
    "Соединиться с сервером ещё раз (F5)",
    "&Файл этого компьютера",
    "Читать и записывать журнал в файле этого компьютера (%1); сервер можно выбрать снова кнопкой «База данных…»",
    "Сервер %1 недоступен, настройка базы данных осталась прежней: %2",
};

const ReachTexts kEnglish{
    "Logbook: %1",
    "Where this window reads and records the checks: this computer's file or the workshop's server",
    "Connecting to the server %1…",
    "&Cancel",
    "Stop waiting for the server; nothing changes",
    "The logbook on the server %1 cannot be reached: %2",
    "connecting was cancelled",
    "&Retry",
    "Connect to the server again (F5)",
    "&Use this computer's file",
    "Read and record the logbook in this computer's file (%1); the server can be chosen again with \"Database…\"",
    "The server %1 cannot be reached; the database setting stays as it was: %2",
};

} // namespace

const ReachTexts& ReachTextsFor(UiLanguage language)
{
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

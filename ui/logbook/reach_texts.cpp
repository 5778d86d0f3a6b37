/*
 * Holds the status-line and server-connection words of the logbook window in two fixed tables, one
 * Russian and one English, and picks one of them by language. Each entry keeps its Qt %1/%2
 * placeholders and '&' mnemonics, so the caller fills them with arg() and sets them on labels and
 * buttons.
 */
#include "ui/logbook/reach_texts.h"

namespace korvane {

namespace {

// Russian is also the fallback table for every language that is not English.
const ReachTexts kRussian{
    .location = "Журнал: %1",
    .locationHint = "Где это окно читает и записывает проверки: файл этого компьютера или сервер мастерской",
    .reaching = "Соединение с сервером %1…",
    .cancel = "&Отмена",
    .cancelHint = "Не ждать ответа сервера; ничего не меняется",
    .unreachable = "Журнал на сервере %1 недоступен: %2",
    .cancelled = "соединение прервано",
    .retry = "&Повторить",
    .retryHint = "Соединиться с сервером ещё раз (F5)",
    .useFile = "&Файл этого компьютера",
    .useFileHint = "Читать и записывать журнал в файле этого компьютера (%1); сервер можно выбрать снова кнопкой «База данных…»",
    .notKept = "Сервер %1 недоступен, настройка базы данных осталась прежней: %2",
};

const ReachTexts kEnglish{
    .location = "Logbook: %1",
    .locationHint = "Where this window reads and records the checks: this computer's file or the workshop's server",
    .reaching = "Connecting to the server %1…",
    .cancel = "&Cancel",
    .cancelHint = "Stop waiting for the server; nothing changes",
    .unreachable = "The logbook on the server %1 cannot be reached: %2",
    .cancelled = "connecting was cancelled",
    .retry = "&Retry",
    .retryHint = "Connect to the server again (F5)",
    .useFile = "&Use this computer's file",
    .useFileHint = "Read and record the logbook in this computer's file (%1); the server can be chosen again with \"Database…\"",
    .notKept = "The server %1 cannot be reached; the database setting stays as it was: %2",
};

} // namespace

// Returns a reference to a table with static storage, so the caller may keep it for as long as it
// likes.
const ReachTexts& ReachTextsFor(UiLanguage language)
{
    // Only UiLanguage::English selects the English words; any other value falls to Russian.
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

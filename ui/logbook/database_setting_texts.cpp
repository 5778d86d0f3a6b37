/*
 * Keeps the database setting dialog's words as two constant tables, Russian and English, and hands
 * out one of them by language. The tables have static storage, so the returned reference and every
 * string pointer in it stay valid for the whole run. Callers turn the UTF-8 pointers into text
 * where they use them.
 */
#include "ui/logbook/database_setting_texts.h"

namespace korvane {

namespace {

// Every field of DatabaseSettingTexts is given, because one left out would be a null pointer. An
// ampersand marks the letter Qt underlines as the keyboard shortcut, and the file filter puts Qt's
// double semicolon between its two filters. The caller fills %1 in notTaken and namedAtStart.
const DatabaseSettingTexts kRussian{
    .button = "База данных…",
    .buttonHint = "Где хранится журнал: файл этого компьютера или сервер PostgreSQL мастерской",
    .title = "База данных журнала",
    .file = "&Файл этого компьютера",
    .fileHint = "Журнал в файле на этом компьютере (путь ниже)",
    .chooseFile = "&Выбрать файл…",
    .chooseFileHint = "Выбрать другой файл журнала Korvane или имя нового; файл, который не журнал Korvane, не принимается и "
                      "не меняется",
    .fileDialogTitle = "Файл журнала",
    .fileFilter = "Журнал Korvane (*.sqlite);;Все файлы (*)",
    .notTaken = "Этот файл не может быть журналом.\n%1",
    .server = "&Сервер PostgreSQL",
    .serverHint = "Один журнал и один лоток для всех рабочих мест мастерской",
    .host = "Сервер:",
    .hostHint = "Имя или адрес сервера",
    .port = "Порт:",
    .portHint = "Порт сервера; обычно 5432",
    .database = "База данных:",
    .databaseHint = "Имя базы данных на сервере",
    .user = "Пользователь:",
    .userHint = "Имя пользователя на сервере; пусто — имя входа в систему",
    .tls = "Шифрование (TLS):",
    .tlsHint = "verify-full проверяет сертификат и имя сервера; require только шифрует",
    .passwordNote = "Пароль не сохраняется: его спросят, когда сервер его потребует.",
    .missing = "Укажите сервер и имя базы данных.",
    .namedAtStart = "Настройка сохранена. Это окно работает с журналом, указанным при запуске Korvane (%1); настройка "
                    "действует, когда журнал не указан (--database, KORVANE_DATABASE).",
};

// Filled field for field like the Russian table, with the shortcut letters and the %1 places in
// the same fields, so one caller serves both languages.
const DatabaseSettingTexts kEnglish{
    .button = "Database…",
    .buttonHint = "Where the logbook is kept: this computer's file or the workshop's PostgreSQL server",
    .title = "Logbook database",
    .file = "&This computer's file",
    .fileHint = "The logbook in a file on this computer (its path below)",
    .chooseFile = "&Choose file…",
    .chooseFileHint = "Choose another Korvane logbook file, or a new file's name; a file that is not a Korvane logbook is "
                      "refused and left as it is",
    .fileDialogTitle = "Logbook file",
    .fileFilter = "Korvane logbook (*.sqlite);;All files (*)",
    .notTaken = "This file cannot be the logbook.\n%1",
    .server = "PostgreSQL &server",
    .serverHint = "One logbook and one tray for every bench of the workshop",
    .host = "Host:",
    .hostHint = "The server's name or address",
    .port = "Port:",
    .portHint = "The server's port; usually 5432",
    .database = "Database:",
    .databaseHint = "The database's name on the server",
    .user = "User:",
    .userHint = "The user name on the server; empty: the login name",
    .tls = "Encryption (TLS):",
    .tlsHint = "verify-full checks the server's certificate and name; require only encrypts",
    .passwordNote = "The password is never stored: it is asked for when the server wants one.",
    .missing = "Give the server's host and the database's name.",
    .namedAtStart = "The setting is saved. This window keeps the logbook named when Korvane started (%1); the setting "
                    "applies when no logbook is named (--database, KORVANE_DATABASE).",
};

} // namespace

const DatabaseSettingTexts& DatabaseSettingTextsFor(UiLanguage language)
{
    // Only UiLanguage::English picks kEnglish; every other value, Russian included, falls to
    // kRussian.
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

/*
 * Holds the phone window's words in Russian and English as constant tables, and returns the one
 * for a language.
 */
#include "ui/phone/phone_window_texts.h"

namespace korvane {

namespace {

// Designated initializers in the order the struct declares its fields; %1 and %2 are filled by
// QString::arg in the window, so each translation keeps the same placeholders in the same fields.
constexpr PhoneWindowTexts kRussian{
    .title = "Телефон у мотоцикла",
    .hint = "Наведите камеру телефона на код (телефон — в той же сети Wi-Fi): зазоры и шайбы, введённые на "
            "телефоне, сразу появятся в этом задании",
    .plainHttp = "Страница передаётся без шифрования (HTTP): в общей сети Wi-Fi введённые значения видны другим",
    .address = "Или наберите адрес в браузере телефона:",
    .network = "&Сеть:",
    .networkHint = "Адрес этого компьютера, на котором телефон найдёт страницу; при смене — новый код",
    .noAddress = "Нет сети для телефона: этот компьютер не подключён к локальной сети (Wi-Fi или кабель) с "
                 "частным адресом IPv4. Подключите его к сети мастерской и откройте окно снова.",
    .notServed = "Не удалось открыть страницу на %1: %2",
    .noPhone = "Телефон не подключён",
    .phoneConnected = "Подключён телефон %1",
    .revoke = "&Отключить",
    .revokeHint = "Отключить телефон; для нового телефона будет новый код",
    .close = "Закрыть",
};

// The same fields in English; the letters after '&' differ from the Russian ones, so each language
// has its own Alt shortcuts for the network choice and the revoke button.
constexpr PhoneWindowTexts kEnglish{
    .title = "Phone at the bike",
    .hint = "Point the phone's camera at the code (the phone on the same Wi-Fi): the clearances and shims typed "
            "on the phone appear in this job at once",
    .plainHttp = "The page is sent unencrypted (HTTP): on a shared Wi-Fi the values typed can be seen by others",
    .address = "Or type the address into the phone's browser:",
    .network = "&Network:",
    .networkHint = "This computer's address where the phone finds the page; another one makes a new code",
    .noAddress = "No network for the phone: this computer is not connected to a local network (Wi-Fi or cable) "
                 "with a private IPv4 address. Connect it to the workshop's network and open the window again.",
    .notServed = "Cannot serve the page on %1: %2",
    .noPhone = "No phone connected",
    .phoneConnected = "Phone %1 connected",
    .revoke = "&Revoke",
    .revokeHint = "Disconnect the phone; a new phone gets a new code",
    .close = "Close",
};

} // namespace

const PhoneWindowTexts& PhoneWindowTextsFor(UiLanguage language)
{
    // Any language other than English gets the Russian table; the tables are static constants, so
    // the returned reference stays valid for the program's life.
    return language == UiLanguage::English ? kEnglish : kRussian;
}

} // namespace korvane

#pragma once

#include "core/settings.h"

namespace korvane {

// The words of the phone window, in one language ('&' before the letter that
// with Alt presses the button).
struct PhoneWindowTexts {
    const char* title;
    const char* hint;            // above the code: what to do with it
    const char* plainHttp;       // what plain HTTP on the local network means
    const char* address;         // the caption of the address typed by hand
    const char* network;         // the caption of the interface choice
    const char* networkHint;
    const char* noAddress;       // no interface to serve on
    const char* notServed;       // %1 the address, %2 the reason
    const char* noPhone;
    const char* phoneConnected;  // %1 the phone's address
    const char* revoke;
    const char* revokeHint;
    const char* close;
};

const PhoneWindowTexts& PhoneWindowTextsFor(UiLanguage language);

} // namespace korvane

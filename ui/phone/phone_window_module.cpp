// The phone window's way into the separately loaded module
// (korvane_later.so): the program makes the window through this alone, so
// that it maps Qt Network, Qt WebSockets and libqrencode only when the window
// is first opened.

#include "ui/phone/phone_window_module.h"

#include "phone/server/phone_addresses.h"
#include "phone/phone_desk.h"
#include "ui/phone/phone_window.h"

#include <QHostAddress>
#include <QtGlobal>

#include <memory>
#include <type_traits>
#include <vector>

static_assert(std::is_same_v<korvane::MakePhoneWindowFunction, decltype(&korvane_make_phone_window)>);

namespace {

std::vector<QHostAddress> WindowPhoneAddresses()
{
    const QHostAddress test(qEnvironmentVariable("KORVANE_PHONE_TEST_ADDRESS"));
    if (!test.isNull() && test.isLoopback())
        return {test};
    return korvane::PhoneAddresses();
}

} // namespace

extern "C" Q_DECL_EXPORT korvane::PhoneView*
korvane_make_phone_window(korvane::PhoneDesk* desk, const std::function<korvane::UiLanguage()>& currentLanguage,
                          QWidget* parent)
{
    return new korvane::PhoneWindow(std::unique_ptr<korvane::PhoneDesk>(desk), currentLanguage,
                                    WindowPhoneAddresses, parent);
}

#pragma once

#include "core/settings.h"

#include <functional>

class QWidget;

namespace korvane {

class PhoneDesk;
class PhoneView;

// The name under which the separately loaded module (korvane_later.so)
// exports korvane_make_phone_window.
inline constexpr const char* kMakePhoneWindowFunction = "korvane_make_phone_window";

using MakePhoneWindowFunction = PhoneView* (*)(PhoneDesk* desk, const std::function<UiLanguage()>& currentLanguage,
                                               QWidget* parent);

} // namespace korvane

// In the module only: a new phone window (PhoneWindow), a child of `parent`,
// taking the values of the phone into `desk`, which it owns from then on. It
// serves on the private addresses of the interfaces up; tests and screenshots
// without a workshop network have it served on the loopback instead:
// KORVANE_PHONE_TEST_ADDRESS=127.0.0.1 (a loopback address, nothing else, is
// taken from there).
extern "C" korvane::PhoneView* korvane_make_phone_window(korvane::PhoneDesk* desk,
                                                          const std::function<korvane::UiLanguage()>& currentLanguage,
                                                          QWidget* parent);

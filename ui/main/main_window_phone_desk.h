#pragma once

// The phone's desk over the main window: a value from the phone goes into its
// valve's field as if typed there and the field left, so the window's own
// field rules make of it what they make of typing (and what they would not
// take is refused, with the reason in the window's language); the results go
// stale and the job counts as changed as after any edit. Calculate is the
// window's Recalculate, and the phone is shown the plan in force, as the
// placement window plans it.

#include "phone/phone_desk.h"

namespace korvane {

class TForm1;

class MainWindowPhoneDesk final : public PhoneDesk {
public:
    explicit MainWindowPhoneDesk(TForm1& window) : window_(window) {}

    PhoneState state() const override;
    PhoneApplied apply(const PhoneField& field, const QString& value) override;
    PhonePlan calculate() override;

private:
    PhoneApplied applyValue(const PhoneField& field, const QString& value);

    TForm1& window_;
};

} // namespace korvane

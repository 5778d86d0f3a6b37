#pragma once

// What the phone reaches of the open job, and all it reaches: the valve
// fields, Calculate and the plan's display. The page server knows nothing
// else of the desktop; a window or the command line stands behind it.

#include "core/settings.h"
#include "phone/phone_message.h"

#include <QString>

#include <vector>

namespace korvane {

// A valve field as the desktop shows it.
struct PhoneFieldText {
    PhoneField field;
    QString text;
};

// What the page is sent when it connects.
struct PhoneState {
    UiLanguage language = UiLanguage::Russian;
    int cylinderCount = 4;
    std::vector<PhoneFieldText> fields; // every field of the valves in use, in slot order
};

// A value the desk took, with its text as the field shows it ("0,3" ->
// "0.30"), or refused with the reason in the desk's language.
struct PhoneApplied {
    bool saved = false;
    QString text;
    QString reason;
};

// Per valve in use: the shim to fit and where it comes from, as the plan in
// force says.
struct PhonePlanValve {
    int slot = 1;
    QString shim;   // "265"
    QString source; // "new", "from exhaust II of cylinder 1", ...
};

struct PhonePlan {
    std::vector<PhonePlanValve> valves; // empty with `reason` when it could not be planned
    QString reason;
    // What the recalculation warned of (an installed thickness that is no
    // shim's, ...), in its order; the plan stands all the same.
    std::vector<QString> warnings;
};

class PhoneDesk {
public:
    virtual ~PhoneDesk() = default;
    virtual PhoneState state() const = 0;
    // Applies the field's value with the window's field rules.
    virtual PhoneApplied apply(const PhoneField& field, const QString& value) = 0;
    virtual PhonePlan calculate() = 0;
};

} // namespace korvane

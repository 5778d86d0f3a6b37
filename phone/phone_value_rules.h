#pragma once

// A value typed on the phone, made what the main window's field would make of
// it when typed there and left: a measured clearance laid into d.dd (a comma
// or a point; "0,3" and ".3" -> "0.30", above 0.90 held at 0.90); an
// installed shim as a number of the catalogue ("265") or a measured thickness
// laid into d.ddd and held within the catalogue's limits ("2,668" -> "2.668").
// Text the window's field could not hold at all (letters, a third decimal of
// a clearance) is refused, not guessed at.

#include "core/catalogue_in_force.h"
#include "core/settings.h"
#include "core/valve_set.h"

#include <QString>

#include <optional>
#include <string>
#include <variant>

namespace korvane {

// The measured field's text, or nothing when the typed text is no clearance.
std::optional<std::string> PhoneMeasuredText(const QString& typed);

struct PhoneShimRefusal {
    QString reason;
};

// The valve's shim number and thickness texts as a pick of the number, or a
// thickness typed with the blank item, would leave them; or the reason, in
// `language`, why the text is no shim of the catalogue.
std::variant<SlotInputs, PhoneShimRefusal> PhoneShimInputs(const QString& typed, const SlotInputs& now,
                                                           const CatalogueInForce& catalogue, UiLanguage language);

} // namespace korvane

#pragma once

// What must hold in the main window between two user actions, whatever the
// actions were. Each check returns a description of the first thing found
// wrong, or an empty text when everything holds.

#include "main_window_controls.h"

#include "core/settings.h"
#include "core/slots.h"
#include "core/valve_set.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>

class QWidget;

namespace korvane::testing {

// The four value labels of every slot and the background of its deviation.
struct ShownResults {
    // Deviation, installed, to install, deviation after the change.
    SlotArray<std::array<QString, 4>> texts;
    // Invalid while the label fills no background.
    SlotArray<QColor> deviationBackgrounds;

    friend bool operator==(const ShownResults&, const ShownResults&) = default;
};

ShownResults ResultsShownBy(const MainWindowControls& controls);
// What the labels show for a set of results.
ShownResults ResultsAsShown(const ValveResults& results);
// The first label whose text or colour differs, for a failure message.
QString FirstDifference(const ShownResults& shown, const ShownResults& expected);

// Every pattern field holds what its rule leaves: nominal 0 < v <= 0.6,
// tolerance digit 1 to 9, measured 0 <= v <= 0.9, thickness inside the
// catalogue in force. `focused` (the control that has the focus, whose rule
// has not run yet) is left out; nullptr leaves out none.
QString CheckFieldTexts(const MainWindowControls& controls, const CalcSettings& settings,
                        const QWidget* focused);

// Every shim-number selector lists the blank item and the catalogue in force
// (a maker's or a shim set's), shows one of its items, and its thickness
// field is enabled exactly while it shows the blank item. This holds for a
// selector that has the focus too: its change rule runs on every pick and
// every edit and always leaves an item shown, the blank item is reached
// through that rule only, and neither the leave rule nor a refill ever
// leaves an item for another. The stored limits are the catalogue's. The
// brand selector lists the four brands, then the stored shim sets
// (`shimSets`, by name), and, unless it has the focus, shows one.
QString CheckShimNumberSelectors(const MainWindowControls& controls, const CalcSettings& settings,
                                 const QWidget* focused, const QStringList& shimSets);

// One flag, the one of the other language; one logo, or in its place the
// name of a shim set; the cylinder groups shown and enabled as the cylinder
// count says; an item selected in each of the three radio groups.
QString CheckWindowLook(const MainWindowControls& controls, UiLanguage language);

// Once the focus has left the brand selector and the size group: the brand
// or shim set and the size shown are those stored; the logo and the third
// diameter are the stored brand's, or the set's name and its one diameter
// are shown.
QString CheckSettledCatalogue(const MainWindowControls& controls, const CalcSettings& settings,
                              const QStringList& shimSets);

} // namespace korvane::testing

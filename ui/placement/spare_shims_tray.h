#pragma once

// The spare-shims dialog's way to the workshop's shim tray: the box filled
// with the tray's shims of the catalogue in force.

#include "calc/spare_box.h"
#include "core/catalogue_in_force.h"
#include "core/settings.h"

#include <optional>
#include <vector>

class QWidget;

namespace korvane {

// The tray's shims of the catalogue's diameter that it has, as box entries
// by number (none when nothing has been kept yet); none, after a warning
// over `parent` naming what was wrong, when the logbook cannot be read.
std::optional<std::vector<SpareBoxEntry>> SparesFromTray(const CatalogueInForce& catalogue, UiLanguage language,
                                                         QWidget* parent);

} // namespace korvane

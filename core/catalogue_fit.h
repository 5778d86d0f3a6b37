#pragma once

#include "core/catalogue_in_force.h"
#include "core/shim_catalogue.h"
#include "core/valve_set.h"

namespace korvane {

// One valve's inputs brought in line with a catalogue, as the main window does
// to every valve after a change of catalogue: the thickness is held inside
// the catalogue's limits (ThicknessRule), then a shim-number text that is
// neither the blank item nor a number of the catalogue's list becomes the
// list's first number, the thickness staying as the rule left it. Throws
// ParseError when the thickness text does not read as a number.
SlotInputs FitToCatalogue(SlotInputs inputs, const CatalogueEntry& catalogue);
// The same with any catalogue, a shim set's list and limits among them.
SlotInputs FitToCatalogue(SlotInputs inputs, const CatalogueInForce& catalogue);

} // namespace korvane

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

// A valve's installed shim after a change of catalogue.
struct CarriedShim {
    SlotInputs inputs;
    // It was chosen by a number the new catalogue lacks (at that shim's
    // thickness) and is now given by the thickness it has in the old one.
    bool byThickness = false;
    // To or from a shim set: its thickness, typed or carried over, lay
    // outside the new catalogue's limits and is held at the nearer one.
    // (Between makers' catalogues the limits hold a typed thickness too,
    // as ever, without a word.)
    bool held = false;
};

// One valve's installed shim carried from the catalogue `from` to `to`, as
// the main window does on a change of catalogue and `--plan --shim-set` on
// the job. Between two makers' catalogues it is FitToCatalogue: a number the
// new list lacks becomes its first number. To or from a shim set, a number
// stays only where the new catalogue has it at the same thickness (to the
// micrometre); any other number of the old list gives way to the blank item
// with the shim's thickness in the old catalogue typed in, as if measured.
// FitToCatalogue with `to` follows. Throws ParseError as FitToCatalogue.
CarriedShim CarryToCatalogue(SlotInputs inputs, const CatalogueInForce& from, const CatalogueInForce& to);

} // namespace korvane

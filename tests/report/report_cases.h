#pragma once

// Hand-filled report data of realistic jobs, one per golden file, shared by
// the golden tests and the layout checks.

#include "report/report_text.h"

namespace korvane::report_cases {

// Russian, 4 cylinders, Honda 7.48 mm, beyond limits only, removed shims
// reused: four interchanges and four new shims.
ReportData Russian4CylinderInterchange();

// English, 4 cylinders, Suzuki 29.5 mm, full selection, removed shims reused.
ReportData English4CylinderInterchange();

// English, 2 cylinders, Kawasaki 9.48 mm, all new; the first new shim (310)
// has no part number.
ReportData English2CylinderAllNew();

// Russian, 2 cylinders, Yamaha 7.48 mm, full selection, all new.
ReportData Russian2CylinderAllNew();

// Russian, 1 cylinder, no valve changes its shim, and the brand selector
// holds a text that names no brand.
ReportData Russian1CylinderNoChange();

// English, 1 cylinder, Kawasaki 13 mm, removed shims reused but none fits:
// an empty interchange list and two new shims.
ReportData English1CylinderNewOnly();

} // namespace korvane::report_cases

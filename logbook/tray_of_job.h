#pragma once

// The shim tray and a job: the tray's shims as the job's spare box, and what
// fitting the job's plan takes from the tray and puts into it.

#include "calc/spare_box.h"
#include "core/catalogue_in_force.h"
#include "job/job.h"
#include "job/job_plan.h"
#include "job/job_valve_set.h" // CatalogueOfJob
#include "logbook/tray_types.h"

#include <QString>

#include <vector>

namespace korvane {

// The diameter the tray files the job's shims under, as the tray keeps it
// ("7.48"; "13" for a Kawasaki's third size and a 13.00 mm shim set alike).
QString TrayDiameterOf(const CatalogueInForce& catalogue);

// The tray's shims of the catalogue's diameter (as a number: "13.00" is 13)
// whose thickness the catalogue (a maker's or a shim set) has, as a spare
// box by number ascending (at most kMaxSpareCount of each).
SpareBox SpareBoxFromTray(const std::vector<TrayShim>& tray, const CatalogueInForce& catalogue);
SpareBox SpareBoxFromTray(const std::vector<TrayShim>& tray, Brand brand, int shimSize);

// Whether the job's spare box looks filled from the tray: it is not empty,
// every entry is of the catalogue in force, and the tray holds at least as
// many shims of each thickness as the box counts (two numbers of one
// thickness sharing the tray's shims).
bool SpareBoxInTray(const Job& job, const std::vector<TrayShim>& tray);

// What fitting the job's plan in force (`planned`, PlanJob of the job) does
// to the tray: each spare-box shim it fits is taken (count < 0, its number's
// thickness); each shim taken out of a changing valve that the plan fits
// nowhere is put in (count > 0, the installed thickness). Takes first, then
// puts, by thickness.
std::vector<TrayChange> TrayChangesOfJob(const JobPlan& planned);
// The same, planning the job first; throws as PlanJob does.
std::vector<TrayChange> TrayChangesOfJob(const Job& job);

} // namespace korvane

#pragma once

// A job worked out as the windows work it out after opening it: the valve set
// recalculated with its selection handed off, and the plan in force. Every
// part of the program that plans a job plans it here.

#include "calc/recalculation.h"
#include "calc/shim_plan.h"
#include "calc/spare_box.h"
#include "core/catalogue_in_force.h"
#include "core/settings.h"
#include "core/valve_set.h"
#include "job/job.h"

namespace korvane {

struct JobPlan {
    ValveSet valveSet;          // recalculated, the selection handed off
    FittingPlan plan;           // of that valve set
    CatalogueInForce catalogue; // the valve set's: the plan's numbers are of it
};

// The job's valve set (ValveSetFromJob) in the interface language,
// recalculated, the installed-thickness warnings going to `warn`, and with
// its selection handed off: what the main window holds after opening the
// job. Throws as Recalculate does, which it never does for a job ReadJob
// accepts.
ValveSet HandedOffValveSet(const Job& job, UiLanguage language = UiLanguage::Russian, const WarningSink& warn = {});

// The plan PlanShims makes of such a valve set with that box and strategy,
// dated by the basis when a sinking is known. Throws as PlanShims does.
JobPlan PlanOfValveSet(ValveSet handedOff, const SpareBox& box, PlanStrategy strategy, const DueBasis& basis = {},
                       const PlanAim& aim = {});

// Both: the job's plan in force, with its own strategy, spare box and aims, as the
// placement window shows it, the logbook records it and the tray gives and
// takes its shims. The longest-interval plan is dated by `basis`, its
// engine's sinking as the placement window reads it (none: as loose as the
// tolerances allow); the other plans need none. Throws as the two do.
JobPlan PlanJob(const Job& job, UiLanguage language = UiLanguage::Russian, const WarningSink& warn = {},
                const DueBasis& basis = {});

} // namespace korvane

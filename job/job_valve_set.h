#pragma once

#include "core/catalogue_in_force.h"
#include "core/valve_set.h"
#include "job/job.h"

namespace korvane {

// The valve set the main window holds after opening the job: its settings
// and inputs, the catalogue's thickness limits, no results yet. The interface
// language does not belong to a job and keeps its default. The job's brand and
// size must name a catalogue (every job ReadJob gives does).
ValveSet ValveSetFromJob(const Job& job);

// The catalogue a job plans with: its own shim set, else its maker's.
CatalogueInForce CatalogueOfJob(const Job& job);

// The job of a valve set's settings and inputs, with the exact plan and no
// spares; results, selections and the interface language are left out.
Job JobFromValveSet(const ValveSet& valveSet);

} // namespace korvane

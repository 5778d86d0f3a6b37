#pragma once

// A job: everything the main window's settings and valve fields hold, as the
// job file (.korvane) keeps it. Plain data; reading, writing and the valve
// set made from it live beside it.

#include "core/settings.h"
#include "core/shim_set.h"
#include "core/slots.h"
#include "core/valve_set.h"
#include "calc/shim_plan.h"
#include "calc/spare_box.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

inline constexpr const char* kJobFileExtension = ".korvane";


struct Job {
    // The settings fields' texts: nominal clearances d.dd, tolerance digits d.
    std::string nominalExhaustText;
    std::string nominalIntakeText;
    std::string toleranceDigitExhaustText;
    std::string toleranceDigitIntakeText;
    SelectionMode selectionMode = SelectionMode::OutOfToleranceOnly;
    bool allNew = false;
    int cylinderCount = 4; // 1, 2 or 4
    Brand brand = Brand::Honda;
    int shimSize = 0; // 0..2, the shim diameter within the brand
    // The mechanic's shim set the job was made with, carried whole in place
    // of the brand and size (which then keep their starting values).
    std::optional<ShimSet> shimSet;
    // All sixteen valves as their fields show them; a valve whose installed
    // shim is typed as a thickness has kBlankItem for its number.
    SlotArray<SlotInputs> valves;
    PlanStrategy plan = PlanStrategy::Exact;
    std::vector<SpareBoxEntry> spares; // in the order of the file, each number once
    // Per valve, the clearance measured after the new shim went in, d.dd as
    // the measured field would hold it; empty when not measured (the file
    // leaves the key out).
    SlotArray<std::string> clearanceAfterTexts;
    // The logbook's engine the job is for (empty: none named) and its
    // odometer at this check, in the engine's unit.
    std::string engine;
    std::optional<std::int64_t> odometer;
    // The clearances the exact plan aims at, d.dd strictly inside the side's
    // nominal ± tolerance (job_aim.h); empty: the nominal.
    std::string aimExhaustText;
    std::string aimIntakeText;

    // Equal when their files are: every member, but for a valve chosen by
    // number only its number, not the text its locked thickness field shows
    // ("1.200" in a fresh window, "1.2  " after a pick of 120). Compare
    // `valves` itself for the texts of the fields.
    friend bool operator==(const Job& a, const Job& b);
};

// The job a freshly started main window shows: the settings and inputs of a
// new ValveSet, the exact plan and no spares.
Job StartingJob();

} // namespace korvane

#pragma once

#include "calc/shim_plan.h"
#include "calc/spare_box.h"
#include "core/settings.h"
#include "core/valve_set.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

// The clearances the job's exact plan aims at, as the job file keeps them:
// d.dd texts, empty for the nominal.
struct PlanAimTexts {
    std::string exhaust;
    std::string intake;

    friend bool operator==(const PlanAimTexts&, const PlanAimTexts&) = default;
};

// What the placement window reads from the main window when it opens and when
// it writes the report: always the state the user sees at that moment.
class PlacementSource {
public:
    virtual ~PlacementSource() = default;

    // The valve set with its input texts, selection mode, all-new setting and
    // cylinder count brought in line with the main window's controls.
    virtual ValveSet& currentValveSet() = 0;

    // The brand the brand selector shows now (none when its text names no
    // brand) and the item the shim-diameter group shows now; both may run
    // ahead of the stored settings.
    virtual std::optional<Brand> shownBrand() const = 0;
    virtual int shownShimSize() const = 0;

    // The job's planning choices: the plan and the spare box. The placement
    // window changes them; the main window keeps them with the job.
    virtual PlanStrategy planStrategy() const = 0;
    virtual std::vector<SpareBoxEntry> spareShims() const = 0;
    virtual void setPlanStrategy(PlanStrategy strategy) = 0;
    virtual void setSpareShims(std::vector<SpareBoxEntry> spares) = 0;

    // The job's aim points, which the placement window sets too.
    virtual PlanAimTexts planAim() const { return {}; }
    virtual void setPlanAim(const PlanAimTexts& aim) { static_cast<void>(aim); }

    // The logbook's engine the job names (empty: none) and its odometer at
    // this check: the longest-interval plan reads that engine's sinking.
    virtual std::string jobEngine() const { return {}; }
    virtual std::optional<std::int64_t> jobOdometer() const { return std::nullopt; }

    // The job file the job was last opened from or saved to; empty when none.
    virtual QString jobFile() const { return QString(); }
};

} // namespace korvane

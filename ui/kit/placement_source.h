#pragma once

#include "calc/shim_plan.h"
#include "calc/spare_box.h"
#include "core/settings.h"
#include "core/valve_set.h"

#include <QString>

#include <optional>
#include <vector>

namespace korvane {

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

    // The job file the job was last opened from or saved to; empty when none.
    virtual QString jobFile() const { return QString(); }
};

} // namespace korvane

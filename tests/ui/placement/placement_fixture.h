#pragma once

// A stand-in for the main window and valve sets to open the placement window on.

#include "calc/shim_plan.h"
#include "calc/spare_box.h"
#include "core/settings.h"
#include "core/slots.h"
#include "core/valve_set.h"
#include "ui/kit/placement_source.h"

#include <QWidget>
#include <QtGlobal>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvane::testing {

// A control of a window by its objectName; stops the run when missing.
template <typename Control>
Control* Find(QWidget& window, const char* name)
{
    auto* control = window.findChild<Control*>(name);
    if (!control)
        qFatal("no control %s", name);
    return control;
}

class FakePlacementSource : public PlacementSource {
public:
    ValveSet valveSet;
    std::optional<Brand> brand = Brand::Honda;
    int shimSize = 0;
    PlanStrategy plan = PlanStrategy::Exact;
    std::vector<SpareBoxEntry> spares;
    PlanAimTexts aim;
    std::string engine;
    std::optional<std::int64_t> odometer;

    ValveSet& currentValveSet() override { return valveSet; }
    std::optional<Brand> shownBrand() const override { return brand; }
    int shownShimSize() const override { return shimSize; }
    PlanStrategy planStrategy() const override { return plan; }
    std::vector<SpareBoxEntry> spareShims() const override { return spares; }
    void setPlanStrategy(PlanStrategy strategy) override { plan = strategy; }
    void setSpareShims(std::vector<SpareBoxEntry> box) override { spares = std::move(box); }
    PlanAimTexts planAim() const override { return aim; }
    void setPlanAim(const PlanAimTexts& given) override { aim = given; }
    std::string jobEngine() const override { return engine; }
    std::optional<std::int64_t> jobOdometer() const override { return odometer; }
};

// Results as a recalculation would leave them with every valve in tolerance
// on shim 120.
void KeepEveryShim(ValveSet& valveSet);

// Makes a slot's last result ask for another shim.
void ChangeShim(ValveSet& valveSet, int slot, ShimNumber installed, ShimNumber target);

// One cylinder of a Honda 7.48 mm engine, nominal 0.20 and 0.15 ±0.03,
// recalculated and handed off. Exhaust I carries 125 (1.250) at 0.25 and
// wants 130; intake I carries 128 (1.275) at 0.21 and wants 132 (1.325).
// The exact plan buys both. The 128 intake I gives up leaves exhaust I at
// 0.225 (+0.025, inside the tolerance): the fewer-purchases plan buys 132
// only.
void OneCylinderJob(ValveSet& valveSet);

// The interchange example worked by hand: slots 1 to 4 carry 125, 125, 130,
// 140 and want 130, 125, 140, 135; every other slot keeps 120.
// Interchanges (from 3, 130, to 1), (from 4, 140, to 3); new shim 135 to 4.
void WorkedExample(ValveSet& valveSet);

} // namespace korvane::testing

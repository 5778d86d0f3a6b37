/*
 * Converts between a saved Job and the ValveSet the main window works on by copying settings field
 * by field. The catalogue comes from the job's own shim set if it has one, else from its brand and
 * shim size.
 */
#include "job/job_valve_set.h"

#include "core/catalogue_in_force.h"

#include <memory>

namespace korvane {

CatalogueInForce CatalogueOfJob(const Job& job)
{
    // The set is copied into a new shared object, so the job keeps its own.
    if (job.shimSet)
        return CatalogueInForce(std::make_shared<const ShimSet>(*job.shimSet));
    return CatalogueInForce(job.brand, job.shimSize);
}

ValveSet ValveSetFromJob(const Job& job)
{
    ValveSet valveSet;
    CalcSettings& settings = valveSet.settings;
    settings.nominalExhaustText = job.nominalExhaustText;
    settings.nominalIntakeText = job.nominalIntakeText;
    settings.toleranceDigitExhaustText = job.toleranceDigitExhaustText;
    settings.toleranceDigitIntakeText = job.toleranceDigitIntakeText;
    settings.selectionMode = job.selectionMode;
    settings.allNew = job.allNew;
    settings.cylinderCount = job.cylinderCount;
    settings.brand = job.brand;
    settings.shimSize = job.shimSize;
    if (job.shimSet)
        settings.shimSet = std::make_shared<const ShimSet>(*job.shimSet);
    // A job stores no thickness limits, so they are taken from the catalogue the settings now
    // name.
    const CatalogueInForce catalogue = CatalogueInForce::Of(settings);
    settings.minThickness = catalogue.MinThickness();
    settings.maxThickness = catalogue.MaxThickness();
    valveSet.inputs = job.valves;
    return valveSet;
}

Job JobFromValveSet(const ValveSet& valveSet)
{
    const CalcSettings& settings = valveSet.settings;
    // Fields not set here keep Job's defaults.
    Job job;
    job.nominalExhaustText = settings.nominalExhaustText;
    job.nominalIntakeText = settings.nominalIntakeText;
    job.toleranceDigitExhaustText = settings.toleranceDigitExhaustText;
    job.toleranceDigitIntakeText = settings.toleranceDigitIntakeText;
    job.selectionMode = settings.selectionMode;
    job.allNew = settings.allNew;
    job.cylinderCount = settings.cylinderCount;
    job.brand = settings.brand;
    job.shimSize = settings.shimSize;
    if (settings.shimSet)
        job.shimSet = *settings.shimSet;
    job.valves = valveSet.inputs;
    return job;
}

} // namespace korvane

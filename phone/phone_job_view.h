#pragma once

// What the phone is shown of a job, whichever desk holds it: its valve fields
// as the desktop shows them, and the plan in force for its valves.

#include "calc/shim_plan.h"
#include "core/settings.h"
#include "job/job.h"
#include "phone/phone_desk.h"

#include <QString>

namespace korvane {

// A valve field's text: the measured clearance; the shim's number, or its
// thickness when the number is the blank item.
QString PhoneFieldTextOfJob(const Job& job, const PhoneField& field);

// Every field of the valves in use, in slot order.
PhoneState PhoneStateOfJob(const Job& job, UiLanguage language);

// Per valve in use the shim the job's plan fits and where it comes from, the
// longest-interval plan dated by `basis` (PlanJob), and what the job's
// recalculation warned of; the reason, in `language`, when the job cannot
// be planned.
PhonePlan PhonePlanOfJob(const Job& job, UiLanguage language, const DueBasis& basis = {});

} // namespace korvane

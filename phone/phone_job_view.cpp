/*
 * Turns a Job into what the phone shows: each field's text, the whole state in slot order, and a
 * plan made through PlanJob. The plan's warnings are collected as they come, and any exception
 * becomes the plan's reason.
 */
#include "phone/phone_job_view.h"

#include "job/job_plan.h"
#include "phone/phone_desk_texts.h"

#include <exception>
#include <string>

namespace korvane {

QString PhoneFieldTextOfJob(const Job& job, const PhoneField& field)
{
    const SlotInputs& inputs = job.valves[field.slot];
    if (field.kind == PhoneFieldKind::Measured)
        return QString::fromStdString(inputs.measuredText);
    // The shim field shows the shim number, or the thickness text when the number is blank.
    return QString::fromStdString(inputs.shimNumberText == kBlankItem ? inputs.thicknessText
                                                                     : inputs.shimNumberText);
}

PhoneState PhoneStateOfJob(const Job& job, UiLanguage language)
{
    PhoneState state;
    state.language = language;
    state.cylinderCount = job.cylinderCount;
    // Each slot in use yields two fields, the measured one first, so the fields run in slot order.
    for (int slot = 1; slot <= SlotCount(job.cylinderCount); ++slot) {
        for (const PhoneFieldKind kind : {PhoneFieldKind::Measured, PhoneFieldKind::Shim}) {
            const PhoneField field{kind, slot};
            state.fields.push_back({field, PhoneFieldTextOfJob(job, field)});
        }
    }
    return state;
}

PhonePlan PhonePlanOfJob(const Job& job, UiLanguage language, const DueBasis& basis)
{
    PhonePlan result;
    // The sink ignores the slot number it is given and keeps the texts in the order PlanJob sends
    // them.
    const WarningSink warn = [&result](int, const std::string& text) {
        result.warnings.push_back(QString::fromStdString(text));
    };
    try {
        const JobPlan planned = PlanJob(job, language, warn, basis);
        // fitted is read at slot numbers 1 through slotCount.
        for (int slot = 1; slot <= planned.plan.slotCount; ++slot) {
            const FittedShim& fitted = planned.plan.fitted[slot];
            result.valves.push_back({slot, QString::number(fitted.shim), PhoneSourceText(fitted, language)});
        }
    } catch (const std::exception& error) {
        result.reason = QString::fromUtf8(PhoneDeskTextsFor(language).notPlanned).arg(QString::fromUtf8(error.what()));
    }
    return result;
}

} // namespace korvane

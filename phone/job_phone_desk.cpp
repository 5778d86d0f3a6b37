#include "phone/job_phone_desk.h"

#include "job/job_error.h"
#include "job/job_plan.h"
#include "job/job_reader.h"
#include "job/job_valve_set.h"
#include "job/job_writer.h"
#include "phone/phone_desk_texts.h"
#include "phone/phone_value_rules.h"

#include <QDir>

#include <exception>
#include <utility>
#include <variant>

namespace korvane {

namespace {

QString FieldText(const Job& job, const PhoneField& field)
{
    const SlotInputs& inputs = job.valves[field.slot];
    if (field.kind == PhoneFieldKind::Measured)
        return QString::fromStdString(inputs.measuredText);
    return QString::fromStdString(inputs.shimNumberText == kBlankItem ? inputs.thicknessText
                                                                     : inputs.shimNumberText);
}

PhoneApplied Refused(QString reason) { return {false, {}, std::move(reason)}; }

} // namespace

JobPhoneDesk::JobPhoneDesk(QString path, Job job, UiLanguage language)
    : path_(std::move(path)), job_(std::move(job)), language_(language)
{
}

PhoneState JobPhoneDesk::state() const
{
    PhoneState state;
    state.language = language_;
    state.cylinderCount = job_.cylinderCount;
    for (int slot = 1; slot <= SlotCount(job_.cylinderCount); ++slot) {
        for (const PhoneFieldKind kind : {PhoneFieldKind::Measured, PhoneFieldKind::Shim}) {
            const PhoneField field{kind, slot};
            state.fields.push_back({field, FieldText(job_, field)});
        }
    }
    return state;
}

PhoneApplied JobPhoneDesk::apply(const PhoneField& field, const QString& value)
{
    const PhoneDeskTexts& texts = PhoneDeskTextsFor(language_);
    if (field.slot > SlotCount(job_.cylinderCount))
        return Refused(QString::fromUtf8(texts.badMeasured).arg(value)); // not a valve of this engine
    Job changed = job_;
    SlotInputs& inputs = changed.valves[field.slot];
    if (field.kind == PhoneFieldKind::Measured) {
        const std::optional<std::string> text = PhoneMeasuredText(value);
        if (!text)
            return Refused(QString::fromUtf8(texts.badMeasured).arg(value.trimmed()));
        inputs.measuredText = *text;
    } else {
        auto ruled = PhoneShimInputs(value, inputs, CatalogueOfJob(job_), language_);
        if (const auto* refusal = std::get_if<PhoneShimRefusal>(&ruled))
            return Refused(refusal->reason);
        inputs = std::get<SlotInputs>(ruled);
    }
    // The job as it will read back, checked whole before it replaces the file.
    const QByteArray bytes = WriteJob(changed);
    const JobReading reread = ReadJob(bytes);
    if (const auto* error = std::get_if<JobError>(&reread))
        return Refused(QString::fromStdString(JobErrorText(*error, language_)));
    if (const std::optional<JobError> error = SaveFileBytes(path_, bytes))
        return Refused(QString::fromUtf8(texts.notSaved)
                           .arg(QDir::toNativeSeparators(path_), QString::fromStdString(JobErrorText(*error, language_))));
    job_ = std::get<Job>(reread);
    return {true, FieldText(job_, field), {}};
}

PhonePlan JobPhoneDesk::calculate()
{
    PhonePlan result;
    try {
        const JobPlan planned = PlanJob(job_, language_);
        for (int slot = 1; slot <= planned.plan.slotCount; ++slot) {
            const FittedShim& fitted = planned.plan.fitted[slot];
            result.valves.push_back({slot, QString::number(fitted.shim), PhoneSourceText(fitted, language_)});
        }
    } catch (const std::exception& error) {
        result.reason = QString::fromUtf8(PhoneDeskTextsFor(language_).notPlanned).arg(QString::fromUtf8(error.what()));
    }
    return result;
}

} // namespace korvane

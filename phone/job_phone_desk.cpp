/*
 * Implements the phone desk over one job file. state() and calculate() read the job held in
 * memory. apply() changes one field on a copy, writes that copy to bytes, reads the bytes back and
 * saves them to the file, and only then replaces the held job. A refusal at any of these steps
 * leaves the held job as it was.
 */
#include "phone/job_phone_desk.h"

#include "job/job_error.h"
#include "job/job_reader.h"
#include "job/job_valve_set.h"
#include "job/job_writer.h"
#include "phone/phone_desk_texts.h"
#include "phone/phone_job_view.h"
#include "phone/phone_value_rules.h"

#include <QDir>

#include <utility>
#include <variant>

namespace korvane {

namespace {

// A refusal carries saved false and no text, only the reason.
PhoneApplied Refused(QString reason) { return {false, {}, std::move(reason)}; }

} // namespace

JobPhoneDesk::JobPhoneDesk(QString path, Job job, UiLanguage language)
    : path_(std::move(path)), job_(std::move(job)), language_(language)
{
}

PhoneState JobPhoneDesk::state() const { return PhoneStateOfJob(job_, language_); }

PhoneApplied JobPhoneDesk::apply(const PhoneField& field, const QString& value)
{
    const PhoneDeskTexts& texts = PhoneDeskTextsFor(language_);
    // Slots past this engine's count are refused with the measured-value message, whatever the
    // field's kind.
    if (field.slot > SlotCount(job_.cylinderCount))
        return Refused(QString::fromUtf8(texts.badMeasured).arg(value)); // not a valve of this engine
    // The change is made on a copy, so a refusal at any later step leaves job_ untouched.
    Job changed = job_;
    SlotInputs& inputs = changed.valves[field.slot];
    if (field.kind == PhoneFieldKind::Measured) {
        const std::optional<std::string> text = PhoneMeasuredText(value);
        if (!text)
            return Refused(QString::fromUtf8(texts.badMeasured).arg(value.trimmed()));
        inputs.measuredText = *text;
    } else {
        // Shim values go through the field rules with the slot's current inputs and the job's
        // catalogue; the rules either rewrite the slot's inputs or refuse.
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
    // job_ is replaced only after the save succeeded, and with the job read back rather than the
    // edited copy, so the returned text is what a reopened file shows.
    job_ = std::get<Job>(reread);
    return {true, PhoneFieldTextOfJob(job_, field), {}};
}

PhonePlan JobPhoneDesk::calculate() { return PhonePlanOfJob(job_, language_); }

} // namespace korvane

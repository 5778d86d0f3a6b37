#pragma once

// The phone's desk for a job file without a window (korvane --phone): each
// value the field rules take is written to the file at once, through a
// temporary file that replaces it only when complete, as the window saves;
// a value refused, or a file that cannot be written, leaves the job and the
// file as they were.

#include "job/job.h"
#include "phone/phone_desk.h"

#include <QString>

namespace korvane {

class JobPhoneDesk : public PhoneDesk {
public:
    // `job` as ReadJobFile read it from `path`.
    JobPhoneDesk(QString path, Job job, UiLanguage language);

    PhoneState state() const override;
    PhoneApplied apply(const PhoneField& field, const QString& value) override;
    PhonePlan calculate() override;

    const Job& job() const { return job_; }

private:
    QString path_;
    Job job_;
    UiLanguage language_;
};

} // namespace korvane

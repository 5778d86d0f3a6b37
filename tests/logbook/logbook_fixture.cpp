/*
 * Builds the job, the check and the file bytes that the logbook tests record and compare. CheckOf
 * takes its job text and its valves from the same one-cylinder job, so the two always agree. The
 * backend fixture is instantiated here so that its tests run once on each backend.
 */
#include "logbook_fixture.h"

#include "job/job_writer.h"
#include "logbook/check_of_job.h"
#include "logbook/logbook_values.h"

#include <QFile>

namespace korvane::logbook_test {

Job OneCylinderJob()
{
    Job job = StartingJob();
    job.cylinderCount = 1;
    job.valves[1] = {"0.25", "125", "1.250"};
    return job;
}

CheckToRecord CheckOf(const QString& name, const char* date, std::int64_t odometer)
{
    CheckToRecord check;
    check.engineName = name;
    // The date text must be a valid YYYY-MM-DD, because the optional CheckDate returns is
    // dereferenced directly.
    check.date = *CheckDate(QString::fromLatin1(date));
    check.odometer = odometer;
    const Job job = OneCylinderJob();
    check.jobText = WriteJob(job);
    check.valves = CheckValvesOfJob(job);
    return check;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::unique_ptr<Logbook> LogbookTest::OpenForWriting(const QString& path)
{
    return Expect(Logbook::Open(path, LogbookAccess::Write));
}

KORVANE_ON_BOTH_BACKENDS(LogbookBackendTest);

} // namespace korvane::logbook_test

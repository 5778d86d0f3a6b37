// Job files on disk: saving through a temporary file, the size limit before
// reading, and the system's reason for a file that cannot be read or written.

#include "job/job_reader.h"
#include "job/job_writer.h"

#include "job/job.h"
#include "job_printing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace korvane {
namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

JobError ErrorOf(const JobReading& reading)
{
    if (!std::holds_alternative<JobError>(reading)) {
        ADD_FAILURE() << "accepted";
        return {};
    }
    return std::get<JobError>(reading);
}

class JobFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

private:
    QTemporaryDir folder_;
};

TEST_F(JobFile, SavedReplacesTheFileAndReadsBack)
{
    const QString target = path("brakes and valves.korvane");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x')); // longer than the job: nothing of it may stay
    }
    Job job = StartingJob();
    job.brand = Brand::Suzuki;
    job.valves[3] = {"0.42", "150", "1.5  "};
    job.spares = {{150, 3}};
    // The other valves' "120" is in Suzuki's 7.48 list; the locked fields
    // show the thickness of a pick once read back.
    for (int slot = 1; slot <= kSlots; ++slot)
        job.valves[slot].thicknessText = slot == 3 ? "1.5  " : "1.2  ";

    EXPECT_EQ(SaveJobFile(target, job), std::nullopt);
    EXPECT_EQ(ReadAll(target), WriteJob(job));
    EXPECT_EQ(ReadJobFile(target), JobReading(job));
}

// A job saved through a symbolic link: the link stays a link to the same
// file, which holds the new job and keeps its permissions.
TEST_F(JobFile, SavingThroughALinkKeepsTheLinkAndThePermissions)
{
    const QString target = path("jobs.korvane");
    const QString link = path("today.korvane");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old job");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0600), 0);
    ASSERT_EQ(::symlink("jobs.korvane", QFile::encodeName(link).constData()), 0);
    Job job = StartingJob();
    job.brand = Brand::Kawasaki;

    EXPECT_EQ(SaveJobFile(link, job), std::nullopt);

    struct stat linkStatus {};
    struct stat targetStatus {};
    ASSERT_EQ(::lstat(QFile::encodeName(link).constData(), &linkStatus), 0);
    ASSERT_EQ(::lstat(QFile::encodeName(target).constData(), &targetStatus), 0);
    EXPECT_TRUE(S_ISLNK(linkStatus.st_mode));
    EXPECT_EQ(QFile::symLinkTarget(link), target);
    EXPECT_TRUE(S_ISREG(targetStatus.st_mode));
    EXPECT_EQ(targetStatus.st_mode & 07777, 0600U);
    EXPECT_EQ(ReadAll(target), WriteJob(job));
}

TEST_F(JobFile, SavingIntoAMissingFolderGivesTheSystemsReason)
{
    const std::optional<JobError> error = SaveJobFile(path("no such folder/job.korvane"), StartingJob());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, JobErrorKind::Unwritable);
    EXPECT_EQ(error->key, kWholeFileKey);
    EXPECT_FALSE(error->found.empty());
    EXPECT_EQ(JobErrorText(*error, UiLanguage::English), "(file): cannot be written: " + error->found);
}

TEST_F(JobFile, AFileThatCannotBeReadGivesTheSystemsReason)
{
    const JobError missing = ErrorOf(ReadJobFile(path("missing.korvane")));
    EXPECT_EQ(missing.kind, JobErrorKind::Unreadable);
    EXPECT_EQ(missing.found, "No such file or directory");

    const JobError folder = ErrorOf(ReadJobFile(path("")));
    EXPECT_EQ(folder.kind, JobErrorKind::Unreadable);
    EXPECT_FALSE(folder.found.empty());
}

TEST_F(JobFile, ALargerFileIsRefusedByItsSize)
{
    // Sparse: 4 GiB on paper, nothing on the disk. Its size refuses it
    // before a byte is read.
    const QString huge = path("huge.korvane");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(4) * 1024 * 1024 * 1024));
    }
    EXPECT_EQ(ErrorOf(ReadJobFile(huge)).kind, JobErrorKind::TooLarge);

    // One byte over the limit, and exactly at it.
    const QString padded = path("padded.korvane");
    QByteArray bytes = R"({"format": "korvane-job", "version": 1})";
    bytes.append(QByteArray(kMaxJobFileBytes - bytes.size(), '\n'));
    {
        QFile file(padded);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes + ' '), kMaxJobFileBytes + 1);
    }
    EXPECT_EQ(ErrorOf(ReadJobFile(padded)).kind, JobErrorKind::TooLarge);
    ASSERT_TRUE(QFile::resize(padded, kMaxJobFileBytes));
    EXPECT_EQ(ReadJobFile(padded), JobReading(StartingJob()));
}

TEST_F(JobFile, AnEndlessDeviceIsRefusedAfterTheLimit)
{
    // A character device reports no size: reading stops one byte past the limit.
    EXPECT_EQ(ErrorOf(ReadJobFile(QStringLiteral("/dev/zero"))).kind, JobErrorKind::TooLarge);
}

} // namespace
} // namespace korvane

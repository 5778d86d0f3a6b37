// The writer's bytes against job files written by hand.

#include "job/job_writer.h"

#include "core/shim_numbers.h"
#include "job/job.h"
#include "job/job_reader.h"
#include "job_printing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <string>

namespace korvane {
namespace {

// Reads a hand-written file from the folder the build names. A file that cannot be opened is
// recorded as a failure and gives empty bytes, so the comparison that follows fails too instead of
// the test stopping.
QByteArray Golden(const char* name)
{
    QFile file(QStringLiteral(KORVANE_JOB_GOLDEN_DIR "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << name;
        return {};
    }
    return file.readAll();
}

// The job of yamaha_two_cylinders.korvane as the window would hold it: two
// typed thicknesses, one of them at the catalogue's upper limit as the
// field's rule writes it, and a measured clearance with a blank decimal.
Job YamahaTwoCylinders()
{
    Job job = StartingJob();
    job.nominalExhaustText = "0.25";
    job.nominalIntakeText = "0.10";
    job.toleranceDigitExhaustText = "2";
    job.toleranceDigitIntakeText = "5";
    job.selectionMode = SelectionMode::Full;
    job.allNew = true;
    job.cylinderCount = 2;
    job.brand = Brand::Yamaha;
    job.shimSize = 1;
    // Slot 1 keeps a chosen number with its thickness; slots 2 and 8 blank the number and type a
    // thickness, with trailing spaces where the pattern's decimals are blank, as "0.2 " and "1.95
    // " show.
    job.valves[1] = {"0.31", "182", "1.825"};
    job.valves[2] = {"0.2 ", kBlankItem, "1.95 "};
    job.valves[8] = {"0.09", kBlankItem, "2.4  "};
    job.plan = PlanStrategy::FewerPurchases;
    job.spares = {{185, 2}, {122, 1}};
    return job;
}

TEST(WriteJob, TheStartingJobIsTheHandWrittenFile)
{
    // Compared as strings so a mismatch prints both texts; any change to key order, indentation or
    // number form breaks this test.
    EXPECT_EQ(WriteJob(StartingJob()).toStdString(), Golden("starting_job.korvane").toStdString());
}

TEST(WriteJob, PlanSparesAndTypedThicknessesFollowTheValves)
{
    // The plan and spares must come after the valves, and the typed valves carry a thickness key
    // in place of a shim key.
    EXPECT_EQ(WriteJob(YamahaTwoCylinders()).toStdString(), Golden("yamaha_two_cylinders.korvane").toStdString());
}

TEST(WriteJob, TheHandWrittenFileReadsAsTheWindowWouldShowIt)
{
    // Reading does not give back the texts that were written but what the window would show for
    // them.
    const JobReading reading = ReadJob(Golden("yamaha_two_cylinders.korvane"));
    ASSERT_TRUE(std::holds_alternative<Job>(reading)) << ::testing::PrintToString(reading);
    Job expected = YamahaTwoCylinders();
    // Blanks of the pattern come back as the zeros the rules read them as;
    // valves chosen by number show the thickness of a pick.
    expected.valves[2] = {"0.20", kBlankItem, "1.950"};
    // "0.2 " reads as "0.20" and "1.95 " as "1.950": a blank decimal comes back as zero.
    expected.valves[8] = {"0.09", kBlankItem, "2.400"};
    for (int slot = 1; slot <= kSlots; ++slot) {
        SlotInputs& inputs = expected.valves[slot];
        // Every valve with a number shows its pick's thickness: slot 1 the "1.825" of shim 182,
        // every other numbered slot the "1.2  " of the starting job's 120.
        if (inputs.shimNumberText != kBlankItem)
            inputs.thicknessText = slot == 1 ? "1.825" : "1.2  ";
    }
    EXPECT_EQ(std::get<Job>(reading), expected);
    // Compared apart from the job because job equality skips locked thickness texts, which this
    // test means to check.
    EXPECT_EQ(std::get<Job>(reading).valves, expected.valves);
}

TEST(WriteJob, AClearanceAfterFittingFollowsItsValvesShimAndReadsBack)
{
    Job job = StartingJob();
    job.valves[2] = {"0.2 ", kBlankItem, "1.95 "};
    // Slot 1 keeps the starting job's shim 120 and slot 2 has a typed thickness; "0.2 " checks
    // that the clearance after fitting is written with its blank filled, as "0.20".
    job.clearanceAfterTexts[1] = "0.18";
    job.clearanceAfterTexts[2] = "0.2 ";
    const std::string text = WriteJob(job).toStdString();
    EXPECT_NE(text.find(R"("valve": "I", "measured": "0.20", "shim": "120", "clearanceAfter": "0.18"})"),
              std::string::npos) << text;
    EXPECT_NE(text.find(R"("measured": "0.20", "thickness": "1.950", "clearanceAfter": "0.20"})"),
              std::string::npos) << text;
    // The other fourteen valves are written as before.
    const std::string before = Golden("starting_job.korvane").toStdString();
    // An equal line count shows the clearances were added as keys on their valves' existing lines,
    // not as new lines; the text from the first intake valve on must match the plain file exactly.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(before.begin(), before.end(), '\n'));
    EXPECT_EQ(text.substr(text.find(R"({"cylinder": 1, "side": "intake")")),
              before.substr(before.find(R"({"cylinder": 1, "side": "intake")")));

    const JobReading reading = ReadJob(QByteArray::fromStdString(text));
    ASSERT_TRUE(std::holds_alternative<Job>(reading)) << ::testing::PrintToString(reading);
    EXPECT_EQ(std::get<Job>(reading).clearanceAfterTexts[1], "0.18");
    // Read back, "0.2 " stays "0.20", and writing the read job again gives the same bytes, so the
    // form is stable after one round.
    EXPECT_EQ(std::get<Job>(reading).clearanceAfterTexts[2], "0.20");
    EXPECT_EQ(WriteJob(std::get<Job>(reading)).toStdString(), text);
}

TEST(WriteJob, AimPointsAreWrittenOnlyWhenGivenAndReadBack)
{
    Job job = StartingJob();
    job.plan = PlanStrategy::LongestInterval;
    job.aimIntakeText = "0.17";
    const std::string text = WriteJob(job).toStdString();
    // Only the intake aim is set: it is written as the last key, after the plan, and no exhaust
    // aim key appears at all.
    EXPECT_NE(text.find("  \"plan\": \"longest-interval\",\n  \"aimIntake\": \"0.17\"\n}"), std::string::npos) << text;
    EXPECT_EQ(text.find("aimExhaust"), std::string::npos) << text;
    const JobReading reading = ReadJob(QByteArray::fromStdString(text));
    ASSERT_TRUE(std::holds_alternative<Job>(reading)) << ::testing::PrintToString(reading);
    EXPECT_EQ(std::get<Job>(reading), job);
    // Without an aim the file is the one written before aims existed.
    EXPECT_EQ(WriteJob(StartingJob()).toStdString(), Golden("starting_job.korvane").toStdString());
}

TEST(WriteJob, EscapesEveryTextAsJsonDemands)
{
    Job job = StartingJob();
    // The text mixes a quote, a backslash, newline, tab, control characters, a slash and a
    // Cyrillic letter; Qt's parser must read the writer's output back into exactly this string.
    job.toleranceDigitExhaustText = "a\"b\\c\nd\te\x01f\x1F g/Ж";
    const QJsonDocument document = QJsonDocument::fromJson(WriteJob(job));
    ASSERT_TRUE(document.isObject());
    EXPECT_EQ(document.object().value("toleranceExhaust").toString().toStdString(), job.toleranceDigitExhaustText);
}

} // namespace
} // namespace korvane

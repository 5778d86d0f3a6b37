// korvane --plan --strategy longest-interval: the engine's sinking read from
// the logbook, the plan's due odometers against the exact plan's, and the
// refusals of an engine that is not there.

#include "logbook_command_fixture.h"
#include "pdf_reading.h"

#include <QFile>

#include <string>

namespace korvane::logbook_command_test {
namespace {

// A one-cylinder Honda 7.48 job, exhaust 0.20 ± 0.04, intake 0.15 ± 0.09,
// every valve on 200; `extra` adds keys.
QByteArray SinkingJob(const char* exhaustOne, const char* exhaustTwo, const std::string& extra = {})
{
    std::string valves;
    const char* measured[] = {exhaustOne, exhaustTwo, "0.15", "0.15"};
    const char* sides[] = {"exhaust", "exhaust", "intake", "intake"};
    for (int k = 0; k < 4; ++k)
        valves += std::string(k > 0 ? ", " : "") + R"({"cylinder": 1, "side": ")" + sides[k] + R"(", "valve": ")"
                  + (k % 2 == 0 ? "I" : "II") + R"(", "measured": ")" + measured[k] + R"(", "shim": "200"})";
    return QByteArray::fromStdString(R"({"format": "korvane-job", "version": 1, "nominalExhaust": "0.20",
        "nominalIntake": "0.15", "toleranceExhaust": "4", "toleranceIntake": "9", "cylinders": 1,
        "brand": "Honda", "shimSize": "7.48", "valves": [)" + valves + "]" + extra + "}");
}

class LongestIntervalCommandTest : public LogbookCommandBackendTest {
protected:
    QString Write(const char* name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // Exhaust I's stack falls 2.200, 2.170, 2.150 mm at 0, 4000 and 8000 km:
    // n²Σdx·dy = -600 000 over n²Σdx² = 96 000 000, so 0.00625 µm per km, and a
    // margin of m µm lasts 160·m km. The other valves stay put: they take its
    // sinking as the engine's median.
    void LogHistory() const
    {
        const char* checks[][3] = {{"0.20", "0", "2025-01-01"}, {"0.17", "4000", "2025-06-01"},
                                   {"0.15", "8000", "2026-01-01"}};
        for (const auto& check : checks) {
            const QString job = Write("check.korvane", SinkingJob(check[0], "0.20"));
            const Outcome run = InProcess({"--log", job, "--engine", "CBR", "--odometer", check[1], "--date",
                                           check[2], "--database", database()});
            ASSERT_EQ(run.status, 0) << run.err;
        }
    }
};

KORVANE_ON_BOTH_BACKENDS(LongestIntervalCommandTest);

TEST_P(LongestIntervalCommandTest, PushesTheNextCheckPastTheExactPlans)
{
    LogHistory();
    // Now at 10 000 km exhaust I is at 0.30 (wants 210: margin 40, due 16 400);
    // a 208 leaves +0.025, margin 65, due 20 400. Exhaust II at 0.23 keeps its
    // shim with margin 70 (21 200), the intake valves margin 90 (24 400).
    const QString job = Write("now.korvane", SinkingJob("0.30", "0.23", R"(, "engine": "CBR", "odometer": 10000)"));

    Outcome run = InProcess({"--plan", job, "--strategy", "longest-interval", "--format", "json", "--database",
                             database()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(R"("plan": "longest-interval")"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"("sinkingKnown": true,)" "\n" R"(  "odometerUnit": "km",)" "\n"
                           R"(  "dueAt": 20400,)" "\n" R"(  "dueAtExactPlan": 16400,)"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(R"("shimFitted": 208, "source": "new", "deviationAfterPlan": "0.025", "dueAt": 20400})"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(R"("shimFitted": 200, "source": "kept", "deviationAfterPlan": "0.03", "dueAt": 21200})"),
              std::string::npos)
        << run.out;
    // The valves that need no other shim keep their own; none is handed one just like it.
    EXPECT_NE(run.out.find(R"("interchange": [])"), std::string::npos) << run.out;

    run = InProcess({"--plan", job, "--strategy", "longest-interval", "--database", database()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Plan: longest to next check; new shims to buy: 1 (exact plan: 1)\n"
                           "Next check due near 20,400 km (exact plan: 16,400 km)\n"),
              std::string::npos)
        << run.out;
    run = InProcess({"--plan", job, "--strategy", "longest-interval", "--lang", "ru", "--database", database()});
    EXPECT_NE(run.out.find("Следующая проверка около 20 400 км (точный план: 16 400 км)\n"), std::string::npos)
        << run.out;

    // The exact plan dated by --engine; CSV gains the column.
    run = InProcess({"--plan", job, "--engine", "CBR", "--format", "csv", "--database", database()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(",deviationAfterPlan,dueAt\r\n1,exhaust,I,0.30,0.1,false,200,2.000,210,210,0,210,new,0,16400\r\n"),
              std::string::npos)
        << run.out;
}

TEST_P(LongestIntervalCommandTest, WithoutAnEngineAPlanIsAsBeforeAndTheLongestAimsLoose)
{
    const QString job = Write("plain.korvane", SinkingJob("0.30", "0.23"));
    // Nothing new asked: no logbook read, no new key or column.
    Outcome run = InProcess({"--plan", job, "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("dueAt"), std::string::npos) << run.out;
    EXPECT_EQ(InProcess({"--plan", job, "--format", "csv"}).out.find("dueAt"), std::string::npos);
    EXPECT_FALSE(QFile::exists(database()));

    run = InProcess({"--plan", job, "--strategy", "longest-interval", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(R"("sinkingKnown": false,)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"("shimFitted": 208, "source": "new", "deviationAfterPlan": "0.025", "dueAt": null})"),
              std::string::npos)
        << run.out;
    run = InProcess({"--plan", job, "--strategy", "longest-interval"});
    EXPECT_NE(run.out.find("No sinking known for this engine: every valve is fitted as loose as its tolerance "
                           "allows.\n"),
              std::string::npos)
        << run.out;
}

TEST_P(LongestIntervalCommandTest, AnEngineThatIsNotThereIsRefused)
{
    LogHistory();
    const QString job = Write("other.korvane", SinkingJob("0.30", "0.23", R"(, "engine": "XJR")"));
    Outcome run = InProcess({"--plan", job, "--strategy", "longest-interval", "--database", database()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("XJR"), std::string::npos) << run.err;
    run = InProcess({"--plan", job, "--engine", "Nope", "--database", database()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Nope"), std::string::npos) << run.err;
    // The job's engine is read for the longest-interval plan only.
    run = InProcess({"--plan", job, "--database", database()});
    EXPECT_EQ(run.status, 2) << "--database alone asks for nothing a plan reads: " << run.err;
    EXPECT_EQ(InProcess({"--plan", job}).status, 0);

    ExpectUsageRefusals({{{"--plan", job, "--engine", ""}, "--engine needs the name of an engine of the logbook"},
                         {{"--worksheet", "--engine", "CBR", "--output", "-"}, "--engine does not go with --worksheet"}},
                        Path("none.sqlite"));
}

// The report and the plan sheet of the job say what --plan says, the
// engine's sinking read as --plan reads it.
TEST_P(LongestIntervalCommandTest, TheReportAndTheSheetSayWhenTheNextCheckIsDue)
{
    LogHistory();
    const QString job = Write("now.korvane", SinkingJob("0.30", "0.23",
                                                        R"(, "engine": "CBR", "odometer": 10000, "plan": "longest-interval")"));
    Outcome run = InProcess({"--report", job, "--lang", "en", "--encoding", "utf-8", "--output", "-", "--engine",
                             "CBR", "--database", database()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Next check due near 20,400 km (exact plan: 16,400 km)"), std::string::npos) << run.out;
    const QString pdf = Path("sheet.pdf");
    // The sheet is painted with the fonts of a GUI application: the program's own process.
    run = Binary({"--report", job, "--format", "pdf", "--lang", "ru", "--output", pdf, "--engine", "CBR",
                  "--database", database()});
    ASSERT_EQ(run.status, 0) << run.err;
    QFile sheet(pdf);
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    const QString text = testing::PdfText(sheet.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Следующая проверка около 20 400 км (точный план: 16 400 км)")))
        << text.toStdString();
    // An engine the logbook lacks is refused, the report unwritten.
    const QString other = Write("other.korvane", SinkingJob("0.30", "0.23", R"(, "plan": "longest-interval")"));
    run = InProcess({"--report", other, "--engine", "XJR", "--output", Path("none.txt"), "--database", database()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("XJR"), std::string::npos) << run.err;
    EXPECT_FALSE(QFile::exists(Path("none.txt")));
}

TEST_P(LongestIntervalCommandTest, TheExactPlanAimsWhereTheJobSays)
{
    // Exhaust I, 200 at 0.30 (tolerance 0.20 ± 0.04): the nominal wants 210,
    // an aim of 0.22 the ideal 2.080 mm, which the grid gives as 208 (2.075),
    // leaving +0.025 from the nominal.
    const QString aimed = Write("aimed.korvane", SinkingJob("0.30", "0.23", R"(, "aimExhaust": "0.22")"));
    Outcome run = InProcess({"--plan", aimed, "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(R"("recommendedShim": 210, "shimToInstall": 210, "deviationAfter": "0", "shimFitted": 208, "source": "new", "deviationAfterPlan": "0.025"})"),
              std::string::npos)
        << run.out;
    run = InProcess({"--plan", Write("plain.korvane", SinkingJob("0.30", "0.23")), "--format", "json"});
    EXPECT_NE(run.out.find(R"("shimFitted": 210, "source": "new", "deviationAfterPlan": "0"})"), std::string::npos)
        << run.out;

    const QString outside = Write("outside.korvane", SinkingJob("0.30", "0.23", R"(, "aimExhaust": "0.24")"));
    run = InProcess({"--plan", outside});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(R"(aimExhaust: expected a clearance of the form d.dd strictly inside the tolerance 0.20 ± 0.04 (0.17–0.23), found "0.24")"),
              std::string::npos)
        << run.err;
}

} // namespace
} // namespace korvane::logbook_command_test

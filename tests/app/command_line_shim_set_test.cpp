// korvane --shim-sets and --plan JOB --shim-set FILE, and --plan and
// --report on a job that carries its shim set.

#include "command_line_fixture.h"
#include "command_line_tests.h"

#include "core/shim_set.h"
#include "job/job_reader.h"
#include "job/job_shim_set.h"
#include "job/job_writer.h"
#include "job/shim_set_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <variant>

namespace korvane::testing {

namespace {

// 2.00 to 2.40 mm every 0.02 mm, numbered 200 to 240; only 220 has a part number.
ShimSet Kit()
{
    ShimSet set = GenerateShimSet("Kit 9.48 0.02", "9.48", 2000, 2400, 20);
    set.shims[10].partNumber = "K-220";
    return set;
}

QString HondaExample() { return QStringLiteral(KORVANE_EXAMPLES_DIR "/honda-1-cylinder.korvane"); }

bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

} // namespace

// A set folder of the user's and one of the system's, named through the
// environment, so that nothing of the machine's own is read.
void CommandLineShimSetTest::listsTheUsersSetsThenTheShippedKits()
{
    QTemporaryDir folder;
    const QString user = folder.filePath(QStringLiteral("user"));
    const QString system = folder.filePath(QStringLiteral("system"));
    QVERIFY(QDir().mkpath(user) && QDir().mkpath(system + QStringLiteral("/korvane/shim-sets")));
    QVERIFY(WriteFile(user + QStringLiteral("/kit.korvane-shims"), WriteShimSet(Kit())));
    QVERIFY(WriteFile(system + QStringLiteral("/korvane/shim-sets/g.korvane-shims"),
                      WriteShimSet(GenerateShimSet("Generic", "7.48", 1200, 3500, 50))));
    QVERIFY(WriteFile(user + QStringLiteral("/bad.korvane-shims"), "{}"));
    const ScopedEnvironment sets("KORVANE_SHIM_SETS", user.toUtf8());
    const ScopedEnvironment dataHome("XDG_DATA_HOME", folder.filePath(QStringLiteral("home")).toUtf8());
    const ScopedEnvironment dataDirs("XDG_DATA_DIRS", system.toUtf8());

    const CommandRun json = RunKorvane({QStringLiteral("--shim-sets"), QStringLiteral("--format"), QStringLiteral("json")});
    QCOMPARE(json.status, 0);
    const std::string expected =
        "[\n  {\"name\": \"Kit 9.48 0.02\", \"diameter\": \"9.48\", \"shims\": 21, \"from\": \"2.000\", \"to\": "
        "\"2.400\", \"shipped\": false, \"file\": \"" + user.toStdString() + "/kit.korvane-shims\"},\n"
        "  {\"name\": \"Generic\", \"diameter\": \"7.48\", \"shims\": 47, \"from\": \"1.200\", \"to\": \"3.500\", "
        "\"shipped\": true, \"file\": \"" + system.toStdString() + "/korvane/shim-sets/g.korvane-shims\"}\n]\n";
    QCOMPARE(json.out, expected);
    // The file that is no set is named, and the listing goes on.
    QVERIFY(Has(json.err, "bad.korvane-shims: format: missing"));

    const CommandRun text = RunKorvane({QStringLiteral("--shim-sets")});
    QCOMPARE(text.status, 0);
    QVERIFY(text.out.rfind("Name           Diameter  Shims   From     To  File\n"
                           "Kit 9.48 0.02      9.48     21  2.000  2.400  ", 0) == 0);
}

// The Honda example planned with the kit: 215 and 222 are no shims of the
// kit at Honda's thickness (2.150, 2.225), so they stand as typed and read as
// the nearest, 216 and 222; 200 is the kit's own; 205 (2.050) reads as 206.
// Ideals: 2.200 (220), 2.195 (220), 2.030 (tie: 204), 2.010 (tie: 202).
void CommandLineShimSetTest::plansAJobWithASetFile()
{
    QTemporaryDir folder;
    const QString setFile = folder.filePath(QStringLiteral("kit.korvane-shims"));
    QVERIFY(WriteFile(setFile, WriteShimSet(Kit())));
    const CommandRun run = RunKorvane({QStringLiteral("--plan"), HondaExample(), QStringLiteral("--shim-set"), setFile,
                                       QStringLiteral("--format"), QStringLiteral("json")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, std::string("korvane: shims the set Kit 9.48 0.02 lacks, given by their thickness in Honda 9.48 mm: "
                                  "cylinder 1 exhaust I 215 (2.150 mm), cylinder 1 exhaust II 222 (2.225 mm), "
                                  "cylinder 1 intake II 205 (2.050 mm)\n"));
    QVERIFY2(run.out.rfind("{\n  \"shimSet\": \"Kit 9.48 0.02\",\n  \"diameter\": \"9.48\",\n  \"cylinders\": 1,\n", 0) == 0,
             run.out.c_str());
    QVERIFY2(Has(run.out, "{\"cylinder\": 1, \"side\": \"exhaust\", \"valve\": \"I\", \"measured\": \"0.17\", "
                          "\"deviation\": \"0.05\", \"inTolerance\": false, \"installedShim\": 216, "
                          "\"installedThickness\": \"2.150\", \"recommendedShim\": 220, \"shimToInstall\": 220, "
                          "\"deviationAfter\": \"0\", \"shimFitted\": 220, \"source\": \"new\", "
                          "\"deviationAfterPlan\": \"0\"}"),
             run.out.c_str());
    QVERIFY(Has(run.out, "\"installedShim\": 222, \"installedThickness\": \"2.225\", \"recommendedShim\": 220"));
    QVERIFY(Has(run.out, "\"installedShim\": 200, \"installedThickness\": \"2.000\", \"recommendedShim\": 204"));
    QVERIFY(Has(run.out, "\"installedShim\": 206, \"installedThickness\": \"2.050\", \"recommendedShim\": 202"));
    QVERIFY2(Has(run.out, "  \"purchase\": [\n"
                          "    {\"partNumber\": \"K-220\", \"shim\": 220, \"thickness\": \"2.200\", \"quantity\": 2},\n"
                          "    {\"partNumber\": null, \"shim\": 204, \"thickness\": \"2.040\", \"quantity\": 1},\n"
                          "    {\"partNumber\": null, \"shim\": 202, \"thickness\": \"2.020\", \"quantity\": 1}\n"
                          "  ]\n"),
             run.out.c_str());

    // The same job saved with the set plans the same, and its report names it.
    const Job job = CarryJobToShimSet(std::get<Job>(ReadJobFile(HondaExample())), Kit()).job;
    const QString jobFile = folder.filePath(QStringLiteral("kit.korvane"));
    QVERIFY(WriteFile(jobFile, WriteJob(job)));
    const CommandRun again = RunKorvane({QStringLiteral("--plan"), jobFile, QStringLiteral("--format"), QStringLiteral("json")});
    QCOMPARE(again.status, 0);
    QCOMPARE(again.out, run.out);
    const CommandRun report = RunKorvane({QStringLiteral("--report"), jobFile, QStringLiteral("--lang"), QStringLiteral("en"),
                                          QStringLiteral("--output"), QStringLiteral("-"), QStringLiteral("--encoding"),
                                          QStringLiteral("utf-8")});
    QCOMPARE(report.status, 0);
    QVERIFY(Has(report.out, "Shim set: Kit 9.48 0.02\nShims from 2mm to 2.4mm, 21 in the set\nShim diameter is 9.48mm\n"));
    QVERIFY(Has(report.out, "K-220                    220                  2.200       Cylinder 1 ex. I    \n"));
}

void CommandLineShimSetTest::shimsTheSetLacksAreSaidInTheRunsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << QStringLiteral("en")
                             << QString::fromUtf8(
                                    "korvane: shims the set Thick kit lacks, given by their thickness in Kawasaki 7.48 mm: "
                                    "cylinder 1 exhaust II 265 (2.650 mm), cylinder 1 intake II 275 (2.750 mm), "
                                    "cylinder 2 exhaust I 260 (2.600 mm), cylinder 2 exhaust II 260 (2.600 mm), "
                                    "cylinder 2 intake I 285 (2.850 mm), cylinder 2 intake II 285 (2.850 mm), "
                                    "cylinder 3 exhaust II 275 (2.750 mm), cylinder 4 exhaust I 265 (2.650 mm)\n");
    QTest::newRow("Russian") << QStringLiteral("ru")
                             << QString::fromUtf8(
                                    "korvane: шайбы, которых нет в наборе Thick kit, заданы толщиной по Kawasaki 7.48 мм: "
                                    "цилиндр 1 выпуск II 265 (2.650 мм), цилиндр 1 впуск II 275 (2.750 мм), "
                                    "цилиндр 2 выпуск I 260 (2.600 мм), цилиндр 2 выпуск II 260 (2.600 мм), "
                                    "цилиндр 2 впуск I 285 (2.850 мм), цилиндр 2 впуск II 285 (2.850 мм), "
                                    "цилиндр 3 выпуск II 275 (2.750 мм), цилиндр 4 выпуск I 265 (2.650 мм)\n");
}

// The Kawasaki example (260 to 290) planned with a kit of 2.70 to 3.00 mm
// every 0.02: 270, 280 and 290 are the kit's; 260, 265, 275 and 285 come over
// as their thickness, those below the kit too (the shim in the engine need
// not be the kit's). The run says so in its language, and no
// installed-thickness warning comes. The job so carried is one the reader
// takes.
void CommandLineShimSetTest::shimsTheSetLacksAreSaidInTheRunsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    const QString setFile = folder.filePath(QStringLiteral("thick.korvane-shims"));
    QVERIFY(WriteFile(setFile, WriteShimSet(GenerateShimSet("Thick kit", "7.48", 2700, 3000, 20))));
    const QString job = QStringLiteral(KORVANE_EXAMPLES_DIR "/kawasaki-4-cylinders.korvane");
    const CommandRun run = RunKorvane({QStringLiteral("--plan"), job, QStringLiteral("--shim-set"), setFile,
                                       QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("--lang"), language});
    QCOMPARE(run.status, 0);
    QCOMPARE(QString::fromStdString(run.err), expected);
    // Cylinder 1 exhaust II, 265 of the job: its real thickness, below the kit.
    const std::string valve = "{\"cylinder\": 1, \"side\": \"exhaust\", \"valve\": \"II\"";
    const std::size_t at = run.out.find(valve);
    QVERIFY2(at != std::string::npos, run.out.c_str());
    const std::string line = run.out.substr(at, run.out.find('\n', at) - at);
    QVERIFY2(Has(line, "\"installedThickness\": \"2.650\""), line.c_str());

    // Saved so (as the window saves it), the job reads and plans the same.
    const Job carried = CarryJobToShimSet(std::get<Job>(ReadJobFile(job)),
                                          GenerateShimSet("Thick kit", "7.48", 2700, 3000, 20)).job;
    const QString jobFile = folder.filePath(QStringLiteral("thick.korvane"));
    QVERIFY(WriteFile(jobFile, WriteJob(carried)));
    const CommandRun again = RunKorvane({QStringLiteral("--plan"), jobFile, QStringLiteral("--format"), QStringLiteral("json")});
    QCOMPARE(again.status, 0);
    QCOMPARE(again.err, std::string());
    QCOMPARE(again.out, run.out);
}

void CommandLineShimSetTest::refusals()
{
    QTemporaryDir folder;
    ShimSet broken = Kit();
    broken.shims[3].thickness = broken.shims[2].thickness;
    const QString setFile = folder.filePath(QStringLiteral("broken.korvane-shims"));
    QVERIFY(WriteFile(setFile, WriteShimSet(broken)));
    const CommandRun refused = RunKorvane({QStringLiteral("--plan"), HondaExample(), QStringLiteral("--shim-set"), setFile});
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.err, setFile.toStdString()
                              + ": shims[3].thickness: expected more than the shim before, 2.040, found 2.040\n");
    QCOMPARE(refused.out, std::string());

    const CommandRun withReport = RunKorvane({QStringLiteral("--report"), HondaExample(), QStringLiteral("--shim-set"), setFile});
    QCOMPARE(withReport.status, 2);
    QVERIFY(Has(withReport.err, "--shim-set does not go with --report"));
    const CommandRun listWithFile = RunKorvane({QStringLiteral("--shim-sets"), HondaExample()});
    QCOMPARE(listWithFile.status, 2);
    const CommandRun badFormat = RunKorvane({QStringLiteral("--shim-sets"), QStringLiteral("--format"), QStringLiteral("csv")});
    QCOMPARE(badFormat.status, 2);
    QVERIFY(Has(badFormat.err, "--format must be one of text, json, not 'csv'"));
}

} // namespace korvane::testing

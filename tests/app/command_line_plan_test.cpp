// korvane --plan: the JSON agrees row by row with the lists the placement
// window shows, the shopping list adds up, and the other formats hold the
// same valves.

#include "command_line_fixture.h"
#include "command_line_tests.h"
#include "pdf_reading.h"

#include "calc/interchange_plan.h"
#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "core/shim_numbers.h"
#include "core/shim_set.h"
#include "core/slots.h"
#include "job/job_valve_set.h"
#include "job/shim_set_file.h"
#include "tests/calc/plan_jobs.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace korvane::testing {

namespace {

const std::vector<TableJob>& Jobs()
{
    static const std::vector<TableJob> jobs = TableJobs();
    return jobs;
}

QString JobFile(const QTemporaryDir& folder, const Job& job)
{
    const QString path = folder.filePath(QStringLiteral("job.korvane"));
    if (!WriteFile(path, JobFileBytes(job)))
        return {};
    return path;
}

QJsonObject JsonOf(const std::string& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    if (error.error != QJsonParseError::NoError)
        QTest::qFail(qPrintable(error.errorString()), __FILE__, __LINE__);
    return document.object();
}

QJsonObject ValveRef(int slot)
{
    return {{"cylinder", CylinderOf(slot)},
            {"side", IsExhaustSlot(slot) ? "exhaust" : "intake"},
            {"valve", IsValveOne(slot) ? "I" : "II"}};
}

QJsonValue PartNumber(const std::string& partNumber)
{
    return partNumber.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(partNumber));
}

// The main window's valve set after opening the job.
ValveSet Opened(const Job& job)
{
    ValveSet valveSet = ValveSetFromJob(job);
    Recalculate(valveSet, {});
    HandOffSelection(valveSet);
    return valveSet;
}

} // namespace

void CommandLinePlanTest::jsonAgreesWithInterchangePlan_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < Jobs().size(); ++i) {
        if (Jobs()[i].job.spares.empty())
            QTest::newRow(Jobs()[i].name.c_str()) << static_cast<int>(i);
    }
}

void CommandLinePlanTest::jsonAgreesWithInterchangePlan()
{
    QFETCH(int, index);
    const Job& job = Jobs()[static_cast<std::size_t>(index)].job;
    QTemporaryDir folder;
    const QString jobPath = JobFile(folder, job);

    const CommandRun run = RunKorvane({"--plan", jobPath, "--format", "json", "--strategy", "exact"});
    QCOMPARE(run.err, std::string());
    QCOMPARE(run.status, 0);
    const QJsonObject plan = JsonOf(run.out);

    ValveSet valveSet = Opened(job);
    const int slotCount = SlotCount(job.cylinderCount);
    const ShimPlan window = InterchangePlan(valveSet.selection, slotCount, job.brand, job.shimSize);
    const auto thickness = [&](ShimNumber shim) {
        // Three decimals, as the window's thickness fields show them.
        return QString::number(static_cast<double>(ShimNumberToThickness(shim, job.brand)), 'f', 3);
    };

    QCOMPARE(plan["cylinders"].toInt(), job.cylinderCount);
    QCOMPARE(plan["plan"].toString(), QString("exact"));
    QCOMPARE(plan["allNew"].toBool(), job.allNew);

    const QJsonArray newShims = plan["newShims"].toArray();
    QCOMPARE(newShims.size(), static_cast<qsizetype>(window.newShims.size()));
    QCOMPARE(plan["newShimCount"].toInt(), static_cast<int>(window.newShims.size()));
    for (std::size_t i = 0; i < window.newShims.size(); ++i) {
        const NewShimRow& expected = window.newShims[i];
        const QJsonObject row = newShims[static_cast<qsizetype>(i)].toObject();
        QCOMPARE(row["partNumber"], PartNumber(expected.partNumber));
        QCOMPARE(row["shim"].toInt(), expected.shim);
        QCOMPARE(row["thickness"].toString(), thickness(expected.shim));
        QCOMPARE(row["installTo"].toObject(), ValveRef(expected.toSlot));
    }
    const QJsonArray interchange = plan["interchange"].toArray();
    QCOMPARE(interchange.size(), static_cast<qsizetype>(window.interchanges.size()));
    for (std::size_t i = 0; i < window.interchanges.size(); ++i) {
        const InterchangeRow& expected = window.interchanges[i];
        const QJsonObject row = interchange[static_cast<qsizetype>(i)].toObject();
        QCOMPARE(row["from"].toObject(), ValveRef(expected.fromSlot));
        QCOMPARE(row["shim"].toInt(), expected.shim);
        QCOMPARE(row["thickness"].toString(), thickness(expected.shim));
        QCOMPARE(row["installTo"].toObject(), ValveRef(expected.toSlot));
    }

    // The valves in use in slot order, with the main window's labels.
    const QJsonArray valves = plan["valves"].toArray();
    QCOMPARE(valves.size(), slotCount);
    for (int slot = 1; slot <= slotCount; ++slot) {
        const SlotResult& result = valveSet.results.slotResults[slot];
        const QJsonObject valve = valves[slot - 1].toObject();
        QCOMPARE(valve["cylinder"].toInt(), CylinderOf(slot));
        QCOMPARE(valve["measured"].toString().toStdString(), job.valves[slot].measuredText);
        QCOMPARE(valve["deviation"].toString() + " мм", QString::fromStdString(result.deviationText));
        QCOMPARE(QString::number(valve["shimToInstall"].toInt()), QString::fromStdString(result.recommendedText));
        QCOMPARE(valve["deviationAfter"].toString().toStdString(), result.deviationAfterText);
    }
}

void CommandLinePlanTest::purchaseAddsUpToNewShims_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("strategy");
    for (std::size_t i = 0; i < Jobs().size(); ++i) {
        for (const char* strategy : {"exact", "fewer-purchases"})
            QTest::addRow("%s, %s", Jobs()[i].name.c_str(), strategy) << static_cast<int>(i) << QString(strategy);
    }
}

// Every group counts the new-shim rows of its part number and shim, in the
// order each first appears, and the fewer-purchases plan never buys more.
void CommandLinePlanTest::purchaseAddsUpToNewShims()
{
    QFETCH(int, index);
    QFETCH(QString, strategy);
    QTemporaryDir folder;
    const QString jobPath = JobFile(folder, Jobs()[static_cast<std::size_t>(index)].job);
    const CommandRun run = RunKorvane({"--plan", jobPath, "--format", "json", "--strategy", strategy});
    QCOMPARE(run.status, 0);
    const QJsonObject plan = JsonOf(run.out);

    using Key = std::pair<QJsonValue, int>;
    std::vector<std::pair<Key, int>> counted;
    for (const QJsonValue& value : plan["newShims"].toArray()) {
        const Key key{value.toObject()["partNumber"], value.toObject()["shim"].toInt()};
        auto found = std::find_if(counted.begin(), counted.end(), [&](const auto& c) { return c.first == key; });
        if (found == counted.end())
            counted.push_back({key, 1});
        else
            ++found->second;
    }
    const QJsonArray purchase = plan["purchase"].toArray();
    QCOMPARE(purchase.size(), static_cast<qsizetype>(counted.size()));
    int total = 0;
    for (qsizetype i = 0; i < purchase.size(); ++i) {
        const QJsonObject group = purchase[i].toObject();
        QCOMPARE(group["partNumber"], counted[static_cast<std::size_t>(i)].first.first);
        QCOMPARE(group["shim"].toInt(), counted[static_cast<std::size_t>(i)].first.second);
        QCOMPARE(group["quantity"].toInt(), counted[static_cast<std::size_t>(i)].second);
        total += group["quantity"].toInt();
    }
    QCOMPARE(total, static_cast<int>(plan["newShims"].toArray().size()));
    QCOMPARE(total, plan["newShimCount"].toInt());
    QVERIFY(plan["newShimCount"].toInt() <= plan["newShimCountExactPlan"].toInt());
    QCOMPARE(plan["plan"].toString(), strategy);
}

void CommandLinePlanTest::textAndCsv()
{
    const Job& job = Jobs().at(5).job;
    QTemporaryDir folder;
    const QString jobPath = JobFile(folder, job);

    const CommandRun english = RunKorvane({"--plan", jobPath});
    QCOMPARE(english.status, 0);
    QVERIFY(english.out.starts_with("Brand: "));
    QVERIFY(english.out.find("\nShopping list\n") != std::string::npos);
    const CommandRun russian = RunKorvane({"--plan", jobPath, "--lang", "ru", "--format", "text"});
    QCOMPARE(russian.status, 0);
    QVERIFY(russian.out.starts_with("Фирма: "));

    const CommandRun csv = RunKorvane({"--plan", jobPath, "--format", "csv"});
    QCOMPARE(csv.status, 0);
    QVERIFY(csv.out.ends_with("\r\n"));
    const QStringList records = QString::fromStdString(csv.out).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(records.size(), SlotCount(job.cylinderCount) + 1);
    QVERIFY(records[0].startsWith("cylinder,side,valve,measured,"));
    for (const QString& record : records) {
        QCOMPARE(record.count(','), 13);
        QVERIFY(!record.contains('\n'));
    }
}

// Neither mode writes the job file, even when the folder would let it.
void CommandLinePlanTest::jobFileIsOnlyRead()
{
    QTemporaryDir folder;
    const QString jobPath = JobFile(folder, Jobs().at(7).job);
    const QByteArray before = ReadFile(jobPath);
    const QDateTime modified = QFileInfo(jobPath).lastModified();
    QTest::qSleep(20);

    QCOMPARE(RunKorvane({"--plan", jobPath, "--format", "json"}).status, 0);
    QCOMPARE(RunKorvane({"--plan", jobPath, "--strategy", "fewer-purchases"}).status, 0);
    QCOMPARE(RunKorvane({"--report", jobPath, "--output", "-"}).status, 0);

    QCOMPARE(ReadFile(jobPath), before);
    QCOMPARE(QFileInfo(jobPath).lastModified(), modified);
    QCOMPARE(FilesIn(folder.path()), QStringList{"job.korvane"});
}

namespace {

// The measured-shim job at ±0.02, planned as `strategy`.
Job MeasuredShimJob(const char* thickness, PlanStrategy strategy)
{
    Job job = JobFromValveSet(MeasuredShimInputs("2", thickness));
    job.plan = strategy;
    return job;
}

} // namespace

void CommandLinePlanTest::measuredShim_data()
{
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<int>("strategy");
    QTest::addColumn<bool>("moved");
    for (const PlanStrategy strategy : {PlanStrategy::Exact, PlanStrategy::FewerPurchases}) {
        const char* name = strategy == PlanStrategy::Exact ? "exact" : "fewer purchases";
        QTest::addRow("2.624, %s", name) << "2.624" << static_cast<int>(strategy) << false;
        QTest::addRow("2.619, %s", name) << "2.619" << static_cast<int>(strategy) << true;
    }
}

// The measured shim moves only where it leaves the valve inside its
// tolerance, and then with its measured thickness and the deviation that
// thickness leaves; elsewhere the valve buys its target shim.
void CommandLinePlanTest::measuredShim()
{
    QFETCH(QString, thickness);
    QFETCH(int, strategy);
    QFETCH(bool, moved);
    QTemporaryDir folder;
    const QString jobPath =
        JobFile(folder, MeasuredShimJob(qPrintable(thickness), static_cast<PlanStrategy>(strategy)));

    const CommandRun json = RunKorvane({"--plan", jobPath, "--format", "json"});
    QVERIFY2(json.err.empty(), json.err.c_str());
    QCOMPARE(json.status, 0);
    const QJsonObject plan = JsonOf(json.out);
    const QJsonObject swap{{"from", ValveRef(2)}, {"shim", 250}, {"thickness", "2.500"}, {"installTo", ValveRef(1)}};
    const QJsonObject second = plan["valves"].toArray()[1].toObject();
    QCOMPARE(second["shimFitted"].toInt(), 260);
    if (moved) {
        const QJsonObject measured{
            {"from", ValveRef(1)}, {"shim", 260}, {"thickness", thickness}, {"installTo", ValveRef(2)}};
        QCOMPARE(plan["interchange"].toArray(), (QJsonArray{swap, measured}));
        QCOMPARE(plan["newShims"].toArray(), QJsonArray());
        QCOMPARE(second["source"].toObject(), (QJsonObject{{"removed", ValveRef(1)}}));
        QCOMPARE(second["deviationAfterPlan"].toString(), QString("-0.019"));
    } else {
        QCOMPARE(plan["interchange"].toArray(), QJsonArray{swap});
        const QJsonObject bought{
            {"partNumber", "92180-1018"}, {"shim", 260}, {"thickness", "2.600"}, {"installTo", ValveRef(2)}};
        QCOMPARE(plan["newShims"].toArray(), QJsonArray{bought});
        QCOMPARE(second["source"].toString(), QString("new"));
        QCOMPARE(second["deviationAfterPlan"].toString(), QString("0"));
    }

    const CommandRun text = RunKorvane({"--plan", jobPath});
    QCOMPARE(text.status, 0);
    const std::string movedLine = "Cylinder 1 ex. I    260      " + thickness.toStdString() + "  Cylinder 1 ex. II";
    QCOMPARE(text.out.find(movedLine) != std::string::npos, moved);

    const CommandRun csv = RunKorvane({"--plan", jobPath, "--format", "csv"});
    QCOMPARE(csv.status, 0);
    const QStringList records = QString::fromStdString(csv.out).split("\r\n", Qt::SkipEmptyParts);
    QVERIFY(records.size() == 5);
    QVERIFY2(records[2].endsWith(moved ? ",260,removed:1 exhaust I,-0.019" : ",260,new,0"), qPrintable(records[2]));
}

// Exhaust I of the own-shim job keeps its 200 in the fewer-purchases plan,
// though the exact plan buys it a 205.
void CommandLinePlanTest::keptShim()
{
    Job job = JobFromValveSet(OwnShimInputs());
    job.plan = PlanStrategy::FewerPurchases;
    QTemporaryDir folder;
    const QString jobPath = JobFile(folder, job);

    const CommandRun json = RunKorvane({"--plan", jobPath, "--format", "json"});
    QCOMPARE(json.status, 0);
    const QJsonObject plan = JsonOf(json.out);
    const QJsonObject first = plan["valves"].toArray()[0].toObject();
    QCOMPARE(first["shimToInstall"].toInt(), 205);
    QCOMPARE(first["shimFitted"].toInt(), 200);
    QCOMPARE(first["source"].toString(), QString("kept"));
    QCOMPARE(first["deviationAfterPlan"].toString(), QString("0.04"));
    QCOMPARE(plan["interchange"].toArray(), QJsonArray());
    QCOMPARE(plan["newShimCount"].toInt(), 0);
    QCOMPARE(plan["newShimCountExactPlan"].toInt(), 1);

    const CommandRun text = RunKorvane({"--plan", jobPath});
    QCOMPARE(text.status, 0);
    QVERIFY(text.out.find("\nInterchange with removed shims\n  none\n") != std::string::npos);
    const CommandRun csv = RunKorvane({"--plan", jobPath, "--format", "csv"});
    QVERIFY(csv.out.find("\r\n1,exhaust,I,0.24,0.04,true,200,2.000,205,205,-0.01,200,kept,0.04\r\n") != std::string::npos);
}

namespace {

// Honda 7.48, exhaust 0.20 ± 0.02: exhaust II at 0.15 on a 210 (2.100 mm),
// the other valves at nominal on 215 (2.150 mm). Planned with the set of
// TypedSetJob, which has a 215 of 2.150 mm but no 210: the 210 stands as
// its thickness, which reads as the set's 206, as does its ideal 2.050 mm.
Job HondaJobOfTwoTen()
{
    ValveSet valveSet;
    valveSet.settings.cylinderCount = 1;
    valveSet.settings.toleranceDigitExhaustText = "2";
    for (SlotInputs& inputs : valveSet.inputs)
        inputs = {"0.15", "215", "2.150"};
    valveSet.inputs[1] = {"0.20", "215", "2.150"};
    valveSet.inputs[2] = {"0.15", "210", "2.100"};
    return JobFromValveSet(valveSet);
}

// Words one after the other, however many blanks lie between them.
QRegularExpression WordsInOrder(const QStringList& cells)
{
    QStringList words;
    for (const QString& cell : cells)
        for (const QString& word : cell.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            words << QRegularExpression::escape(word);
    return QRegularExpression(words.join(QStringLiteral("[ \\t]+")));
}

} // namespace

void CommandLinePlanTest::typedShimOutOfTolerance_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("strategy");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("valve"); // measured .. shim to install, as the text lists them
    QTest::addColumn<QString>("partNumber");
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QString>("deviationAfter");
    for (const char* strategy : {"exact", "fewer-purchases"}) {
        QTest::addRow("Kawasaki, %s", strategy)
            << "maker" << strategy << 1 << QStringList{"0.22", "-0.04", "no", "265", "2.668", "265", "265"}
            << "92180-1020" << "2.650" << "-0.022";
        QTest::addRow("the job's shim set, %s", strategy)
            << "job's set" << strategy << 2 << QStringList{"0.15", "-0.05", "no", "206", "2.100", "206", "206"}
            << "S-206" << "2.060" << "-0.01";
        QTest::addRow("a Honda job with --shim-set, %s", strategy)
            << "--shim-set" << strategy << 2 << QStringList{"0.15", "-0.05", "no", "206", "2.100", "206", "206"}
            << "S-206" << "2.060" << "-0.01";
    }
}

// A valve on a typed shim that reads as its recommended number, outside its
// tolerance, gets a new shim of that number: in every format of --plan, in
// the report and on the plan sheet, whatever the catalogue.
void CommandLinePlanTest::typedShimOutOfTolerance()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, strategy);
    QFETCH(int, slot);
    QFETCH(QStringList, valve);
    QFETCH(QString, partNumber);
    QFETCH(QString, thickness);
    QFETCH(QString, deviationAfter);
    QTemporaryDir folder;
    QStringList extra{"--strategy", strategy};
    Job job;
    if (catalogue == "maker") {
        job = JobFromValveSet(TypedKawasakiJob());
    } else if (catalogue == "job's set") {
        job = JobFromValveSet(TypedSetJob());
    } else {
        job = HondaJobOfTwoTen();
        const QString setFile = folder.filePath(QStringLiteral("three.korvane-shims"));
        QVERIFY(WriteFile(setFile, WriteShimSet(*TypedSetJob().settings.shimSet)));
        extra << "--shim-set" << setFile;
    }
    const QString jobPath = JobFile(folder, job);
    const QString shim = valve[3];
    const int index = slot - 1;

    const CommandRun json = RunKorvane(QStringList{"--plan", jobPath, "--format", "json"} + extra);
    // With --shim-set the valve's 210, which the set lacks, goes over by its
    // thickness, and standard error says so; nothing else is said.
    const std::string notice = catalogue == "--shim-set"
        ? "korvane: shims the set Three shims lacks, given by their thickness in Honda 7.48 mm: cylinder 1 exhaust II "
          "210 (2.100 mm)\n"
        : "";
    QCOMPARE(json.err, notice);
    QCOMPARE(json.status, 0);
    const QJsonObject plan = JsonOf(json.out);
    const QJsonObject listed = plan["valves"].toArray()[index].toObject();
    QCOMPARE(listed["installedThickness"].toString(), valve[4]);
    QCOMPARE(listed["shimFitted"].toInt(), shim.toInt());
    QCOMPARE(listed["source"].toString(), QString("new"));
    QCOMPARE(listed["deviationAfterPlan"].toString(), deviationAfter);
    QCOMPARE(plan["newShimCount"].toInt(), 1);
    const QJsonObject bought{
        {"partNumber", partNumber}, {"shim", shim.toInt()}, {"thickness", thickness}, {"installTo", ValveRef(slot)}};
    QCOMPARE(plan["newShims"].toArray(), QJsonArray{bought});
    QCOMPARE(plan["purchase"].toArray(),
             (QJsonArray{QJsonObject{{"partNumber", partNumber}, {"shim", shim.toInt()}, {"thickness", thickness},
                                     {"quantity", 1}}}));

    const CommandRun csv = RunKorvane(QStringList{"--plan", jobPath, "--format", "csv"} + extra);
    QCOMPARE(csv.status, 0);
    const QStringList records = QString::fromStdString(csv.out).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(records.size(), 5);
    QVERIFY2(records[slot].endsWith("," + shim + ",new," + deviationAfter), qPrintable(records[slot]));

    const QString slotName = QString::fromStdString(SlotName(slot, UiLanguage::English));
    const CommandRun text = RunKorvane(QStringList{"--plan", jobPath} + extra);
    QCOMPARE(text.status, 0);
    const QString printed = QString::fromStdString(text.out);
    QVERIFY2(printed.contains(WordsInOrder(QStringList{slotName} + valve
                                           + QStringList{deviationAfter, shim, "new", deviationAfter})),
             qPrintable(printed));
    const QString shopping = printed.mid(printed.indexOf("\nShopping list\n"));
    QVERIFY2(shopping.contains(WordsInOrder({partNumber, shim, thickness, "1"})), qPrintable(shopping));

    // The report and the plan sheet of a job that carries its catalogue.
    if (catalogue == "--shim-set")
        return;
    job.plan = strategy == "exact" ? PlanStrategy::Exact : PlanStrategy::FewerPurchases;
    const QString planned = JobFile(folder, job);
    const CommandRun report = RunKorvane({"--report", planned, "--lang", "en", "--output", "-", "--encoding", "utf-8"});
    QCOMPARE(report.status, 0);
    QVERIFY2(QString::fromStdString(report.out).contains(WordsInOrder({partNumber, shim, thickness, slotName})),
             report.out.c_str());
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    QCOMPARE(RunKorvane({"--report", planned, "--lang", "en", "--format", "pdf", "--output", pdf}).status, 0);
    const QString sheet = PdfText(ReadFile(pdf));
    QVERIFY2(sheet.contains(WordsInOrder({slotName, valve[0], valve[1], shim, shim, "new", deviationAfter})),
             qPrintable(sheet));
    QVERIFY2(sheet.contains(WordsInOrder({partNumber, shim, thickness, "1"})), qPrintable(sheet));
}

} // namespace korvane::testing

// The history's JSON, CSV and text for a small hand-made history, and the
// drift of an engine from its checks' jobs.

#include "logbook_fixture.h"

#include "job/job_writer.h"
#include "logbook/engine_drift.h"
#include "logbook/history_listing.h"
#include "logbook/internal/history_listing_parts.h"

#include <limits>

namespace korvane::logbook_test {
namespace {

// These tests check that an engine's history is written as JSON, CSV and text exactly as expected
// for two hand-made checks of exhaust I. They also check that EngineDrift takes each valve's limit
// from the latest job that holds the valve, and the service interval from the engine. Cb500 and
// TwoChecks build the shared input. Each listing test first gets drift rows from EngineDrift, then
// passes them to HistoryJson or WriteHistoryJson. The streamed pieces are compared with
// HistoryJson's whole text, so the two writers must agree byte for byte. The millimetre and ISO
// date helpers are checked on their own.
Engine Cb500()
{
    Engine engine;
    engine.id = 3;
    // The quotes in the name show up escaped as \" in the JSON expectations and raw in the text
    // table.
    engine.fields.name = QStringLiteral("CB \"500\"");
    engine.fields.maker = QStringLiteral("Honda");
    engine.fields.unit = OdometerUnit::Kilometres;
    // With the second check at 20,000 the next service falls at 26,000, before the limit is
    // reached at 27,000, so no interval warning is expected.
    engine.fields.serviceInterval = 6000;
    return engine;
}

// Two checks of exhaust I: stack 2.200 at 10,000, then 2.150 at 20,000
// with 1.950 fitted: -0.050 per 10,000, now 0.200, limit 0.170 reached
// 6,000 on.
std::vector<Check> TwoChecks()
{
    Job job = OneCylinderJob();
    Check first;
    first.id = 7;
    first.date = QDate(2025, 4, 1);
    first.odometer = 10000;
    first.jobText = WriteJob(job);
    first.valves = {{1, 200, 200, 2000, 200, 2000, std::nullopt, {}}};
    Check second = first;
    second.id = 9;
    second.date = QDate(2026, 4, 1);
    second.odometer = 20000;
    // Stacks are measured plus installed thickness: 200 + 2000 = 2.200 at the first check and 100
    // + 2050 = 2.150 here, a drop of 0.050 over 10,000. The clearance of 205 after fitting becomes
    // the clearance now.
    second.valves = {{1, 100, 205, 2050, 195, 1950, 205, {}}};
    return {first, second};
}

TEST(EngineDrift, TakesTheLimitFromTheLastJobAndTheIntervalFromTheEngine)
{
    const std::vector<ValveDriftRow> rows = EngineDrift(Cb500(), TwoChecks());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].slot, 1);
    EXPECT_EQ(rows[0].drift.limit, 170);          // 0.20 - 3 x 0.01
    EXPECT_EQ(rows[0].drift.slopePer10000, -50);
    EXPECT_EQ(rows[0].drift.clearanceNow, 205);   // measured after fitting
    // The margin is 205 - 170 = 35 µm. Losing 50 µm per 10,000, that margin lasts 7,000, so the
    // limit is reached at 20,000 + 7,000.
    EXPECT_EQ(rows[0].drift.limitAt, 27000);      // 35 / 0.005 on from 20,000
    EXPECT_FALSE(rows[0].drift.intervalWarning);  // the next service is at 26,000
}

// A valve's limit comes from the last check that holds the valve, which need
// not be the engine's last check: here a two-cylinder job (exhaust 0.25 ± 0.03)
// and then a check of cylinder 1 alone (exhaust 0.20 ± 0.03).
TEST(EngineDrift, TakesEachValvesLimitFromTheLastJobThatHoldsIt)
{
    std::vector<Check> checks = TwoChecks();
    Job wider = OneCylinderJob();
    wider.cylinderCount = 2;
    wider.nominalExhaustText = "0.25";
    // Slot 5 is cylinder 2's exhaust I, which only the two-cylinder job holds, so its last holding
    // check is the first one.
    wider.valves[5] = {"0.25", "125", "1.250"};
    checks[0].jobText = WriteJob(wider);
    checks[0].valves.push_back({5, 250, 125, 1250, 125, 1250, std::nullopt, {}});

    const std::vector<ValveDriftRow> rows = EngineDrift(Cb500(), checks);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].slot, 1);
    EXPECT_EQ(rows[0].drift.limit, 170); // the second check's job
    EXPECT_EQ(rows[1].slot, 5);
    // 250 - 3 x 10 = 220, from the wider job's 0.25 nominal.
    EXPECT_EQ(rows[1].drift.limit, 220); // the first check's job, 0.25 - 0.03
}

TEST(HistoryListing, JsonHoldsTheEngineChecksAndDrift)
{
    const std::vector<Check> checks = TwoChecks();
    const std::string expected =
        "{\n"
        "  \"engine\": {\"name\": \"CB \\\"500\\\"\", \"maker\": \"Honda\", \"model\": \"\", \"vin\": null, \"unit\": \"km\", \"interval\": 6000},\n"
        "  \"checks\": [\n"
        "    {\"id\": 7, \"date\": \"2025-04-01\", \"odometer\": 10000, \"valves\": [\n"
        "      {\"cylinder\": 1, \"side\": \"exhaust\", \"valve\": \"I\", \"measured\": \"0.200\", \"installedShim\": 200, \"installedThickness\": \"2.000\", \"stack\": \"2.200\", \"fittedShim\": 200, \"fittedThickness\": \"2.000\", \"clearanceAfter\": null}\n"
        "    ]},\n"
        "    {\"id\": 9, \"date\": \"2026-04-01\", \"odometer\": 20000, \"valves\": [\n"
        "      {\"cylinder\": 1, \"side\": \"exhaust\", \"valve\": \"I\", \"measured\": \"0.100\", \"installedShim\": 205, \"installedThickness\": \"2.050\", \"stack\": \"2.150\", \"fittedShim\": 195, \"fittedThickness\": \"1.950\", \"clearanceAfter\": \"0.205\"}\n"
        "    ]}\n"
        "  ],\n"
        "  \"drift\": [\n"
        "    {\"cylinder\": 1, \"side\": \"exhaust\", \"valve\": \"I\", \"checks\": 2, \"stackDrop\": \"0.050\", \"slopePer10000\": \"-0.050\", \"clearanceNow\": \"0.205\", \"limit\": \"0.170\", \"limitAt\": 27000, \"warnings\": []}\n"
        "  ]\n"
        "}\n";
    EXPECT_EQ(HistoryJson(Cb500(), checks, EngineDrift(Cb500(), checks)), expected);

    // This drift row has both warnings set and every other field left at its default. It shows how
    // an empty row prints: zero millimetres as 0.000, no slope or limitAt as null, and the
    // warnings listed seat before interval.
    ValveDrift warned;
    warned.seatWarning = warned.intervalWarning = true;
    // Slot 16 prints as cylinder 4 intake II. The check list is empty, so the checks array is
    // written as [] followed by a comma.
    const std::string json = HistoryJson(Cb500(), {}, {{16, warned}});
    EXPECT_NE(json.find("\"checks\": [],"), std::string::npos) << json;
    EXPECT_NE(json.find("{\"cylinder\": 4, \"side\": \"intake\", \"valve\": \"II\", \"checks\": 0, \"stackDrop\": "
                        "\"0.000\", \"slopePer10000\": null, \"clearanceNow\": \"0.000\", \"limit\": \"0.000\", "
                        "\"limitAt\": null, \"warnings\": [\"seat\", \"interval\"]}"),
              std::string::npos)
        << json;
}

// The command line writes the history out in pieces: together they are the
// whole text, each but the last at least a piece's size and ending a line.
TEST(HistoryListing, JsonInPiecesIsTheWholeText)
{
    std::vector<Check> checks = TwoChecks();
    // Slot 16's negative readings check the minus sign in measured and clearanceAfter. Slot 17 is
    // still listed, as cylinder 5 exhaust I.
    checks[1].valves.push_back({16, -20, 150, 1500, 150, 1500, -5, {}});
    checks[1].valves.push_back({17, 0, 0, 0, 0, 0, std::nullopt, {}}); // no slot of an engine
    // The drift comes from the unchanged TwoChecks, so it does not match these checks. The writer
    // lists whatever rows it is given.
    const std::vector<ValveDriftRow> drift = EngineDrift(Cb500(), TwoChecks());
    const std::string whole = HistoryJson(Cb500(), checks, drift);
    EXPECT_NE(whole.find("{\"cylinder\": 4, \"side\": \"intake\", \"valve\": \"II\", \"measured\": \"-0.020\""),
              std::string::npos)
        << whole;
    EXPECT_NE(whole.find("{\"cylinder\": 5, \"side\": \"exhaust\", \"valve\": \"I\", \"measured\": \"0.000\""),
              std::string::npos)
        << whole;
    // A piece size of 1 makes every line its own piece, 200 groups several lines per piece, and 1
    // << 20 is larger than the whole text, so it yields a single piece.
    for (const std::size_t pieceSize : {std::size_t{1}, std::size_t{200}, std::size_t{1} << 20}) {
        std::vector<std::string> pieces;
        ASSERT_TRUE(WriteHistoryJson(Cb500(), checks, drift, [&](std::string_view piece) {
            pieces.emplace_back(piece);
            return true;
        }, pieceSize));
        std::string joined;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            joined += pieces[i];
            if (i + 1 < pieces.size()) {
                EXPECT_GE(pieces[i].size(), pieceSize) << i;
                EXPECT_EQ(pieces[i].back(), '\n') << i;
            }
        }
        EXPECT_EQ(joined, whole) << pieceSize;
        // The output is split into more than one piece exactly when the piece size is smaller than
        // the whole text.
        EXPECT_EQ(pieces.size() > 1, pieceSize < whole.size()) << pieceSize;
    }
}

// Standard output closed: the first piece refused ends the writing.
TEST(HistoryListing, JsonInPiecesStopsAtTheFirstRefusedPiece)
{
    const std::vector<Check> checks = TwoChecks();
    int calls = 0;
    EXPECT_FALSE(WriteHistoryJson(Cb500(), checks, EngineDrift(Cb500(), checks), [&](std::string_view) {
        ++calls;
        return false;
    }, 1));
    // With a piece size of 1 there would be many pieces, so exactly one call proves nothing is
    // offered after the first refusal.
    EXPECT_EQ(calls, 1);
}

TEST(HistoryListing, CsvHasOneRecordPerCheckAndValve)
{
    // Records end in CRLF, a missing clearanceAfter is an empty last field, and the stack is
    // measured plus installed thickness.
    EXPECT_EQ(HistoryCsv(TwoChecks()),
              "check,date,odometer,cylinder,side,valve,measured,installedShim,installedThickness,stack,fittedShim,"
              "fittedThickness,clearanceAfter\r\n"
              "7,2025-04-01,10000,1,exhaust,I,0.200,200,2.000,2.200,200,2.000,\r\n"
              "9,2026-04-01,20000,1,exhaust,I,0.100,205,2.050,2.150,195,1.950,0.205\r\n");
}

TEST(HistoryListing, MillimetresHaveThreeDecimalsAndTheirSign)
{
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0.000"},      {5, "0.005"},       {-50, "-0.050"},
        {2150, "2.150"},   {-1000, "-1.000"},  {12345, "12.345"},
        {-999, "-0.999"},  {1000000, "1000.000"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775.807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775.808"}};
    for (const auto& [micrometres, text] : cases) {
        EXPECT_EQ(MillimetreText(micrometres), text);
        // Added after what the listing holds already, which stays.
        std::string listing = "x: ";
        // The appending form must keep the text already in the listing and add the same digits
        // MillimetreText returns.
        AppendMillimetreText(listing, micrometres);
        EXPECT_EQ(listing, std::string("x: ") + text);
    }
}

// The listings' dates are Qt's ISO dates, written without Qt's formatting.
TEST(HistoryListing, DatesAreQtsIsoDates)
{
    const std::pair<QDate, const char*> cases[] = {
        {QDate(2026, 4, 1), "2026-04-01"}, {QDate(1, 1, 1), "0001-01-01"},   {QDate(999, 12, 31), "0999-12-31"},
        {QDate(9999, 12, 31), "9999-12-31"}, {QDate(2024, 2, 29), "2024-02-29"}, {QDate(), ""},
        {QDate(10000, 1, 1), nullptr},       {QDate(-44, 3, 15), nullptr}, // as Qt writes them, whatever that is
    };
    for (const auto& [date, text] : cases) {
        const std::string qts = date.toString(Qt::ISODate).toStdString();
        // Every case must match Qt, including the invalid QDate, which Qt writes as an empty
        // string.
        EXPECT_EQ(IsoDateText(date), qts) << qts;
        if (text) {
            EXPECT_EQ(IsoDateText(date), text);
        }
    }
}

TEST(HistoryListing, EnginesAsJsonAndText)
{
    EngineSummary none;
    // A non-ASCII name passes through JSON unescaped, and the hours unit prints as "h". A summary
    // with no checks gives 0 checks, a null lastOdometer and "-" in the text table.
    none.engine.fields.name = QStringLiteral("Ténéré");
    none.engine.fields.unit = OdometerUnit::Hours;
    none.engine.fields.vin = QStringLiteral("JYA");
    EngineSummary some;
    some.engine = Cb500();
    some.checkCount = 2;
    some.lastOdometer = 20000;
    EXPECT_EQ(EnginesJson({some, none}),
              "[\n"
              "  {\"name\": \"CB \\\"500\\\"\", \"maker\": \"Honda\", \"model\": \"\", \"vin\": null, \"unit\": \"km\", "
              "\"interval\": 6000, \"checks\": 2, \"lastOdometer\": 20000},\n"
              "  {\"name\": \"Ténéré\", \"maker\": \"\", \"model\": \"\", \"vin\": \"JYA\", \"unit\": \"h\", "
              "\"interval\": null, \"checks\": 0, \"lastOdometer\": null}\n"
              "]\n");
    // An empty engine list is still a JSON array followed by a newline.
    EXPECT_EQ(EnginesJson({}), "[]\n");
    EXPECT_EQ(EnginesText({some, none}),
              "Engine    Checks  Last odometer\n"
              "CB \"500\"       2       20000 km\n"
              "Ténéré         0              -\n");
}

} // namespace
} // namespace korvane::logbook_test

// The command line's plan listing: built from a recalculated, handed-off and
// planned valve set, and printed as JSON, CSV and text.
//
// The job worked by hand (Honda 7.48 mm, 1 cylinder, nominal 0.20 / 0.15,
// tolerance 3, beyond limits only, removed shims reused):
//   ex. I   0.30 on 150: deviation 0.1, ideal 1.600 -> 160
//   ex. II  0.22 on a typed 1.600 (160): deviation 0.02, in tolerance, keeps
//           160; the nearest shim is 162 (1.625), after it -0.005
//   in. I   0.05 on 160: deviation -0.1, ideal 1.500 -> 150
//   in. II  0.25 on 150: deviation 0.1, ideal 1.600 -> 160
// The exact plan: ex. I takes in. I's 160, in. I takes ex. I's 150, in. II
// gets a new 160 (14917-KT7-013).

#include "report/plan_listing.h"

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "calc/shim_plan.h"
#include "calc/spare_box.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

ValveSet WorkedJob()
{
    ValveSet valveSet;
    valveSet.settings.cylinderCount = 1;
    // Exhaust I: 1.500 + 0.30 - 0.20 gives the ideal 1.600, so shim 160.
    valveSet.inputs[1] = {"0.30", "150", "1.500"};
    // No shim number is typed, so the installed shim comes from the thickness: the listing shows
    // 160 for 1.600. For the nearest shim, 1.600 + 0.02 = 1.620 is closest to 162 (1.625), and
    // 1.600 - 1.625 + 0.02 leaves -0.005.
    valveSet.inputs[2] = {"0.22", kBlankItem, "1.600"};
    valveSet.inputs[3] = {"0.05", "160", "1.600"};
    // Intake II wants 160 too, but the only removed 160 already goes to exhaust I, so this one is
    // bought.
    valveSet.inputs[4] = {"0.25", "150", "1.500"};
    Recalculate(valveSet, {});
    HandOffSelection(valveSet);
    return valveSet;
}

// Plans the set with the given spare box and lists the result. The box is empty by default, so
// only removed and new shims are used. The strategy goes to both calls, and the listing prints it
// under "plan".
PlanListing ListingOf(const ValveSet& valveSet, std::vector<SpareBoxEntry> box = {},
                      PlanStrategy strategy = PlanStrategy::Exact)
{
    return PlanListingFor(valveSet, PlanShims(valveSet, SpareBox{std::move(box)}, strategy), strategy);
}

// Parses JSON text into its top-level object. A parse error is a non-fatal failure carrying Qt's
// message, and the object returned is then empty, so the caller's own field checks fail as well.
QJsonObject Parsed(const std::string& json)
{
    QJsonParseError error;
    // The explicit size means the text need not end in a NUL; the cast is there because QByteArray
    // takes a signed length.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(json.data(), static_cast<qsizetype>(json.size())), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// Builds the {cylinder, side, valve} object the JSON uses for a valve, so it can be compared whole
// with a listed one.
QJsonObject ValveRef(int cylinder, const char* side, const char* valve)
{
    return {{"cylinder", cylinder}, {"side", side}, {"valve", valve}};
}

// Holds the exact bytes expected: two-space indent, one valve per line with keys in a fixed order,
// and a newline after the closing brace. Clearances and deviations are strings, while shim numbers
// are integers. "source" is a string for kept, new or box, and an object naming the valve for a
// removed shim. With the exact plan both new-shim counts agree.
const char* const kWorkedJson = R"({
  "brand": "Honda",
  "shimSize": "7.48",
  "cylinders": 1,
  "selectionMode": "beyond-limits",
  "allNew": false,
  "plan": "exact",
  "newShimCount": 1,
  "newShimCountExactPlan": 1,
  "valves": [
    {"cylinder": 1, "side": "exhaust", "valve": "I", "measured": "0.30", "deviation": "0.1", "inTolerance": false, "installedShim": 150, "installedThickness": "1.500", "recommendedShim": 160, "shimToInstall": 160, "deviationAfter": "0", "shimFitted": 160, "source": {"removed": {"cylinder": 1, "side": "intake", "valve": "I"}}, "deviationAfterPlan": "0"},
    {"cylinder": 1, "side": "exhaust", "valve": "II", "measured": "0.22", "deviation": "0.02", "inTolerance": true, "installedShim": 160, "installedThickness": "1.600", "recommendedShim": 162, "shimToInstall": 160, "deviationAfter": "-0.005", "shimFitted": 160, "source": "kept", "deviationAfterPlan": "0.02"},
    {"cylinder": 1, "side": "intake", "valve": "I", "measured": "0.05", "deviation": "-0.1", "inTolerance": false, "installedShim": 160, "installedThickness": "1.600", "recommendedShim": 150, "shimToInstall": 150, "deviationAfter": "0", "shimFitted": 150, "source": {"removed": {"cylinder": 1, "side": "exhaust", "valve": "I"}}, "deviationAfterPlan": "0"},
    {"cylinder": 1, "side": "intake", "valve": "II", "measured": "0.25", "deviation": "0.1", "inTolerance": false, "installedShim": 150, "installedThickness": "1.500", "recommendedShim": 160, "shimToInstall": 160, "deviationAfter": "0", "shimFitted": 160, "source": "new", "deviationAfterPlan": "0"}
  ],
  "newShims": [
    {"partNumber": "14917-KT7-013", "shim": 160, "thickness": "1.600", "installTo": {"cylinder": 1, "side": "intake", "valve": "II"}}
  ],
  "interchange": [
    {"from": {"cylinder": 1, "side": "intake", "valve": "I"}, "shim": 160, "thickness": "1.600", "installTo": {"cylinder": 1, "side": "exhaust", "valve": "I"}},
    {"from": {"cylinder": 1, "side": "exhaust", "valve": "I"}, "shim": 150, "thickness": "1.500", "installTo": {"cylinder": 1, "side": "intake", "valve": "I"}}
  ],
  "purchase": [
    {"partNumber": "14917-KT7-013", "shim": 160, "thickness": "1.600", "quantity": 1}
  ]
}
)";

// The byte comparison comes first; parsing afterwards also shows the output is well-formed JSON,
// since Parsed records any parse error.
TEST(PlanListingJson, WorkedJobByteForByte)
{
    const std::string json = PlanListingJson(ListingOf(WorkedJob()));
    EXPECT_EQ(json, kWorkedJson);
    Parsed(json);
}

// Only the valves in use are listed; their rows agree with the interchange
// plan the placement window makes.
TEST(PlanListingFor, RowsAreThePlacementWindowsLists)
{
    // Two cylinders with thickness limits of 2.5 to 3.5. The eight slots of cylinders 1 and 2 get
    // mixed clearances and shims, so the plan holds both swaps and purchases.
    ValveSet valveSet;
    valveSet.settings.cylinderCount = 2;
    valveSet.settings.brand = Brand::Kawasaki;
    valveSet.settings.minThickness = 2.5L;
    valveSet.settings.maxThickness = 3.5L;
    const char* measured[] = {"0.30", "0.10", "0.25", "0.05", "0.20", "0.27", "0.15", "0.15"};
    const char* shims[] = {"250", "260", "265", "275", "250", "300", "255", "260"};
    for (int slot = 1; slot <= 8; ++slot)
        valveSet.inputs[slot] = {measured[slot - 1], shims[slot - 1], "2.500"};
    // Slots beyond the two cylinders get plausible values, so only the cylinder count keeps them
    // out of the listing.
    for (int slot = 9; slot <= kSlots; ++slot)
        valveSet.inputs[slot] = {"0.20", "250", "2.500"};
    Recalculate(valveSet, {});
    HandOffSelection(valveSet);

    const PlanListing listing = ListingOf(valveSet);
    SlotArray<ShimSelection> selection = valveSet.selection;
    // The window's planner is fed eight valves, two cylinders of four each. It gets a copy of the
    // selection, so valveSet's own selection is untouched whatever the call does with it.
    const ShimPlan window = InterchangePlan(selection, 8, Brand::Kawasaki, 0);

    ASSERT_EQ(listing.valves.size(), 8U);
    // Rows come in slot order 1 to 8, with nothing from slot 9 on.
    for (std::size_t i = 0; i < listing.valves.size(); ++i)
        EXPECT_EQ(listing.valves[i].slot, static_cast<int>(i) + 1);
    ASSERT_EQ(listing.newShims.size(), window.newShims.size());
    // An empty plan would let the row comparisons pass with nothing compared.
    ASSERT_FALSE(window.newShims.empty());
    for (std::size_t i = 0; i < window.newShims.size(); ++i) {
        SCOPED_TRACE("new shim row " + std::to_string(i + 1));
        EXPECT_EQ(listing.newShims[i].partNumber, window.newShims[i].partNumber);
        EXPECT_EQ(listing.newShims[i].shim, window.newShims[i].shim);
        EXPECT_EQ(listing.newShims[i].toSlot, window.newShims[i].toSlot);
    }
    ASSERT_EQ(listing.interchange.size(), window.interchanges.size());
    ASSERT_FALSE(window.interchanges.empty());
    for (std::size_t i = 0; i < window.interchanges.size(); ++i) {
        SCOPED_TRACE("interchange row " + std::to_string(i + 1));
        EXPECT_EQ(listing.interchange[i].fromSlot, window.interchanges[i].fromSlot);
        EXPECT_EQ(listing.interchange[i].shim, window.interchanges[i].shim);
        EXPECT_EQ(listing.interchange[i].toSlot, window.interchanges[i].toSlot);
    }
}

// A box shim of the wanted number: an interchange row from the box, the
// valve's source "box", nothing to buy.
TEST(PlanListingJson, SpareBoxShimComesFromTheBox)
{
    // One box entry for shim 160: intake II takes it instead of a bought one. Since this is the
    // exact plan, both new-shim counts drop to 0.
    const QJsonObject listing = Parsed(PlanListingJson(ListingOf(WorkedJob(), {{160, 1}})));
    EXPECT_EQ(listing["newShimCount"].toInt(), 0);
    EXPECT_EQ(listing["newShimCountExactPlan"].toInt(), 0);
    EXPECT_TRUE(listing["newShims"].toArray().isEmpty());
    EXPECT_TRUE(listing["purchase"].toArray().isEmpty());
    const QJsonArray interchange = listing["interchange"].toArray();
    // The two removed-shim swaps stay first and the box row follows them; its "from" is the string
    // "box" rather than a valve object.
    ASSERT_EQ(interchange.size(), 3);
    EXPECT_EQ(interchange[2].toObject()["from"].toString(), "box");
    EXPECT_EQ(interchange[2].toObject()["installTo"].toObject(), ValveRef(1, "intake", "II"));
    EXPECT_EQ(interchange[2].toObject()["shim"].toInt(), 160);
    // Index 3 is intake II, the fourth valve in table order.
    EXPECT_EQ(listing["valves"].toArray()[3].toObject()["source"].toString(), "box");
}

// The fewer-purchases plan fits a box 158 (1.575: 1.500 - 1.575 + 0.25 - 0.15
// = 0.025, inside 0.03) where the exact plan buys a 160.
TEST(PlanListingJson, FewerPurchasesAgainstTheExactPlan)
{
    // A box 158 is close enough for the fewer-purchases plan, while the exact plan still wants 160
    // and would buy it; hence the counts 0 and 1.
    const QJsonObject listing =
        Parsed(PlanListingJson(ListingOf(WorkedJob(), {{158, 1}}, PlanStrategy::FewerPurchases)));
    EXPECT_EQ(listing["plan"].toString(), "fewer-purchases");
    EXPECT_EQ(listing["newShimCount"].toInt(), 0);
    EXPECT_EQ(listing["newShimCountExactPlan"].toInt(), 1);
    const QJsonObject valve = listing["valves"].toArray()[3].toObject();
    EXPECT_EQ(valve["shimFitted"].toInt(), 158);
    EXPECT_EQ(valve["source"].toString(), "box");
    EXPECT_EQ(valve["deviationAfterPlan"].toString(), "0.025");
    // What the window shows stays the window's.
    EXPECT_EQ(valve["shimToInstall"].toInt(), 160);
    EXPECT_EQ(valve["deviationAfter"].toString(), "0");
}

TEST(PurchaseList, GroupsByPartNumberAndShimInOrderOfFirstAppearance)
{
    // Each row holds part number, shim, thickness text and target slot. Two rows share an empty
    // part number but have shims 115 and 120 and must stay apart, so grouping goes by part number
    // and shim together. A-125 appears at rows 1, 4 and 7 and becomes one line of quantity 3.
    const std::vector<ListedNewShim> rows{
        {"A-125", 125, "1.25", 1}, {"", 115, "1.15", 2}, {"B-130", 130, "1.3", 3},
        {"A-125", 125, "1.25", 4}, {"", 115, "1.15", 5}, {"", 120, "1.2", 6},
        {"A-125", 125, "1.25", 7},
    };
    const std::vector<ListedPurchase> purchase = PurchaseList(rows);
    ASSERT_EQ(purchase.size(), 4U);
    // Lists the expected groups in order of first appearance: A-125 at row 1, the empty/115 group
    // at row 2, B-130 at row 3, and the empty/120 group only at row 6.
    const struct {
        const char* partNumber;
        ShimNumber shim;
        int quantity;
    } expected[] = {{"A-125", 125, 3}, {"", 115, 2}, {"B-130", 130, 1}, {"", 120, 1}};
    int total = 0;
    for (std::size_t i = 0; i < purchase.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(purchase[i].partNumber, expected[i].partNumber);
        EXPECT_EQ(purchase[i].shim, expected[i].shim);
        EXPECT_EQ(purchase[i].quantity, expected[i].quantity);
        total += purchase[i].quantity;
    }
    // The quantities add up to the row count, so no row is lost or counted twice; an empty input
    // gives an empty list.
    EXPECT_EQ(total, static_cast<int>(rows.size()));
    EXPECT_TRUE(PurchaseList({}).empty());
}

TEST(PlanListingCsv, WorkedJobByteForByte)
{
    // A header, then one record per valve, each ended by CRLF. Booleans print as true or false,
    // and a removed-shim source prints as "removed:" followed by cylinder, side and valve
    // separated by spaces.
    EXPECT_EQ(PlanListingCsv(ListingOf(WorkedJob())),
              "cylinder,side,valve,measured,deviation,inTolerance,installedShim,installedThickness,"
              "recommendedShim,shimToInstall,deviationAfter,shimFitted,source,deviationAfterPlan\r\n"
              "1,exhaust,I,0.30,0.1,false,150,1.500,160,160,0,160,removed:1 intake I,0\r\n"
              "1,exhaust,II,0.22,0.02,true,160,1.600,162,160,-0.005,160,kept,0.02\r\n"
              "1,intake,I,0.05,-0.1,false,160,1.600,150,150,0,150,removed:1 exhaust I,0\r\n"
              "1,intake,II,0.25,0.1,false,150,1.500,160,160,0,160,new,0\r\n");
}

TEST(PlanListingCsv, FieldsWithCommasQuotesOrLineBreaksAreQuoted)
{
    // A hand-built row: slot 16 prints as cylinder 4, intake, II, and fields left unset print
    // their defaults, false and 0.
    PlanListing listing;
    ListedValve valve;
    valve.slot = 16;
    valve.measured = "0,25";
    valve.deviation = "say \"x\"";
    valve.deviationAfter = "a\r\nb";
    valve.installedThickness = "plain";
    valve.deviationAfterPlan = "\"";
    valve.source = ShimSource::Box;
    listing.valves.push_back(valve);
    const std::string csv = PlanListingCsv(listing);
    // Only the header is cut off: the record itself holds a CRLF inside quotes, so it is compared
    // whole rather than line by line.
    const std::string record = csv.substr(csv.find("\r\n") + 2);
    // A field holding a comma, quote or line break is wrapped in quotes with its own quotes
    // doubled, so a lone quote becomes four. "plain" is left bare, and the CRLF inside the quoted
    // field is kept as is.
    EXPECT_EQ(record, "4,intake,II,\"0,25\",\"say \"\"x\"\"\",false,0,plain,0,0,\"a\r\nb\",0,box,\"\"\"\"\r\n");
}

TEST(PlanListingText, WorkedJobInEnglish)
{
    // Four header lines come first, then the valve table with names left-aligned and numbers
    // right-aligned. The three lists follow, each with its own column header and a blank line
    // before it. A removed-shim source reads "from" and the valve it came from.
    EXPECT_EQ(PlanListingText(ListingOf(WorkedJob()), UiLanguage::English),
              "Brand: Honda, shim diameter 7.48 mm, cylinders: 1\n"
              "Shim selection: valves beyond limits only\n"
              "Removed shims: placed where they fit\n"
              "Plan: exact; new shims to buy: 1 (exact plan: 1)\n"
              "\n"
              "Valve              Clearance  Deviation  In tol.  Shim  Thickness  Nearest  Install  Dev. after  Fitted  Source                 Fitted dev. after\n"
              "Cylinder 1 ex. I        0.30        0.1  no        150      1.500      160      160           0     160  from Cylinder 1 in. I                  0\n"
              "Cylinder 1 ex. II       0.22       0.02  yes       160      1.600      162      160      -0.005     160  kept                                0.02\n"
              "Cylinder 1 in. I        0.05       -0.1  no        160      1.600      150      150           0     150  from Cylinder 1 ex. I                  0\n"
              "Cylinder 1 in. II       0.25        0.1  no        150      1.500      160      160           0     160  new                                    0\n"
              "\n"
              "New shims to buy\n"
              "Part number    Shim  Thickness  Install to\n"
              "14917-KT7-013   160      1.600  Cylinder 1 in. II\n"
              "\n"
              "Interchange with removed shims\n"
              "From              Shim  Thickness  Install to\n"
              "Cylinder 1 in. I   160      1.600  Cylinder 1 ex. I\n"
              "Cylinder 1 ex. I   150      1.500  Cylinder 1 in. I\n"
              "\n"
              "Shopping list\n"
              "Part number    Shim  Thickness  Quantity\n"
              "14917-KT7-013   160      1.600         1\n");
}

// Russian names are two bytes a letter: the columns are lined up by
// characters, so every line of a table has its cells at the same places.
TEST(PlanListingText, RussianColumnsLineUpByCharacters)
{
    // Only substrings are searched. The intake abbreviation carries one extra space, so it has as
    // many characters as the exhaust one and the valve names line up.
    const std::string text = PlanListingText(ListingOf(WorkedJob()), UiLanguage::Russian);
    EXPECT_NE(text.find("Фирма: Honda, диаметр шайб 7.48 мм, цилиндров: 1\n"), std::string::npos);
    EXPECT_NE(text.find("Цилиндр 1 вп.  I    0.05        -0.1  нет          160    1.600        150"
                        "         150            0       150  снятая: Цилиндр 1 вып. I               0\n"),
              std::string::npos);
    EXPECT_NE(text.find("Откуда            Шайба  Толщина  Куда ставить\n"
                        "Цилиндр 1 вп.  I    160    1.600  Цилиндр 1 вып. I\n"),
              std::string::npos);
}

TEST(PlanListingText, EmptyListsSayNone)
{
    // A one-cylinder set with no inputs typed, so the plan has nothing to buy, swap or take from a
    // box.
    ValveSet valveSet;
    valveSet.settings.cylinderCount = 1;
    Recalculate(valveSet, {});
    HandOffSelection(valveSet);
    const std::string text = PlanListingText(ListingOf(valveSet), UiLanguage::English);
    // Each empty list prints an indented "none" under its heading, and the whole text is printed
    // on failure.
    EXPECT_NE(text.find("New shims to buy\n  none\n\nInterchange with removed shims\n  none\n\n"
                        "Shopping list\n  none\n"),
              std::string::npos)
        << text;
}

} // namespace
} // namespace korvane

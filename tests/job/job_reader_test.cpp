// Reading job files: what a file may leave out, the forms a value may take,
// and every kind of refusal with the key it names. Expected texts and
// catalogue values are written out by hand.

#include "job/job_reader.h"
#include "job/json_text.h"

#include "core/settings.h"
#include "job/job.h"
#include "job_printing.h"
#include "job_test_files.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvane {
namespace {

using job_test::File;
using job_test::Valve;
using job_test::Valves;

// Tests for ReadJob, which turns the bytes of a job file into either a Job or a JobError. Accepted
// and Refused call ReadJob and report the other outcome as a test failure, then return a default
// value so the test carries on. Files are built with job_test's File, Valves and Valve helpers.
// Most refusals go through BadFile and ExpectRefused, which check the error's key path, kind,
// expected and found values, and that the English and Russian texts lead with that key.
// FirstRepeatedKey and WrittenNumberAt, the walks over the raw text that name a repeated key and
// read a number as written, are tested on their own.
Job Accepted(const QByteArray& bytes)
{
    // The refusal is printed with its English text and the raw bytes, so a failing case shows
    // exactly which input was refused and why.
    const JobReading reading = ReadJob(bytes);
    if (const JobError* error = std::get_if<JobError>(&reading)) {
        ADD_FAILURE() << "refused: " << JobErrorText(*error, UiLanguage::English) << "\n" << bytes.toStdString();
        // An empty Job keeps the test running after ADD_FAILURE; the field checks that follow then
        // fail against it instead of crashing on std::get.
        return {};
    }
    return std::get<Job>(reading);
}

// Mirror of Accepted for inputs that must be refused; an accepted file is printed whole.
JobError Refused(const QByteArray& bytes)
{
    const JobReading reading = ReadJob(bytes);
    if (!std::holds_alternative<JobError>(reading)) {
        ADD_FAILURE() << "accepted:\n" << bytes.toStdString();
        // A default JobError makes the caller's checks of kind and key fail visibly rather than
        // throwing std::bad_variant_access.
        return {};
    }
    return std::get<JobError>(reading);
}

TEST(ReadJob, AFileWithOnlyTheRequiredKeysIsTheStartingJob)
{
    const Job job = Accepted(File());
    // The equality check comes first; the spelled-out values below then pin down StartingJob
    // itself, so a change to it cannot pass unnoticed.
    EXPECT_EQ(job, StartingJob());
    // What a freshly started window shows, written out.
    EXPECT_EQ(job.nominalExhaustText, "0.20");
    EXPECT_EQ(job.nominalIntakeText, "0.15");
    EXPECT_EQ(job.toleranceDigitExhaustText, "3");
    EXPECT_EQ(job.toleranceDigitIntakeText, "3");
    EXPECT_EQ(job.selectionMode, SelectionMode::OutOfToleranceOnly);
    EXPECT_FALSE(job.allNew);
    EXPECT_EQ(job.cylinderCount, 4);
    EXPECT_EQ(job.brand, Brand::Honda);
    EXPECT_EQ(job.shimSize, 0);
    EXPECT_EQ(job.plan, PlanStrategy::Exact);
    EXPECT_TRUE(job.spares.empty());
    // Slots run from 1 to kSlots; exhaust slots start at the exhaust nominal 0.20 and intake slots
    // at 0.15.
    for (int slot = 1; slot <= kSlots; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(job.valves[slot].measuredText, IsExhaustSlot(slot) ? "0.20" : "0.15");
        EXPECT_EQ(job.valves[slot].shimNumberText, "120");
        EXPECT_EQ(job.valves[slot].thicknessText, "1.200");
    }
}

// A left-out valve starts as "120" and "1.200" and is then fitted to the chosen catalogue. For
// Yamaha 25, 120 is not in the list, so the list's first number 200 is taken and shown as a pick
// of it, "2.   ".
TEST(ReadJob, LeftOutValvesAreBroughtInLineWithTheJobsCatalogue)
{
    // Start values "120" / "1.200" after the window's rules for the catalogue:
    // the thickness held at the lower limit (written as a computed value is),
    // a number missing from the list replaced by the list's first.
    struct Case {
        const char* brand;
        const char* size;
        const char* shim;
        const char* thickness;
        // Typed into the one given valve's thickness, so the upper limit itself is shown to be
        // accepted.
        const char* typed; // the upper limit, typed for the one valve given
    };
    const Case cases[] = {
        {"Honda", "7.48", "120", "1.200", "2.9"},    // 1.20 to 2.90: nothing to change
        {"Honda", "25", "230", "2.3  ", "3.5"},      // 2.30 to 3.50
        {"Yamaha", "9.48", "120", "1.200", "2.4"},   // 1.20 to 2.40
        {"Yamaha", "25", "200", "2.   ", "3.2"},     // 2.00 to 3.20
        {"Kawasaki", "7.48", "250", "2.5  ", "3.5"}, // 2.50 to 3.50
        {"Kawasaki", "25", "200", "2.   ", "3.2"},   // the 13 mm catalogue, 2.00 to 3.20
        {"Suzuki", "25", "215", "2.15 ", "3.1"},     // the 29.5 mm catalogue, 2.15 to 3.10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.brand) + " " + c.size);
        // Cylinder 2's intake valve II is given; the other fifteen are left out.
        const std::string given = std::string(R"("measured": "0.33", "thickness": ")") + c.typed + "\"";
        const Job job = Accepted(File(std::string(R"("brand": ")") + c.brand + R"(", "shimSize": ")" + c.size
                                      + R"(", )" + Valves(Valve(given, 2, "intake", "II"))));
        for (int slot = 1; slot <= kSlots; ++slot) {
            SCOPED_TRACE(slot);
            // Cylinder 2, intake, valve II is slot 8: slots go exhaust I, exhaust II, intake I,
            // intake II per cylinder, so 4 × (2 − 1) + 2 + 2 = 8.
            if (slot == 8) {
                // A typed thickness is kept as text with three decimals, "2.9" becoming "2.900",
                // and the shim field holds the blank item.
                EXPECT_EQ(job.valves[slot], (SlotInputs{"0.33", kBlankItem, std::string(c.typed) + "00"}));
                continue;
            }
            EXPECT_EQ(job.valves[slot].measuredText, IsExhaustSlot(slot) ? "0.20" : "0.15");
            EXPECT_EQ(job.valves[slot].shimNumberText, c.shim);
            EXPECT_EQ(job.valves[slot].thicknessText, c.thickness);
        }
    }
}

// Values are normalised as the window's fields would show them: "0.6" becomes "0.60", and both "0"
// and "0." become "0.00". The cylinder count 2.0 counts as the integer 2. Unknown keys such as
// "comment", "note" and "where" are passed over, whatever they hold.
TEST(ReadJob, AcceptedValuesAreTakenAsTheFieldsWouldShowThem)
{
    const Job job = Accepted(File(
        R"("nominalExhaust": "0.6", "nominalIntake": "0.05", "toleranceExhaust": "9", "toleranceIntake": "1",
        "selectionMode": "full", "allNew": true, "cylinders": 2.0, "brand": "Suzuki", "shimSize": "9.48",
        "plan": "fewer-purchases", "spares": [{"shim": "350", "count": 99, "where": "box"}, {"shim": "230", "count": 1}],
        "comment": {"nested": [1, {"x": null}], "note": "правый"}, )"
        + Valves(Valve(R"("measured": "0.9", "shim": "235", "note": "left")") + ","
                 + Valve(R"("measured": "0", "thickness": "3.5")", 4, "intake", "II") + ","
                 + Valve(R"("measured": "0.", "thickness": "2.3")", 2, "exhaust", "II"))));
    EXPECT_EQ(job.nominalExhaustText, "0.60");
    EXPECT_EQ(job.nominalIntakeText, "0.05");
    EXPECT_EQ(job.toleranceDigitExhaustText, "9");
    EXPECT_EQ(job.toleranceDigitIntakeText, "1");
    EXPECT_EQ(job.selectionMode, SelectionMode::Full);
    EXPECT_TRUE(job.allNew);
    EXPECT_EQ(job.cylinderCount, 2);
    EXPECT_EQ(job.brand, Brand::Suzuki);
    // The size "9.48" is stored as index 1, while the starting job's 7.48 is 0.
    EXPECT_EQ(job.shimSize, 1);
    EXPECT_EQ(job.plan, PlanStrategy::FewerPurchases);
    EXPECT_EQ(job.spares, (std::vector<SpareBoxEntry>{{350, 99}, {230, 1}}));

    // A Valve without cylinder, side and valve is slot 1; (4, intake, II) is slot 16 and (2,
    // exhaust, II) is slot 6.
    EXPECT_EQ(job.valves[1].measuredText, "0.90");
    EXPECT_EQ(job.valves[1].shimNumberText, "235");
    EXPECT_EQ(job.valves[1].thicknessText, "2.35 "); // as a pick of 235 shows it
    EXPECT_EQ(job.valves[16].measuredText, "0.00");
    EXPECT_EQ(job.valves[16].shimNumberText, kBlankItem);
    EXPECT_EQ(job.valves[16].thicknessText, "3.500"); // the upper limit itself
    EXPECT_EQ(job.valves[6].measuredText, "0.00");
    EXPECT_EQ(job.valves[6].shimNumberText, kBlankItem);
    EXPECT_EQ(job.valves[6].thicknessText, "2.300"); // the lower limit itself
    // Left out: Suzuki 9.48 starts at 230.
    EXPECT_EQ(job.valves[2].shimNumberText, "230");
    EXPECT_EQ(job.valves[2].thicknessText, "2.3  ");
}

// A thickness shown for a pick is always five characters wide, padded with blanks when it has
// fewer decimals: 1.2 is "1.2  " and 2.15 is "2.15 ".
TEST(ReadJob, AShimNumberBringsTheThicknessAPickOfItShows)
{
    struct Case {
        const char* brand;
        const char* size;
        const char* shim;
        const char* thickness;
    };
    const Case cases[] = {
        {"Honda", "7.48", "120", "1.2  "},
        {"Honda", "7.48", "122", "1.225"}, // a quarter step above 1.22
        {"Honda", "7.48", "128", "1.275"}, // a quarter step below 1.28
        {"Kawasaki", "9.48", "242", "2.425"},
        {"Kawasaki", "9.48", "250", "2.5  "},
        {"Suzuki", "25", "215", "2.15 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.brand) + " " + c.shim);
        const Job job = Accepted(File(std::string(R"("brand": ")") + c.brand + R"(", "shimSize": ")" + c.size
                                      + R"(", )" + Valves(Valve(std::string(R"("measured": "0.20", "shim": ")") + c.shim + "\""))));
        EXPECT_EQ(job.valves[1].shimNumberText, c.shim);
        EXPECT_EQ(job.valves[1].thicknessText, c.thickness);
    }
}

TEST(ReadJob, AByteOrderMarkAndMultiByteTextAreAccepted)
{
    // The mark is passed over, and text in a key the reader ignores may hold multi-byte characters
    // beyond the Basic Multilingual Plane.
    const Job job = Accepted("\xEF\xBB\xBF" + File(R"("brand": "Yamaha", "note": "Ямаха, 𝄞")"));
    EXPECT_EQ(job.brand, Brand::Yamaha);
}

// One mark at most. A second one once hid the whole object from the check of
// repeated keys: a brand given twice passed, the last one winning, and a key
// twice in a valve was named without "valves".
TEST(ReadJob, TwoByteOrderMarksAreNotJson)
{
    const QByteArray marks = "\xEF\xBB\xBF\xEF\xBB\xBF";
    for (const QByteArray& body :
         {File(), File(R"("brand": "Yamaha", "brand": "Suzuki")"),
          File(Valves(Valve(R"("measured": "0.20", "measured": "0.30", "shim": "120")")))}) {
        SCOPED_TRACE(body.toStdString());
        const JobError error = Refused(marks + body);
        EXPECT_EQ(error.kind, JobErrorKind::NotJson);
        EXPECT_EQ(error.line, 1);
        EXPECT_EQ(error.column, 1);
    }
}

// The walk over the raw text reads the structure the parser reads, whatever
// comes before the opening brace.
TEST(FirstRepeatedKey, PathsAreWholeAfterAMarkTheParserPassesOver)
{
    // Paths join keys with dots and put array positions in brackets, counted from 0.
    EXPECT_EQ(FirstRepeatedKey("\xEF\xBB\xBF{\"valves\": [{\"measured\": 1, \"measured\": 2}]}"),
              std::optional<std::string>("valves[0].measured"));
    EXPECT_EQ(FirstRepeatedKey("\xEF\xBB\xBF{\"brand\": 1, \"brand\": 2}"), std::optional<std::string>("brand"));
    // Without a mark the walk gives the same form; here the repeat sits in the second element of
    // the array.
    EXPECT_EQ(FirstRepeatedKey("{\"a\": [1,{\"b\":true,\"b\":null}]}"), std::optional<std::string>("a[1].b"));
}

// The number at a key path as the text writes it, found by the same walk.
TEST(WrittenNumberAt, GivesTheNumberAtThePathAsWritten)
{
    // The text is returned as written, even where a double cannot hold it (1E400) or it is one
    // past the largest signed 64-bit integer.
    const QByteArray json = "\xEF\xBB\xBF{\"a\": [1, {\"b\": -2.50e+3, \"c\": \"7\"}], \"d e\": 1E400, \"f\": 9223372036854775808}";
    EXPECT_EQ(WrittenNumberAt(json, "a[0]"), std::optional<std::string>("1"));
    EXPECT_EQ(WrittenNumberAt(json, "a[1].b"), std::optional<std::string>("-2.50e+3"));
    // A key holding a blank is named in quotes in the path.
    EXPECT_EQ(WrittenNumberAt(json, "\"d e\""), std::optional<std::string>("1E400"));
    EXPECT_EQ(WrittenNumberAt(json, "f"), std::optional<std::string>("9223372036854775808"));
    // Only numbers count: a string, an object or a key not present all give nullopt.
    EXPECT_EQ(WrittenNumberAt(json, "a[1].c"), std::nullopt); // a text
    EXPECT_EQ(WrittenNumberAt(json, "a[1]"), std::nullopt);   // an object
    EXPECT_EQ(WrittenNumberAt(json, "g"), std::nullopt);
}

// One input that ReadJob must refuse, with the error it must give. expected defaults to Object,
// and found defaults to empty for kinds that report no value.
struct BadFile {
    BadFile(const char* name, QByteArray bytes, std::string key, JobErrorKind kind,
            JobExpected expected = JobExpected::Object, std::string found = {})
        : name(name), bytes(std::move(bytes)), key(std::move(key)), kind(kind), expected(expected),
          found(std::move(found))
    {
    }

    const char* name;
    QByteArray bytes;
    std::string key;
    JobErrorKind kind;
    // Compared only for the kinds Missing and Unexpected.
    JobExpected expected; // for Missing and Unexpected
    // Compared directly only for Unexpected. Every kind must still show it in the message, which
    // an empty found passes trivially, since find("") returns 0.
    std::string found;    // for Unexpected
};

void ExpectRefused(const BadFile& file)
{
    SCOPED_TRACE(file.name);
    const JobError error = Refused(file.bytes);
    EXPECT_EQ(error.key, file.key);
    EXPECT_EQ(error.kind, file.kind);
    // Other kinds carry no meaningful expected value, so comparing it would test nothing.
    if (file.kind == JobErrorKind::Missing || file.kind == JobErrorKind::Unexpected) {
        EXPECT_EQ(error.expected, file.expected);
    }
    if (file.kind == JobErrorKind::Unexpected) {
        // For RepeatedSpare, found is not compared here but must still appear in the texts below.
        EXPECT_EQ(error.found, file.found);
    }
    // Both languages name the key first and show what the file holds.
    for (const UiLanguage language : {UiLanguage::English, UiLanguage::Russian}) {
        const std::string text = JobErrorText(error, language);
        // rfind with position 0 checks that the text starts with "key: ".
        EXPECT_EQ(text.rfind(file.key + ": ", 0), 0U) << text;
        EXPECT_NE(text.find(file.found), std::string::npos) << text;
    }
}

using K = JobErrorKind;
using E = JobExpected;

// The key that errors about the file as a whole carry.
const std::string kFile = kWholeFileKey;

TEST(ReadJob, RefusesAFileThatIsNotAJobObject)
{
    const BadFile files[] = {
        {"empty", "", kFile, K::NotJson},
        {"unclosed", "{\"format\": \"korvane-job\"", kFile, K::NotJson},
        {"trailing text", File() + " x", kFile, K::NotJson},
        {"a bare number", "1", kFile, K::NotJson},
        {"an array", "[{\"format\": \"korvane-job\"}]", kFile, K::Unexpected, E::Object, "[…]"},
        {"no format", "{\"version\": 1}", "format", K::Missing, E::FormatName},
        {"another format", R"({"format": "korvane-plan", "version": 1})", "format", K::Unexpected, E::FormatName,
         "\"korvane-plan\""},
        {"format as a number", R"({"format": 1, "version": 1})", "format", K::Unexpected, E::FormatName, "1"},
        {"no version", R"({"format": "korvane-job"})", "version", K::Missing, E::Version},
        {"a later version", R"({"format": "korvane-job", "version": 2})", "version", K::Unexpected, E::Version, "2"},
        {"version as text", R"({"format": "korvane-job", "version": "1"})", "version", K::Unexpected, E::Version,
         "\"1\""},
        {"version 1.5", R"({"format": "korvane-job", "version": 1.5})", "version", K::Unexpected, E::Version, "1.5"},
        {"a key twice", File(R"("brand": "Honda", "brand": "Yamaha")"), "brand", K::RepeatedKey},
        {"a key twice in a valve", File(Valves(Valve(R"("measured": "0.20", "measured": "0.30", "shim": "120")"))),
         "valves[0].measured", K::RepeatedKey},
        {"an escaped key twice", File(R"("allNew": true, "all\u004eew": false)"), "allNew", K::RepeatedKey},
        {"an empty key twice", File(R"("": 1, "": 2)"), "\"\"", K::RepeatedKey},
        {"an odd key twice further in",
         File(R"("later": [{"a": {}}, {"a": {"b.c": 1, "b\u002ec": 2}}])"), R"(later[1].a."b.c")", K::RepeatedKey},
    };
    for (const BadFile& file : files)
        ExpectRefused(file);
}

TEST(ReadJob, RefusesSettingsTheFieldsCannotHoldOrWouldChange)
{
    // Nominals must be text with one digit, a point and two decimals, above zero and at most 0.60:
    // "0.6" and "0.05" were accepted above, while "0.00" and "0.61" fail here. Tolerances are a
    // single digit from 1 to 9. Cylinders must be the number 2 or 4, brands keep their capital
    // letter, and the size must be a catalogue size text, not a diameter.
    const BadFile files[] = {
        {"nominal with three decimals", File(R"("nominalExhaust": "0.205")"), "nominalExhaust", K::Unexpected,
         E::Nominal, "\"0.205\""},
        {"nominal with two digits before the point", File(R"("nominalExhaust": "12.5")"), "nominalExhaust",
         K::Unexpected, E::Nominal, "\"12.5\""},
        {"nominal with a sign", File(R"("nominalExhaust": "+0.20")"), "nominalExhaust", K::Unexpected, E::Nominal,
         "\"+0.20\""},
        {"nominal with a comma", File(R"("nominalIntake": "0,15")"), "nominalIntake", K::Unexpected, E::Nominal,
         "\"0,15\""},
        {"nominal with a blank", File(R"("nominalIntake": "0.1 ")"), "nominalIntake", K::Unexpected, E::Nominal,
         "\"0.1 \""},
        {"nominal empty", File(R"("nominalIntake": "")"), "nominalIntake", K::Unexpected, E::Nominal, "\"\""},
        {"nominal as a number", File(R"("nominalExhaust": 0.2)"), "nominalExhaust", K::Unexpected, E::Nominal,
         "0.2"},
        {"nominal zero", File(R"("nominalExhaust": "0.00")"), "nominalExhaust", K::Unexpected, E::Nominal,
         "\"0.00\""},
        {"nominal above 0.60", File(R"("nominalIntake": "0.61")"), "nominalIntake", K::Unexpected, E::Nominal,
         "\"0.61\""},
        {"tolerance digit 0", File(R"("toleranceExhaust": "0")"), "toleranceExhaust", K::Unexpected,
         E::ToleranceDigit, "\"0\""},
        {"tolerance of two digits", File(R"("toleranceIntake": "10")"), "toleranceIntake", K::Unexpected,
         E::ToleranceDigit, "\"10\""},
        {"tolerance as a number", File(R"("toleranceIntake": 3)"), "toleranceIntake", K::Unexpected,
         E::ToleranceDigit, "3"},
        {"selection mode", File(R"("selectionMode": "Full")"), "selectionMode", K::Unexpected, E::SelectionMode,
         "\"Full\""},
        {"all new as text", File(R"("allNew": "true")"), "allNew", K::Unexpected, E::Boolean, "\"true\""},
        {"all new null", File(R"("allNew": null)"), "allNew", K::Unexpected, E::Boolean, "null"},
        {"three cylinders", File(R"("cylinders": 3)"), "cylinders", K::Unexpected, E::Cylinders, "3"},
        {"4.5 cylinders", File(R"("cylinders": 4.5)"), "cylinders", K::Unexpected, E::Cylinders, "4.5"},
        {"cylinders as text", File(R"("cylinders": "4")"), "cylinders", K::Unexpected, E::Cylinders, "\"4\""},
        {"brand in lower case", File(R"("brand": "honda")"), "brand", K::Unexpected, E::Brand, "\"honda\""},
        {"a diameter for the size", File(R"("brand": "Kawasaki", "shimSize": "13")"), "shimSize", K::Unexpected,
         E::ShimSize, "\"13\""},
        {"size as a number", File(R"("shimSize": 7.48)"), "shimSize", K::Unexpected, E::ShimSize, "7.48"},
        {"plan", File(R"("plan": "cheapest")"), "plan", K::Unexpected, E::Plan, "\"cheapest\""},
    };
    for (const BadFile& file : files)
        ExpectRefused(file);
}

TEST(ReadJob, RefusesValvesTheFieldsCannotHoldOrWouldChange)
{
    const std::string shim = R"("shim": "120")";
    // Errors name a valve by its place in the list, not by its slot: the fourth entry is
    // valves[3]. Measured values run from 0.00 to 0.90, and cylinders from 1 to 4. Shim numbers
    // must be text in the list of the job's brand and size, with no leading zero. Thicknesses lie
    // within the catalogue's range with at most three decimals. A valve gives exactly one of shim
    // and thickness.
    const BadFile files[] = {
        {"valves as an object", File(R"("valves": {})"), "valves", K::Unexpected, E::ValveList, "{…}"},
        {"a valve as a number", File(Valves("1")), "valves[0]", K::Unexpected, E::Object, "1"},
        {"measured with three decimals",
         File(Valves(Valve(R"("measured": "0.20", )" + shim) + "," + Valve(R"("measured": "0.20", )" + shim, 1, "exhaust", "II")
                     + "," + Valve(R"("measured": "0.20", )" + shim, 1, "intake", "I") + ","
                     + Valve(R"("measured": "0.255", )" + shim, 1, "intake", "II"))),
         "valves[3].measured", K::Unexpected, E::Measured, "\"0.255\""},
        {"measured 12.5", File(Valves(Valve(R"("measured": "12.5", )" + shim))), "valves[0].measured", K::Unexpected,
         E::Measured, "\"12.5\""},
        {"measured above 0.90", File(Valves(Valve(R"("measured": "1.25", )" + shim))), "valves[0].measured",
         K::Unexpected, E::Measured, "\"1.25\""},
        {"measured 0.91", File(Valves(Valve(R"("measured": "0.91", )" + shim))), "valves[0].measured",
         K::Unexpected, E::Measured, "\"0.91\""},
        {"measured negative", File(Valves(Valve(R"("measured": "-0.10", )" + shim))), "valves[0].measured",
         K::Unexpected, E::Measured, "\"-0.10\""},
        {"measured left out", File(Valves(Valve(shim))), "valves[0].measured", K::Missing, E::Measured},
        {"cylinder 5", File(Valves(Valve(R"("measured": "0.20", )" + shim, 5))), "valves[0].cylinder",
         K::Unexpected, E::Cylinder, "5"},
        {"cylinder 0", File(Valves(Valve(R"("measured": "0.20", )" + shim, 0))), "valves[0].cylinder",
         K::Unexpected, E::Cylinder, "0"},
        {"cylinder 1.5", File(Valves(R"({"cylinder": 1.5, "side": "intake", "valve": "I", "measured": "0.20", )" + shim + "}")),
         "valves[0].cylinder", K::Unexpected, E::Cylinder, "1.5"},
        {"cylinder left out", File(Valves(R"({"side": "intake", "valve": "I", "measured": "0.20", )" + shim + "}")),
         "valves[0].cylinder", K::Missing, E::Cylinder},
        {"side", File(Valves(Valve(R"("measured": "0.20", )" + shim, 1, "Exhaust"))), "valves[0].side",
         K::Unexpected, E::Side, "\"Exhaust\""},
        {"valve III", File(Valves(Valve(R"("measured": "0.20", )" + shim, 1, "intake", "III"))), "valves[0].valve",
         K::Unexpected, E::ValveName, "\"III\""},
        {"a number not in the list", File(Valves(Valve(R"("measured": "0.20", "shim": "121")"))),
         "valves[0].shim", K::Unexpected, E::ShimNumber, "\"121\""},
        {"a number past the list", File(Valves(Valve(R"("measured": "0.20", "shim": "295")"))),
         "valves[0].shim", K::Unexpected, E::ShimNumber, "\"295\""},
        {"a number with a leading zero", File(Valves(Valve(R"("measured": "0.20", "shim": "0120")"))),
         "valves[0].shim", K::Unexpected, E::ShimNumber, "\"0120\""},
        {"a number as a number", File(Valves(Valve(R"("measured": "0.20", "shim": 120)"))), "valves[0].shim",
         K::Unexpected, E::ShimNumber, "120"},
        {"a number of the other size's list", File(R"("shimSize": "25", )" + Valves(Valve(R"("measured": "0.20", "shim": "232")"))),
         "valves[0].shim", K::Unexpected, E::ShimNumber, "\"232\""},
        {"the blank item as a number", File(Valves(Valve(R"("measured": "0.20", "shim": "   ")"))),
         "valves[0].shim", K::Unexpected, E::ShimNumber, "\"   \""},
        {"thickness above the catalogue", File(Valves(Valve(R"("measured": "0.20", "thickness": "2.905")"))),
         "valves[0].thickness", K::Unexpected, E::Thickness, "\"2.905\""},
        {"thickness below the catalogue", File(Valves(Valve(R"("measured": "0.20", "thickness": "1.199")"))),
         "valves[0].thickness", K::Unexpected, E::Thickness, "\"1.199\""},
        {"thickness above Yamaha's", File(R"("brand": "Yamaha", )" + Valves(Valve(R"("measured": "0.20", "thickness": "2.5")"))),
         "valves[0].thickness", K::Unexpected, E::Thickness, "\"2.5\""},
        {"thickness with four decimals", File(Valves(Valve(R"("measured": "0.20", "thickness": "1.2345")"))),
         "valves[0].thickness", K::Unexpected, E::Thickness, "\"1.2345\""},
        {"shim and thickness", File(Valves(Valve(R"("measured": "0.20", "shim": "120", "thickness": "1.200")"))),
         "valves[0]", K::ShimAndThickness},
        {"neither shim nor thickness", File(Valves(Valve(R"("measured": "0.20")"))), "valves[0]",
         K::NoShimOrThickness},
        {"a valve twice", File(Valves(Valve(R"("measured": "0.20", )" + shim, 2, "intake", "II") + ","
                                      + Valve(R"("measured": "0.20", )" + shim) + ","
                                      + Valve(R"("measured": "0.30", )" + shim, 2, "intake", "II"))),
         "valves[2]", K::RepeatedValve},
    };
    // A valve listed twice is named at its second listing, valves[2], even with another valve
    // between the two.
    for (const BadFile& file : files)
        ExpectRefused(file);
}

TEST(ReadJob, TheClearanceAfterFittingIsOptionalAndCheckedLikeTheMeasuredOne)
{
    // The clearance after fitting is normalised like the measured one: "0.2" to "0.20", and "0" to
    // "0.00".
    const Job job = Accepted(File(Valves(Valve(R"("measured": "0.12", "shim": "120", "clearanceAfter": "0.2")") + ","
                                         + Valve(R"("measured": "0.15", "shim": "120", "clearanceAfter": "0")", 2,
                                                 "intake", "II"))));
    for (int slot = 1; slot <= kSlots; ++slot) {
        SCOPED_TRACE(slot);
        // Only the valves given carry a text; every other slot stays empty.
        EXPECT_EQ(job.clearanceAfterTexts[slot], slot == 1 ? "0.20" : slot == 8 ? "0.00" : "");
    }
    EXPECT_EQ(Accepted(File(Valves(Valve(R"("measured": "0.12", "shim": "120")")))).clearanceAfterTexts,
              SlotArray<std::string>{})
        << "left out";

    const std::string valve = R"("measured": "0.20", "shim": "120", "clearanceAfter": )";
    // Refusals report E::Measured, since the same range of 0.00 to 0.90 and the same two-decimal
    // form apply.
    const BadFile files[] = {
        {"three decimals", File(Valves(Valve(valve + R"("0.205")"))), "valves[0].clearanceAfter", K::Unexpected,
         E::Measured, "\"0.205\""},
        {"above 0.90", File(Valves(Valve(valve + R"("0.91")", 3, "intake", "I"))), "valves[0].clearanceAfter",
         K::Unexpected, E::Measured, "\"0.91\""},
        {"negative", File(Valves(Valve(valve + R"("-0.05")"))), "valves[0].clearanceAfter", K::Unexpected,
         E::Measured, "\"-0.05\""},
        {"a number", File(Valves(Valve(valve + "0.2"))), "valves[0].clearanceAfter", K::Unexpected, E::Measured,
         "0.2"},
        {"null", File(Valves(Valve(valve + "null"))), "valves[0].clearanceAfter", K::Unexpected, E::Measured,
         "null"},
    };
    for (const BadFile& file : files)
        ExpectRefused(file);
}

TEST(ReadJob, TheEngineAndOdometerAreOptionalAndKeptAsGiven)
{
    // The engine text is kept as given, non-ASCII characters included, and the odometer as an
    // integer.
    const Job job = Accepted(File(R"("plan": "longest-interval", "engine": "CBR 600 «Red»", "odometer": 48000)"));
    EXPECT_EQ(job.plan, PlanStrategy::LongestInterval);
    EXPECT_EQ(job.engine, "CBR 600 «Red»");
    EXPECT_EQ(job.odometer, 48000);
    const Job plain = Accepted(File(""));
    EXPECT_EQ(plain.engine, "");
    EXPECT_EQ(plain.odometer, std::nullopt);
    EXPECT_EQ(Accepted(File(R"("odometer": 0)")).odometer, 0);
    EXPECT_EQ(Accepted(File(R"("odometer": 99999999)")).odometer, 99999999);

    // An engine must be text that is not empty or all blanks. The odometer must be an integer from
    // 0 to 99999999, given as a number.
    const BadFile files[] = {
        {"an empty engine", File(R"("engine": "")"), "engine", K::Unexpected, E::EngineName, "\"\""},
        {"an engine of blanks", File(R"("engine": "  ")"), "engine", K::Unexpected, E::EngineName, "\"  \""},
        {"an engine as a number", File(R"("engine": 7)"), "engine", K::Unexpected, E::EngineName, "7"},
        {"a negative odometer", File(R"("odometer": -1)"), "odometer", K::Unexpected, E::Odometer, "-1"},
        {"an odometer past the logbook's", File(R"("odometer": 100000000)"), "odometer", K::Unexpected,
         E::Odometer, "100000000"},
        {"a fractional odometer", File(R"("odometer": 4.5)"), "odometer", K::Unexpected, E::Odometer, "4.5"},
        {"an odometer as text", File(R"("odometer": "4000")"), "odometer", K::Unexpected, E::Odometer,
         "\"4000\""},
    };
    for (const BadFile& file : files)
        ExpectRefused(file);
}

TEST(ReadJob, AimPointsLieStrictlyInsideTheirSidesTolerance)
{
    // Exhaust 0.20 ± 0.03 by default; intake here 0.25 ± 0.05, given after the aims.
    const Job job = Accepted(File(R"("aimExhaust": "0.22", "aimIntake": "0.21", "nominalIntake": "0.25", )"
                                  R"("toleranceIntake": "5")"));
    EXPECT_EQ(job.aimExhaustText, "0.22");
    EXPECT_EQ(job.aimIntakeText, "0.21");
    const Job plain = Accepted(File(""));
    EXPECT_EQ(plain.aimExhaustText, "") << "left out: the nominal";
    EXPECT_EQ(plain.aimIntakeText, "");
    EXPECT_EQ(Accepted(File(R"("aimExhaust": "0.18")")).aimExhaustText, "0.18");

    // Aims need exactly two decimals, so the short "0.2" is refused even though a nominal of "0.6"
    // was accepted. With the default intake nominal of 0.15 and tolerance digit 5, 0.20 lies on
    // the upper limit and is refused.
    const BadFile files[] = {
        {"on the upper limit", File(R"("aimExhaust": "0.23")"), "aimExhaust", K::Unexpected, E::AimPoint,
         "\"0.23\""},
        {"on the lower limit", File(R"("aimExhaust": "0.17")"), "aimExhaust", K::Unexpected, E::AimPoint,
         "\"0.17\""},
        {"outside the side's own tolerance", File(R"("aimIntake": "0.20", "toleranceIntake": "5")"), "aimIntake",
         K::Unexpected, E::AimPoint, "\"0.20\""},
        {"three decimals", File(R"("aimExhaust": "0.205")"), "aimExhaust", K::Unexpected, E::AimPoint,
         "\"0.205\""},
        {"a short form", File(R"("aimExhaust": "0.2")"), "aimExhaust", K::Unexpected, E::AimPoint, "\"0.2\""},
        {"a number", File(R"("aimExhaust": 0.2)"), "aimExhaust", K::Unexpected, E::AimPoint, "0.2"},
        {"empty", File(R"("aimIntake": "")"), "aimIntake", K::Unexpected, E::AimPoint, "\"\""},
    };
    for (const BadFile& file : files)
        ExpectRefused(file);
}

TEST(ReadJob, AValveGivenTwiceNamesItsFirstPlace)
{
    const JobError error = Refused(File(Valves(Valve(R"("measured": "0.20", "shim": "120")", 2, "intake", "II") + ","
                                               + Valve(R"("measured": "0.30", "shim": "120")", 2, "intake", "II"))));
    EXPECT_EQ(error.kind, JobErrorKind::RepeatedValve);
    // The error also names the first listing, so both places can be shown.
    EXPECT_EQ(error.firstKey, "valves[0]");
    EXPECT_EQ(error.slot, 8);
}

TEST(ReadJob, RefusesSparesOutsideTheJobsList)
{
    // Counts run from 1 to 99 as numbers. Shim numbers must be in the list of the job's own brand,
    // so Honda's 120 is refused for Kawasaki. A repeated number is named at the later entry,
    // spares[2], with that number as found.
    const BadFile files[] = {
        {"spares as an object", File(R"("spares": {"shim": "120", "count": 1})"), "spares", K::Unexpected,
         E::SpareList, "{…}"},
        {"a number not in the list", File(R"("spares": [{"shim": "121", "count": 1}])"), "spares[0].shim",
         K::Unexpected, E::ShimNumber, "\"121\""},
        {"a number of another brand", File(R"("brand": "Kawasaki", "spares": [{"shim": "120", "count": 1}])"),
         "spares[0].shim", K::Unexpected, E::ShimNumber, "\"120\""},
        {"no count", File(R"("spares": [{"shim": "120"}])"), "spares[0].count", K::Missing, E::SpareCount},
        {"count 0", File(R"("spares": [{"shim": "120", "count": 0}])"), "spares[0].count", K::Unexpected,
         E::SpareCount, "0"},
        {"count 100", File(R"("spares": [{"shim": "120", "count": 100}])"), "spares[0].count", K::Unexpected,
         E::SpareCount, "100"},
        {"count 1.5", File(R"("spares": [{"shim": "120", "count": 1.5}])"), "spares[0].count", K::Unexpected,
         E::SpareCount, "1.5"},
        {"count as text", File(R"("spares": [{"shim": "120", "count": "2"}])"), "spares[0].count", K::Unexpected,
         E::SpareCount, "\"2\""},
        {"a number twice",
         File(R"("spares": [{"shim": "125", "count": 1}, {"shim": "120", "count": 1}, {"shim": "125", "count": 2}])"),
         "spares[2].shim", K::RepeatedSpare, E::Object, "\"125\""},
    };
    for (const BadFile& file : files)
        ExpectRefused(file);
}

TEST(ReadJob, RefusesInvalidUtf8WithItsPlace)
{
    struct Case {
        const char* name;
        QByteArray bytes; // inserted in the third line after "  ", "Ц" and "x"
    };
    const Case cases[] = {
        {"a stray continuation byte", "\x80"},
        {"a byte that never occurs", "\xFF"},
        {"an overlong slash", "\xC0\xAF"},
        {"an overlong three-byte form", "\xE0\x80\xAF"},
        {"a surrogate", "\xED\xA0\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80"},
        {"a cut sequence", "\xE2\x82"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Inside a text value, where QJsonDocument would look at it, and at the
        // very end of the file, where it would not.
        for (const bool atEnd : {false, true}) {
            // Worked column for the inner case: two blanks, "note" in quotes, the colon, a blank,
            // the opening quote, Ц and x take 13 characters. The bad byte is character 14,
            // although Ц takes two bytes.
            const QByteArray line = "  \"note\": \"Цx" + (atEnd ? QByteArray() : c.bytes) + "\"\n";
            const QByteArray bytes = "{\"format\": \"korvane-job\",\n\"version\": 1,\n" + line + "}"
                                     + (atEnd ? "\n  " + c.bytes : QByteArray());
            const JobError error = Refused(bytes);
            EXPECT_EQ(error.kind, JobErrorKind::NotUtf8);
            EXPECT_EQ(error.key, kWholeFileKey);
            EXPECT_EQ(error.line, atEnd ? 5 : 3);
            EXPECT_EQ(error.column, atEnd ? 3 : 14); // counted in characters
        }
    }
}

TEST(ReadJob, NamesWhereTheJsonTextBreaks)
{
    const JobError error = Refused("{\"format\": \"korvane-job\",\n  \"version\": 1,\n  \"brand\" \"Honda\"\n}");
    EXPECT_EQ(error.kind, JobErrorKind::NotJson);
    EXPECT_EQ(error.line, 3);
    // Where the colon is missing, or just past what stands there instead.
    EXPECT_GE(error.column, 10);
    EXPECT_LE(error.column, 12);
}

TEST(ReadJob, TheSizeLimitIsOneMebibyte)
{
    // A valid job padded with blanks to the limit, and one blank more.
    QByteArray bytes = File();
    // File() is padded with blanks so that the total is exactly kMaxJobFileBytes.
    bytes.append(QByteArray(kMaxJobFileBytes - bytes.size(), ' '));
    ASSERT_EQ(bytes.size(), 1024 * 1024);
    // A file exactly at the limit is read; only a larger one is refused.
    EXPECT_TRUE(std::holds_alternative<Job>(ReadJob(bytes)));
    bytes.append(' ');
    const JobError error = Refused(bytes);
    // One byte over, the file is refused for its size even though its JSON stays valid.
    EXPECT_EQ(error.kind, JobErrorKind::TooLarge);
    EXPECT_EQ(error.key, kWholeFileKey);
}

} // namespace
} // namespace korvane

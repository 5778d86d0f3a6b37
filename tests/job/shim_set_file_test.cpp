// The shim set file and a job carrying its shim set: refusals by key, round
// trips, and the user's folder of sets.

#include "job/job_reader.h"
#include "job/job_valve_set.h"
#include "job/job_writer.h"
#include "job/shim_set_file.h"
#include "job/shim_set_store.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace korvane {
namespace {

// Kept in exactly the writer's layout, two-space indent, one shim per line and a final newline, so
// it serves as the reader's input and the writer's expected bytes.
const char* const kKitFile = R"({
  "format": "korvane-shims",
  "version": 1,
  "name": "Kit 0.02",
  "diameter": "7.48",
  "shims": [
    {"number": 200, "thickness": "2.000", "partNumber": "K-200"},
    {"number": 202, "thickness": "2.020"},
    {"number": 204, "thickness": "2.040"}
  ]
}
)";

ShimSet Kit()
{
    // The value reading the kit must give: thicknesses as whole thousandths, 2.000 as 2000, and a
    // shim without a part number as an empty string.
    return {"Kit 0.02", "7.48", {{200, 2000, "K-200"}, {202, 2020, ""}, {204, 2040, ""}}};
}

// The kit file with `from` replaced by `to` (the first place only).
QByteArray KitWith(const std::string& from, const std::string& to)
{
    std::string text = kKitFile;
    // Only the first match is replaced, so each `from` must first occur where the change is meant;
    // "\"number\": 202", for one, only matches the second shim.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    return QByteArray::fromStdString(text);
}

TEST(ShimSetFile, ReadsTheSetAndWritesTheSameBytes)
{
    const ShimSetReading reading = ReadShimSet(kKitFile);
    ASSERT_TRUE(std::holds_alternative<ShimSet>(reading)) << std::get<JobError>(reading).key;
    EXPECT_EQ(std::get<ShimSet>(reading), Kit());
    // Writing the read set gives the file's own text, so kKitFile and the writer's format must
    // change together.
    EXPECT_EQ(WriteShimSet(Kit()).toStdString(), kKitFile);
}

TEST(ShimSetFile, GeneratedKitsRoundTrip)
{
    for (const std::int32_t step : {20, 25, 50}) {
        // Sets generated over 1200 to 3500 with each step must survive writing and reading
        // unchanged.
        const ShimSet set = GenerateShimSet("Generic 9.48", "9.48", 1200, 3500, step);
        const ShimSetReading reading = ReadShimSet(WriteShimSet(set));
        ASSERT_TRUE(std::holds_alternative<ShimSet>(reading)) << step;
        EXPECT_EQ(std::get<ShimSet>(reading), set);
    }
}

// A file made from a good one by replacing `from` with `to`, refused naming `key`.
struct Refusal {
    // Used as the generated test's name, so it must be unique and only letters, digits or
    // underscores, as googletest requires.
    const char* name;
    std::string from;
    std::string to;
    // The place the reader names: members joined by dots, array places in brackets counted from
    // zero, so "shims[1].number" is the second shim's number.
    const char* key;
};

// Among the rows: a number repeated in the third shim is refused at that later shim, shims[2]; a
// thickness equal to the one before counts as not increasing; leaving one shim is refused at
// "shims"; a second "name" key is refused at "name"; broken syntax is refused at kWholeFileKey; a
// maker's name is refused as a set name; 61 characters break the name's limit and 41 the part
// number's.
const Refusal kRefusals[] = {
    {"other_format", "\"korvane-shims\"", "\"korvane-job\"", "format"},
    {"no_format", "\"format\": \"korvane-shims\",", "", "format"},
    {"version_2", "\"version\": 1", "\"version\": 2", "version"},
    {"version_as_text", "\"version\": 1", "\"version\": \"1\"", "version"},
    {"no_name", "\"name\": \"Kit 0.02\",", "", "name"},
    {"name_a_number", "\"Kit 0.02\"", "7", "name"},
    {"maker_name", "\"Kit 0.02\"", "\"Suzuki\"", "name"},
    {"name_too_long", "\"Kit 0.02\"", "\"" + std::string(61, 'k') + "\"", "name"},
    {"diameter_a_number", "\"7.48\"", "7.48", "diameter"},
    {"diameter_too_large", "\"7.48\"", "\"51.00\"", "diameter"},
    {"no_shims", "\"shims\"", "\"shimz\"", "shims"},
    {"shims_an_object", "\"shims\": [", "\"shims\": {}, \"other\": [", "shims"},
    {"shim_a_number", "{\"number\": 202, \"thickness\": \"2.020\"}", "202", "shims[1]"},
    {"number_as_text", "\"number\": 202", "\"number\": \"202\"", "shims[1].number"},
    {"number_fraction", "\"number\": 202", "\"number\": 202.5", "shims[1].number"},
    {"number_zero", "\"number\": 202", "\"number\": 0", "shims[1].number"},
    {"number_twice", "\"number\": 204", "\"number\": 200", "shims[2].number"},
    {"no_number", "\"number\": 202, ", "", "shims[1].number"},
    {"thickness_a_number", "\"thickness\": \"2.020\"", "\"thickness\": 2.02", "shims[1].thickness"},
    {"thickness_four_decimals", "\"2.020\"", "\"2.0205\"", "shims[1].thickness"},
    {"thickness_comma", "\"2.020\"", "\"2,020\"", "shims[1].thickness"},
    {"thickness_not_increasing", "\"2.040\"", "\"2.020\"", "shims[2].thickness"},
    {"thickness_too_thin", "\"2.000\"", "\"0.499\"", "shims[0].thickness"},
    {"no_thickness", ", \"thickness\": \"2.020\"", "", "shims[1].thickness"},
    {"part_number_a_number", "\"K-200\"", "200", "shims[0].partNumber"},
    {"part_number_too_long", "\"K-200\"", "\"" + std::string(41, 'P') + "\"", "shims[0].partNumber"},
    {"one_shim", ",\n    {\"number\": 202, \"thickness\": \"2.020\"},\n    {\"number\": 204, \"thickness\": \"2.040\"}",
     "", "shims"},
    {"key_twice", "\"name\": \"Kit 0.02\",", "\"name\": \"Kit 0.02\", \"name\": \"Kit\",", "name"},
    {"not_json", "\"shims\": [", "\"shims\": [,", kWholeFileKey},
};

// Each row of kRefusals runs as its own test under this fixture.
class ShimSetFileRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ShimSetFileRefusal, NamesTheKey)
{
    const ShimSetReading reading = ReadShimSet(KitWith(GetParam().from, GetParam().to));
    ASSERT_TRUE(std::holds_alternative<JobError>(reading));
    const JobError& error = std::get<JobError>(reading);
    EXPECT_EQ(error.key, GetParam().key) << JobErrorText(error, UiLanguage::English);
    // Besides the error's key, the English text itself must contain the key, so the message shows
    // where in the file the fault is.
    EXPECT_NE(JobErrorText(error, UiLanguage::English).find(GetParam().key), std::string::npos);
}

// Names each instance after the row, as Cases/ShimSetFileRefusal.NamesTheKey/other_format, so a
// failure says which file broke.
INSTANTIATE_TEST_SUITE_P(Cases, ShimSetFileRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShimSetFile, AReasonSaysWhatWasExpectedAndFound)
{
    const ShimSetReading reading = ReadShimSet(KitWith("\"2.020\"", "\"2,020\""));
    ASSERT_TRUE(std::holds_alternative<JobError>(reading));
    // The full reason: the key, what was expected with its form and range, and the found value as
    // the file writes it, quotes included.
    EXPECT_EQ(JobErrorText(std::get<JobError>(reading), UiLanguage::English),
              "shims[1].thickness: expected a thickness of the form d.ddd from 0.500 to 9.999, found \"2,020\"");
}

// The whole refusal in both languages: a number is echoed as the file writes
// it (2^63 reads as a double that prints as 9223372036854776000), a value of
// the wrong kind says what kind was expected, and the size limit is the set
// file's own.
struct RefusalText {
    const char* name;
    // Built with KitWith or KitPaddedTo when the table is initialised, before any test runs.
    QByteArray file;
    std::string english;
    std::string russian; // empty: the English reason is the set's, in both
};

QByteArray KitPaddedTo(qsizetype size)
{
    // Spaces after the kit's closing brace and newline keep the JSON valid, so only the size
    // decides the outcome; `size` must be at least the kit's own length.
    QByteArray bytes(kKitFile);
    bytes.append(QByteArray(size - bytes.size(), ' '));
    return bytes;
}

// Rows check that found values are echoed from the file's text, not reparsed: 2^63 and 2^63+1 as
// written, "202.50" with its zero, "1E7" with its exponent, a long decimal thickness in full.
// Fifty nines are cut to forty with an ellipsis. Only the size row has its own Russian text; the
// rest expect the same English reason in both languages.
const RefusalText kRefusalTexts[] = {
    {"name_a_number", KitWith("\"Kit 0.02\"", "5"),
     "name: expected a name, a text of 1 to 60 characters, found 5", ""},
    {"name_61_characters", KitWith("\"Kit 0.02\"", "\"" + std::string(61, 'k') + "\""),
     "name: expected a name of 1 to 60 characters, found 61 characters", ""},
    {"number_two_to_the_63", KitWith("\"number\": 202", "\"number\": 9223372036854775808"),
     "shims[1].number: expected a whole number from 1 to 999999, found 9223372036854775808", ""},
    {"number_with_a_trailing_zero", KitWith("\"number\": 202", "\"number\": 202.50"),
     "shims[1].number: expected a whole number from 1 to 999999, found 202.50", ""},
    {"number_with_an_exponent", KitWith("\"number\": 202", "\"number\": 1E7"),
     "shims[1].number: expected a whole number from 1 to 999999, found 1E7", ""},
    {"number_of_50_digits", KitWith("\"number\": 202", "\"number\": " + std::string(50, '9')),
     "shims[1].number: expected a whole number from 1 to 999999, found " + std::string(40, '9') + "…", ""},
    {"thickness_a_long_number", KitWith("\"thickness\": \"2.020\"", "\"thickness\": 2.0200000000000000000001"),
     "shims[1].thickness: expected a thickness of the form d.ddd from 0.500 to 9.999, found "
     "2.0200000000000000000001", ""},
    {"version_two_to_the_63", KitWith("\"version\": 1", "\"version\": 9223372036854775809"),
     "version: expected 1, the version of shim set files this program reads, found 9223372036854775809", ""},
    {"over_the_limit", KitPaddedTo(kMaxShimSetFileBytes + 1),
     "(file): larger than 1 MiB (1048576 bytes), the limit for a shim set file",
     "(file): больше 1 МиБ (1048576 байт) — предела для файла набора шайб"},
};

class ShimSetFileRefusalText : public ::testing::TestWithParam<RefusalText> {};

TEST_P(ShimSetFileRefusalText, SaysWhatWasExpectedAndFound)
{
    const RefusalText& row = GetParam();
    const ShimSetReading reading = ReadShimSet(row.file);
    ASSERT_TRUE(std::holds_alternative<JobError>(reading));
    const JobError& error = std::get<JobError>(reading);
    EXPECT_EQ(JobErrorText(error, UiLanguage::English), row.english);
    // An empty Russian text means the Russian reason must equal the English one.
    EXPECT_EQ(JobErrorText(error, UiLanguage::Russian), row.russian.empty() ? row.english : row.russian);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShimSetFileRefusalText, ::testing::ValuesIn(kRefusalTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// At the limit the set is read; a byte more, and the file is refused unread
// as a set file, from a path as from bytes.
TEST(ShimSetFile, TheSizeLimitIsTheSetFilesOwn)
{
    // Exactly at the limit the padded kit is still read as a set.
    EXPECT_TRUE(std::holds_alternative<ShimSet>(ReadShimSet(KitPaddedTo(kMaxShimSetFileBytes))));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.korvane-shims"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(KitPaddedTo(kMaxShimSetFileBytes + 1));
    // Closed here so the bytes are on disk before the reader opens the path.
    file.close();
    const ShimSetReading reading = ReadShimSetFile(path);
    ASSERT_TRUE(std::holds_alternative<JobError>(reading));
    // Checked by kind rather than text: from a path the large file is refused as a too-large shim
    // set file.
    EXPECT_EQ(std::get<JobError>(reading).kind, JobErrorKind::ShimSetTooLarge);
}

// A job made with a set carries it whole in place of the brand and size.
const char* const kSetJob = R"({
  "format": "korvane-job",
  "version": 1,
  "cylinders": 1,
  "shimSet": {"name": "Kit 0.02", "diameter": "7.48", "shims": [
    {"number": 200, "thickness": "2.000", "partNumber": "K-200"},
    {"number": 202, "thickness": "2.020"},
    {"number": 204, "thickness": "2.040"}]},
  "valves": [
    {"cylinder": 1, "side": "exhaust", "valve": "I", "measured": "0.25", "shim": "202"},
    {"cylinder": 1, "side": "intake", "valve": "II", "measured": "0.12", "thickness": "2.031"}
  ],
  "spares": [{"shim": "204", "count": 2}]
}
)";

QByteArray SetJobWith(const std::string& from, const std::string& to)
{
    // Same as KitWith but on the job that carries a set; the first match only.
    std::string text = kSetJob;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    return QByteArray::fromStdString(text);
}

TEST(ShimSetJob, ReadsTheSetAndTheValvesAgainstIt)
{
    const JobReading reading = ReadJob(kSetJob);
    ASSERT_TRUE(std::holds_alternative<Job>(reading))
        << JobErrorText(std::get<JobError>(reading), UiLanguage::English);
    const Job& job = std::get<Job>(reading);
    ASSERT_TRUE(job.shimSet);
    EXPECT_EQ(*job.shimSet, Kit());
    EXPECT_EQ(job.valves[1].shimNumberText, "202");
    // The set's 2.020 shows as "2.02 ", a pick's blanked trailing zero, while the typed "2.031" of
    // the intake II valve, slot 4, stays as typed.
    EXPECT_EQ(job.valves[1].thicknessText, "2.02 ");
    EXPECT_EQ(job.valves[4].thicknessText, "2.031");
    // The valves the file leaves out take the set's first shim.
    EXPECT_EQ(job.valves[2].shimNumberText, "200");
    // The spare's number is taken against the set, where 204 is its last shim.
    EXPECT_EQ(job.spares, (std::vector<SpareBoxEntry>{{204, 2}}));

    const ValveSet valveSet = ValveSetFromJob(job);
    ASSERT_TRUE(valveSet.settings.shimSet);
    // A typed thickness may be any a set's shim may have: the shim in the
    // engine need not be one of the set's.
    EXPECT_EQ(valveSet.settings.minThickness, 0.5L);
    // With a set the typed limits are 0.500 to 9.999, any thickness a set's shim may have, not the
    // set's own 2.000 to 2.040.
    EXPECT_EQ(valveSet.settings.maxThickness, 9.999L);
    EXPECT_EQ(JobFromValveSet(valveSet).shimSet, job.shimSet);

    const JobReading beyond = ReadJob(SetJobWith("\"2.031\"", "\"2.650\""));
    ASSERT_TRUE(std::holds_alternative<Job>(beyond));
    // So 2.650, beyond every shim in the set, is still read as typed.
    EXPECT_EQ(std::get<Job>(beyond).valves[4].thicknessText, "2.650");
}

TEST(ShimSetJob, WritesTheSetInPlaceOfBrandAndSizeAndReadsItBack)
{
    const Job job = std::get<Job>(ReadJob(kSetJob));
    const QByteArray written = WriteJob(job);
    // Neither brand nor shim size is written; the set takes their place.
    EXPECT_EQ(written.indexOf("\"brand\""), -1);
    EXPECT_EQ(written.indexOf("\"shimSize\""), -1);
    // The set is nested with its keys four spaces in and its shims six, one per line, as in a set
    // file.
    EXPECT_NE(written.indexOf("  \"shimSet\": {\n    \"name\": \"Kit 0.02\",\n    \"diameter\": \"7.48\",\n"
                              "    \"shims\": [\n      {\"number\": 200, \"thickness\": \"2.000\", "
                              "\"partNumber\": \"K-200\"},\n"),
              -1)
        << written.toStdString();
    const JobReading again = ReadJob(written);
    ASSERT_TRUE(std::holds_alternative<Job>(again));
    EXPECT_EQ(std::get<Job>(again), job);
    // Read back it is the same job, and writing that job gives the same bytes again.
    EXPECT_EQ(WriteJob(std::get<Job>(again)), written);
}

// A set rules out brand and shim size, both refused at "shimSet". Keys inside the set gain the
// "shimSet." prefix. Valve keys count objects in the file's array, so valves[1] is the second
// object, not a slot; 0.400 lies under the 0.500 any set's shim may have.
const Refusal kJobRefusals[] = {
    {"set_and_brand", "\"cylinders\": 1,", "\"cylinders\": 1, \"brand\": \"Honda\",", "shimSet"},
    {"set_and_size", "\"cylinders\": 1,", "\"cylinders\": 1, \"shimSize\": \"7.48\",", "shimSet"},
    {"set_not_object", "\"shimSet\": {", "\"shimSet\": 1, \"x\": {", "shimSet"},
    {"set_bad_thickness", "\"2.040\"", "\"2.010\"", "shimSet.shims[2].thickness"},
    {"set_maker_name", "\"Kit 0.02\"", "\"Yamaha\"", "shimSet.name"},
    {"valve_number_not_in_set", "\"shim\": \"202\"", "\"shim\": \"120\"", "valves[0].shim"},
    {"thickness_no_shim_has", "\"2.031\"", "\"0.400\"", "valves[1].thickness"},
    {"spare_not_in_set", "\"shim\": \"204\"", "\"shim\": \"205\"", "spares[0].shim"},
};

class ShimSetJobRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ShimSetJobRefusal, NamesTheKey)
{
    const JobReading reading = ReadJob(SetJobWith(GetParam().from, GetParam().to));
    ASSERT_TRUE(std::holds_alternative<JobError>(reading));
    EXPECT_EQ(std::get<JobError>(reading).key, GetParam().key)
        << JobErrorText(std::get<JobError>(reading), UiLanguage::English);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShimSetJobRefusal, ::testing::ValuesIn(kJobRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShimSetJob, AShimOutsideTheSetNamesTheSetInBothLanguages)
{
    // Shim 120 is not one of the set's numbers 200, 202 and 204.
    const JobError error = std::get<JobError>(ReadJob(SetJobWith("\"shim\": \"202\"", "\"shim\": \"120\"")));
    EXPECT_EQ(JobErrorText(error, UiLanguage::English),
              "valves[0].shim: expected a shim number of the shim set \"Kit 0.02\" (7.48 mm), \"200\" to "
              "\"204\", found \"120\"");
    // The Russian text names the same set, diameter and range; only the words around them change.
    EXPECT_EQ(JobErrorText(error, UiLanguage::Russian),
              "valves[0].shim: ожидается номер шайбы из списка: набор шайб \"Kit 0.02\" (7.48 мм), от "
              "\"200\" до \"204\", в файле \"120\"");
}

// A set inside a job and the job's own keys echo a number as written too.
TEST(ShimSetJob, ANumberIsEchoedAsTheFileWritesIt)
{
    const JobError inSet =
        std::get<JobError>(ReadJob(SetJobWith("\"number\": 202", "\"number\": 9223372036854775808")));
    // Inside a job, a number in the set's shims gets the "shimSet." prefix and is echoed as
    // written.
    EXPECT_EQ(JobErrorText(inSet, UiLanguage::English),
              "shimSet.shims[1].number: expected a whole number from 1 to 999999, found 9223372036854775808");
    const JobError cylinders =
        std::get<JobError>(ReadJob(SetJobWith("\"cylinders\": 1", "\"cylinders\": 9223372036854775808")));
    EXPECT_EQ(JobErrorText(cylinders, UiLanguage::English),
              "cylinders: expected 1, 2 or 4, found 9223372036854775808");
    // Checked by its fields rather than text: the spare's count keeps "2.50" as the file writes
    // it.
    const JobError count = std::get<JobError>(ReadJob(SetJobWith("\"count\": 2", "\"count\": 2.50")));
    EXPECT_EQ(count.key, "spares[0].count");
    EXPECT_EQ(count.found, "2.50");
}

// The package's kits are what generation from their range and step gives.
TEST(ShippedShimSets, AreTheGeneratedGenericKits)
{
    // No user folder: the shipped folder is passed as the first argument and the list of others is
    // empty.
    const ShimSetShelf shelf = LoadShimSets(QStringLiteral(KORVANE_SHIPPED_SHIM_SETS_DIR), {});
    EXPECT_TRUE(shelf.refused.empty());
    ASSERT_EQ(shelf.sets.size(), 4U);
    for (const StoredShimSet& stored : shelf.sets) {
        SCOPED_TRACE(stored.set.name);
        // A name containing "0.025" marks the kit generated with step 25; every other shipped kit
        // is taken as step 50.
        const std::int32_t step = stored.set.name.find("0.025") != std::string::npos ? 25 : 50;
        EXPECT_EQ(stored.set, GenerateShimSet(stored.set.name, stored.set.diameterText, 1200, 3500, step));
        QFile file(stored.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The shipped file's bytes must equal the writer's output, so a change to the writer's
        // format also means regenerating these files.
        EXPECT_EQ(file.readAll(), WriteShimSet(stored.set));
    }
}

// Both folders sit inside one temporary directory, which QTemporaryDir removes when the fixture
// ends.
class ShimSetStoreTest : public ::testing::Test {
protected:
    QString user() const { return dir.filePath(QStringLiteral("user")); }
    QString shipped() const { return dir.filePath(QStringLiteral("shipped")); }
    void Write(const QString& folder, const QString& name, const QByteArray& bytes)
    {
        // Makes the folder first, since the tests write into folders that do not exist yet.
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir dir;
};

TEST_F(ShimSetStoreTest, UserSetsFirstThenShippedKitsTheUsersNamesWin)
{
    ShimSet mine = Kit();
    mine.name = "generic 7.48";
    // StoreShimSet gives the stored file's path on success.
    ASSERT_TRUE(std::holds_alternative<QString>(StoreShimSet(mine, user())));
    ASSERT_TRUE(std::holds_alternative<QString>(StoreShimSet(Kit(), user())));
    Write(shipped(), QStringLiteral("a.korvane-shims"),
          WriteShimSet(GenerateShimSet("Generic 7.48", "7.48", 1200, 3500, 25)));
    Write(shipped(), QStringLiteral("b.korvane-shims"),
          WriteShimSet(GenerateShimSet("Generic 9.48", "9.48", 1200, 3500, 50)));
    Write(user(), QStringLiteral("broken.korvane-shims"), "{");
    Write(user(), QStringLiteral("other.txt"), "not a set");

    // User sets come first; the shipped "Generic 7.48" is dropped because the user's "generic
    // 7.48" has the same name in another case, leaving three sets.
    const ShimSetShelf shelf = LoadShimSets(user(), {shipped()});
    ASSERT_EQ(shelf.sets.size(), 3U);
    EXPECT_EQ(shelf.sets[0].set.name, "generic 7.48");
    EXPECT_FALSE(shelf.sets[0].shipped);
    EXPECT_EQ(shelf.sets[1].set.name, "Kit 0.02");
    EXPECT_EQ(shelf.sets[2].set.name, "Generic 9.48");
    EXPECT_TRUE(shelf.sets[2].shipped);
    // The broken set file is refused and listed; "other.txt" is neither read nor listed as
    // refused.
    ASSERT_EQ(shelf.refused.size(), 1U);
    EXPECT_TRUE(shelf.refused[0].path.endsWith(QStringLiteral("broken.korvane-shims")));
    // Find matches a name in any case and returns a pointer into the shelf's own list.
    EXPECT_EQ(shelf.Find("KIT 0.02"), &shelf.sets[1]);
    // A name already on the shelf gets " (2)" added.
    EXPECT_EQ(FreeShimSetName("Kit 0.02", shelf), "Kit 0.02 (2)");
}

TEST_F(ShimSetStoreTest, StoringNeverReplacesAnotherSetsFile)
{
    ShimSet first = Kit();
    first.name = "Kit 1";
    ShimSet second = Kit();
    // "Kit 1" and "Kit_1" give the same file name, so the second is stored under " (2)" instead of
    // overwriting the first.
    second.name = "Kit_1"; // the same file name
    const auto firstPath = StoreShimSet(first, user());
    const auto secondPath = StoreShimSet(second, user());
    ASSERT_TRUE(std::holds_alternative<QString>(firstPath));
    ASSERT_TRUE(std::holds_alternative<QString>(secondPath));
    EXPECT_NE(std::get<QString>(firstPath), std::get<QString>(secondPath));
    EXPECT_TRUE(std::get<QString>(secondPath).endsWith(QStringLiteral("Kit_1 (2).korvane-shims")));
    // Storing a set again replaces its own file.
    first.shims[1].partNumber = "K-202";
    // Storing a set with an existing name writes to its own path again, so the folder still holds
    // two sets and the changed part number is read back.
    EXPECT_EQ(std::get<QString>(StoreShimSet(first, user())), std::get<QString>(firstPath));
    EXPECT_EQ(LoadShimSets(user(), {}).sets.size(), 2U);
    EXPECT_EQ(LoadShimSets(user(), {}).Find("Kit 1")->set, first);
}

} // namespace
} // namespace korvane

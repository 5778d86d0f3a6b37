/*
 * Checks a job file's bytes in full and builds a Job from them, refusing the file at the first
 * failed check instead of correcting it. JobObject vets the raw bytes: size, UTF-8, byte-order
 * mark, JSON syntax, a top-level object and no repeated keys. ReadCheckedJob then reads each key
 * through ObjectReader, which keeps the dotted path of every value for error reports. Every check
 * ends by throwing a Refusal, which the public entry points catch and return as a JobError, so no
 * half-read job escapes. The catalogue is settled before valves and spares are read, since their
 * shim numbers and thicknesses are checked against it.
 */
#include "job/job_reader.h"

#include "core/catalogue_fit.h"
#include "core/field_rules.h"
#include "core/shim_catalogue.h"
#include "core/shim_numbers.h"
#include "core/catalogue_in_force.h"
#include "core/odometer.h"
#include "job/job_aim.h"
#include "job/job_file_words.h"
#include "job/job_valve_set.h"
#include "job/shim_set_json.h"
#include "job/json_text.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLatin1String>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane {

namespace {

namespace words = job_file_words;

// Thrown inside the reader only: the first check that fails ends the reading.
struct Refusal {
    // Carried through the throw so the public entry points can return it unchanged or, for a
    // refused number, with its text as the file writes it.
    JobError error;
};

[[noreturn]] void Refuse(JobError error) { throw Refusal{std::move(error)}; }

// The catalogue a job's shim numbers and thicknesses are checked against,
// as an error names it.
struct CatalogueName {
    Brand brand = Brand::Honda;
    int shimSize = 0;
    // Set only when the job's catalogue is its own shim set, not a maker's.
    std::optional<ShimSet> shimSet;
};

// Builds an Unexpected error from the key's full path, what was wanted, the found value as text
// and, when the value was checked against a catalogue, that catalogue's brand, size and set.
[[noreturn]] void RefuseValue(const std::string& key, JobExpected expected, const QJsonValue& found,
                              const std::optional<CatalogueName>& catalogue = std::nullopt)
{
    JobError error;
    error.kind = JobErrorKind::Unexpected;
    error.key = key;
    error.expected = expected;
    error.found = FoundJsonText(found);
    if (catalogue) {
        error.brand = catalogue->brand;
        error.shimSize = catalogue->shimSize;
        error.shimSet = catalogue->shimSet;
    }
    Refuse(std::move(error));
}

[[noreturn]] void RefuseMissing(const std::string& key, JobExpected expected)
{
    JobError error;
    error.kind = JobErrorKind::Missing;
    error.key = key;
    error.expected = expected;
    Refuse(std::move(error));
}

// Paths join with dots, and the root has an empty path: "" and "cylinders" give "cylinders", while
// "valves[2]" and "shim" give "valves[2].shim".
std::string KeyPath(const std::string& parent, std::string_view key)
{
    return parent.empty() ? std::string(key) : parent + "." + std::string(key);
}

// Example: "valves" and 2 give "valves[2]".
std::string ElementPath(std::string_view array, qsizetype index)
{
    return std::string(array) + "[" + std::to_string(index) + "]";
}

QJsonValue Member(const QJsonObject& object, std::string_view key)
{
    // The key is passed as a Latin-1 view with an explicit length, so the view need not end in a
    // null.
    return object.value(QLatin1String(key.data(), static_cast<qsizetype>(key.size())));
}

// One object of the file and the path of its keys.
class ObjectReader {
public:
    // Every refusal these helpers raise reports path(key), so errors name the value's place in the
    // file.
    ObjectReader(QJsonObject object, std::string path) : object_(std::move(object)), path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    std::string path(std::string_view key) const { return KeyPath(path_, key); }
    QJsonValue value(std::string_view key) const { return Member(object_, key); }
    bool has(std::string_view key) const { return !value(key).isUndefined(); }

    // The value, or nothing when the key is left out; a value of another JSON
    // type is refused.
    std::optional<std::string> text(std::string_view key, JobExpected expected) const
    {
        const QJsonValue found = value(key);
        if (found.isUndefined())
            return std::nullopt;
        if (!found.isString())
            RefuseValue(path(key), expected, found);
        return found.toString().toStdString();
    }

    // A missing key is refused as Missing, and a present key of the wrong type is refused inside
    // text. The dereference therefore only runs on a value.
    std::string requiredText(std::string_view key, JobExpected expected) const
    {
        if (!has(key))
            RefuseMissing(path(key), expected);
        return *text(key, expected);
    }

    // A whole number from `low` to `high`, or nothing when left out.
    std::optional<int> integer(std::string_view key, JobExpected expected, int low, int high) const
    {
        const QJsonValue found = value(key);
        if (found.isUndefined())
            return std::nullopt;
        // Non-numbers read as -1 here but are refused by the isDouble test anyway. With a range of
        // 1 to 4, the value 2.5 fails the floor test and 5 fails the range, so both are refused.
        const double number = found.toDouble(-1);
        if (!found.isDouble() || number != std::floor(number) || number < low || number > high)
            RefuseValue(path(key), expected, found);
        // The range check above keeps the cast within int.
        return static_cast<int>(number);
    }

    int requiredInteger(std::string_view key, JobExpected expected, int low, int high) const
    {
        if (!has(key))
            RefuseMissing(path(key), expected);
        return *integer(key, expected, low, high);
    }

    // The index of the value in `names`, or nothing when left out.
    template <class Names>
    std::optional<int> choice(std::string_view key, JobExpected expected, const Names& names) const
    {
        // The value must be a string equal to one of the names. Its index is the enum value
        // callers cast it to, so the order of `names` matters.
        const std::optional<std::string> found = text(key, expected);
        if (!found)
            return std::nullopt;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (*found == names[i])
                return static_cast<int>(i);
        }
        // No name matched, so the value is refused and the loop's end never returns.
        RefuseValue(path(key), expected, value(key));
    }

    template <class Names>
    int requiredChoice(std::string_view key, JobExpected expected, const Names& names) const
    {
        if (!has(key))
            RefuseMissing(path(key), expected);
        return *choice(key, expected, names);
    }

private:
    QJsonObject object_;
    std::string path_;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "0.2" as the field "9.99" holds it: "0.20". One digit before the point, up
// to `decimals` after it, nothing else; nothing when the text does not fit.
std::optional<std::string> FieldText(const std::string& text, int decimals)
{
    // With two decimals, "0.2" and "5" pass the shape test, "12.3" fails at its second character
    // and "0.234" is one digit too long.
    if (text.empty() || !IsDigit(text[0]))
        return std::nullopt;
    if (text.size() > 1) {
        if (text[1] != '.' || text.size() > static_cast<std::size_t>(2 + decimals))
            return std::nullopt;
        for (std::size_t i = 2; i < text.size(); ++i) {
            if (!IsDigit(text[i]))
                return std::nullopt;
        }
    }
    return BlankRepair(LayIntoPattern(text, decimals), static_cast<std::size_t>(2 + decimals));
}

// A d.dd or d.ddd text that the field's rule leaves as it is.
template <class Rule>
std::string RuledText(const ObjectReader& object, std::string_view key, JobExpected expected, int decimals,
                      const std::string& text, Rule rule,
                      const std::optional<CatalogueName>& catalogue = std::nullopt)
{
    // The text is first put into the field's shape. The file is refused if that fails or if the
    // field's rule would change the shaped text, so a value is taken only as the window would keep
    // it.
    const std::optional<std::string> fieldText = FieldText(text, decimals);
    if (!fieldText || rule(*fieldText) != *fieldText)
        RefuseValue(object.path(key), expected, object.value(key), catalogue);
    return *fieldText;
}

// The field falls back to its starting text, which is what `nominalText`
// holds when called.
void ReadNominal(const ObjectReader& root, std::string_view key, std::string& nominalText)
{
    if (const auto text = root.text(key, JobExpected::Nominal)) {
        // Copied before the assignment so the rule is given the starting text to fall back to
        // while nominalText is being replaced.
        const std::string resetText = nominalText;
        nominalText = RuledText(root, key, JobExpected::Nominal, 2, *text,
                                [&resetText](const std::string& t) { return NominalRule(t, resetText); });
    }
}

// An aim point: d.dd strictly inside the side's nominal ± tolerance, read
// after both.
void ReadAim(const ObjectReader& root, std::string_view key, const std::string& nominalText,
             const std::string& digitText, std::string& aimText)
{
    // An absent aim leaves aimText as it was.
    if (!root.has(key))
        return;
    const QJsonValue value = root.value(key);
    // A non-string reads as empty text here and is refused by the isString test below.
    const std::string text = value.toString().toStdString();
    // The refusal carries the nominal and the tolerance digit so the message can show the range
    // the aim had to fall inside.
    if (!value.isString() || !AimInsideTolerance(text, nominalText, digitText)) {
        JobError error;
        error.kind = JobErrorKind::Unexpected;
        error.key = root.path(key);
        error.expected = JobExpected::AimPoint;
        error.found = FoundJsonText(value);
        error.nominalText = nominalText;
        error.toleranceDigitText = digitText;
        Refuse(std::move(error));
    }
    aimText = text;
}

void ReadToleranceDigit(const ObjectReader& root, std::string_view key, std::string& digitText)
{
    if (const auto text = root.text(key, JobExpected::ToleranceDigit)) {
        // Exactly one digit character is accepted, and the tolerance rule must leave it unchanged.
        if (text->size() != 1 || !IsDigit((*text)[0]) || ToleranceRule(*text) != *text)
            RefuseValue(root.path(key), JobExpected::ToleranceDigit, root.value(key));
        digitText = *text;
    }
}

// The catalogue a job's shim numbers and thicknesses are checked against: a
// maker's, or the job's own shim set.
struct JobCatalogue {
    CatalogueInForce catalogue;
    std::vector<ShimNumber> numbers;

    // The selector numbers are fetched once so every ListNumber call can scan them.
    explicit JobCatalogue(CatalogueInForce inForce)
        : catalogue(std::move(inForce)), numbers(catalogue.SelectorNumbers())
    {
    }
    CatalogueName name() const
    {
        CatalogueName name{catalogue.brand(), catalogue.shimSize(), std::nullopt};
        if (catalogue.shimSet())
            name.shimSet = *catalogue.shimSet();
        return name;
    }
};

// A number of the catalogue's list written as the list shows it ("120", not
// "0120" or "120.0").
ShimNumber ListNumber(const ObjectReader& object, std::string_view key, const JobCatalogue& catalogue)
{
    // A JSON number is refused here, because the list's numbers must be written as strings.
    // Matching compares decimal text, so leading zeros or a fraction find no entry.
    const std::string text = object.requiredText(key, JobExpected::ShimNumber);
    for (const ShimNumber number : catalogue.numbers) {
        if (std::to_string(number) == text)
            return number;
    }
    RefuseValue(object.path(key), JobExpected::ShimNumber, object.value(key), catalogue.name());
}

ObjectReader ElementObject(const QJsonArray& array, qsizetype index, std::string_view arrayKey)
{
    const std::string path = ElementPath(arrayKey, index);
    const QJsonValue element = array.at(index);
    // A non-object element is refused under its indexed path, such as "valves[3]".
    if (!element.isObject())
        RefuseValue(path, JobExpected::Object, element);
    return ObjectReader(element.toObject(), path);
}

// Slots run 1 to 16, four per cylinder: cylinder 2, side 1, valve 0 gives 4 + 2 + 0 + 1 = 7. The
// writer writes side 0 for exhaust slots and valve 0 for valve one.
int SlotOf(int cylinder, int side, int valve) { return 4 * (cylinder - 1) + 2 * side + valve + 1; }

SlotInputs ReadValveInputs(const ObjectReader& valve, const JobCatalogue& catalogue)
{
    SlotInputs inputs;
    // The measured clearance is required and must be a two-decimal text that the measured rule
    // keeps.
    inputs.measuredText = RuledText(valve, words::kMeasured, JobExpected::Measured, 2,
                                    valve.requiredText(words::kMeasured, JobExpected::Measured), MeasuredRule);

    const bool byNumber = valve.has(words::kShim);
    const bool byThickness = valve.has(words::kThickness);
    // Exactly one of shim and thickness must be given; both or neither is refused with the valve's
    // path.
    if (byNumber == byThickness) {
        JobError error;
        error.kind = byNumber ? JobErrorKind::ShimAndThickness : JobErrorKind::NoShimOrThickness;
        error.key = valve.path();
        Refuse(std::move(error));
    }
    if (byNumber) {
        const ShimNumber number = ListNumber(valve, words::kShim, catalogue);
        inputs.shimNumberText = std::to_string(number);
        // What the thickness field shows after a pick of that number.
        inputs.thicknessText = ThicknessText(catalogue.catalogue.ThicknessOf(number));
    } else {
        // A typed thickness leaves the shim number blank, as the window shows it. The thickness is
        // checked, with up to three decimals, by the thickness rule against the catalogue's
        // limits.
        inputs.shimNumberText = kBlankItem;
        const long double low = catalogue.catalogue.MinThickness();
        const long double high = catalogue.catalogue.MaxThickness();
        inputs.thicknessText = RuledText(
            valve, words::kThickness, JobExpected::Thickness, 3,
            valve.requiredText(words::kThickness, JobExpected::Thickness),
            [low, high](const std::string& t) { return ThicknessRule(t, low, high); },
            catalogue.name());
    }
    return inputs;
}

// Valves the file leaves out keep what a freshly started window shows,
// brought in line with the job's catalogue.
void ReadValves(const ObjectReader& root, const JobCatalogue& catalogue, SlotArray<SlotInputs>& valves,
                SlotArray<std::string>& clearanceAfter)
{
    // Holds each slot's first path. An empty entry means the file has not yet named that slot,
    // which works because element paths are never empty.
    SlotArray<std::string> firstKey;
    const QJsonValue list = root.value(words::kValves);
    // A missing list reads as empty, which leaves every valve to be fitted below.
    if (!list.isUndefined() && !list.isArray())
        RefuseValue(root.path(words::kValves), JobExpected::ValveList, list);
    const QJsonArray array = list.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const ObjectReader valve = ElementObject(array, i, words::kValves);
        // The cylinder is checked against 1 to 4 whatever the job's cylinder count, so valves of
        // hidden cylinders can be given.
        const int cylinder = valve.requiredInteger(words::kCylinder, JobExpected::Cylinder, 1, 4);
        const int side = valve.requiredChoice(words::kSide, JobExpected::Side, words::kSideNames);
        const int name = valve.requiredChoice(words::kValve, JobExpected::ValveName, words::kValveNames);
        const int slot = SlotOf(cylinder, side, name);
        // A second entry for the same slot is refused, naming both paths.
        if (!firstKey[slot].empty()) {
            JobError error;
            error.kind = JobErrorKind::RepeatedValve;
            error.key = valve.path();
            error.firstKey = firstKey[slot];
            error.slot = slot;
            Refuse(std::move(error));
        }
        firstKey[slot] = valve.path();
        valves[slot] = ReadValveInputs(valve, catalogue);
        // The clearance after is optional and is checked by the same rule as the measured value.
        if (const auto after = valve.text(words::kClearanceAfter, JobExpected::Measured))
            clearanceAfter[slot] = RuledText(valve, words::kClearanceAfter, JobExpected::Measured, 2, *after, MeasuredRule);
    }
    // Only slots the file never named are fitted, because named ones were already checked against
    // the catalogue.
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (firstKey[slot].empty())
            valves[slot] = FitToCatalogue(valves[slot], catalogue.catalogue);
    }
}

std::vector<SpareBoxEntry> ReadSpares(const ObjectReader& root, const JobCatalogue& catalogue)
{
    std::vector<SpareBoxEntry> spares;
    // Runs parallel to spares and holds the path of each entry, used to name the first of a
    // repeated shim.
    std::vector<std::string> keys;
    const QJsonValue list = root.value(words::kSpares);
    if (!list.isUndefined() && !list.isArray())
        RefuseValue(root.path(words::kSpares), JobExpected::SpareList, list);
    const QJsonArray array = list.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const ObjectReader spare = ElementObject(array, i, words::kSpares);
        SpareBoxEntry shims;
        shims.shim = ListNumber(spare, words::kShim, catalogue);
        // A linear scan for the shim number, done before the count is read, so a repeat is
        // reported even if its count is also bad.
        for (std::size_t k = 0; k < spares.size(); ++k) {
            if (spares[k].shim == shims.shim) {
                JobError error;
                error.kind = JobErrorKind::RepeatedSpare;
                error.key = spare.path(words::kShim);
                error.found = FoundJsonText(spare.value(words::kShim));
                error.firstKey = keys[k];
                Refuse(std::move(error));
            }
        }
        // Counts below 1 are refused, so no entry with zero shims is kept.
        shims.count = spare.requiredInteger(words::kCount, JobExpected::SpareCount, 1, kMaxSpareCount);
        spares.push_back(shims);
        keys.push_back(spare.path());
    }
    return spares;
}

QJsonObject JobObject(const QByteArray& bytes)
{
    // Checked before any parsing, so an oversized input is refused at once.
    if (bytes.size() > kMaxJobFileBytes) {
        JobError error;
        error.kind = JobErrorKind::TooLarge;
        Refuse(std::move(error));
    }
    // A byte-order mark is allowed; places are counted after it.
    static const QByteArray kByteOrderMark("\xEF\xBB\xBF");
    const QByteArray text = bytes.startsWith(kByteOrderMark) ? bytes.mid(kByteOrderMark.size()) : bytes;

    const auto refuseAt = [&text](JobErrorKind kind, qsizetype offset) {
        JobError error;
        error.kind = kind;
        const TextPlace place = PlaceOfByte(text, offset);
        error.line = place.line;
        error.column = place.column;
        Refuse(std::move(error));
    };
    // UTF-8 is checked before JSON parsing, so such a file is refused as NotUtf8 at the line and
    // column of its first bad byte.
    if (const auto invalid = FirstInvalidUtf8(text))
        refuseAt(JobErrorKind::NotUtf8, *invalid);
    // One mark at most: the JSON parser would pass over a second one, which
    // the checks of the raw text below would not.
    if (text.startsWith(kByteOrderMark))
        refuseAt(JobErrorKind::NotJson, 0);

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    // A parse error carries the parser's byte offset, which is turned into a line and column of
    // the text after the mark.
    if (parseError.error != QJsonParseError::NoError)
        refuseAt(JobErrorKind::NotJson, parseError.offset);
    // The document parsed but is not an object. The refusal, under the whole-file key, shows the
    // document's array as what was found.
    if (!document.isObject())
        RefuseValue(kWholeFileKey, JobExpected::Object, QJsonValue(document.array()));

    // The parsed object keeps only one value per key, so repeated keys are looked for in the raw
    // text.
    if (const auto repeated = FirstRepeatedKey(text)) {
        JobError error;
        error.kind = JobErrorKind::RepeatedKey;
        error.key = *repeated;
        Refuse(std::move(error));
    }
    return document.object();
}

Job ReadCheckedJob(const QByteArray& bytes)
{
    // The root's path is empty, so its keys are reported by name alone.
    const ObjectReader root(JobObject(bytes), {});

    // Format and version are checked before anything else is read. The version must be a JSON
    // number equal to the supported one.
    if (root.requiredText(words::kFormat, JobExpected::FormatName) != words::kFormatName)
        RefuseValue(root.path(words::kFormat), JobExpected::FormatName, root.value(words::kFormat));
    const QJsonValue version = root.value(words::kVersion);
    if (version.isUndefined())
        RefuseMissing(root.path(words::kVersion), JobExpected::Version);
    if (!version.isDouble() || version.toDouble() != words::kVersionNumber)
        RefuseValue(root.path(words::kVersion), JobExpected::Version, version);

    // Keys left out keep the starting job's values, so each reader below overwrites a value only
    // when its key is present.
    Job job = StartingJob();
    ReadNominal(root, words::kNominalExhaust, job.nominalExhaustText);
    ReadNominal(root, words::kNominalIntake, job.nominalIntakeText);
    ReadToleranceDigit(root, words::kToleranceExhaust, job.toleranceDigitExhaustText);
    ReadToleranceDigit(root, words::kToleranceIntake, job.toleranceDigitIntakeText);
    if (const auto mode = root.choice(words::kSelectionMode, JobExpected::SelectionMode, words::kSelectionModeNames))
        job.selectionMode = static_cast<SelectionMode>(*mode);
    const QJsonValue allNew = root.value(words::kAllNew);
    if (!allNew.isUndefined() && !allNew.isBool())
        RefuseValue(root.path(words::kAllNew), JobExpected::Boolean, allNew);
    // A missing flag keeps the starting value; a non-boolean was already refused just above.
    job.allNew = allNew.toBool(job.allNew);
    if (const auto count = root.integer(words::kCylinders, JobExpected::Cylinders, 1, 4)) {
        // Counts of 1, 2 and 4 are accepted. A count of 3 passes the range test and is refused
        // here.
        if (*count == 3)
            RefuseValue(root.path(words::kCylinders), JobExpected::Cylinders, root.value(words::kCylinders));
        job.cylinderCount = *count;
    }
    if (root.has(words::kShimSet)) {
        // A shim set replaces brand and size, so a file giving both is refused rather than
        // choosing one.
        if (root.has(words::kBrand) || root.has(words::kShimSize)) {
            JobError error;
            error.kind = JobErrorKind::ShimSetAndBrand;
            error.key = root.path(words::kShimSet);
            Refuse(std::move(error));
        }
        auto set = ShimSetFromJson(root.value(words::kShimSet), root.path(words::kShimSet), bytes);
        // A bad shim set is reported with the problem's own key and reason.
        if (auto* problem = std::get_if<ShimSetProblem>(&set)) {
            JobError error;
            error.kind = JobErrorKind::BadShimSet;
            error.key = problem->key;
            error.found = problem->reason;
            Refuse(std::move(error));
        }
        job.shimSet = std::get<ShimSet>(std::move(set));
    }
    // Read after the shim set. When a shim set is present these keys were refused above, so they
    // only ever set a maker's catalogue.
    if (const auto brand = root.choice(words::kBrand, JobExpected::Brand, words::kBrandNames))
        job.brand = static_cast<Brand>(*brand);
    if (const auto size = root.choice(words::kShimSize, JobExpected::ShimSize, words::kShimSizeNames))
        job.shimSize = *size;

    // Built only after brand, size and shim set are final, because valves and spares are checked
    // against it.
    const JobCatalogue catalogue(CatalogueOfJob(job));
    ReadValves(root, catalogue, job.valves, job.clearanceAfterTexts);
    if (const auto plan = root.choice(words::kPlan, JobExpected::Plan, words::kPlanNames))
        job.plan = static_cast<PlanStrategy>(*plan);
    job.spares = ReadSpares(root, catalogue);
    if (const auto engine = root.text(words::kEngine, JobExpected::EngineName)) {
        // A name of only whitespace is refused; any other text is kept as written, untrimmed.
        if (QString::fromStdString(*engine).trimmed().isEmpty())
            RefuseValue(root.path(words::kEngine), JobExpected::EngineName, root.value(words::kEngine));
        job.engine = *engine;
    }
    if (const auto odometer = root.integer(words::kOdometer, JobExpected::Odometer, 0, kMaxOdometer))
        job.odometer = *odometer;
    // Aims come last because each is checked against the nominal and tolerance digit already read
    // for its side.
    ReadAim(root, words::kAimExhaust, job.nominalExhaustText, job.toleranceDigitExhaustText, job.aimExhaustText);
    ReadAim(root, words::kAimIntake, job.nominalIntakeText, job.toleranceDigitIntakeText, job.aimIntakeText);
    return job;
}

} // namespace

std::variant<QJsonObject, JobError> JsonFileObject(const QByteArray& bytes)
{
    // Only Refusal is caught; any other exception passes out.
    try {
        return JobObject(bytes);
    } catch (const Refusal& refusal) {
        return refusal.error;
    }
}

JobReading ReadJob(const QByteArray& bytes)
{
    try {
        return ReadCheckedJob(bytes);
    } catch (Refusal& refusal) {
        // A number refused is shown as the file writes it (2^63 as
        // 9223372036854775808), not as the double it was read as.
        JobError error = std::move(refusal.error);
        // Only Unexpected errors are rewritten, and only when WrittenNumberAt returns the key's
        // written text.
        if (error.kind == JobErrorKind::Unexpected) {
            if (const std::optional<std::string> written = WrittenNumberAt(bytes, error.key))
                error.found = ShownNumber(*written);
        }
        return error;
    }
}

std::variant<QByteArray, JobError> ReadJobFileBytes(const QString& path)
{
    // The error starts as Unreadable and is switched to TooLarge once the file is open, so each
    // early return carries the right kind.
    JobError error;
    error.kind = JobErrorKind::Unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error.found = file.errorString().toStdString();
        return error;
    }
    error.kind = JobErrorKind::TooLarge;
    // A sequential device gives no size to test, so only the read loop below limits it.
    if (!file.isSequential() && file.size() > kMaxJobFileBytes)
        return error;
    // The size a file reports may be wrong (a device, a file still growing):
    // read one byte past the limit at most.
    QByteArray bytes;
    // Each read asks for no more than brings the total to one past the limit. With the
    // 1048576-byte limit the loop stops by 1048577 bytes, enough to tell an oversized file without
    // reading all of it.
    while (bytes.size() <= kMaxJobFileBytes) {
        const QByteArray chunk = file.read(kMaxJobFileBytes + 1 - bytes.size());
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    // A read error sets the kind back to Unreadable and carries the device's reason.
    if (file.error() != QFileDevice::NoError) {
        error.kind = JobErrorKind::Unreadable;
        error.found = file.errorString().toStdString();
        return error;
    }
    // The kind is still TooLarge here: more bytes than the limit means the file grew past it.
    if (bytes.size() > kMaxJobFileBytes)
        return error;
    return bytes;
}

JobReading ReadJobFile(const QString& path)
{
    std::variant<QByteArray, JobError> bytes = ReadJobFileBytes(path);
    if (const auto* error = std::get_if<JobError>(&bytes))
        return *error;
    return ReadJob(std::get<QByteArray>(bytes));
}

} // namespace korvane

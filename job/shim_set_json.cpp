/*
 * Turns a QJsonValue into a ShimSet and a ShimSet into JSON text. Reading goes ReadSet, then
 * RequiredText and Required for the members, then ReadShim for each array element. The first
 * problem throws SetRefusal, which ShimSetFromJson catches. A set that parses is then checked
 * whole by ShimSetProblemOf. Either way the problem's key is put under `path`. SetSource carries
 * the source bytes and the set's path so that a refused number is quoted as the text writes it.
 */
#include "job/shim_set_json.h"

#include "job/json_text.h"
#include "report/json_string.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <cstddef>
#include <utility>

namespace korvane {

namespace {

namespace words = shim_set_words;

// Thrown inside the reading only: the first problem ends it.
struct SetRefusal {
    ShimSetProblem problem;
};

[[noreturn]] void Refuse(std::string key, std::string reason)
{
    // The reason kind is always ShimSetReason::Other, and the remaining fields are left empty.
    throw SetRefusal{{std::move(key), std::move(reason), ShimSetReason::Other, {}, std::nullopt, std::nullopt}};
}

// The text the set is read from and where in it the set lies, so that a
// value is shown as the file writes it.
class SetSource {
public:
    SetSource(const QByteArray& json, const std::string& path) : json_(json), path_(path) {}

    // "found <value>" for the value at the set's key.
    std::string Found(const QJsonValue& value, const std::string& key) const
    {
        // Builds the key's path in the whole text. For path "shimSet" and key "shims[2].number" it
        // is "shimSet.shims[2].number"; an empty key names the set itself.
        return "found " + FoundJsonText(value, json_, path_.empty() ? key : key.empty() ? path_ : path_ + "." + key);
    }

private:
    // Both are references, so a SetSource must not outlive the bytes or the path it was made from.
    const QByteArray& json_;
    const std::string& path_;
};

QJsonValue Required(const QJsonObject& object, const std::string& key, const char* expected)
{
    const QJsonValue value = object.value(QString::fromStdString(key));
    if (value.isUndefined())
        Refuse(key, std::string("missing, expected ") + expected);
    return value;
}

std::string RequiredText(const QJsonObject& object, const std::string& key, const char* expected,
                         const SetSource& source)
{
    const QJsonValue value = Required(object, key, expected);
    if (!value.isString())
        Refuse(key, std::string("expected ") + expected + ", " + source.Found(value, key));
    return value.toString().toStdString();
}

SetShim ReadShim(const QJsonValue& value, const std::string& key, const SetSource& source)
{
    if (!value.isObject())
        Refuse(key, "expected a shim object {…}, " + source.Found(value, key));
    const QJsonObject object = value.toObject();
    SetShim shim;

    const std::string numberKey = key + "." + words::kNumber;
    const QJsonValue number = object.value(QLatin1String(words::kNumber));
    if (number.isUndefined())
        Refuse(numberKey, "missing, expected a whole number from 1 to 999999");
    // A non-number reads as -1 and fails the lower bound. The tests refuse 12.5 (not whole), 0
    // (below 1) and anything over kShimSetMaxNumber, so the cast below only sees whole numbers in
    // range.
    const double n = number.toDouble(-1);
    if (!number.isDouble() || n != std::floor(n) || n < 1 || n > kShimSetMaxNumber)
        Refuse(numberKey, "expected a whole number from 1 to 999999, " + source.Found(number, numberKey));
    shim.number = static_cast<ShimNumber>(n);

    const std::string thicknessKey = key + "." + words::kThickness;
    const char* thicknessForm = "a thickness of the form d.ddd from 0.500 to 9.999";
    const QJsonValue thickness = object.value(QLatin1String(words::kThickness));
    if (thickness.isUndefined())
        Refuse(thicknessKey, std::string("missing, expected ") + thicknessForm);
    // Only a string reaches SetThicknessFromText; a JSON number such as 1.225 is refused like a
    // malformed text.
    const auto micrometres =
        thickness.isString() ? SetThicknessFromText(thickness.toString().toStdString()) : std::nullopt;
    if (!micrometres)
        Refuse(thicknessKey, std::string("expected ") + thicknessForm + ", " + source.Found(thickness, thicknessKey));
    shim.thickness = *micrometres;

    // The part number is optional. An empty string is accepted here, but the writer leaves an
    // empty part number out, so it reads back as absent.
    const QJsonValue partNumber = object.value(QLatin1String(words::kPartNumber));
    if (!partNumber.isUndefined()) {
        const std::string partNumberKey = key + "." + words::kPartNumber;
        if (!partNumber.isString())
            Refuse(partNumberKey, "expected a part number text, " + source.Found(partNumber, partNumberKey));
        shim.partNumber = partNumber.toString().toStdString();
    }
    return shim;
}

ShimSet ReadSet(const QJsonValue& value, const SetSource& source)
{
    if (!value.isObject())
        Refuse("", "expected a shim set object {…}, " + source.Found(value, ""));
    const QJsonObject object = value.toObject();
    ShimSet set;
    set.name = RequiredText(object, words::kName, "a name, a text of 1 to 60 characters", source);
    set.diameterText = RequiredText(object, words::kDiameter, "a diameter text such as \"7.48\"", source);
    const QJsonValue shims = Required(object, words::kShims, "an array of shim objects [{…}, …]");
    if (!shims.isArray())
        Refuse(words::kShims, "expected an array of shim objects [{…}, …], " + source.Found(shims, words::kShims));
    const QJsonArray array = shims.toArray();
    // Elements are keyed from 0 ("shims[0]"), as FoundJsonText's path lookup expects. An empty
    // array passes here.
    for (qsizetype i = 0; i < array.size(); ++i)
        set.shims.push_back(
            ReadShim(array.at(i), std::string(words::kShims) + "[" + std::to_string(i) + "]", source));
    return set;
}

std::string Member(std::string_view key, const std::string& valueText)
{
    return JsonString(key) + ": " + valueText;
}

} // namespace

std::variant<ShimSet, ShimSetProblem> ShimSetFromJson(const QJsonValue& value, const std::string& path,
                                                      const QByteArray& json)
{
    ShimSetProblem problem;
    // Field by field problems throw inside ReadSet. ShimSetProblemOf judges the set as a whole
    // only after every field has parsed.
    try {
        ShimSet set = ReadSet(value, SetSource(json, path));
        if (auto found = ShimSetProblemOf(set); !found)
            return set;
        else
            problem = std::move(*found);
    } catch (const SetRefusal& refusal) {
        problem = refusal.problem;
    }
    // An empty key means the set object itself, so it becomes the path or "(file)". Otherwise
    // "shims[2].thickness" under "shimSet" becomes "shimSet.shims[2].thickness".
    if (problem.key.empty())
        problem.key = path.empty() ? "(file)" : path;
    else if (!path.empty())
        problem.key = path + "." + problem.key;
    return problem;
}

std::string ShimSetJsonText(const ShimSet& set, int indent)
{
    // With indent 2 the members sit at 2 blanks, the shims at 4 and the brace at 0; with indent 4
    // these are 4, 6 and 2. An indent under 2 puts the brace at 0.
    const std::string inner(static_cast<std::size_t>(indent), ' ');
    const std::string outer(static_cast<std::size_t>(indent >= 2 ? indent - 2 : 0), ' ');
    std::string text = "{\n";
    text += inner + Member(words::kName, JsonString(set.name)) + ",\n";
    text += inner + Member(words::kDiameter, JsonString(set.diameterText)) + ",\n";
    text += inner + Member(words::kShims, "[\n");
    for (std::size_t i = 0; i < set.shims.size(); ++i) {
        const SetShim& shim = set.shims[i];
        std::string line = "{" + Member(words::kNumber, std::to_string(shim.number)) + ", "
                           + Member(words::kThickness, JsonString(SetThicknessText(shim.thickness)));
        if (!shim.partNumber.empty())
            line += ", " + Member(words::kPartNumber, JsonString(shim.partNumber));
        // There is no comma after the last shim, since JSON allows no trailing comma.
        text += inner + "  " + line + "}" + (i + 1 < set.shims.size() ? ",\n" : "\n");
    }
    text += inner + "]\n" + outer + "}";
    return text;
}

} // namespace korvane

// The plan listing as JSON: an object indented by two spaces, each valve and
// each list row one object on one line, keys always in the same order.

#include "report/json_string.h"
#include "report/plan_listing.h"
#include "report/plan_listing_words.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

namespace {

namespace words = plan_listing_words;

// Looks up a name by the value's numeric position in a words table and quotes it; both enums and
// 0/1 indexes go through the cast.
template <class Names, class Value>
std::string Name(const Names& names, Value value)
{
    return JsonString(names.at(static_cast<std::size_t>(value)));
}

std::string Bool(bool value) { return value ? "true" : "false"; }

// Builds a "key": value pair; valueText must already be JSON text (quoted string, number, object
// or null).
std::string Member(std::string_view key, const std::string& valueText)
{
    return JsonString(key) + ": " + valueText;
}

// A text, or null for an empty part number.
std::string TextOrNull(const std::string& text) { return text.empty() ? "null" : JsonString(text); }

// {"cylinder": 1, "side": "exhaust", "valve": "I"}
std::string ValveRef(int slot)
{
    // Names a valve by cylinder, side and valve rather than by slot number, for removed sources
    // and installTo targets.
    return "{" + Member("cylinder", std::to_string(CylinderOf(slot))) + ", " +
           Member("side", Name(words::kSideNames, IsExhaustSlot(slot) ? 0 : 1)) + ", " +
           Member("valve", Name(words::kValveNames, IsValveOne(slot) ? 0 : 1)) + "}";
}

std::string SourceOf(const ListedValve& valve)
{
    // A removed shim's source is an object naming the valve it came from, {"removed": {...}};
    // every other source is a plain string name.
    if (valve.source == ShimSource::Removed)
        return "{" + Member("removed", ValveRef(valve.fromSlot)) + "}";
    return Name(words::kSourceNames, valve.source);
}

// The members of one object on one line.
std::string Object(const std::vector<std::string>& members)
{
    std::string text = "{";
    for (std::size_t i = 0; i < members.size(); ++i)
        text += (i > 0 ? ", " : "") + members[i];
    return text + "}";
}

// An absent odometer becomes JSON null rather than being left out, so each row carries the same
// keys.
std::string NumberOrNull(const std::optional<std::int64_t>& number)
{
    return number ? std::to_string(*number) : "null";
}

std::string ValveObject(const ListedValve& valve, bool dated)
{
    const int slot = valve.slot;
    const auto& keys = words::kValveKeys;
    // The keys follow kValveKeys index by index, the same table the CSV header uses, so both
    // outputs share names and column order.
    std::vector<std::string> members{
        Member(keys[0], std::to_string(CylinderOf(slot))),
        Member(keys[1], Name(words::kSideNames, IsExhaustSlot(slot) ? 0 : 1)),
        Member(keys[2], Name(words::kValveNames, IsValveOne(slot) ? 0 : 1)),
        Member(keys[3], JsonString(valve.measured)),
        Member(keys[4], JsonString(valve.deviation)),
        Member(keys[5], Bool(valve.inTolerance)),
        Member(keys[6], std::to_string(valve.installedShim)),
        Member(keys[7], JsonString(valve.installedThickness)),
        Member(keys[8], std::to_string(valve.recommendedShim)),
        Member(keys[9], std::to_string(valve.shimToInstall)),
        Member(keys[10], JsonString(valve.deviationAfter)),
        Member(keys[11], std::to_string(valve.shimFitted)),
        Member(keys[12], SourceOf(valve)),
        Member(keys[13], JsonString(valve.deviationAfterPlan)),
    };
    // dueAt is added only when the whole listing is dated, so either every valve has the key or
    // none does.
    if (dated)
        members.push_back(Member(words::kDueAtKey, NumberOrNull(valve.dueAt)));
    return Object(members);
}

std::string NewShimObject(const ListedNewShim& row)
{
    return Object({Member("partNumber", TextOrNull(row.partNumber)),
                   Member("shim", std::to_string(row.shim)),
                   Member("thickness", JsonString(row.thickness)),
                   Member("installTo", ValveRef(row.toSlot))});
}

std::string InterchangeObject(const ListedInterchange& row)
{
    // A shim from the spare box has no valve to name, so its "from" is the box's name as a string.
    const std::string from =
        row.fromSlot == kSpareBoxSlot ? JsonString(words::kSpareBoxName) : ValveRef(row.fromSlot);
    return Object({Member("from", from), Member("shim", std::to_string(row.shim)),
                   Member("thickness", JsonString(row.thickness)),
                   Member("installTo", ValveRef(row.toSlot))});
}

std::string PurchaseObject(const ListedPurchase& row)
{
    return Object({Member("partNumber", TextOrNull(row.partNumber)),
                   Member("shim", std::to_string(row.shim)),
                   Member("thickness", JsonString(row.thickness)),
                   Member("quantity", std::to_string(row.quantity))});
}

// "key": [ ... ] with one element a line, or "key": [] when empty.
template <class Row, class Print>
std::string Array(std::string_view key, const std::vector<Row>& rows, Print print)
{
    // An empty list stays on its key's line as []; otherwise each row is indented four spaces with
    // commas between rows, and the bracket closes two spaces in, level with its key.
    if (rows.empty())
        return Member(key, "[]");
    std::string text = Member(key, "[\n");
    for (std::size_t i = 0; i < rows.size(); ++i)
        text += "    " + print(rows[i]) + (i + 1 < rows.size() ? ",\n" : "\n");
    return text + "  ]";
}

} // namespace

std::string PlanListingJson(const PlanListing& listing)
{
    // A shim set takes the place of the brand and size, under its own keys.
    const bool set = !listing.shimSetName.empty();
    // Dated decides both the four top-level due members and each valve's dueAt key.
    const bool dated = Dated(listing);
    // The leading keys depend on the source: a listing with a set name never has brand or
    // shimSize, and one without it never has shimSet or diameter.
    std::vector<std::string> members{
        set ? Member("shimSet", JsonString(listing.shimSetName))
            : Member("brand", Name(words::kBrandNames, listing.brand)),
        set ? Member("diameter", JsonString(listing.shimSetDiameter))
            : Member("shimSize", Name(words::kShimSizeNames, listing.shimSize)),
        Member("cylinders", std::to_string(listing.cylinderCount)),
        Member("selectionMode", Name(words::kSelectionModeNames, listing.selectionMode)),
        Member("allNew", Bool(listing.allNew)),
        Member("plan", Name(words::kPlanNames, listing.plan)),
        Member("newShimCount", std::to_string(listing.newShimCount)),
        Member("newShimCountExactPlan", std::to_string(listing.newShimCountExactPlan)),
    };
    if (dated) {
        members.push_back(Member("sinkingKnown", Bool(listing.sinkingKnown)));
        // An unset unit is written as null; PlanListingFor never fills it, so a caller that leaves
        // it unset gets null, not an empty string.
        members.push_back(Member("odometerUnit", listing.odometerUnit.empty() ? "null" : JsonString(listing.odometerUnit)));
        members.push_back(Member("dueAt", NumberOrNull(listing.dueAt)));
        members.push_back(Member("dueAtExactPlan", NumberOrNull(listing.dueAtExactPlan)));
    }
    members.insert(members.end(), {
        Array("valves", listing.valves, [dated](const ListedValve& valve) { return ValveObject(valve, dated); }),
        Array("newShims", listing.newShims, NewShimObject),
        Array("interchange", listing.interchange, InterchangeObject),
        Array("purchase", listing.purchase, PurchaseObject),
    });
    // Top-level members go two spaces in, with commas after all but the last, and the text ends in
    // "}\n" as the header promises.
    std::string text = "{\n";
    for (std::size_t i = 0; i < members.size(); ++i)
        text += "  " + members[i] + (i + 1 < members.size() ? ",\n" : "\n");
    return text + "}\n";
}

} // namespace korvane

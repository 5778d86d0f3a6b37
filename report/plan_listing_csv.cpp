// The plan listing as CSV (RFC 4180): a header of the JSON valve keys, then
// one record per valve in use, every record ended by CR LF.

#include "report/plan_listing.h"
#include "report/plan_listing_words.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

namespace {

namespace words = plan_listing_words;

// A field in quotes, its quotes doubled, when it holds a comma, a quote or a
// line break; otherwise as it is.
std::string Field(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string Record(const std::vector<std::string>& fields)
{
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i)
        record += (i > 0 ? "," : "") + Field(fields[i]);
    return record + "\r\n";
}

std::string SideName(int slot) { return std::string(words::kSideNames[IsExhaustSlot(slot) ? 0 : 1]); }
std::string ValveName(int slot) { return std::string(words::kValveNames[IsValveOne(slot) ? 0 : 1]); }

// "kept", "new", "box" or "removed:1 exhaust II".
std::string SourceText(const ListedValve& valve)
{
    std::string text(words::kSourceNames.at(static_cast<std::size_t>(valve.source)));
    if (valve.source == ShimSource::Removed)
        text += ":" + std::to_string(CylinderOf(valve.fromSlot)) + " " + SideName(valve.fromSlot) +
                " " + ValveName(valve.fromSlot);
    return text;
}

} // namespace

std::string PlanListingCsv(const PlanListing& listing)
{
    const bool dated = Dated(listing);
    std::vector<std::string> header(words::kValveKeys.begin(), words::kValveKeys.end());
    if (dated)
        header.emplace_back(words::kDueAtKey);
    std::string csv = Record(header);
    for (const ListedValve& valve : listing.valves) {
        std::vector<std::string> fields{
            std::to_string(CylinderOf(valve.slot)),
            SideName(valve.slot),
            ValveName(valve.slot),
            valve.measured,
            valve.deviation,
            valve.inTolerance ? "true" : "false",
            std::to_string(valve.installedShim),
            valve.installedThickness,
            std::to_string(valve.recommendedShim),
            std::to_string(valve.shimToInstall),
            valve.deviationAfter,
            std::to_string(valve.shimFitted),
            SourceText(valve),
            valve.deviationAfterPlan,
        };
        if (dated) // empty when it is not due within the logbook's odometers or no sinking is known
            fields.push_back(valve.dueAt ? std::to_string(*valve.dueAt) : "");
        csv += Record(fields);
    }
    return csv;
}

} // namespace korvane

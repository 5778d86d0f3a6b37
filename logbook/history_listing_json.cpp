// The logbook's listings as JSON.

#include "logbook/history_listing.h"

#include "job/job_file_words.h"
#include "logbook/internal/history_listing_parts.h"
#include "report/json_string.h"

#include <optional>
#include <vector>

namespace korvane {

namespace {

namespace words = job_file_words;

std::string Member(const char* key, const std::string& value) { return JsonString(key) + ": " + value; }

std::string Text(const QString& text) { return JsonString(text.toStdString()); }

std::string Millimetres(const std::optional<std::int64_t>& micrometres)
{
    return micrometres ? JsonString(MillimetreText(*micrometres)) : "null";
}

std::string Number(const std::optional<std::int64_t>& value) { return value ? std::to_string(*value) : "null"; }

std::string Object(const std::vector<std::string>& members)
{
    std::string text = "{";
    for (std::size_t i = 0; i < members.size(); ++i)
        text += (i ? ", " : "") + members[i];
    return text + "}";
}

// The three keys that name a valve.
std::vector<std::string> ValvePlace(int slot)
{
    return {Member("cylinder", std::to_string(CylinderOf(slot))),
            Member("side", JsonString(words::kSideNames[IsExhaustSlot(slot) ? 0 : 1])),
            Member("valve", JsonString(words::kValveNames[IsValveOne(slot) ? 0 : 1]))};
}

std::string ValveObject(const CheckValve& valve)
{
    std::vector<std::string> members = ValvePlace(valve.slot);
    members.insert(members.end(),
                   {Member("measured", Millimetres(valve.measured)),
                    Member("installedShim", std::to_string(valve.installedShim)),
                    Member("installedThickness", Millimetres(valve.installedThickness)),
                    Member("stack", Millimetres(valve.installedThickness + valve.measured)),
                    Member("fittedShim", std::to_string(valve.fittedShim)),
                    Member("fittedThickness", Millimetres(valve.fittedThickness)),
                    Member("clearanceAfter", Millimetres(valve.clearanceAfter))});
    return Object(members);
}

std::string DriftObject(const ValveDriftRow& row)
{
    const ValveDrift& drift = row.drift;
    std::string warnings = "[";
    for (const std::string& warning : DriftWarnings(drift))
        warnings += (warnings.size() > 1 ? ", " : "") + JsonString(warning);
    warnings += "]";
    std::vector<std::string> members = ValvePlace(row.slot);
    members.insert(members.end(), {Member("checks", std::to_string(drift.checks)),
                                   Member("stackDrop", Millimetres(drift.stackDrop)),
                                   Member("slopePer10000", Millimetres(drift.slopePer10000)),
                                   Member("clearanceNow", Millimetres(drift.clearanceNow)),
                                   Member("limit", Millimetres(drift.limit)), Member("limitAt", Number(drift.limitAt)),
                                   Member("warnings", warnings)});
    return Object(members);
}

// "[\n" + items at `indent` + "\n<outer>]", or "[]".
std::string List(const std::vector<std::string>& items, const std::string& indent, const std::string& outer)
{
    if (items.empty())
        return "[]";
    std::string text = "[\n";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += indent + items[i] + (i + 1 < items.size() ? ",\n" : "\n");
    return text + outer + "]";
}

std::vector<std::string> EngineMembers(const Engine& engine)
{
    const EngineFields& fields = engine.fields;
    return {Member("name", Text(fields.name)), Member("maker", Text(fields.maker)), Member("model", Text(fields.model)),
            Member("vin", fields.vin ? Text(*fields.vin) : "null"),
            Member("unit", JsonString(OdometerUnitName(fields.unit))),
            Member("interval", Number(fields.serviceInterval))};
}

} // namespace

std::string HistoryJson(const Engine& engine, const std::vector<Check>& checks,
                        const std::vector<ValveDriftRow>& drift)
{
    std::vector<std::string> checkTexts;
    for (const Check& check : checks) {
        std::vector<std::string> valves;
        for (const CheckValve& valve : check.valves)
            valves.push_back(ValveObject(valve));
        checkTexts.push_back("{" + Member("id", std::to_string(check.id)) + ", "
                             + Member("date", JsonString(check.date.toString(Qt::ISODate).toStdString())) + ", "
                             + Member("odometer", std::to_string(check.odometer)) + ", "
                             + Member("valves", List(valves, "      ", "    ")) + "}");
    }
    std::vector<std::string> driftTexts;
    for (const ValveDriftRow& row : drift)
        driftTexts.push_back(DriftObject(row));
    return "{\n  " + Member("engine", Object(EngineMembers(engine))) + ",\n  "
           + Member("checks", List(checkTexts, "    ", "  ")) + ",\n  " + Member("drift", List(driftTexts, "    ", "  "))
           + "\n}\n";
}

std::string EnginesJson(const std::vector<EngineSummary>& engines)
{
    std::vector<std::string> items;
    for (const EngineSummary& summary : engines) {
        std::vector<std::string> members = EngineMembers(summary.engine);
        members.push_back(Member("checks", std::to_string(summary.checkCount)));
        members.push_back(Member("lastOdometer", Number(summary.lastOdometer)));
        items.push_back(Object(members));
    }
    return List(items, "  ", "") + "\n";
}

} // namespace korvane

// The logbook's listings as JSON.

#include "logbook/history_listing.h"

#include "core/slots.h"
#include "job/job_file_words.h"
#include "logbook/internal/history_listing_parts.h"
#include "report/json_string.h"

#include <array>
#include <charconv>
#include <cstring>
#include <iterator>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

namespace {

namespace words = job_file_words;

// The listings are written into one string as they go: a history of thousands
// of checks is tens of megabytes, which pieces joined into pieces copied over
// and over. With a sink, the string is handed on at line ends each time it
// has grown to a piece's size, and emptied: the whole text is never held.
class JsonOut {
public:
    using Sink = std::function<bool(std::string_view)>;

    explicit JsonOut(std::string& text, const Sink* sink = nullptr, std::size_t pieceSize = 0)
        : text_(text), sink_(sink), pieceSize_(pieceSize)
    {
    }

    JsonOut& operator<<(std::string_view raw)
    {
        text_ += raw;
        return *this;
    }
    JsonOut& operator<<(char raw)
    {
        text_ += raw;
        return *this;
    }

    // `"key": `, after ", " unless `first`. Keys are plain words.
    JsonOut& Key(const char* key, bool first = false)
    {
        if (!first)
            text_ += ", ";
        text_ += '"';
        text_ += key;
        text_ += "\": ";
        return *this;
    }

    JsonOut& String(std::string_view value)
    {
        text_ += JsonString(value);
        return *this;
    }
    JsonOut& Text(const QString& value) { return String(value.toStdString()); }
    JsonOut& Whole(std::int64_t value)
    {
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, value);
        text_.append(digits, written.ptr);
        return *this;
    }
    JsonOut& Number(const std::optional<std::int64_t>& value)
    {
        if (value)
            return Whole(*value);
        text_ += "null";
        return *this;
    }
    // "0.200", or null.
    JsonOut& Millimetres(const std::optional<std::int64_t>& micrometres)
    {
        if (!micrometres) {
            text_ += "null";
            return *this;
        }
        text_ += '"';
        AppendMillimetreText(text_, *micrometres);
        text_ += '"';
        return *this;
    }

    // "[\n" + the items at `indent`, one to a line + "\n<outer>]", or "[]".
    template <class Items, class WriteItem>
    JsonOut& List(const Items& items, std::string_view indent, std::string_view outer, WriteItem writeItem)
    {
        if (items.empty()) {
            text_ += "[]";
            return *this;
        }
        text_ += "[\n";
        for (std::size_t i = 0; i < items.size() && !refused_; ++i) {
            text_ += indent;
            writeItem(items[i]);
            text_ += i + 1 < items.size() ? ",\n" : "\n";
            Spill();
        }
        text_ += outer;
        text_ += ']';
        return *this;
    }

    // Hands what is written on to the sink once it is a piece's size, or
    // whatever it is when `last`. False once the sink has refused a piece:
    // nothing is handed on after it.
    bool Spill(bool last = false)
    {
        if (!sink_ || refused_ || text_.empty() || (!last && text_.size() < pieceSize_))
            return !refused_;
        refused_ = !(*sink_)(text_);
        text_.clear();
        return !refused_;
    }

private:
    std::string& text_;
    const Sink* sink_;
    std::size_t pieceSize_;
    bool refused_ = false;
};

// The three keys that name a valve, the first of an object's.
void ValvePlace(JsonOut& out, int slot)
{
    out.Key("cylinder", true).Whole(CylinderOf(slot));
    out.Key("side").String(words::kSideNames[IsExhaustSlot(slot) ? 0 : 1]);
    out.Key("valve").String(words::kValveNames[IsValveOne(slot) ? 0 : 1]);
}

// A valve's three keys for each slot, written once for all the valves of a
// history; a slot outside the engine's gets its own.
class ValvePlaces {
public:
    ValvePlaces()
    {
        for (int slot = 1; slot <= kSlots; ++slot) {
            JsonOut out(places_[static_cast<std::size_t>(slot - 1)]);
            ValvePlace(out, slot);
        }
    }

    // The keys of a slot of the engine's, 1 to kSlots.
    std::string_view Of(int slot) const { return places_[static_cast<std::size_t>(slot - 1)]; }

private:
    std::array<std::string, kSlots> places_;
};

// One valve's line, put together in place and added to the text at once:
// a long history has hundreds of thousands. One for all of them.
class ValveLine {
public:
    void Start() { end_ = line_; }
    void Add(std::string_view raw)
    {
        std::memcpy(end_, raw.data(), raw.size());
        end_ += raw.size();
    }
    void Whole(std::int64_t value) { end_ = std::to_chars(end_, std::end(line_), value).ptr; }
    void Millimetres(std::int64_t micrometres)
    {
        char digits[kMillimetreTextMost];
        const char* first = MillimetreTextBefore(std::end(digits), micrometres);
        *end_++ = '"';
        Add({first, static_cast<std::size_t>(std::end(digits) - first)});
        *end_++ = '"';
    }
    std::string_view Text() const { return {line_, static_cast<std::size_t>(end_ - line_)}; }

private:
    // The keys take 130 characters, the seven numbers 23 at most each with
    // their quotes (the place is written before).
    char line_[512]{};
    char* end_ = line_;
};

void ValveObject(JsonOut& out, const CheckValve& valve, const ValvePlaces& places, ValveLine& line)
{
    if (valve.slot < 1 || valve.slot > kSlots) {
        out << '{';
        ValvePlace(out, valve.slot);
    } else {
        out << '{' << places.Of(valve.slot);
    }
    line.Start();
    line.Add(", \"measured\": ");
    line.Millimetres(valve.measured);
    line.Add(", \"installedShim\": ");
    line.Whole(valve.installedShim);
    line.Add(", \"installedThickness\": ");
    line.Millimetres(valve.installedThickness);
    line.Add(", \"stack\": ");
    line.Millimetres(valve.installedThickness + valve.measured);
    line.Add(", \"fittedShim\": ");
    line.Whole(valve.fittedShim);
    line.Add(", \"fittedThickness\": ");
    line.Millimetres(valve.fittedThickness);
    line.Add(", \"clearanceAfter\": ");
    if (valve.clearanceAfter)
        line.Millimetres(*valve.clearanceAfter);
    else
        line.Add("null");
    line.Add("}");
    out << line.Text();
}

void DriftObject(JsonOut& out, const ValveDriftRow& row)
{
    const ValveDrift& drift = row.drift;
    out << '{';
    ValvePlace(out, row.slot);
    out.Key("checks").Whole(drift.checks);
    out.Key("stackDrop").Millimetres(drift.stackDrop);
    out.Key("slopePer10000").Millimetres(drift.slopePer10000);
    out.Key("clearanceNow").Millimetres(drift.clearanceNow);
    out.Key("limit").Millimetres(drift.limit);
    out.Key("limitAt").Number(drift.limitAt);
    out.Key("warnings") << '[';
    bool first = true;
    for (const std::string& warning : DriftWarnings(drift)) {
        if (!first)
            out << ", ";
        out.String(warning);
        first = false;
    }
    out << "]}";
}

// The engine's members, without the braces.
void EngineMembers(JsonOut& out, const Engine& engine)
{
    const EngineFields& fields = engine.fields;
    out.Key("name", true).Text(fields.name);
    out.Key("maker").Text(fields.maker);
    out.Key("model").Text(fields.model);
    if (fields.vin)
        out.Key("vin").Text(*fields.vin);
    else
        out.Key("vin") << "null";
    out.Key("unit").String(OdometerUnitName(fields.unit));
    out.Key("interval").Number(fields.serviceInterval);
}

// The history's text through `out`, ending with a spill of what is left.
bool WriteHistory(JsonOut& out, const Engine& engine, const std::vector<Check>& checks,
                  const std::vector<ValveDriftRow>& drift)
{
    const ValvePlaces places;
    ValveLine line;
    out << "{\n  ";
    out.Key("engine", true) << '{';
    EngineMembers(out, engine);
    out << "},\n  ";
    out.Key("checks", true).List(checks, "    ", "  ", [&](const Check& check) {
        out << '{';
        out.Key("id", true).Whole(check.id);
        out.Key("date") << '"' << IsoDateText(check.date) << '"';
        out.Key("odometer").Whole(check.odometer);
        out.Key("valves").List(check.valves, "      ", "    ",
                               [&](const CheckValve& valve) { ValveObject(out, valve, places, line); });
        out << '}';
    });
    out << ",\n  ";
    out.Key("drift", true).List(drift, "    ", "  ", [&](const ValveDriftRow& row) { DriftObject(out, row); });
    out << "\n}\n";
    return out.Spill(true);
}

} // namespace

std::string HistoryJson(const Engine& engine, const std::vector<Check>& checks,
                        const std::vector<ValveDriftRow>& drift)
{
    std::string text;
    // About 225 bytes a valve.
    std::size_t valves = 0;
    for (const Check& check : checks)
        valves += check.valves.size();
    text.reserve(1024 + 100 * checks.size() + 240 * valves + 300 * drift.size());
    JsonOut out(text);
    WriteHistory(out, engine, checks, drift);
    return text;
}

bool WriteHistoryJson(const Engine& engine, const std::vector<Check>& checks,
                      const std::vector<ValveDriftRow>& drift,
                      const std::function<bool(std::string_view piece)>& write, std::size_t pieceSize)
{
    std::string piece;
    // Room for a piece and the line that ends it.
    piece.reserve(pieceSize + 4096);
    JsonOut out(piece, &write, pieceSize);
    return WriteHistory(out, engine, checks, drift);
}

std::string EnginesJson(const std::vector<EngineSummary>& engines)
{
    std::string text;
    JsonOut out(text);
    out.List(engines, "  ", "", [&](const EngineSummary& summary) {
        out << '{';
        EngineMembers(out, summary.engine);
        out.Key("checks").Whole(summary.checkCount);
        out.Key("lastOdometer").Number(summary.lastOdometer);
        out << '}';
    });
    out << '\n';
    return text;
}

} // namespace korvane

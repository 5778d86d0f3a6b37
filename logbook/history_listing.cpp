// The logbook's listings as CSV and as text for a person.

#include "logbook/history_listing.h"

#include "calc/cell_texts.h"
#include "calc/interchange_plan.h"
#include "job/job_file_words.h"
#include "logbook/internal/history_listing_parts.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace korvane {

namespace {

namespace words = job_file_words;

// Micrometres as millimetre text, or "-" when there is no value.
std::string Optional(const std::optional<std::int64_t>& micrometres)
{
    return micrometres ? MillimetreText(*micrometres) : "-";
}

// Rows of cells, each column as wide as its widest cell: the first column
// flush left, the others flush right, two blanks between.
std::string Table(const std::vector<std::vector<std::string>>& rows)
{
    // widths grows to the longest row's size, so a short row's columns are still padded to what
    // other rows need.
    std::vector<std::size_t> widths;
    // Width is counted with CharacterCount instead of the byte size of the string.
    const auto width = [](const std::string& cell) { return CharacterCount(cell); };
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], width(row[i]));
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::string padding(widths[i] - width(row[i]), ' ');
            // With widths {5, 8}, the row {"I1", "0.20"} becomes "I1" with 3 blanks, then 2
            // blanks, 4 padding blanks and "0.20", 15 characters.
            line += i == 0 ? row[i] + padding : "  " + padding + row[i];
        }
        // A row of one cell ends in its padding; this trim leaves no line with trailing blanks.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        text += line + "\n";
    }
    return text;
}

std::string Unit(const Engine& engine) { return std::string(OdometerUnitName(engine.fields.unit)); }

} // namespace

std::vector<std::string> DriftWarnings(const ValveDrift& drift)
{
    std::vector<std::string> warnings;
    // Seat comes before interval, the order the text listing joins them in.
    if (drift.seatWarning)
        warnings.emplace_back("seat");
    if (drift.intervalWarning)
        warnings.emplace_back("interval");
    return warnings;
}

std::string IsoDateText(const QDate& date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    // An invalid date leaves year at 0, so it takes the Qt ISO path below.
    if (date.isValid())
        date.getDate(&year, &month, &day);
    // Years outside 1..9999 are left to Qt; inside that range the text is built by hand with
    // four-digit years.
    if (year < 1 || year > 9999)
        return date.toString(Qt::ISODate).toStdString();
    std::string text = "0000-00-00";
    // put writes the value's digits right to left, ending just before end, and leaves the
    // template's zeros in front: year 812 ending at 4 gives "0812", month 3 ending at 7 gives
    // "03".
    const auto put = [&](std::size_t end, int value) {
        for (std::size_t i = end; value != 0; value /= 10)
            text[--i] = static_cast<char>('0' + value % 10);
    };
    put(4, year);
    put(7, month);
    put(10, day);
    return text;
}

std::string HistoryCsv(const std::vector<Check>& checks)
{
    // Lines end in CR LF, the header included, and cells are joined with plain commas.
    std::string text = "check,date,odometer,cylinder,side,valve,measured,installedShim,installedThickness,stack,"
                       "fittedShim,fittedThickness,clearanceAfter\r\n";
    for (const Check& check : checks) {
        for (const CheckValve& valve : check.valves) {
            // Side and valve take the first name of each list for exhaust and valve one, the
            // second otherwise; stack is installed thickness plus measured clearance, so 0.20
            // measured on a 2.50 shim gives 2.70; a missing after-clearance leaves an empty cell.
            const std::vector<std::string> cells{
                std::to_string(check.id),
                IsoDateText(check.date),
                std::to_string(check.odometer),
                std::to_string(CylinderOf(valve.slot)),
                std::string(words::kSideNames[IsExhaustSlot(valve.slot) ? 0 : 1]),
                std::string(words::kValveNames[IsValveOne(valve.slot) ? 0 : 1]),
                MillimetreText(valve.measured),
                std::to_string(valve.installedShim),
                MillimetreText(valve.installedThickness),
                MillimetreText(valve.installedThickness + valve.measured),
                std::to_string(valve.fittedShim),
                MillimetreText(valve.fittedThickness),
                valve.clearanceAfter ? MillimetreText(*valve.clearanceAfter) : std::string(),
            };
            std::string line;
            for (const std::string& cell : cells)
                line += (line.empty() ? "" : ",") + cell;
            text += line + "\r\n";
        }
    }
    return text;
}

std::string HistoryText(const Engine& engine, const std::vector<Check>& checks,
                        const std::vector<ValveDriftRow>& drift)
{
    const EngineFields& fields = engine.fields;
    const std::string unit = Unit(engine);
    std::string text = "Engine: " + fields.name.toStdString() + "\n";
    // Maker and model are joined by a blank and trimmed, so either one alone prints without a
    // stray blank.
    if (!fields.maker.isEmpty() || !fields.model.isEmpty())
        text += "Maker and model: " + (fields.maker + QLatin1Char(' ') + fields.model).trimmed().toStdString() + "\n";
    if (fields.vin)
        text += "VIN: " + fields.vin->toStdString() + "\n";
    // Without a service interval the line says "none" instead of a number.
    text += "Odometer in " + unit + "; service interval: "
            + (fields.serviceInterval ? std::to_string(*fields.serviceInterval) + " " + unit : std::string("none"))
            + "\n";
    if (!fields.note.isEmpty())
        text += "Note: " + fields.note.toStdString() + "\n";

    for (const Check& check : checks) {
        text += "\nCheck " + std::to_string(check.id) + ", " + IsoDateText(check.date) + ", "
                + std::to_string(check.odometer) + " " + unit + "\n";
        // The header names Thickness twice: the installed shim's first, then the fitted one's.
        std::vector<std::vector<std::string>> rows{
            {"Valve", "Measured", "Shim", "Thickness", "Stack", "Fitted", "Thickness", "After"}};
        for (const CheckValve& valve : check.valves)
            rows.push_back({SlotName(valve.slot, UiLanguage::English), MillimetreText(valve.measured),
                            std::to_string(valve.installedShim), MillimetreText(valve.installedThickness),
                            MillimetreText(valve.installedThickness + valve.measured), std::to_string(valve.fittedShim),
                            MillimetreText(valve.fittedThickness), Optional(valve.clearanceAfter)});
        text += Table(rows);
    }

    text += "\nDrift (slope per 10000 " + unit + ")\n";
    std::vector<std::vector<std::string>> rows{
        {"Valve", "Checks", "Stack drop", "Slope", "Clearance now", "Limit", "Limit at", "Warnings"}};
    // A row's warnings are joined with ", ", and "-" stands for none, as it does for a missing
    // slope or limit odometer.
    for (const ValveDriftRow& row : drift) {
        std::string warnings;
        for (const std::string& warning : DriftWarnings(row.drift))
            warnings += (warnings.empty() ? "" : ", ") + warning;
        rows.push_back({SlotName(row.slot, UiLanguage::English), std::to_string(row.drift.checks),
                        MillimetreText(row.drift.stackDrop), Optional(row.drift.slopePer10000),
                        MillimetreText(row.drift.clearanceNow), MillimetreText(row.drift.limit),
                        row.drift.limitAt ? std::to_string(*row.drift.limitAt) : "-", warnings.empty() ? "-" : warnings});
    }
    return text + Table(rows);
}

std::string EnginesText(const std::vector<EngineSummary>& engines)
{
    std::vector<std::vector<std::string>> rows{{"Engine", "Checks", "Last odometer"}};
    // An engine with no last odometer shows "-"; otherwise the value is followed by that engine's
    // own unit.
    for (const EngineSummary& summary : engines)
        rows.push_back({summary.engine.fields.name.toStdString(), std::to_string(summary.checkCount),
                        summary.lastOdometer ? std::to_string(*summary.lastOdometer) + " " + Unit(summary.engine)
                                             : std::string("-")});
    return Table(rows);
}

} // namespace korvane

/*
 * Builds the results report as a list of text lines. ReportDataFrom copies the settings and each
 * slot's inputs and results from a valve set into ReportData. ResultsReportLines then writes the
 * lines in a fixed order: title and plan line, date and time, settings, the tables before and
 * after the work, the interchange list, and then either the new-shim list or the no-purchase
 * lines. Phrases chosen by language supply every label, header and gap table, and a Lines
 * accumulator collects the output until take hands it over. Cylinder count picks the table layout
 * through LayoutIndex, so only 1, 2 or 4 cylinders get through.
 */
#include "report/report_text.h"

#include "core/number_text.h"
#include "core/catalogue_in_force.h"
#include "core/shim_numbers.h"
#include "calc/cell_texts.h"
#include "report/report_phrases.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane {

namespace {

using report_phrases::Phrases;
using report_phrases::TableHead;
using report_phrases::ValueGaps;

const Phrases& PhrasesFor(UiLanguage language)
{
    // Any language other than English gets the Russian phrases.
    return language == UiLanguage::English ? report_phrases::kEnglish : report_phrases::kRussian;
}

// Index of the table layout and cylinder line: 1, 2 and 4 cylinders.
std::size_t LayoutIndex(int cylinderCount)
{
    // The same index selects the entry in phrases.before, phrases.after and phrases.cylinderLines;
    // any other count throws invalid_argument, which ResultsReportLines does not catch.
    switch (cylinderCount) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 4:
        return 2;
    default:
        throw std::invalid_argument("cylinder count must be 1, 2 or 4");
    }
}

// Collects report lines in order; take moves the vector out and leaves lines_ moved-from, so it is
// called once, at the end.
class Lines {
public:
    void add(std::string_view line) { lines_.emplace_back(line); }
    void add(std::string line) { lines_.push_back(std::move(line)); }
    // A count of zero or less adds nothing.
    void addEmpty(int count)
    {
        for (int i = 0; i < count; ++i)
            lines_.emplace_back();
    }
    std::vector<std::string> take() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

using SlotText = std::function<std::string(int slot)>;

// One row of a table: the label, then the value of each valve of the side in
// use, the fixed gaps keeping the values under the I and II marks.
std::string TableRow(std::string_view label, const std::array<int, 8>& sideSlots,
                     int cylinderCount, const ValueGaps& gaps, const SlotText& valueOf)
{
    // The gap before value i is gaps[i - 1], so a row of 2 * cylinderCount values uses the first 2
    // * cylinderCount - 1 gaps; with 2 cylinders, 4 values are separated by gaps[0], gaps[1] and
    // gaps[2]. Only the first valueCount entries of sideSlots are read.
    std::string row(label);
    const int valueCount = 2 * cylinderCount;
    for (int i = 0; i < valueCount; ++i) {
        if (i > 0)
            row.append(static_cast<std::size_t>(gaps[static_cast<std::size_t>(i - 1)]), ' ');
        row += valueOf(sideSlots[static_cast<std::size_t>(i)]);
    }
    return row;
}

void AddTableHead(Lines& lines, const TableHead& head)
{
    lines.add(head.title);
    lines.add(std::string(static_cast<std::size_t>(head.underlineLength), '_'));
    lines.add(head.cylinderHeader);
}

void AddTableBefore(Lines& lines, const Phrases& phrases, const ReportData& data)
{
    const TableHead& head = phrases.before[LayoutIndex(data.cylinderCount)];
    // The lambdas capture data by reference and live only for this call.
    const SlotText measured = [&](int slot) { return data.measuredTexts[slot]; };
    const SlotText installed = [&](int slot) { return data.installedTexts[slot]; };
    // The deviation as computed, not the text with its unit that the window shows.
    const SlotText deviation = [&](int slot) {
        return TwoDecimalText(GeneralNumberText(data.deviations[slot]));
    };

    // Each side block is its header, then the clearance, shim and deviation rows, each with its
    // own gap table, then one empty line.
    const auto addSide = [&](std::string_view sideHeader, const std::array<int, 8>& side) {
        lines.add(sideHeader);
        lines.add(TableRow(phrases.clearanceLabel, side, data.cylinderCount,
                           report_phrases::kClearanceGaps, measured));
        lines.add(TableRow(phrases.shimLabel, side, data.cylinderCount,
                           report_phrases::kShimGaps, installed));
        lines.add(TableRow(phrases.deviationBeforeLabel, side, data.cylinderCount,
                           report_phrases::kDeviationBeforeGaps, deviation));
        lines.addEmpty(1);
    };

    // The title, underline and cylinder header come once, above both sides; the exhaust block
    // comes before the intake block.
    AddTableHead(lines, head);
    addSide(head.exhaustHeader, kExhaustSlots);
    addSide(head.intakeHeader, kIntakeSlots);
}

void AddTableAfter(Lines& lines, const Phrases& phrases, const ReportData& data)
{
    const TableHead& head = phrases.after[LayoutIndex(data.cylinderCount)];
    const SlotText recommended = [&](int slot) { return data.recommendedTexts[slot]; };
    const SlotText deviationAfter = [&](int slot) {
        // The after-work deviation is reshaped from its stored text, whereas the before table
        // formats the stored number.
        return ThreeDecimalText(data.deviationAfterTexts[slot]);
    };

    const auto addSide = [&](std::string_view sideHeader, const std::array<int, 8>& side) {
        lines.add(sideHeader);
        lines.add(TableRow(phrases.installLabel, side, data.cylinderCount,
                           report_phrases::kInstallGaps, recommended));
        lines.add(TableRow(phrases.deviationAfterLabel, side, data.cylinderCount,
                           report_phrases::kDeviationAfterGaps, deviationAfter));
        lines.addEmpty(1);
    };

    AddTableHead(lines, head);
    addSide(head.exhaustHeader, kExhaustSlots);
    addSide(head.intakeHeader, kIntakeSlots);
    // The footnote follows the intake block's empty line and appears only under this table.
    lines.add(phrases.footnote);
}

// A list line of 78 characters. The thickness is the measured one of a typed
// shim, else worked out afresh from the shim number with the brand now in
// force, not read from the window's grid.
std::string ListLine(const ReportListRow& row, const CatalogueInForce& catalogue)
{
    const long double thickness = row.measuredThickness
                                      ? *row.measuredThickness
                                      : catalogue.ThicknessOf(ParseInteger(row.shimNumberText));
    // Column layout: padded first text, 5 spaces, padded shim number, thickness to three decimals,
    // 7 spaces, padded target text.
    std::string line = PadCell(row.firstText);
    line.append(5, ' ');
    line += PadCell(row.shimNumberText);
    line += ThreeDecimalText(GeneralNumberText(thickness));
    line.append(7, ' ');
    line += PadCell(row.toSlotText);
    return line;
}

void AddListSection(Lines& lines, std::string_view title, int underlineLength,
                    std::string_view header, const std::vector<ReportListRow>& rows,
                    const CatalogueInForce& catalogue)
{
    // Heading part, one empty line, one line per row, then two empty lines after the section.
    lines.add(title);
    lines.add(std::string(static_cast<std::size_t>(underlineLength), '_'));
    lines.add(header);
    lines.addEmpty(1);
    for (const ReportListRow& row : rows)
        lines.add(ListLine(row, catalogue));
    lines.addEmpty(2);
}

void AddShimSetLines(Lines& lines, const ShimSet& set, UiLanguage language)
{
    const report_phrases::ShimSetPhrases& words = language == UiLanguage::English
                                                      ? report_phrases::kEnglishShimSet
                                                      : report_phrases::kRussianShimSet;
    // Converts integer micrometres to millimetres as long double before formatting; 2350 becomes
    // 2.35.
    const auto millimetres = [](std::int32_t micrometres) {
        return GeneralNumberText(static_cast<long double>(micrometres) / 1000.0L);
    };
    lines.add(std::string(words.name) + set.name);
    // The first and last entries of set.shims give the range's ends, and the vector's size gives
    // the count.
    lines.add(std::string(words.rangeFrom) + millimetres(set.shims.front().thickness)
              + std::string(words.rangeTo) + millimetres(set.shims.back().thickness)
              + std::string(words.countBefore) + std::to_string(set.shims.size())
              + std::string(words.countAfter));
    lines.add(std::string(words.diameter) + set.diameterText + std::string(words.millimetres));
}

void AddSettings(Lines& lines, const Phrases& phrases, const ReportData& data)
{
    // The tolerance is written as " ±0.0" followed by the digit, so a digit text of "3" prints
    // ±0.03.
    lines.add(std::string(phrases.nominalExhaustLabel) + data.nominalExhaustText + " ±0.0" +
              data.toleranceDigitExhaustText);
    lines.add(std::string(phrases.nominalIntakeLabel) + data.nominalIntakeText + " ±0.0" +
              data.toleranceDigitIntakeText);
    lines.addEmpty(1);

    // A brand selector that names no brand leaves out all three lines.
    if (data.shimSet) {
        AddShimSetLines(lines, *data.shimSet, data.language);
    } else if (data.shownBrand) {
        const auto brand = static_cast<std::size_t>(*data.shownBrand);
        const auto& catalogue =
            phrases.catalogueLines.at(brand).at(static_cast<std::size_t>(data.shownShimSize));
        lines.add(phrases.brandLines.at(brand));
        lines.add(catalogue.catalogue);
        lines.add(catalogue.diameter);
    }
    lines.addEmpty(1);

    // An unsupported cylinder count throws here, before either table is written.
    lines.add(phrases.cylinderLines[LayoutIndex(data.cylinderCount)]);
    lines.addEmpty(1);
    lines.add(phrases.selectionModeTitle);
    lines.add(phrases.selectionModeLines.at(static_cast<std::size_t>(data.selectionMode)));
    lines.addEmpty(2);

    // With all shims new, one line is written; otherwise the first reuseRemovedLineCount entries
    // of reuseRemoved are written.
    if (data.allNew) {
        lines.add(phrases.reuseAllNew);
    } else {
        for (int i = 0; i < phrases.reuseRemovedLineCount; ++i)
            lines.add(phrases.reuseRemoved[static_cast<std::size_t>(i)]);
    }
}

CatalogueInForce CatalogueInForceOf(const ReportData& data)
{
    // A shim set counts only when it holds shims; an absent or empty set falls back to
    // brandInForce.
    if (data.shimSet && !data.shimSet->shims.empty())
        return CatalogueInForce(data.shimSet);
    return CatalogueInForce(data.brandInForce, 0); // the brand alone gives the thickness
}

} // namespace

// The settings brand fills both shownBrand and brandInForce, so the two agree until the caller
// changes the shown brand or size. Plan, date, time, nextCheckLine and list rows keep their
// defaults.
ReportData ReportDataFrom(const ValveSet& valveSet)
{
    const CalcSettings& settings = valveSet.settings;
    ReportData data;
    data.language = settings.uiLanguage;
    data.nominalExhaustText = settings.nominalExhaustText;
    data.toleranceDigitExhaustText = settings.toleranceDigitExhaustText;
    data.nominalIntakeText = settings.nominalIntakeText;
    data.toleranceDigitIntakeText = settings.toleranceDigitIntakeText;
    data.shownBrand = settings.brand;
    data.shownShimSize = settings.shimSize;
    data.brandInForce = settings.brand;
    data.shimSet = settings.shimSet;
    data.cylinderCount = settings.cylinderCount;
    data.selectionMode = settings.selectionMode;
    data.allNew = settings.allNew;

    // Slots are read from 1 through kSlots.
    for (int slot = 1; slot <= kSlots; ++slot) {
        const SlotResult& result = valveSet.results.slotResults[slot];
        data.measuredTexts[slot] = valveSet.inputs[slot].measuredText;
        data.deviations[slot] = result.deviation;
        data.installedTexts[slot] = result.installedText;
        data.recommendedTexts[slot] = result.recommendedText;
        data.deviationAfterTexts[slot] = result.deviationAfterText;
    }
    return data;
}

std::string ReportPlanLine(ReportPlan plan, UiLanguage language)
{
    // at() throws out_of_range for a plan that has no entry in planLines.
    return std::string(PhrasesFor(language).planLines.at(static_cast<std::size_t>(plan)));
}

std::vector<std::string> ResultsReportLines(const ReportData& data)
{
    const Phrases& phrases = PhrasesFor(data.language);
    Lines lines;

    lines.add(phrases.title);
    // The plan line appears only for plans other than Exact, and the next-check line only when it
    // is not empty.
    if (data.plan != ReportPlan::Exact)
        lines.add(ReportPlanLine(data.plan, data.language));
    if (!data.nextCheckLine.empty())
        lines.add(data.nextCheckLine);
    lines.addEmpty(1);
    lines.add(std::string(phrases.dateLabel) + data.dateText);
    lines.add(std::string(phrases.timeLabel) + data.timeText);
    lines.addEmpty(1);
    AddSettings(lines, phrases, data);
    lines.addEmpty(2);

    AddTableBefore(lines, phrases, data);
    lines.addEmpty(2);
    AddTableAfter(lines, phrases, data);
    lines.addEmpty(3);

    // With all shims new no removed shim is reused: only shims from the spare
    // box are left to list, and without them the section is left out.
    std::vector<ReportListRow> interchangeRows;
    for (const ReportListRow& row : data.interchangeRows) {
        if (!data.allNew || row.fromSpareBox)
            interchangeRows.push_back(row);
    }
    if (!interchangeRows.empty()) {
        AddListSection(lines, phrases.interchangeTitle,
                       report_phrases::kInterchangeUnderlineLength, phrases.interchangeHeader,
                       interchangeRows, CatalogueInForceOf(data));
    }
    // These two empty lines are written whether or not the interchange section was.
    lines.addEmpty(2);

    // Without new-shim rows, the two no-purchase lines stand where the section would be.
    if (!data.newShimRows.empty()) {
        AddListSection(lines, phrases.newShimTitle, report_phrases::kNewShimUnderlineLength,
                       phrases.newShimHeader, data.newShimRows, CatalogueInForceOf(data));
    } else {
        lines.add(phrases.noPurchaseFirst);
        lines.add(phrases.noPurchaseSecond);
    }
    return lines.take();
}

} // namespace korvane

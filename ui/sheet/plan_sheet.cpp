/*
 * Builds and paints the plan sheet. PlanSheetFor gathers the report data, the listing, and the
 * engine map's colours and shim numbers from a valve set and a fitting plan. PaintPlanSheet then
 * lays out one page: the heading, the map with a two-colour legend, a table of valves, the
 * new-shim and shopping lists side by side, and the signature lines. The valve rows get whatever
 * height the page leaves once everything else is reserved. The helpers in the unnamed namespace
 * turn listing rows into SheetTable texts.
 */
#include "ui/sheet/plan_sheet.h"

#include "calc/interchange_plan.h"
#include "calc/map_selection.h"
#include "core/shim_catalogue.h"
#include "report/plan_listing_words.h"
#include "report/report_for_plan.h"
#include "ui/kit/slot_colour_qt.h"
#include "ui/sheet/engine_map_painting.h"
#include "ui/sheet/sheet_canvas.h"
#include "ui/sheet/sheet_texts.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cstddef>
#include <string>

namespace korvane {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Q(const char* text) { return QString::fromUtf8(text); }

QString SourceText(const SheetTexts& texts, const ListedValve& valve, UiLanguage language)
{
    // The source's enum value indexes the texts' source names; at throws if a source has no text.
    QString text = Q(texts.sources.at(static_cast<std::size_t>(valve.source)));
    // A shim taken from another valve is named with that valve's slot appended.
    if (valve.source == ShimSource::Removed)
        text += Q(SlotName(valve.fromSlot, language));
    return text;
}

// A shim with no part number shows a dash rather than an empty cell.
QString PartNumberText(const std::string& partNumber) { return partNumber.empty() ? QStringLiteral("-") : Q(partNumber); }

// `right` gives one alignment flag per header, in the headers' order; no column is made to stretch
// here.
template <std::size_t N>
std::vector<SheetColumn> Columns(const std::array<const char*, N>& headers, std::initializer_list<bool> right)
{
    std::vector<SheetColumn> columns;
    auto align = right.begin();
    for (const char* header : headers)
        columns.push_back({Q(header), *align++, false});
    return columns;
}

SheetTable ValveTable(const PlanSheet& sheet, const SheetTexts& texts)
{
    const UiLanguage language = sheet.report.language;
    // Eight columns with the numbers aligned right; the last is empty in every row and stretches,
    // leaving room to write the clearance after fitting.
    SheetTable table{Columns(texts.valveHeaders, {false, true, true, true, true, false, true, false}), {}};
    table.columns.back().stretch = true;
    for (const ListedValve& valve : sheet.listing.valves) {
        table.rows.push_back({Q(SlotName(valve.slot, language)), Q(valve.measured), Q(valve.deviation),
                              QString::number(valve.installedShim), QString::number(valve.shimFitted),
                              SourceText(texts, valve, language), Q(valve.deviationAfterPlan), QString()});
    }
    return table;
}

SheetTable NewShimTable(const PlanSheet& sheet, const SheetTexts& texts)
{
    SheetTable table{Columns(texts.newShimHeaders, {false, true, true, false}), {}};
    for (const ListedNewShim& row : sheet.listing.newShims)
        table.rows.push_back({PartNumberText(row.partNumber), QString::number(row.shim), Q(row.thickness),
                              Q(SlotName(row.toSlot, sheet.report.language))});
    return table;
}

SheetTable ShoppingTable(const PlanSheet& sheet, const SheetTexts& texts)
{
    SheetTable table{Columns(texts.shoppingHeaders, {false, true, true, true}), {}};
    for (const ListedPurchase& row : sheet.listing.purchase)
        table.rows.push_back({PartNumberText(row.partNumber), QString::number(row.shim), Q(row.thickness),
                              QString::number(row.quantity)});
    return table;
}

// A titled list, or its title and "none"; returns the bottom.
double PaintList(SheetCanvas& canvas, const QString& title, const SheetTable& table, const SheetTexts& texts,
                 double left, double top, double width, double rowHeight)
{
    canvas.Text(QRectF(left, top, width, 14), Qt::AlignLeft | Qt::AlignVCenter, title, SheetCanvas::Font(10, true));
    top += 15;
    // An empty list shows its title and the "none" text on one 12-point line, and no table.
    if (table.rows.empty()) {
        canvas.Text(QRectF(left + 8, top, width, 12), Qt::AlignLeft | Qt::AlignVCenter, Q(texts.none),
                    SheetCanvas::Font(8.5));
        return top + 12;
    }
    // Returns the bottom so the caller can go on below the longer of two lists.
    return PaintSheetTable(canvas, table, left, top, width, rowHeight, 8);
}

// The row height of both lists, and the room kept for the signature lines.
constexpr double kListRow = 11.5;
constexpr double kSignatures = 34;

} // namespace

PlanSheet PlanSheetFor(const ValveSet& valveSet, const FittingPlan& plan, PlanStrategy strategy,
                       const std::vector<SpareBoxEntry>& spares, const QDateTime& moment,
                       const QLocale& locale, const QString& jobFileName, std::string_view odometerUnit,
                       bool aimed)
{
    const CalcSettings& settings = valveSet.settings;
    PlanSheet sheet;
    sheet.report = ReportDataForPlan(valveSet, plan, ReportPlanOf(strategy, spares, aimed), settings.brand,
                                     settings.brand, settings.shimSize, moment, locale, odometerUnit);
    sheet.listing = PlanListingFor(valveSet, plan, strategy);
    sheet.jobFileName = jobFileName;
    // The map as the placement window shows it.
    const SlotArray<ShimSelection> shown = MapSelection(valveSet.selection, plan);
    for (int slot = 1; slot <= kSlots; ++slot) {
        sheet.fills[slot] = SlotQColor(shown[slot].slotColour, SheetButtonFace());
        sheet.mapNumbers[slot] = QString::number(shown[slot].targetShim);
    }
    return sheet;
}

SheetPlaces PaintPlanSheet(QPagedPaintDevice& device, const PlanSheet& sheet)
{
    QPainter painter(&device);
    SheetCanvas canvas(painter, device);
    const ReportData& report = sheet.report;
    const PlanListing& listing = sheet.listing;
    const SheetTexts& texts = SheetTextsFor(report.language);
    const double width = canvas.width();
    const QFont title = SheetCanvas::Font(15, true);
    const QFont normal = SheetCanvas::Font(9);
    const QFont bold = SheetCanvas::Font(9, true);

    // The heading: title, date, job, engine, clearances and the plan.
    double y = 0;
    canvas.Text(QRectF(0, y, width, 20), Qt::AlignLeft | Qt::AlignVCenter, Q(texts.planTitle), title);
    // The same box as the title, aligned right, so the date and time share the title's line.
    canvas.Text(QRectF(0, y, width, 20), Qt::AlignRight | Qt::AlignVCenter,
                Q(texts.dateLine).arg(Q(report.dateText), Q(report.timeText)), normal);
    y += 22;
    // Each heading line is 13 points high and moves y down by itself.
    const auto line = [&](const QString& text, const QFont& font) {
        canvas.Text(QRectF(0, y, width, 13), Qt::AlignLeft | Qt::AlignVCenter, text, font);
        y += 13;
    };
    line(Q(texts.jobLine).arg(sheet.jobFileName.isEmpty() ? Q(texts.noJobFile) : sheet.jobFileName), normal);
    // A shim set of the mechanic's is named as a set where the brand would be.
    const bool set = !listing.shimSetName.empty();
    // The two-argument arg fills the first two placeholders and the next arg the third, so both
    // texts take a name, a diameter, then the cylinder count.
    line(Q(set ? texts.shimSetLine : texts.engineLine)
             .arg(set ? Q(listing.shimSetName)
                      : Q(std::string(plan_listing_words::kBrandNames.at(static_cast<std::size_t>(listing.brand)))),
                  set ? Q(listing.shimSetDiameter) : Q(CatalogueFor(listing.brand, listing.shimSize).diameterText))
             .arg(listing.cylinderCount),
         normal);
    line(Q(texts.nominalLine)
             .arg(Q(report.nominalExhaustText), Q(report.toleranceDigitExhaustText), Q(report.nominalIntakeText),
                  Q(report.toleranceDigitIntakeText)),
         normal);
    const std::string planLine = ReportPlanLine(report.plan, report.language);
    // An empty plan line stands for the exact plan, named by its own text; the new-shim count
    // follows on the same bold line.
    line((planLine.empty() ? Q(texts.exactPlan) : Q(planLine)) + QStringLiteral(";  ") +
             Q(texts.toBuyLine).arg(listing.newShimCount),
         bold);
    if (!report.nextCheckLine.empty())
        line(Q(report.nextCheckLine), bold);
    y += 4;

    // The engine map, its legend on the right.
    EngineMapLook look;
    look.cylinderCount = listing.cylinderCount;
    look.language = report.language;
    // The number of listed valves sets how many map slots are copied; any slots past it keep their
    // default look.
    const int slotCount = static_cast<int>(listing.valves.size());
    for (int slot = 1; slot <= slotCount; ++slot) {
        look.fills[slot] = sheet.fills[slot];
        look.numbers[slot] = sheet.mapNumbers[slot];
    }
    // 150 points on the right are kept for the legend, whose circles are drawn 140 points from the
    // right edge.
    const double mapWidth = width - 150;
    SheetPlaces places;
    const SlotArray<QPointF> centres = PaintEngineMap(canvas, look, QPointF(0, y), mapWidth);
    for (int slot = 1; slot <= slotCount; ++slot)
        places.circleCentres[slot] = centres[slot] + canvas.pageOffset();
    const QFont legend = SheetCanvas::Font(8);
    const std::array<std::pair<QColor, const char*>, 2> legendRows{
        {{SheetButtonFace(), texts.keepLegend}, {QColor(255, 0, 0), texts.changeLegend}}};
    double legendY = y + 20;
    for (const auto& [colour, text] : legendRows) {
        canvas.Circle(QPointF(width - 140, legendY + 6), 6, colour);
        canvas.Text(QRectF(width - 130, legendY, 130, 12), Qt::AlignLeft | Qt::AlignVCenter, Q(text), legend);
        legendY += 18;
    }
    y += EngineMapHeight(look) + 8;

    // The valves: as many rows as the page leaves room for, up to a row
    // that is comfortable to write in.
    const SheetTable newShims = NewShimTable(sheet, texts);
    const SheetTable shopping = ShoppingTable(sheet, texts);
    // Both lists are given the height of the longer one, and at least one row, since an empty list
    // still takes a line.
    const auto listRows = static_cast<double>(std::max<std::size_t>({newShims.rows.size(), shopping.rows.size(), 1}));
    const double listsHeight = 15 + 14 + listRows * kListRow;
    // The page height less the heading and map, 14 for the table header, a 10 gap, both lists,
    // another 10 and the signatures. With 300 points left for 16 valves, rows are 18.75 high; 600
    // would clamp to 20. Below 11 a row stays 11, so the bottom that Finish reports can pass
    // printableBottom.
    const double valveRoom = canvas.height() - y - 14 - 10 - listsHeight - 10 - kSignatures;
    const double rowHeight = std::clamp(valveRoom / std::max(slotCount, 1), 11.0, 20.0);
    y = PaintSheetTable(canvas, ValveTable(sheet, texts), 0, y, width, rowHeight, 8.5) + 10;

    // The new shims and the shopping list side by side.
    const double half = (width - 12) / 2;
    const double left = PaintList(canvas, Q(texts.newShimsTitle), newShims, texts, 0, y, half, kListRow);
    const double right = PaintList(canvas, Q(texts.shoppingTitle), shopping, texts, half + 12, y, half, kListRow);
    y = std::max(left, right) + 10;

    // Who measured and who checked.
    y += kSignatures - 10;
    canvas.WritingLines(y, Q(texts.measuredBy), Q(texts.checkedBy), normal);
    canvas.Finish(places, y);
    return places;
}

} // namespace korvane

/*
 * Checks the placement window's plan against a separate recomputation. Each valve in use is
 * rebuilt from the handed-off inputs in whole micrometres, and the two result grids are read into
 * one list of rows naming a source and a destination valve. Each valve's map circle, number label
 * and rows are then matched against each other. The real thickness of the shim a valve ends with
 * gives its deviation from the nominal clearance, which must sit strictly inside tolerance or
 * equal the recommended shim's thickness. The first mismatch comes back as a sentence, and an
 * empty string means every valve fits.
 */
#include "placement_plan_fit.h"

#include "calc/interchange_plan.h"
#include "core/catalogue_in_force.h"
#include "core/number_text.h"
#include "core/shim_numbers.h"
#include "ui/kit/result_grid.h"
#include "ui/kit/shape.h"

#include <QLabel>
#include <QWidget>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace korvane::testing {

namespace {

// Rounds to the nearest micrometre, so 2.5449 mm gives 2545; all comparisons below are on these
// integers rather than on floating point.
std::int64_t Micrometres(long double millimetres) { return std::llround(millimetres * 1000.0L); }

// Formats signed micrometres as millimetres with three decimals, putting the sign in front of the
// absolute value: -25 gives -0.025, and 2550 gives 2.550.
QString MillimetreText(std::int64_t micrometres)
{
    const std::int64_t size = std::llabs(micrometres);
    return QStringLiteral("%1%2.%3")
        .arg(micrometres < 0 ? "-" : "")
        .arg(size / 1000)
        .arg(size % 1000, 3, 10, QLatin1Char('0'));
}

// One valve as its inputs make it, in whole micrometres.
struct RealValve {
    ShimNumber reads = 0;          // the number its installed shim reads as
    std::int64_t thickness = 0;    // what that shim really measures: typed, or its number's
    std::int64_t offset = 0;       // measured - nominal clearance
    std::int64_t tolerance = 0;    // strictly inside: |deviation| below it
    ShimNumber recommended = 0;    // the catalogue's shim for its ideal thickness
    std::int64_t recommendedThickness = 0;
};

// A blank shim number means the thickness was typed, and the catalogue maps it to the number it
// reads as; otherwise the number is looked up for its thickness. The recommended shim is the one
// for installed + measured - nominal: 2.50 mm installed, 0.30 measured and 0.25 nominal ask for
// 2.55 mm. The tolerance digit counts hundredths, so 3 becomes 30 µm.
RealValve RealValveOf(const ValveSet& valveSet, const CatalogueInForce& catalogue, int slot)
{
    const CalcSettings& settings = valveSet.settings;
    const SlotInputs& inputs = valveSet.inputs[slot];
    const bool exhaust = IsExhaustSlot(slot);
    const long double nominal = ParseDecimal(exhaust ? settings.nominalExhaustText : settings.nominalIntakeText);
    const long double measured = ParseDecimal(inputs.measuredText);
    RealValve valve;
    long double installed = 0;
    if (inputs.shimNumberText == kBlankItem) {
        installed = ParseDecimal(inputs.thicknessText);
        valve.reads = catalogue.NumberFor(installed, ConversionPurpose::Installed);
    } else {
        valve.reads = ParseInteger(inputs.shimNumberText);
        installed = catalogue.ThicknessOf(valve.reads);
    }
    valve.thickness = Micrometres(installed);
    valve.offset = Micrometres(measured) - Micrometres(nominal);
    valve.tolerance =
        10 * ParseInteger(exhaust ? settings.toleranceDigitExhaustText : settings.toleranceDigitIntakeText);
    valve.recommended = catalogue.NumberFor((installed + measured) - nominal, ConversionPurpose::Recommended);
    valve.recommendedThickness = Micrometres(catalogue.ThicknessOf(valve.recommended));
    return valve;
}

// A row of one of the lists: where the shim comes from (a valve, the box, or
// the dealer), its number and the valve it goes to.
struct ListedRow {
    std::optional<int> fromSlot; // none for a new shim and one of the box
    bool bought = false;
    QString shimText;
    int toSlot = 0;
};

// The slot a list names, or 0.
int SlotNamed(const QString& name, UiLanguage language)
{
    for (int slot = 1; slot <= kSlots; ++slot)
        if (name == QString::fromStdString(SlotName(slot, language)))
            return slot;
    return 0;
}

// Appends the grid's filled rows, starting at row 1 and stopping at the first row whose
// destination column is empty. Rows of the bought grid get no source. In the other grid a source
// naming the spare box stays empty, and any other source must name a slot. Returns the first
// unreadable row, or empty.
QString ReadRows(const QWidget& window, const char* gridName, bool bought, UiLanguage language,
                 std::vector<ListedRow>& rows)
{
    const auto* grid = window.findChild<const ResultGrid*>(QString::fromLatin1(gridName));
    if (!grid)
        return QStringLiteral("the placement window has no ") + QString::fromLatin1(gridName);
    for (int row = 1; row < ResultGrid::kRows && !grid->cell(4, row).isEmpty(); ++row) {
        ListedRow listed;
        listed.bought = bought;
        listed.shimText = grid->cell(2, row);
        listed.toSlot = SlotNamed(grid->cell(4, row), language);
        if (listed.toSlot == 0)
            return QStringLiteral("%1 row %2 names no valve: %3").arg(gridName).arg(row).arg(grid->cell(4, row));
        const QString from = grid->cell(1, row);
        if (!bought && from != QString::fromStdString(SpareBoxName(language))) {
            listed.fromSlot = SlotNamed(from, language);
            if (*listed.fromSlot == 0)
                return QStringLiteral("%1 row %2 takes a shim from %3").arg(gridName).arg(row).arg(from);
        }
        rows.push_back(listed);
    }
    return {};
}

QString NumberLabelName(int slot)
{
    // The number labels are not in slot order: slot 1 uses Label133, and any higher slot n uses
    // Label n-1, so slot 3 reads Label2.
    return slot == 1 ? QStringLiteral("Label133") : QStringLiteral("Label%1").arg(slot - 1);
}

} // namespace

QString CheckPlanFitsEveryValve(const QWidget& placementWindow, const ValveSet& handedOff, UiLanguage language)
{
    const CatalogueInForce catalogue = CatalogueInForce::Of(handedOff.settings);
    const int slotCount = SlotCount(handedOff.settings.cylinderCount);
    SlotArray<RealValve> valves;
    for (int slot = 1; slot <= slotCount; ++slot)
        valves[slot] = RealValveOf(handedOff, catalogue, slot);

    std::vector<ListedRow> rows;
    // StringGrid2 holds shims moved between valves or taken from the box, and StringGrid1 the
    // shims bought; both go into one list so that each valve's rows are counted together.
    if (QString problem = ReadRows(placementWindow, "StringGrid2", false, language, rows); !problem.isEmpty())
        return problem;
    if (QString problem = ReadRows(placementWindow, "StringGrid1", true, language, rows); !problem.isEmpty())
        return problem;

    // A circle filled with anything but the window's button colour marks its valve as changing.
    const QColor buttonFace = placementWindow.palette().color(QPalette::Button);
    for (int slot = 1; slot <= slotCount; ++slot) {
        const RealValve& valve = valves[slot];
        const QString name = QString::fromStdString(SlotName(slot, language));
        const auto* circle = placementWindow.findChild<const Shape*>(QStringLiteral("Shape%1").arg(slot));
        const auto* number = placementWindow.findChild<const QLabel*>(NumberLabelName(slot));
        if (!circle || !number)
            return QStringLiteral("the map has no circle or number for ") + name;
        const bool marked = circle->fillColour() != buttonFace;
        const QString shown = number->text();

        std::vector<const ListedRow*> into;
        for (const ListedRow& row : rows)
            if (row.toSlot == slot)
                into.push_back(&row);
        // A marked valve needs exactly one row and an unmarked one needs none, so two rows into
        // the same valve fail here too.
        if (into.size() != (marked ? 1U : 0U))
            return QStringLiteral("%1, %2 on the map, has %3 rows in the lists")
                .arg(name, marked ? "marked" : "unmarked")
                .arg(into.size());

        // The shim it ends with, and what that shim really measures.
        std::int64_t thickness = valve.thickness;
        QString where = QStringLiteral("its own shim");
        if (!marked) {
            if (shown != QString::number(valve.reads))
                return QStringLiteral("%1 keeps its shim, read as %2, but the map numbers it %3")
                    .arg(name)
                    .arg(valve.reads)
                    .arg(shown);
        } else {
            const ListedRow& row = *into.front();
            if (row.shimText != shown)
                return QStringLiteral("%1 gets a %2 by the lists, a %3 by the map").arg(name, row.shimText, shown);
            // A shim taken from another valve must come from a slot in use other than this one and
            // read as the number the map shows. Its real thickness is that valve's own, which may
            // be a typed value rather than the catalogue's.
            if (row.fromSlot) {
                const RealValve& source = valves[*row.fromSlot];
                if (*row.fromSlot > slotCount || *row.fromSlot == slot || QString::number(source.reads) != shown)
                    return QStringLiteral("%1 gets the %2 of slot %3, which gives up a %4")
                        .arg(name, shown)
                        .arg(*row.fromSlot)
                        .arg(source.reads);
                thickness = source.thickness;
                where = QStringLiteral("the shim of ") + QString::fromStdString(SlotName(*row.fromSlot, language));
            } else {
                // A shim from the box or the dealer measures the catalogue thickness of the number
                // shown.
                thickness = Micrometres(catalogue.ThicknessOf(shown.toInt()));
                where = row.bought ? QStringLiteral("a new shim") : QStringLiteral("a shim of the box");
            }
        }
        // The deviation from the nominal clearance after the swap: installed 2500, new 2550 and
        // offset 50 give 0, which a tolerance of 30 µm accepts. A shim of exactly the recommended
        // thickness passes even outside tolerance.
        const std::int64_t deviation = valve.thickness - thickness + valve.offset;
        if (std::llabs(deviation) < valve.tolerance || thickness == valve.recommendedThickness)
            continue;
        return QStringLiteral("%1 ends with %2, %3 of %4 mm: %5 mm from the nominal clearance, not inside ±%6 mm, "
                              "and the catalogue's %7 would measure %8 mm")
            .arg(name, where, shown, MillimetreText(thickness), MillimetreText(deviation),
                 MillimetreText(valve.tolerance))
            .arg(valve.recommended)
            .arg(MillimetreText(valve.recommendedThickness));
    }
    return {};
}

} // namespace korvane::testing

// The plan listing for a person: a few lines on the job, the table of the
// valves, the two lists of the placement window and the shopping list, each
// in columns, in English or Russian.

#include "calc/cell_texts.h"
#include "calc/interchange_plan.h"
#include "core/shim_catalogue.h"
#include "report/next_check_text.h"
#include "report/plan_listing.h"
#include "report/plan_listing_text_words.h"
#include "report/plan_listing_words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane {

namespace {

// English words of the listing; each array is read by position, so its entries follow the order of
// the enum that picks them (SelectionMode, PlanStrategy, ShimSource), and the twelve valve headers
// follow the order of the cells ValveTable adds.
constexpr ListingWords kEnglish{
    .brand = "Brand: ",
    .shimSet = "Shim set: ",
    .diameter = "shim diameter ",
    .millimetres = " mm",
    .cylinders = "cylinders: ",
    .selectionTitle = "Shim selection: ",
    .selectionModes = {"valves beyond limits only", "every valve"},
    .removedTitle = "Removed shims: ",
    .removedReused = "placed where they fit",
    .removedNotReused = "not reused, all shims new",
    .planTitle = "Plan: ",
    .plans = {"exact", "fewer purchases", "longest to next check"},
    .toBuy = "new shims to buy: ",
    .exactPlanBuys = "exact plan: ",
    .valveHeaders = {"Valve", "Clearance", "Deviation", "In tol.", "Shim", "Thickness", "Nearest",
                     "Install", "Dev. after", "Fitted", "Source", "Fitted dev. after"},
    .yes = "yes",
    .no = "no",
    .sources = {"kept", "new", "from ", "spare box"},
    .spareBox = "spare box",
    .newShimsTitle = "New shims to buy",
    .newShimHeaders = {"Part number", "Shim", "Thickness", "Install to"},
    .interchangeTitle = "Interchange with removed shims",
    .interchangeHeaders = {"From", "Shim", "Thickness", "Install to"},
    .purchaseTitle = "Shopping list",
    .purchaseHeaders = {"Part number", "Shim", "Thickness", "Quantity"},
    .none = "none",
};

// Russian words in the same layout as kEnglish; the "Part number" headers are the same text in
// both languages.
constexpr ListingWords kRussian{
    .brand = "Фирма: ",
    .shimSet = "Набор шайб: ",
    .diameter = "диаметр шайб ",
    .millimetres = " мм",
    .cylinders = "цилиндров: ",
    .selectionTitle = "Подбор шайб: ",
    .selectionModes = {"только клапаны вне допуска", "все клапаны"},
    .removedTitle = "Снятые шайбы: ",
    .removedReused = "ставятся туда, куда подойдут",
    .removedNotReused = "не используются, все шайбы новые",
    .planTitle = "План: ",
    .plans = {"точный", "меньше покупок", "дольше до проверки"},
    .toBuy = "купить новых шайб: ",
    .exactPlanBuys = "точный план: ",
    .valveHeaders = {"Клапан", "Зазор", "Отклонение", "В допуске", "Шайба", "Толщина",
                     "Ближайшая", "Установить", "Откл. после", "По плану", "Откуда",
                     "Откл. по плану"},
    .yes = "да",
    .no = "нет",
    .sources = {"своя", "новая", "снятая: ", "из запаса"},
    .spareBox = "из запаса",
    .newShimsTitle = "Новые шайбы на заказ",
    .newShimHeaders = {"Part number", "Шайба", "Толщина", "Куда ставить"},
    .interchangeTitle = "Замены снятыми шайбами",
    .interchangeHeaders = {"Откуда", "Шайба", "Толщина", "Куда ставить"},
    .purchaseTitle = "Список покупок",
    .purchaseHeaders = {"Part number", "Шайба", "Толщина", "Количество"},
    .none = "нет",
};

// Right puts the padding blanks before the cell, Left after it.
enum class Align { Left, Right };

// Columns two blanks apart, each as wide as its widest cell (in characters),
// numbers to the right; no blanks at the end of a line.
class Table {
public:
    // The headers become the first row, so they count toward column widths; every row may have at
    // most as many cells as aligns has entries, since print looks up widths and alignment by cell
    // position.
    template <std::size_t N>
    Table(const std::array<std::string_view, N>& headers, std::vector<Align> aligns)
        : aligns_(std::move(aligns))
    {
        rows_.emplace_back(headers.begin(), headers.end());
    }

    void add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }

    std::string print() const
    {
        // A column is as wide as its widest cell, header included: header "Shim" (4) over cells
        // "12" and "245" gives width 4, so "245" prints as " 245" when right-aligned.
        std::vector<std::size_t> widths(aligns_.size(), 0);
        for (const auto& row : rows_)
            for (std::size_t i = 0; i < row.size(); ++i)
                widths[i] = std::max(widths[i], CharacterCount(row[i]));
        std::string text;
        for (const auto& row : rows_) {
            std::string line;
            for (std::size_t i = 0; i < row.size(); ++i) {
                // The width is never below the cell's own character count, because the width was
                // taken as the maximum over the same cells.
                const std::string blanks(widths[i] - CharacterCount(row[i]), ' ');
                if (i > 0)
                    line += "  ";
                line += aligns_[i] == Align::Right ? blanks + row[i] : row[i] + blanks;
            }
            // Drops the padding that a short left-aligned last cell leaves; a line of blanks only
            // has no non-blank, and npos plus one wraps to zero, so the whole line is erased.
            line.erase(line.find_last_not_of(' ') + 1);
            text += line + "\n";
        }
        return text;
    }

private:
    std::vector<Align> aligns_;
    std::vector<std::vector<std::string>> rows_;
};

// Turns a word into a std::string so that the word can start a chain of + concatenations.
std::string Chosen(std::string_view text) { return std::string(text); }

// The enum value is the index into the word array, so Removed (third in ShimSource) gives "from ";
// a value beyond the array's size makes at() throw std::out_of_range.
template <class Texts, class Value>
std::string Pick(const Texts& texts, Value value)
{
    return std::string(texts.at(static_cast<std::size_t>(value)));
}

std::string Heading(const ListingWords& words, const PlanListing& listing, UiLanguage language)
{
    std::string text;
    // Without a set name the shim is named by brand, and its diameter comes from the brand's
    // catalogue; with a set name, the listing's own diameter text is used.
    if (listing.shimSetName.empty()) {
        text += Chosen(words.brand) + Pick(plan_listing_words::kBrandNames, listing.brand);
        text += ", " + Chosen(words.diameter)
                + CatalogueFor(listing.brand, listing.shimSize).diameterText + Chosen(words.millimetres);
    } else {
        text += Chosen(words.shimSet) + listing.shimSetName;
        text += ", " + Chosen(words.diameter) + listing.shimSetDiameter + Chosen(words.millimetres);
    }
    text += ", " + Chosen(words.cylinders) + std::to_string(listing.cylinderCount) + "\n";
    text += Chosen(words.selectionTitle) + Pick(words.selectionModes, listing.selectionMode) + "\n";
    text += Chosen(words.removedTitle) +
            Chosen(listing.allNew ? words.removedNotReused : words.removedReused) + "\n";
    // For example "Plan: fewer purchases; new shims to buy: 3 (exact plan: 5)", so the chosen plan
    // can be compared with the exact one.
    text += Chosen(words.planTitle) + Pick(words.plans, listing.plan) + "; " + Chosen(words.toBuy) +
            std::to_string(listing.newShimCount) + " (" + Chosen(words.exactPlanBuys) +
            std::to_string(listing.newShimCountExactPlan) + ")\n";
    // The next-check line is written only for a dated listing; otherwise the heading ends after
    // the plan line.
    if (Dated(listing))
        text += NextCheckText(listing.sinkingKnown, listing.dueAt, listing.dueAtExactPlan, listing.plan,
                              listing.odometerUnit, language)
                + "\n";
    return text;
}

std::string SourceText(const ListingWords& words, const ListedValve& valve, UiLanguage language)
{
    // A shim taken from another valve is named with that valve: "from " followed by the slot name.
    std::string text = Pick(words.sources, valve.source);
    if (valve.source == ShimSource::Removed)
        text += SlotName(valve.fromSlot, language);
    return text;
}

// An empty part number shows as "-" so that the column keeps a visible cell.
std::string PartNumberText(const std::string& partNumber) { return partNumber.empty() ? "-" : partNumber; }

std::string ValveTable(const ListingWords& words, const PlanListing& listing, UiLanguage language)
{
    using enum Align;
    // Twelve alignments, one per header: slot, in-tolerance and source are text on the left, and
    // every number is on the right.
    Table table(words.valveHeaders,
                {Left, Right, Right, Left, Right, Right, Right, Right, Right, Right, Left, Right});
    for (const ListedValve& valve : listing.valves) {
        // The cells must stay in the order of valveHeaders, or values would land under the wrong
        // titles.
        table.add({SlotName(valve.slot, language), valve.measured, valve.deviation,
                   Chosen(valve.inTolerance ? words.yes : words.no),
                   std::to_string(valve.installedShim), valve.installedThickness,
                   std::to_string(valve.recommendedShim), std::to_string(valve.shimToInstall),
                   valve.deviationAfter, std::to_string(valve.shimFitted),
                   SourceText(words, valve, language), valve.deviationAfterPlan});
    }
    return table.print();
}

// A titled list, or its title and "none".
std::string Section(std::string_view title, const Table& table, bool empty, const ListingWords& words)
{
    // A blank line comes before each title; an empty list shows an indented "none" instead of a
    // table holding only its header row.
    std::string text = "\n" + Chosen(title) + "\n";
    return text + (empty ? "  " + Chosen(words.none) + "\n" : table.print());
}

} // namespace

const ListingWords& PlanListingWordsFor(UiLanguage language)
{
    // Every language other than English gets the Russian words.
    return language == UiLanguage::English ? kEnglish : kRussian;
}

std::string PlanListingText(const PlanListing& listing, UiLanguage language)
{
    const ListingWords& words = PlanListingWordsFor(language);
    using enum Align;
    // The heading ends with its own newline, so the extra "\n" leaves one blank line before the
    // valve table.
    std::string text = Heading(words, listing, language) + "\n" + ValveTable(words, listing, language);

    Table newShims(words.newShimHeaders, {Left, Right, Right, Left});
    for (const ListedNewShim& row : listing.newShims)
        newShims.add({PartNumberText(row.partNumber), std::to_string(row.shim), row.thickness,
                      SlotName(row.toSlot, language)});
    text += Section(words.newShimsTitle, newShims, listing.newShims.empty(), words);

    Table interchange(words.interchangeHeaders, {Left, Right, Right, Left});
    for (const ListedInterchange& row : listing.interchange)
        interchange.add({row.fromSlot == kSpareBoxSlot ? Chosen(words.spareBox) : SlotName(row.fromSlot, language),
                         std::to_string(row.shim), row.thickness, SlotName(row.toSlot, language)});
    text += Section(words.interchangeTitle, interchange, listing.interchange.empty(), words);

    // Quantity is a count, so it is right-aligned like the shim number and thickness.
    Table purchase(words.purchaseHeaders, {Left, Right, Right, Right});
    for (const ListedPurchase& row : listing.purchase)
        purchase.add({PartNumberText(row.partNumber), std::to_string(row.shim), row.thickness,
                      std::to_string(row.quantity)});
    // The sections always come in the same order, new shims, interchange, then shopping, each
    // shown even when empty.
    text += Section(words.purchaseTitle, purchase, listing.purchase.empty(), words);
    return text;
}

} // namespace korvane

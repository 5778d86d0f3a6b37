/*
 * Builds the twelve catalogue entries, four brands by three shim sizes, once on the first
 * CatalogueFor call, and keeps them in a function-local static table. Each entry's selector
 * numbers come from FiveSteps or QuarterSteps, except Kawasaki 9.48 mm, whose numbers are read
 * from a fixed table. PairEach applies a per-maker rule to the shims' positions to give their part
 * numbers. PartNumberOf searches one entry's pairs, so a number without a pair, such as a Yamaha
 * quarter step, gives an empty text.
 */
#include "core/shim_catalogue.h"

#include <array>
#include <cstddef>
#include <functional>

namespace korvane {

namespace {

using Numbers = std::vector<ShimNumber>;
using Pairs = std::vector<std::pair<ShimNumber, std::string>>;

// n written with at least `width` digits, zero-padded.
std::string Digits(int n, std::size_t width)
{
    // Never cuts: Digits(7, 2) gives "07", and Digits(123, 2) stays "123".
    std::string text = std::to_string(n);
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

// first, first + 5, ..., last: one shim every 0.05 mm.
Numbers FiveSteps(ShimNumber first, ShimNumber last)
{
    Numbers numbers;
    // last is included when it lies on the 5-step grid: FiveSteps(250, 350) gives 21 numbers.
    for (ShimNumber n = first; n <= last; n += 5) {
        numbers.push_back(n);
    }
    return numbers;
}

// One shim every 0.025 mm: first + 2.5 k rounded half to even, which gives the
// makers' last digits 0, 2, 5, 8 (122 for 1.225 mm, 128 for 1.275 mm).
Numbers QuarterSteps(ShimNumber first, ShimNumber last)
{
    Numbers numbers;
    for (int k = 0;; ++k) {
        const int twice = 2 * first + 5 * k; // twice the exact value
        // From 120, k = 3 gives twice = 255, so n is 127, odd and halfway, and becomes 128; k = 2
        // gives 250 and exactly 125.
        int n = twice / 2;
        if (twice % 2 != 0 && n % 2 != 0) {
            ++n; // halfway: go to the even neighbour
        }
        // Stops at the first number past last, so QuarterSteps(120, 290) yields 69 numbers ending
        // on 290.
        if (n > last) {
            break;
        }
        numbers.push_back(n);
    }
    return numbers;
}

// Pairs every number with the part number that `rule` gives its position i,
// counted from 1.
Pairs PairEach(const Numbers& numbers, const std::function<std::string(int)>& rule)
{
    Pairs pairs;
    int i = 0;
    for (const ShimNumber n : numbers) {
        // Pre-increment makes the first position 1.
        pairs.emplace_back(n, rule(++i));
    }
    return pairs;
}

Pairs HondaPairs(const Numbers& numbers, int shimSize)
{
    switch (shimSize) {
    case 0:
        return PairEach(numbers, [](int i) { return "149" + Digits(i, 2) + "-KT7-013"; });
    case 1:
        // The thicker half of the 9.48 mm range comes from a later series.
        return PairEach(numbers, [](int i) {
            // Position 51 is k = 50 of QuarterSteps(120, 300), number 245, so shims up to 2.45 mm
            // take the first suffix.
            return "149" + Digits(i, 2) + (i <= 51 ? "-MBB-000" : "-MEB-670");
        });
    default:
        // Only odd two-digit codes: position 1 gives 14901, position 2 gives 14903. Any shimSize
        // other than 0 and 1 lands here.
        return PairEach(numbers, [](int i) { return "149" + Digits(2 * i - 1, 2) + "-422-000"; });
    }
}

// Yamaha sells the half steps only; the quarter steps have no part number.
Pairs YamahaPairs(const Numbers& numbers, const std::string& prefix)
{
    static constexpr std::array<const char*, 25> kCodes{
        "00", "20", "40", "60", "80", "A0", "F0", "H1", "K1", "M1", "R1", "U1", "W1",
        "Y1", "11", "31", "50", "70", "90", "E0", "G0", "J0", "L0", "N0", "T0"};
    // The 25 mm catalogue differs in rows 8 to 16.
    static constexpr std::array<const char*, 25> kCodes26H{
        "00", "20", "40", "60", "80", "A0", "F0", "H0", "K0", "M0", "R0", "U0", "W0",
        "Y0", "10", "30", "50", "70", "90", "E0", "G0", "J0", "L0", "N0", "T0"};
    // Chosen by comparing the prefix text, so only "26H" reads the second code table.
    const auto& codes = prefix == "26H" ? kCodes26H : kCodes;

    Numbers halfSteps;
    for (const ShimNumber n : numbers) {
        // Keeps numbers ending in 0 or 5. Each of the three Yamaha ranges has 25 of them, one per
        // code, and codes.at throws std::out_of_range on a 26th.
        if (n % 5 == 0) {
            halfSteps.push_back(n);
        }
    }
    return PairEach(halfSteps, [&](int i) {
        // The first 14 half steps, 1.20 to 1.85 mm in the 7.48 mm range, take the first group; the
        // rest take the second.
        const char* group = i <= 14 ? "12168" : "12169";
        return prefix + "-" + group + "-" + codes.at(static_cast<std::size_t>(i - 1)) + "-00";
    });
}

// Kawasaki 9.48 mm: quarter steps between 2.40 and 2.60 mm from a second
// series (1982 to 1985) between the members of the first.
const Pairs& KawasakiTableK1()
{
    // Kept ascending by number, because KawasakiK1Entry takes the entry's selector numbers from
    // this table in order.
    static const Pairs kTable{
        {200, "92025-1870"}, {205, "92025-1871"}, {210, "92025-1872"}, {215, "92025-1873"},
        {220, "92025-1874"}, {225, "92025-1875"}, {230, "92025-1876"}, {235, "92025-1877"},
        {240, "92025-1878"}, {242, "92025-1982"}, {245, "92025-1879"}, {248, "92025-1983"},
        {250, "92025-1880"}, {252, "92025-1984"}, {255, "92025-1881"}, {258, "92025-1985"},
        {260, "92025-1882"}, {265, "92025-1883"}, {270, "92025-1884"}, {275, "92025-1885"},
        {280, "92025-1886"}, {285, "92025-1887"}, {290, "92025-1888"}, {295, "92025-1889"},
        {300, "92025-1890"}};
    return kTable;
}

Pairs SuzukiPairs(const Numbers& numbers, const std::string& prefix)
{
    Pairs pairs;
    for (const ShimNumber n : numbers) {
        // The part number ends in the shim number itself: 120 with the 7.48 mm prefix gives
        // "12892-05C00-120".
        pairs.emplace_back(n, prefix + Digits(n, 3));
    }
    return pairs;
}

CatalogueEntry Entry(std::string diameterText, Numbers numbers, long double minThickness,
                     long double maxThickness, Pairs pairs)
{
    return CatalogueEntry{std::move(diameterText), std::move(numbers), minThickness, maxThickness,
                          std::move(pairs)};
}

CatalogueEntry HondaEntry(std::string diameterText, Numbers numbers, long double minThickness,
                          long double maxThickness, int shimSize)
{
    // Pairs are made before numbers is moved into the entry, since HondaPairs reads it.
    Pairs pairs = HondaPairs(numbers, shimSize);
    return Entry(std::move(diameterText), std::move(numbers), minThickness, maxThickness,
                 std::move(pairs));
}

CatalogueEntry YamahaEntry(std::string diameterText, Numbers numbers, long double minThickness,
                           long double maxThickness, const std::string& prefix)
{
    Pairs pairs = YamahaPairs(numbers, prefix);
    return Entry(std::move(diameterText), std::move(numbers), minThickness, maxThickness,
                 std::move(pairs));
}

CatalogueEntry SuzukiEntry(std::string diameterText, Numbers numbers, long double minThickness,
                           long double maxThickness, const std::string& prefix)
{
    Pairs pairs = SuzukiPairs(numbers, prefix);
    return Entry(std::move(diameterText), std::move(numbers), minThickness, maxThickness,
                 std::move(pairs));
}

CatalogueEntry KawasakiK1Entry()
{
    Numbers numbers;
    for (const auto& pair : KawasakiTableK1()) {
        numbers.push_back(pair.first);
    }
    return Entry("9.48", std::move(numbers), 2.0L, 3.0L, KawasakiTableK1());
}

using Catalogue = std::array<std::array<CatalogueEntry, kShimSizeCount>, kBrandCount>;

Catalogue BuildCatalogue()
{
    const Numbers k0 = FiveSteps(250, 350);
    const Numbers k2 = FiveSteps(200, 320);
    // Rows follow Brand's values 0 to 3 and columns follow shimSize 0 to 2, which CatalogueFor
    // indexes by cast. Kawasaki 7.48 mm codes run 92180-1014, 1016 and on from position 1, and 13
    // mm codes run 92025-1090 upward.
    return Catalogue{{
        {HondaEntry("7.48", QuarterSteps(120, 290), 1.2L, 2.9L, 0),
         HondaEntry("9.48", QuarterSteps(120, 300), 1.2L, 3.0L, 1),
         HondaEntry("25", FiveSteps(230, 350), 2.3L, 3.5L, 2)},
        {YamahaEntry("7.48", QuarterSteps(120, 240), 1.2L, 2.4L, "1HX"),
         YamahaEntry("9.48", QuarterSteps(120, 240), 1.2L, 2.4L, "3LD"),
         YamahaEntry("25", QuarterSteps(200, 320), 2.0L, 3.2L, "26H")},
        {Entry("7.48", k0, 2.5L, 3.5L,
               PairEach(k0, [](int i) { return "92180-" + Digits(1012 + 2 * i, 4); })),
         KawasakiK1Entry(),
         Entry("13", k2, 2.0L, 3.2L,
               PairEach(k2, [](int i) { return "92025-" + std::to_string(1089 + i); }))},
        {SuzukiEntry("7.48", FiveSteps(120, 220), 1.2L, 2.2L, "12892-05C00-"),
         SuzukiEntry("9.48", FiveSteps(230, 350), 2.3L, 3.5L, "12892-41C00-"),
         SuzukiEntry("29.5", FiveSteps(215, 310), 2.15L, 3.1L, "12892-45000-")},
    }};
}

} // namespace

const CatalogueEntry& CatalogueFor(Brand brand, int shimSize)
{
    // Initialised on the first call only; C++ makes this initialisation thread-safe.
    static const Catalogue kCatalogue = BuildCatalogue();
    // The main window only passes brands 0..3 and sizes 0..2; anything else
    // throws std::out_of_range rather than reading past the table.
    return kCatalogue.at(static_cast<std::size_t>(brand)).at(static_cast<std::size_t>(shimSize));
}

std::string PartNumberOf(Brand brand, int shimSize, ShimNumber number)
{
    // Linear search; the first pair with that number wins.
    for (const auto& [shim, partNumber] : CatalogueFor(brand, shimSize).partNumberPairs) {
        if (shim == number) {
            return partNumber;
        }
    }
    return {};
}

} // namespace korvane

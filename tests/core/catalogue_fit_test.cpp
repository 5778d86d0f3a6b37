// One valve's inputs after a change of catalogue, as the main window brings
// them in line. Limits and lists are the catalogue's, written out by hand.

#include "core/catalogue_fit.h"

#include "core/number_text.h"
#include "core/shim_catalogue.h"
#include "core/shim_set.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace korvane {
namespace {

// The thickness text is clamped to the catalogue's limits first, and a clamped value is written in
// pattern form ("2.5  "), while a text already inside them keeps its form. A number the list lacks
// is then replaced, but its replacement never touches the thickness. In the quarter-step case 232
// becomes 230 while 2.325 stands, and a blank item stays blank.
TEST(FitToCatalogue, HoldsTheThicknessThenReplacesANumberMissingFromTheList)
{
    struct Case {
        const char* name;
        Brand brand;
        int shimSize;
        SlotInputs inputs;
        SlotInputs expected;
    };
    const Case cases[] = {
        {"in line already", Brand::Honda, 0, {"0.20", "122", "1.225"}, {"0.20", "122", "1.225"}},
        {"below the lower limit, number missing", Brand::Kawasaki, 0, {"0.20", "120", "1.200"},
         {"0.20", "250", "2.5  "}},
        {"above the upper limit, number kept", Brand::Yamaha, 0, {"0.20", "240", "2.900"}, {"0.20", "240", "2.4  "}},
        {"blank item stays", Brand::Suzuki, 2, {"0.20", "   ", "1.900"}, {"0.20", "   ", "2.15 "}},
        {"blanks of the thickness read as zeros", Brand::Honda, 1, {"0.20", "120", "1.2 5"}, {"0.20", "120", "1.205"}},
        {"a quarter step the coarse list lacks", Brand::Honda, 2, {"0.20", "232", "2.325"}, {"0.20", "230", "2.325"}},
        {"a text that is no number", Brand::Honda, 0, {"0.20", "12 ", "1.500"}, {"0.20", "120", "1.500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SlotInputs fitted = FitToCatalogue(c.inputs, CatalogueFor(c.brand, c.shimSize));
        EXPECT_EQ(fitted.measuredText, c.expected.measuredText);
        EXPECT_EQ(fitted.shimNumberText, c.expected.shimNumberText);
        EXPECT_EQ(fitted.thicknessText, c.expected.thicknessText);
    }
}

// A thickness text that does not parse is not clamped; the ParseError from reading it reaches the
// caller.
TEST(FitToCatalogue, AThicknessThatIsNoNumberThrows)
{
    EXPECT_THROW(FitToCatalogue({"0.20", "120", "1.2.3"}, CatalogueFor(Brand::Honda, 0)), ParseError);
}

// Kits of 2.000 to 2.200 mm every 0.02 (200, 202, ... 220) and every 0.05
// (200, 205, ... 220), and one whose 250 is 2.480 mm, numbered as its maker
// stamps it.
CatalogueInForce Kit()
{
    // The three figures are micrometres and a step: 2000 to 2200 every 20 gives the numbers 200,
    // 202, ... 220, so 205 and 210's neighbours 204 and 206 are how it differs from the makers'
    // lists.
    return CatalogueInForce(std::make_shared<const ShimSet>(GenerateShimSet("Kit", "7.48", 2000, 2200, 20)));
}

CatalogueInForce Fives()
{
    // 2000 to 2200 every 50 gives 200, 205, 210, 215 and 220, so 204 of Kit has no match here.
    return CatalogueInForce(std::make_shared<const ShimSet>(GenerateShimSet("Fives", "7.48", 2000, 2200, 50)));
}

CatalogueInForce OddlyNumbered()
{
    // Each entry is a number, its thickness in micrometres and a blank text. Number 250 sits at
    // 2480 µm, not at the 2.5 mm a maker's 250 stands for, so a matching number alone does not
    // carry over.
    ShimSet set{"Odd", "7.48", {{248, 2460, ""}, {250, 2480, ""}, {252, 2500, ""}}};
    return CatalogueInForce(std::make_shared<const ShimSet>(set));
}

// byThickness marks a number that was blanked so that the thickness alone carries the shim over.
// held marks a thickness brought to the new catalogue's end when coming from a set. Between two
// makers the same clamp happens with held false.
TEST(CarryToCatalogue, ToOrFromASetANumberStaysOnlyAtItsThickness)
{
    struct Case {
        const char* name;
        CatalogueInForce from;
        CatalogueInForce to;
        SlotInputs inputs;
        SlotInputs expected;
        bool byThickness;
        bool held;
    };
    // The makers' own catalogues for shim size 0, as against the generated sets Kit, Fives and
    // OddlyNumbered.
    const CatalogueInForce honda(Brand::Honda, 0);
    const CatalogueInForce kawasaki(Brand::Kawasaki, 0);
    // Whenever a set is on either side, a number survives only if the other list has it at the
    // same thickness, and its thickness text is then rewritten in full ("2.1  " to "2.100"). A
    // number text that names no shim becomes the new list's first number, 200 for Kit.
    const Case cases[] = {
        {"between makers: the list's first number", honda, kawasaki, {"0.20", "205", "2.050"},
         {"0.20", "250", "2.5  "}, false, false},
        {"between makers: a typed thickness held without a word", honda, kawasaki, {"0.20", "   ", "2.050"},
         {"0.20", "   ", "2.5  "}, false, false},
        {"a maker's number the set has at its thickness", honda, Kit(), {"0.20", "210", "2.1  "},
         {"0.20", "210", "2.100"}, false, false},
        {"a maker's number the set lacks", honda, Kit(), {"0.20", "205", "2.050"}, {"0.20", "   ", "2.050"}, true, false},
        {"a maker's number beyond the set: its own thickness", honda, Kit(), {"0.20", "250", "2.5  "},
         {"0.20", "   ", "2.500"}, true, false},
        {"a typed thickness beyond the set stands", honda, Kit(), {"0.20", "   ", "1.975"}, {"0.20", "   ", "1.975"},
         false, false},
        {"a typed thickness inside the set", honda, Kit(), {"0.20", "   ", "2.1 7"}, {"0.20", "   ", "2.107"}, false, false},
        {"the set's number at the maker's other thickness", Kit(), honda, {"0.20", "212", "2.120"},
         {"0.20", "   ", "2.120"}, true, false},
        {"the set's number the maker lacks", Kit(), honda, {"0.20", "214", "2.140"}, {"0.20", "   ", "2.140"}, true, false},
        {"the set's number the maker has at its thickness", Kit(), honda, {"0.20", "200", "2.000"},
         {"0.20", "200", "2.000"}, false, false},
        {"the set's number beyond the maker's catalogue: held at its end", Kit(), kawasaki, {"0.20", "210", "2.100"},
         {"0.20", "   ", "2.5  "}, true, true},
        {"a typed thickness beyond the maker's catalogue", Kit(), kawasaki, {"0.20", "   ", "3.600"},
         {"0.20", "   ", "3.5  "}, false, true},
        {"a maker's number the set stamps on another thickness", kawasaki, OddlyNumbered(), {"0.20", "250", "2.5  "},
         {"0.20", "   ", "2.500"}, true, false},
        {"set to set: a number of both at one thickness", Kit(), Fives(), {"0.20", "210", "2.1  "},
         {"0.20", "210", "2.100"}, false, false},
        {"set to set: a number the other lacks", Kit(), Fives(), {"0.20", "204", "2.040"}, {"0.20", "   ", "2.040"},
         true, false},
        {"a text that names no shim of the old list", honda, Kit(), {"0.20", "12 ", "2.050"}, {"0.20", "200", "2.050"},
         false, false},
        {"the same set again", Kit(), Kit(), {"0.20", "204", "2.040"}, {"0.20", "204", "2.040"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result holds the rewritten inputs together with the two flags, so all three are
        // compared for each case.
        const CarriedShim carried = CarryToCatalogue(c.inputs, c.from, c.to);
        EXPECT_EQ(carried.inputs.measuredText, c.expected.measuredText);
        EXPECT_EQ(carried.inputs.shimNumberText, c.expected.shimNumberText);
        EXPECT_EQ(carried.inputs.thicknessText, c.expected.thicknessText);
        EXPECT_EQ(carried.byThickness, c.byThickness);
        EXPECT_EQ(carried.held, c.held);
    }
}

} // namespace
} // namespace korvane

// One valve's inputs after a change of catalogue, as the main window brings
// them in line. Limits and lists are the catalogue's, written out by hand.

#include "core/catalogue_fit.h"

#include "core/number_text.h"
#include "core/shim_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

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

TEST(FitToCatalogue, AThicknessThatIsNoNumberThrows)
{
    EXPECT_THROW(FitToCatalogue({"0.20", "120", "1.2.3"}, CatalogueFor(Brand::Honda, 0)), ParseError);
}

} // namespace
} // namespace korvane

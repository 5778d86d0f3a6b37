/*
 * Tests Recalculate, which reads a ValveSet's texts into per-slot results, and HandOffSelection on
 * top of those results. The fixture runs Recalculate with a callback that records each warning
 * with its slot. The tests compare results, texts, colours and the order of warnings against
 * tables of cases. These cover tolerance limits per side and digit, recommended shims by brand and
 * mode, thin typed shims, parse failures that must leave the previous results untouched, and a
 * comma-decimal locale that must change nothing. Table-driven tests reset valveSet to a fresh
 * ValveSet before every case.
 */
#include "calc/recalculation.h"

#include "calc/selection_handoff.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvane {
namespace {

struct Warning {
    int slot = 0;
    std::string text;
    // The defaulted equality lets EXPECT_EQ compare whole vectors of warnings, order included.
    friend bool operator==(const Warning&, const Warning&) = default;
};

// Collects the warnings as the main window would show them, one after another.
class RecalculationTest : public ::testing::Test {
protected:
    // Warnings accumulate across calls; tests that run more than once clear the vector themselves.
    void Run()
    {
        Recalculate(valveSet, [this](int slot, const std::string& text) {
            warnings.push_back({slot, text});
        });
    }

    ValveSet valveSet;
    std::vector<Warning> warnings;
};

// Compares field by field, tracing the slot, so a failure names the field and slot rather than the
// whole struct.
void ExpectSameResults(const ValveResults& actual, const ValveResults& expected)
{
    EXPECT_EQ(actual.computed, expected.computed);
    EXPECT_EQ(actual.nominalExhaust, expected.nominalExhaust);
    EXPECT_EQ(actual.nominalIntake, expected.nominalIntake);
    for (int slot = 1; slot <= kSlots; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const SlotResult& a = actual.slotResults[slot];
        const SlotResult& e = expected.slotResults[slot];
        EXPECT_EQ(a.measuredClearance, e.measuredClearance);
        EXPECT_EQ(a.installedShim, e.installedShim);
        EXPECT_EQ(a.installedThickness, e.installedThickness);
        EXPECT_EQ(a.deviation, e.deviation);
        EXPECT_EQ(a.inTolerance, e.inTolerance);
        EXPECT_EQ(a.idealThickness, e.idealThickness);
        EXPECT_EQ(a.recommendedShim, e.recommendedShim);
        EXPECT_EQ(a.deviationAfter, e.deviationAfter);
        EXPECT_EQ(a.deviationText, e.deviationText);
        EXPECT_EQ(a.installedText, e.installedText);
        EXPECT_EQ(a.recommendedText, e.recommendedText);
        EXPECT_EQ(a.deviationAfterText, e.deviationAfterText);
        EXPECT_EQ(a.deviationColour, e.deviationColour);
    }
}

// In a fresh ValveSet every valve sits at its nominal on shim 120 of 1.2 mm, so every deviation is
// zero, every colour lime, and 120 is both installed and recommended.
TEST_F(RecalculationTest, DefaultsGiveZeroDeviationEverywhere)
{
    Run();

    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(valveSet.results.computed);
    EXPECT_EQ(valveSet.results.nominalExhaust, 0.2L);
    EXPECT_EQ(valveSet.results.nominalIntake, 0.15L);
    for (int slot = 1; slot <= kSlots; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const SlotResult& result = valveSet.results.slotResults[slot];
        // Only the deviation text carries the unit; the after text is a bare number.
        EXPECT_EQ(result.deviationText, "0 мм");
        EXPECT_EQ(result.deviationColour, std::optional<Rgb>(kLime));
        EXPECT_EQ(result.installedText, "120");
        EXPECT_EQ(result.recommendedText, "120");
        EXPECT_EQ(result.deviationAfterText, "0");
        EXPECT_EQ(result.installedThickness, 1.2L);
    }
}

// One valve changed from the defaults; every other input keeps its initial text.
struct SlotCase {
    const char* name;
    int slot;
    const char* measured;
    const char* expectedDeviation;
    bool expectedInTolerance;
    const char* expectedInstalled;
    const char* expectedToInstall;
    ShimNumber expectedRecommended;
    const char* expectedAfter;
    // The defaults match a fresh ValveSet: digit 3, OutOfToleranceOnly, Honda, shim 120 typed as
    // 1.200 mm.
    const char* toleranceDigit = "3";
    SelectionMode mode = SelectionMode::OutOfToleranceOnly;
    Brand brand = Brand::Honda;
    const char* shimNumber = "120";
    const char* thickness = "1.200";
};

// The after values pin the grid: exhaust 0.22 on 120 wants 1.22 mm and 122 leaves -0.005, so 122
// is 1.225 mm. For 0.21 with digit 1, 120 leaves 0.01 against -0.015, so an out-of-tolerance valve
// may be recommended its own shim. For the Yamaha typed 1.275 mm, the halfway point between 125
// and 130 goes to 130, leaving -0.025.
const SlotCase kSlotCases[] = {
    {"too wide 0.25 gives 125", 1, "0.25", "0.05 мм", false, "120", "125", 125, "0"},
    {"0.26 rounds to 125 on the fine grid", 1, "0.26", "0.06 мм", false, "120", "125", 125,
     "0.01"},
    // On a limit is out of tolerance, on either side and for any digit.
    {"exhaust 0.23 digit 3 is out", 6, "0.23", "0.03 мм", false, "120", "122", 122, "0.005"},
    {"exhaust 0.17 digit 3 is out", 6, "0.17", "-0.03 мм", false, "120", "118", 118, "-0.005"},
    {"intake 0.18 digit 3 is out", 11, "0.18", "0.03 мм", false, "120", "122", 122, "0.005"},
    {"intake 0.12 digit 3 is out", 11, "0.12", "-0.03 мм", false, "120", "118", 118, "-0.005"},
    {"exhaust 0.22 digit 2 is out", 2, "0.22", "0.02 мм", false, "120", "122", 122, "-0.005", "2"},
    {"exhaust 0.18 digit 2 is out", 2, "0.18", "-0.02 мм", false, "120", "118", 118, "0.005", "2"},
    {"exhaust 0.21 digit 1 is out", 13, "0.21", "0.01 мм", false, "120", "120", 120, "0.01", "1"},
    {"exhaust 0.19 digit 1 is out", 13, "0.19", "-0.01 мм", false, "120", "120", 120, "-0.01", "1"},
    {"digit 0 puts even zero deviation out", 1, "0.20", "0 мм", false, "120", "120", 120, "0",
     "0"},
    {"in tolerance keeps its shim, after still uses the recommended", 1, "0.22", "0.02 мм", true,
     "120", "120", 122, "-0.005"},
    {"full selection shows the recommended shim in tolerance", 1, "0.22", "0.02 мм", true, "120",
     "122", 122, "-0.005", "3", SelectionMode::Full},
    {"typed Yamaha thickness: quarter step installed, half step recommended", 1, "0.20", "0 мм",
     true, "128", "128", 130, "-0.025", "3", SelectionMode::OutOfToleranceOnly, Brand::Yamaha,
     kBlankItem, "1.275"},
    {"Yamaha recommends on the coarse grid", 1, "0.23", "0.03 мм", false, "120", "125", 125,
     "-0.02", "3", SelectionMode::OutOfToleranceOnly, Brand::Yamaha},
};

TEST_F(RecalculationTest, OneValveCases)
{
    for (const SlotCase& c : kSlotCases) {
        SCOPED_TRACE(c.name);
        valveSet = ValveSet();
        valveSet.settings.brand = c.brand;
        valveSet.settings.selectionMode = c.mode;
        valveSet.settings.toleranceDigitExhaustText = c.toleranceDigit;
        valveSet.settings.toleranceDigitIntakeText = c.toleranceDigit;
        valveSet.inputs[c.slot] = {c.measured, c.shimNumber, c.thickness};

        Run();

        const SlotResult& result = valveSet.results.slotResults[c.slot];
        EXPECT_EQ(result.deviationText, c.expectedDeviation);
        EXPECT_EQ(result.inTolerance, c.expectedInTolerance);
        // The colour follows inTolerance alone: lime inside, red outside.
        EXPECT_EQ(result.deviationColour, c.expectedInTolerance ? kLime : kRed);
        EXPECT_EQ(result.installedText, c.expectedInstalled);
        EXPECT_EQ(result.recommendedText, c.expectedToInstall);
        EXPECT_EQ(result.recommendedShim, c.expectedRecommended);
        EXPECT_EQ(result.deviationAfterText, c.expectedAfter);
        // The stored after value must be exactly what its shown text parses to.
        EXPECT_EQ(result.deviationAfter, ParseDecimal(c.expectedAfter));
    }
}

// Exhaust digit 0 puts every exhaust valve out, while intake keeps its default digit and stays in.
TEST_F(RecalculationTest, EachSideUsesItsOwnToleranceDigit)
{
    valveSet.settings.toleranceDigitExhaustText = "0";

    Run();

    for (int slot = 1; slot <= kSlots; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        EXPECT_EQ(valveSet.results.slotResults[slot].inTolerance, !IsExhaustSlot(slot));
    }
}

// The limits judged on whole hundredths: a deviation of exactly the digit is
// out of tolerance, one hundredth less is in. Every slot of both sides gets
// the same nominal, digit and measured clearance.
struct LimitCase {
    const char* nominal;
    const char* digit;
    const char* measured;
    // Each case applies its nominal, digit and measured text to both sides and every slot alike.
    bool inTolerance;
};

// A deviation equal to the digit in hundredths is out and one hundredth less is in. For example,
// nominal 0.25 with digit 5 puts 0.30 out and 0.29 in, and digit 0 puts even an exact nominal out.
const LimitCase kLimitCases[] = {
    {"0.20", "3", "0.23", false}, {"0.20", "3", "0.17", false},
    {"0.20", "3", "0.22", true},  {"0.20", "3", "0.18", true},
    {"0.20", "2", "0.22", false}, {"0.20", "2", "0.18", false},
    {"0.20", "2", "0.21", true},  {"0.20", "2", "0.19", true},
    {"0.20", "1", "0.21", false}, {"0.20", "1", "0.19", false},
    {"0.20", "1", "0.20", true},  {"0.15", "3", "0.18", false},
    {"0.15", "3", "0.12", false}, {"0.15", "3", "0.17", true},
    {"0.15", "3", "0.13", true},  {"0.25", "5", "0.30", false},
    {"0.25", "5", "0.20", false}, {"0.25", "5", "0.29", true},
    {"0.25", "5", "0.21", true},  {"0.15", "5", "0.20", false},
    {"0.15", "5", "0.10", false}, {"0.20", "0", "0.20", false},
    {"0.15", "0", "0.15", false},
    // Blanks around a field's digits read as the same number.
    {"0.20", "3", " .23", false}, {"0.20", "3", "0.22 ", true},
    {" 0.20", "2 ", " 0.18", false},
};

TEST_F(RecalculationTest, OnALimitIsOutOfTolerance)
{
    for (const LimitCase& c : kLimitCases) {
        SCOPED_TRACE(std::string("nominal '") + c.nominal + "' digit '" + c.digit + "' measured '" +
                     c.measured + "'");
        valveSet = ValveSet();
        valveSet.settings.nominalExhaustText = c.nominal;
        valveSet.settings.nominalIntakeText = c.nominal;
        valveSet.settings.toleranceDigitExhaustText = c.digit;
        valveSet.settings.toleranceDigitIntakeText = c.digit;
        for (int slot = 1; slot <= kSlots; ++slot)
            valveSet.inputs[slot].measuredText = c.measured;

        Run();

        for (int slot = 1; slot <= kSlots; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            const SlotResult& result = valveSet.results.slotResults[slot];
            EXPECT_EQ(result.inTolerance, c.inTolerance);
            EXPECT_EQ(result.deviationColour, c.inTolerance ? kLime : kRed);
        }
    }
}

// Out of tolerance on a limit means a new shim when only such valves change.
TEST_F(RecalculationTest, HandOffGivesAValveOnALimitItsRecommendedShim)
{
    valveSet.settings.toleranceDigitExhaustText = "2";
    // Exhaust digit 2 puts this valve exactly on its limit, hence out.
    valveSet.inputs[1].measuredText = "0.22"; // exhaust, nominal 0.20
    valveSet.inputs[3].measuredText = "0.12"; // intake, nominal 0.15, digit 3
    valveSet.inputs[2].measuredText = "0.21"; // exhaust, inside

    // The hand-off must give both out-of-tolerance valves their recommended shim with 120 as the
    // removed one. The inside valve keeps 120 with removedShim 0.
    Run();
    HandOffSelection(valveSet);

    EXPECT_EQ(valveSet.results.slotResults[1].recommendedText, "122");
    EXPECT_EQ(valveSet.selection[1].targetShim, 122);
    EXPECT_EQ(valveSet.selection[1].removedShim, 120);
    EXPECT_EQ(valveSet.results.slotResults[3].recommendedText, "118");
    EXPECT_EQ(valveSet.selection[3].targetShim, 118);
    EXPECT_EQ(valveSet.selection[3].removedShim, 120);
    EXPECT_EQ(valveSet.results.slotResults[2].recommendedText, "120");
    EXPECT_EQ(valveSet.selection[2].targetShim, 120);
    EXPECT_EQ(valveSet.selection[2].removedShim, 0);
}

TEST(InstalledThicknessWarningTest, NamesCylinderSideAndValve)
{
    // The warning is this lead followed by the valve's name. Slots run four to a cylinder as
    // exhaust I, exhaust II, intake I, intake II, so slot 9 is cylinder 3 exhaust I.
    const std::string lead = "Проверьте поля ввода номера или толщины шайбы, которая установлена. ";
    const std::pair<int, const char*> rows[] = {
        {1, "Ц.1 выпуск I"},  {2, "Ц.1 выпуск II"}, {3, "Ц.1 впуск I"},
        {8, "Ц.2 впуск II"},  {9, "Ц.3 выпуск I"},  {14, "Ц.4 выпуск II"},
        {16, "Ц.4 впуск II"},
    };
    for (const auto& [slot, tail] : rows) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(InstalledThicknessWarning(slot), lead + tail);
    }
    EXPECT_STREQ(kInputWarningTitle, "Ошибка ввода");
}

// A typed 1.100 mm is below the limit: it warns, yet still reads as 110, and with clearance at
// nominal 110 is also recommended.
TEST_F(RecalculationTest, ThinTypedShimWarnsAndStillGetsResults)
{
    valveSet.inputs[3].shimNumberText = kBlankItem;
    valveSet.inputs[3].thicknessText = "1.100";

    Run();

    EXPECT_EQ(warnings, (std::vector<Warning>{{3, InstalledThicknessWarning(3)}}));
    const SlotResult& result = valveSet.results.slotResults[3];
    EXPECT_EQ(result.installedShim, 110);
    EXPECT_EQ(result.installedThickness, 1.1L);
    EXPECT_EQ(result.installedText, "110");
    EXPECT_EQ(result.recommendedText, "110");
    EXPECT_EQ(result.deviationAfterText, "0");
}

// With one cylinder, slots 9 and 16 are hidden yet still recalculated and warned about. Warnings
// follow slot order, not the order in which inputs were changed.
TEST_F(RecalculationTest, WarningsComeInSlotOrderFromHiddenSlotsToo)
{
    valveSet.settings.cylinderCount = 1;
    for (int slot : {16, 2, 9, 5}) {
        valveSet.inputs[slot].shimNumberText = kBlankItem;
        valveSet.inputs[slot].thicknessText = "1.150";
    }
    // A typed 1.200 gives no warning while 1.150 does.
    valveSet.inputs[5].thicknessText = "1.200"; // exactly the limit: inside
    // A slot with a chosen number ignores its thickness field, so 0.500 raises no warning.
    valveSet.inputs[7].thicknessText = "0.500"; // number chosen: thickness field not read

    Run();

    EXPECT_EQ(warnings, (std::vector<Warning>{{2, InstalledThicknessWarning(2)},
                                              {9, InstalledThicknessWarning(9)},
                                              {16, InstalledThicknessWarning(16)}}));
    EXPECT_EQ(valveSet.results.slotResults[16].installedText, "115");
    EXPECT_EQ(valveSet.results.slotResults[5].installedText, "120");
}

// A recalculation that stops on a bad text leaves every result of the last
// complete one in place, even those its earlier phases had already worked out.
struct FailureCase {
    const char* name;
    // The case lambdas capture nothing, so they convert to this plain function pointer.
    void (*spoil)(ValveSet&);
    const char* expectedMessage;
};

// The last three cases pin the reading order: nominal intake before any clearance, exhaust
// clearances before intake ones, and shim numbers before tolerance digits. The message names
// whichever bad text is read first.
const FailureCase kFailureCases[] = {
    {"measured clearance with a blank digit",
     [](ValveSet& v) { v.inputs[7].measuredText = "0. 5"; },
     "'0. 5' is not a valid floating point value"},
    {"blank tolerance digit", [](ValveSet& v) { v.settings.toleranceDigitIntakeText = " "; },
     "' ' is not a valid integer value"},
    {"typed thickness with a blank digit",
     [](ValveSet& v) {
         v.inputs[4].shimNumberText = kBlankItem;
         v.inputs[4].thicknessText = "1. 00";
     },
     "'1. 00' is not a valid floating point value"},
    {"empty shim number", [](ValveSet& v) { v.inputs[12].shimNumberText = ""; },
     "'' is not a valid integer value"},
    {"nominal intake is read before any measured clearance",
     [](ValveSet& v) {
         v.inputs[1].measuredText = "0. 1";
         v.settings.nominalIntakeText = "0. 5";
     },
     "'0. 5' is not a valid floating point value"},
    {"exhaust clearances are read before intake ones",
     [](ValveSet& v) {
         v.inputs[3].measuredText = "0. 3";
         v.inputs[14].measuredText = "0. 4";
     },
     "'0. 4' is not a valid floating point value"},
    {"shim numbers are read before tolerance digits",
     [](ValveSet& v) {
         v.settings.toleranceDigitExhaustText = " ";
         v.inputs[16].shimNumberText = "1 0";
     },
     "'1 0' is not a valid integer value"},
};

// Each case records a baseline from defaults, then alters texts the early phases would pick up and
// spoils one more. It expects the exact ParseError message, the slot 1 warning, and results equal
// to the baseline.
TEST_F(RecalculationTest, ParseFailureKeepsTheLastCompleteResults)
{
    for (const FailureCase& c : kFailureCases) {
        SCOPED_TRACE(c.name);
        valveSet = ValveSet();
        warnings.clear();
        Run();
        const ValveResults before = valveSet.results;

        // Changes that the early phases would pick up, plus a warning that is
        // given before the failure.
        valveSet.settings.nominalExhaustText = "0.25";
        valveSet.inputs[2].shimNumberText = "125";
        valveSet.inputs[1].shimNumberText = kBlankItem;
        valveSet.inputs[1].thicknessText = "1.100";
        // The spoil runs after the shared changes, so it can override them, as the empty shim
        // number case does for its slot.
        c.spoil(valveSet);
        // Clearing here keeps only warnings from the failing run; the baseline run gave none.
        warnings.clear();

        try {
            Run();
            // Reached only when Run returns without throwing.
            ADD_FAILURE() << "no ParseError";
        } catch (const ParseError& error) {
            EXPECT_STREQ(error.what(), c.expectedMessage);
        }
        // The thin-shim warning for slot 1 is delivered before the failure, so a run that ends in
        // ParseError can still report warnings.
        EXPECT_EQ(warnings, (std::vector<Warning>{{1, InstalledThicknessWarning(1)}}));
        ExpectSameResults(valveSet.results, before);
    }
}

// With no earlier successful run, the results keep their initial placeholder texts, no colour, and
// computed stays false.
TEST_F(RecalculationTest, FailureBeforeAnyResultsLeavesThePlaceholders)
{
    valveSet.inputs[9].measuredText = "0. 0";

    EXPECT_THROW(Run(), ParseError);

    EXPECT_FALSE(valveSet.results.computed);
    EXPECT_EQ(valveSet.results.slotResults[1].deviationText, "-.--");
    EXPECT_EQ(valveSet.results.slotResults[1].installedText, "---");
    EXPECT_FALSE(valveSet.results.slotResults[1].deviationColour.has_value());
}

// Restores the process locale however the test ends.
class LocaleGuard {
public:
    // Passing nullptr only queries the locale. The name is copied because the returned pointer may
    // be overwritten by a later setlocale call.
    LocaleGuard() : saved_(std::setlocale(LC_ALL, nullptr)) {}
    ~LocaleGuard() { std::setlocale(LC_ALL, saved_.c_str()); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    std::string saved_;
};

// In a locale whose decimal separator is a comma, texts with points must still parse and results
// must still print with points. The test is skipped where that locale is not installed.
TEST_F(RecalculationTest, CommaLocaleGivesTheSameResults)
{
    LocaleGuard guard;
    valveSet.inputs[1].measuredText = "0.26";
    valveSet.inputs[8].measuredText = "0.12";
    valveSet.inputs[8].shimNumberText = kBlankItem;
    valveSet.inputs[8].thicknessText = "2.337";

    // The C locale run gives the baseline; ASSERT stops the test if even C cannot be set.
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    Run();
    const ValveResults inC = valveSet.results;
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr)
        GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    Run();

    ExpectSameResults(valveSet.results, inC);
    // Slot 1 at 0.26 on 120 is recommended 125, leaving 0.01, as in the one-valve cases.
    EXPECT_EQ(valveSet.results.slotResults[1].deviationAfterText, "0.01");
    EXPECT_EQ(valveSet.results.slotResults[8].deviationText, "-0.03 мм");
}

} // namespace
} // namespace korvane

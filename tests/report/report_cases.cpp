/*
 * Builds the hand-filled ReportData of each test job. Base first fills every slot with values no
 * report may print and sets the language and cylinder count. Each job then sets the header texts
 * and fills each side in table order through SetSide. Last, it gives the interchange and new-shim
 * rows as finished texts in the report's language. Each job sets exactly two values per side for
 * each cylinder, so every slot beyond its cylinders keeps Base's values, and each call starts from
 * a fresh Base.
 */
#include "tests/report/report_cases.h"

#include <array>
#include <initializer_list>
#include <string>

namespace korvane::report_cases {

namespace {

// Values of one side in table order: cylinder 1 I, II, cylinder 2 I, II, ...
// Only as many slots as values are given are set.
template <class T, class U>
void SetSide(SlotArray<T>& values, const std::array<int, 8>& side, std::initializer_list<U> inTableOrder)
{
    // i walks the side's slot numbers in step with the given values. side.at throws
    // std::out_of_range if more than eight values are given, and slots past the last value keep
    // what they held. T(value) converts each value to the slot's type.
    std::size_t i = 0;
    for (const U& value : inTableOrder)
        values[side.at(i++)] = T(value);
}

// Every slot starts with values no report may print, so that a slot beyond
// the cylinder count that leaks into a table breaks the comparison.
ReportData Base(UiLanguage language, int cylinderCount)
{
    ReportData data;
    data.language = language;
    data.cylinderCount = cylinderCount;
    // Slots run from 1 to kSlots inclusive. Slots inside the cylinder count are filled too, so a
    // field a job forgets to set also shows up in the output as 999 or 9.99.
    for (int slot = 1; slot <= kSlots; ++slot) {
        data.measuredTexts[slot] = "9.99";
        data.deviations[slot] = 9.99L;
        data.installedTexts[slot] = "999";
        data.recommendedTexts[slot] = "999";
        data.deviationAfterTexts[slot] = "9.999";
    }
    return data;
}

} // namespace

ReportData Russian4CylinderInterchange()
{
    ReportData data = Base(UiLanguage::Russian, 4);
    // Date and time are given as finished texts in this language's style and are not built here.
    data.dateText = "13.12.2026";
    data.timeText = "14:05:09";
    data.nominalExhaustText = "0.20";
    data.toleranceDigitExhaustText = "3";
    data.nominalIntakeText = "0.15";
    data.toleranceDigitIntakeText = "3";
    // The brand shown in the selector and the brand in force are separate fields; in this job they
    // agree.
    data.shownBrand = Brand::Honda;
    data.shownShimSize = 0;
    data.brandInForce = Brand::Honda;
    data.selectionMode = SelectionMode::OutOfToleranceOnly;
    data.allNew = false;

    SetSide(data.measuredTexts, kExhaustSlots,
            {"0.25", "0.20", "0.10", "0.22", "0.31", "0.18", "0.20", "0.26"});
    // Deviations are entered by hand as measured minus nominal: 0.25 - 0.20 = 0.05 and 0.10 - 0.20
    // = -0.1, and on the intake side 0.23 - 0.15 = 0.08.
    SetSide(data.deviations, kExhaustSlots, {0.05L, 0.0L, -0.1L, 0.02L, 0.11L, -0.02L, 0.0L, 0.06L});
    SetSide(data.installedTexts, kExhaustSlots, {"120", "125", "130", "122", "128", "135", "140", "125"});
    // Shim numbers move by a hundredth of a millimetre each. 120 with 0.05 too much becomes 125.
    // 128 with 0.11 would want 139 but takes 138, which leaves the 0.01 given in
    // deviationAfterTexts.
    SetSide(data.recommendedTexts, kExhaustSlots, {"125", "125", "120", "122", "138", "135", "140", "130"});
    SetSide(data.deviationAfterTexts, kExhaustSlots, {"0", "0", "0", "-0.005", "0.01", "0.005", "0", "0.01"});

    SetSide(data.measuredTexts, kIntakeSlots,
            {"0.15", "0.09", "0.17", "0.23", "0.15", "0.12", "0.14", "0.19"});
    SetSide(data.deviations, kIntakeSlots, {0.0L, -0.06L, 0.02L, 0.08L, 0.0L, -0.03L, -0.01L, 0.04L});
    SetSide(data.installedTexts, kIntakeSlots, {"120", "128", "130", "125", "135", "140", "122", "120"});
    SetSide(data.recommendedTexts, kIntakeSlots, {"120", "122", "130", "132", "135", "138", "122", "125"});
    SetSide(data.deviationAfterTexts, kIntakeSlots,
            {"0", "-0.01", "-0.005", "0.005", "0", "-0.005", "-0.01", "-0.01"});

    data.interchangeRows = {
        {"Цилиндр 2 вп.  II", "125", "Цилиндр 1 вып. I"},
        {"Цилиндр 1 вып. I", "120", "Цилиндр 2 вып. I"},
        {"Цилиндр 2 вып. I", "130", "Цилиндр 4 вып. II"},
        {"Цилиндр 4 вып. II", "125", "Цилиндр 4 вп.  II"},
    };
    // Each row holds part number, shim and target valve. The two 138 rows share one part number
    // but keep one row per valve. Intake names carry an extra space, as the table layout expects.
    data.newShimRows = {
        {"14902-KT7-013", "122", "Цилиндр 1 вп.  II"},
        {"14906-KT7-013", "132", "Цилиндр 2 вп.  II"},
        {"14908-KT7-013", "138", "Цилиндр 3 вып. I"},
        {"14908-KT7-013", "138", "Цилиндр 3 вп.  II"},
    };
    return data;
}

ReportData English4CylinderInterchange()
{
    ReportData data = Base(UiLanguage::English, 4);
    data.dateText = "12-13-26";
    data.timeText = "2:05:09 PM";
    // The exhaust nominal is 0.25 here, so 0.30 gives 0.05 and 0.19 gives -0.06.
    data.nominalExhaustText = "0.25";
    data.toleranceDigitExhaustText = "5";
    data.nominalIntakeText = "0.15";
    data.toleranceDigitIntakeText = "3";
    data.shownBrand = Brand::Suzuki;
    data.shownShimSize = 2;
    data.brandInForce = Brand::Suzuki;
    data.selectionMode = SelectionMode::Full;
    data.allNew = false;

    SetSide(data.measuredTexts, kExhaustSlots,
            {"0.25", "0.30", "0.21", "0.27", "0.35", "0.24", "0.19", "0.33"});
    SetSide(data.deviations, kExhaustSlots, {0.0L, 0.05L, -0.04L, 0.02L, 0.1L, -0.01L, -0.06L, 0.08L});
    SetSide(data.installedTexts, kExhaustSlots, {"250", "245", "260", "255", "240", "250", "265", "235"});
    SetSide(data.recommendedTexts, kExhaustSlots, {"250", "250", "255", "255", "250", "250", "260", "245"});
    SetSide(data.deviationAfterTexts, kExhaustSlots,
            {"0", "0", "0.01", "0.02", "0", "-0.01", "-0.01", "-0.02"});

    SetSide(data.measuredTexts, kIntakeSlots,
            {"0.15", "0.20", "0.13", "0.17", "0.09", "0.15", "0.22", "0.16"});
    SetSide(data.deviations, kIntakeSlots, {0.0L, 0.05L, -0.02L, 0.02L, -0.06L, 0.0L, 0.07L, 0.01L});
    SetSide(data.installedTexts, kIntakeSlots, {"230", "225", "240", "235", "250", "245", "220", "230"});
    SetSide(data.recommendedTexts, kIntakeSlots, {"230", "230", "240", "235", "245", "245", "225", "230"});
    SetSide(data.deviationAfterTexts, kIntakeSlots,
            {"0", "0", "-0.02", "0.02", "-0.01", "0", "0.02", "0.01"});

    data.interchangeRows = {
        {"Cylinder 3 in. I", "250", "Cylinder 1 ex. II"},
        {"Cylinder 1 ex. II", "245", "Cylinder 3 in. I"},
        {"Cylinder 2 ex. I", "260", "Cylinder 4 ex. I"},
        {"Cylinder 1 in. II", "225", "Cylinder 4 in. I"},
    };
    data.newShimRows = {
        {"12892-45000-230", "230", "Cylinder 1 in. II"},
        {"12892-45000-255", "255", "Cylinder 2 ex. I"},
        {"12892-45000-250", "250", "Cylinder 3 ex. I"},
        {"12892-45000-245", "245", "Cylinder 4 ex. II"},
    };
    return data;
}

ReportData English2CylinderAllNew()
{
    ReportData data = Base(UiLanguage::English, 2);
    data.dateText = "12-13-26";
    data.timeText = "9:30:00 AM";
    // With nominals 0.26 and 0.18, the measured 0.35 gives 0.09 and 0.25 gives 0.07.
    data.nominalExhaustText = "0.26";
    data.toleranceDigitExhaustText = "5";
    data.nominalIntakeText = "0.18";
    data.toleranceDigitIntakeText = "4";
    data.shownBrand = Brand::Kawasaki;
    data.shownShimSize = 1;
    data.brandInForce = Brand::Kawasaki;
    data.selectionMode = SelectionMode::OutOfToleranceOnly;
    // interchangeRows is never set in this job, so it keeps ReportData's default and every change
    // is a new-shim row.
    data.allNew = true;

    SetSide(data.measuredTexts, kExhaustSlots, {"0.35", "0.24", "0.18", "0.26"});
    SetSide(data.deviations, kExhaustSlots, {0.09L, -0.02L, -0.08L, 0.0L});
    SetSide(data.installedTexts, kExhaustSlots, {"300", "250", "260", "255"});
    SetSide(data.recommendedTexts, kExhaustSlots, {"310", "250", "252", "255"});
    SetSide(data.deviationAfterTexts, kExhaustSlots, {"-0.01", "0.005", "-0.005", "0"});

    SetSide(data.measuredTexts, kIntakeSlots, {"0.18", "0.25", "0.15", "0.10"});
    SetSide(data.deviations, kIntakeSlots, {0.0L, 0.07L, -0.03L, -0.08L});
    SetSide(data.installedTexts, kIntakeSlots, {"245", "240", "230", "235"});
    SetSide(data.recommendedTexts, kIntakeSlots, {"245", "248", "230", "225"});
    SetSide(data.deviationAfterTexts, kIntakeSlots, {"0", "-0.005", "0.02", "0.02"});

    // Exactly the four valves whose recommended shim differs from the installed one get a row.
    data.newShimRows = {
        {"", "310", "Cylinder 1 ex. I"},
        {"92025-1983", "248", "Cylinder 1 in. II"},
        {"92025-1984", "252", "Cylinder 2 ex. I"},
        {"92025-1875", "225", "Cylinder 2 in. II"},
    };
    return data;
}

ReportData Russian2CylinderAllNew()
{
    ReportData data = Base(UiLanguage::Russian, 2);
    data.dateText = "01.02.2027";
    data.timeText = "08:15:30";
    data.nominalExhaustText = "0.23";
    data.toleranceDigitExhaustText = "2";
    data.nominalIntakeText = "0.16";
    data.toleranceDigitIntakeText = "4";
    data.shownBrand = Brand::Yamaha;
    data.shownShimSize = 0;
    data.brandInForce = Brand::Yamaha;
    data.selectionMode = SelectionMode::Full;
    data.allNew = true;

    SetSide(data.measuredTexts, kExhaustSlots, {"0.23", "0.28", "0.21", "0.30"});
    // With nominal 0.23, the measured 0.28 gives 0.05 and 0.30 gives 0.07.
    SetSide(data.deviations, kExhaustSlots, {0.0L, 0.05L, -0.02L, 0.07L});
    SetSide(data.installedTexts, kExhaustSlots, {"175", "170", "178", "160"});
    SetSide(data.recommendedTexts, kExhaustSlots, {"175", "175", "175", "165"});
    SetSide(data.deviationAfterTexts, kExhaustSlots, {"0", "0", "0.005", "0.02"});

    SetSide(data.measuredTexts, kIntakeSlots, {"0.16", "0.12", "0.19", "0.25"});
    SetSide(data.deviations, kIntakeSlots, {0.0L, -0.04L, 0.03L, 0.09L});
    SetSide(data.installedTexts, kIntakeSlots, {"180", "185", "172", "165"});
    SetSide(data.recommendedTexts, kIntakeSlots, {"180", "180", "175", "175"});
    SetSide(data.deviationAfterTexts, kIntakeSlots, {"0", "0.01", "0.005", "-0.01"});

    data.newShimRows = {
        {"1HX-12168-U1-00", "175", "Цилиндр 1 вып. II"},
        {"1HX-12168-W1-00", "180", "Цилиндр 1 вп.  II"},
        {"1HX-12168-U1-00", "175", "Цилиндр 2 вып. I"},
        {"1HX-12168-M1-00", "165", "Цилиндр 2 вып. II"},
        {"1HX-12168-U1-00", "175", "Цилиндр 2 вп.  I"},
        {"1HX-12168-U1-00", "175", "Цилиндр 2 вп.  II"},
    };
    return data;
}

ReportData Russian1CylinderNoChange()
{
    ReportData data = Base(UiLanguage::Russian, 1);
    data.dateText = "13.12.2026";
    data.timeText = "23:59:59";
    data.nominalExhaustText = "0.20";
    data.toleranceDigitExhaustText = "3";
    data.nominalIntakeText = "0.15";
    data.toleranceDigitIntakeText = "3";
    // No brand is shown, while brandInForce still names one.
    data.shownBrand = std::nullopt;
    data.shownShimSize = 0;
    data.brandInForce = Brand::Honda;
    data.selectionMode = SelectionMode::OutOfToleranceOnly;
    data.allNew = false;

    // Recommended equals installed on every valve, and neither row list is set.
    SetSide(data.measuredTexts, kExhaustSlots, {"0.20", "0.22"});
    SetSide(data.deviations, kExhaustSlots, {0.0L, 0.02L});
    SetSide(data.installedTexts, kExhaustSlots, {"120", "125"});
    SetSide(data.recommendedTexts, kExhaustSlots, {"120", "125"});
    SetSide(data.deviationAfterTexts, kExhaustSlots, {"0", "-0.005"});

    SetSide(data.measuredTexts, kIntakeSlots, {"0.15", "0.13"});
    SetSide(data.deviations, kIntakeSlots, {0.0L, -0.02L});
    SetSide(data.installedTexts, kIntakeSlots, {"130", "122"});
    SetSide(data.recommendedTexts, kIntakeSlots, {"130", "122"});
    SetSide(data.deviationAfterTexts, kIntakeSlots, {"0", "0.005"});
    return data;
}

ReportData English1CylinderNewOnly()
{
    ReportData data = Base(UiLanguage::English, 1);
    data.dateText = "1-2-27";
    data.timeText = "11:00:00 PM";
    data.nominalExhaustText = "0.22";
    data.toleranceDigitExhaustText = "3";
    data.nominalIntakeText = "0.15";
    data.toleranceDigitIntakeText = "3";
    data.shownBrand = Brand::Kawasaki;
    data.shownShimSize = 2;
    data.brandInForce = Brand::Kawasaki;
    data.selectionMode = SelectionMode::OutOfToleranceOnly;
    data.allNew = false;

    SetSide(data.measuredTexts, kExhaustSlots, {"0.30", "0.24"});
    SetSide(data.deviations, kExhaustSlots, {0.08L, 0.02L});
    SetSide(data.installedTexts, kExhaustSlots, {"250", "245"});
    SetSide(data.recommendedTexts, kExhaustSlots, {"260", "245"});
    SetSide(data.deviationAfterTexts, kExhaustSlots, {"-0.02", "0.02"});

    SetSide(data.measuredTexts, kIntakeSlots, {"0.06", "0.15"});
    SetSide(data.deviations, kIntakeSlots, {-0.09L, 0.0L});
    SetSide(data.installedTexts, kIntakeSlots, {"230", "235"});
    SetSide(data.recommendedTexts, kIntakeSlots, {"220", "235"});
    SetSide(data.deviationAfterTexts, kIntakeSlots, {"0.01", "0"});

    // Removed shims may be reused, but the wanted 260 and 220 are none of the installed 250, 245,
    // 230 and 235. So interchangeRows stays unset and both are bought.
    data.newShimRows = {
        {"92025-1102", "260", "Cylinder 1 ex. I"},
        {"92025-1094", "220", "Cylinder 1 in. I"},
    };
    return data;
}

} // namespace korvane::report_cases

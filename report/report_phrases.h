/*
 * Fixed report text as constexpr data: one Phrases per language, read by index with ReportPlan,
 * Brand, ShimSize, SelectionMode and the cylinder layout, plus ShimSetPhrases pieces joined around
 * a set's own numbers. Columns come from blanks inside the literals and from the ValueGaps arrays
 * between the values of a row. The static_asserts count every width-bearing literal in characters
 * at compile time, so an edit that changes a width stops the build instead of shifting a column.
 */
#pragma once

// The fixed lines of the results report in both languages. Private to
// report_text.cpp; kept apart so that the assembling code stays short.

#include "calc/cell_texts.h"

#include <array>
#include <string_view>

namespace korvane::report_phrases {

// Characters of a UTF-8 text: what the line measures in the single-byte file.
constexpr int CharCount(std::string_view text) { return static_cast<int>(CharacterCount(text)); }

// The five fixed lines that head a table.
struct TableHead {
    // Holds its own leading blanks where the title is centred: English before[2] is 23 blanks and
    // 54 letters, 77 characters in all.
    std::string_view title;
    // Given apart from the title, not derived from it: English before[0] has a 54-character title
    // but an underline of 49.
    int underlineLength = 0;
    // For the one-cylinder layout this is kBlanks23 in the before heads and kBlanks30 in the after
    // heads, in both languages.
    std::string_view cylinderHeader;
    std::string_view exhaustHeader;
    std::string_view intakeHeader;
};

// One head per layout, in the order 1, 2 and 4 cylinders.
using TableHeads = std::array<TableHead, 3>;

// One maker's catalogue for one shim size in two lines: its step and range, then its diameter.
struct CatalogueLines {
    std::string_view catalogue;
    std::string_view diameter;
};

// Every text of one language's report; the arrays are read by enum value, so their order must
// follow the order of those enums.
struct Phrases {
    std::string_view title;
    // The line under the title naming the plan, by ReportPlan; the exact plan
    // without a spare box is the report's default and names none.
    std::array<std::string_view, 5> planLines;
    std::string_view dateLabel;
    std::string_view timeLabel;
    // Both nominal labels are one width per language, 36 characters in English and 27 in Russian,
    // through the blank before the English intake colon and the double blank in the Russian one.
    std::string_view nominalExhaustLabel;
    std::string_view nominalIntakeLabel;

    std::array<std::string_view, 4> brandLines;                 // by Brand
    // Indexed first by Brand, four entries, then by ShimSize, three.
    std::array<std::array<CatalogueLines, 3>, 4> catalogueLines; // by Brand, then ShimSize

    // Index 0, 1 and 2 for 1, 2 and 4 cylinders, the same order as TableHeads.
    std::array<std::string_view, 3> cylinderLines; // 1, 2, 4 cylinders
    std::string_view selectionModeTitle;
    std::array<std::string_view, 2> selectionModeLines; // by SelectionMode
    std::string_view reuseAllNew;
    // Room for two lines, of which the first reuseRemovedLineCount are meant: English fills one
    // and leaves the second empty, Russian fills both.
    std::array<std::string_view, 2> reuseRemoved;
    int reuseRemovedLineCount = 0;

    // The heads of the table before correction and after it, each by layout.
    TableHeads before;
    TableHeads after;
    // The row labels have fixed widths, equal in both languages: 16, 16, 15, 19 and 18 characters
    // in this order, so a row's values start in one column in either report.
    std::string_view clearanceLabel;
    std::string_view shimLabel;
    std::string_view deviationBeforeLabel;
    std::string_view installLabel;
    std::string_view deviationAfterLabel;
    // Explains the asterisk of deviationAfterLabel: the deviations after correction are computed.
    std::string_view footnote;

    std::string_view interchangeTitle;
    std::string_view interchangeHeader;
    std::string_view newShimTitle;
    std::string_view newShimHeader;
    std::string_view noPurchaseFirst;
    std::string_view noPurchaseSecond;
};

// One underline width per list for both languages, unlike the tables' per-head underlineLength.
inline constexpr int kInterchangeUnderlineLength = 76;
inline constexpr int kNewShimUnderlineLength = 77;

// Blanks between one value of a table row and the next (after values 1 to 7).
using ValueGaps = std::array<int, 7>;
inline constexpr ValueGaps kClearanceGaps{4, 6, 4, 5, 4, 5, 4};
// Each gap is one more than in kClearanceGaps, as in kInstallGaps; kDeviationBeforeGaps is one
// less and kDeviationAfterGaps two less, so all five rows keep one pattern shifted by a constant.
inline constexpr ValueGaps kShimGaps{5, 7, 5, 6, 5, 6, 5};
inline constexpr ValueGaps kDeviationBeforeGaps{3, 5, 3, 4, 3, 4, 3};
inline constexpr ValueGaps kInstallGaps{5, 7, 5, 6, 5, 6, 5};
inline constexpr ValueGaps kDeviationAfterGaps{2, 4, 2, 3, 2, 3, 2};

// A one-cylinder table has no cylinder names, only blanks of this width.
inline constexpr std::string_view kBlanks23 = "                       ";
// Thirty blanks, the width asserted for the cylinder header of after[0] in both languages.
inline constexpr std::string_view kBlanks30 = "                              ";

// The catalogue lines are fixed texts of their own, not derived from the
// catalogue tables.
inline constexpr std::array<std::array<CatalogueLines, 3>, 4> kEnglishCatalogueLines{{
    {{
        {"Shims with 0.025mm step, from 1.2mm to 2.9mm", "Shim diameter is 7.48mm"},
        {"Shims with 0.025mm step, from 1.2mm to 3.0mm", "Shim diameter is 9.48mm"},
        {"Shims with 0.05mm step, from 2.3mm to 3.5mm", "Shim diameter is 25mm"},
    }},
    {{
        {"Shims with 0.05mm step, from 1.2mm to 2.4mm", "Shim diameter is 7.48mm"},
        {"Shims with 0.05mm step, from 1.2mm to 2.4mm", "Shim diameter is 9.48mm"},
        {"Shims with 0.05mm step, from 2.0mm to 3.2mm", "Shim diameter is 25mm"},
    }},
    {{
        {"Shims with 0.05mm step, from 2.5mm to 3.5mm", "Shim diameter is 7.48mm"},
        {"Shims with 0.05mm step, from 2.0mm to 3.0mm in the middle of diapasone step is 0.025mm ",
         "Shim diameter is 9.48mm"},
        {"Shims with 0.05mm step, from 2.0mm to 3.2mm ", "Shim diameter is 13mm"},
    }},
    {{
        {"Shims with 0.05mm step, from 1.2mm to 2.2mm", "Shim diameter is 7.48mm"},
        {"Shims with 0.05mm step, from 2.3mm to 3.5mm", "Shim diameter is 9.48mm"},
        {"Shims with 0.05mm step, from 2.15mm to 3.1mm", "Shim diameter is 29.5mm"},
    }},
}};

// Index for index the same brands and sizes as the English table, with the same steps, ranges and
// diameters.
inline constexpr std::array<std::array<CatalogueLines, 3>, 4> kRussianCatalogueLines{{
    {{
        {"Шайбы с шагом 0.025мм в диапазоне от 1.2мм до 2.9мм", "Диаметр шайб 7.48мм"},
        {"Шайбы с шагом 0.025мм в диапазоне от 1.2мм до 3.0мм", "Диаметр шайб 9.48мм"},
        {"Шайбы с шагом 0.05мм в диапазоне от 2.3мм до 3.5мм", "Диаметр шайб 25мм"},
    }},
    {{
        {"Шайбы с шагом 0.05мм в диапазоне от 1.2мм до 2.4мм", "Диаметр шайб 7.48мм"},
        {"Шайбы с шагом 0.05мм в диапазоне от 1.2мм до 2.4мм", "Диаметр шайб 9.48мм"},
        {"Шайбы с шагом 0.05мм в диапазоне от 2.0мм до 3.2мм", "Диаметр шайб 25мм"},
    }},
    {{
        {"Шайбы с шагом 0.05мм в диапазоне от 2.5мм до 3.5мм", "Диаметр шайб 7.48мм"},
        {"Шайбы с шагом 0.05мм в диапазоне от 2.0мм до 3.0мм в середине диапазона есть "
         "номиналы с шагом 0.025мм ",
         "Диаметр шайб 9.48мм"},
        {"Шайбы с шагом 0.05мм в диапазоне от 2.0мм до 3.2мм ", "Диаметр шайб 13мм"},
    }},
    {{
        {"Шайбы с шагом 0.05мм в диапазоне от 1.2мм до 2.2мм", "Диаметр шайб 7.48мм"},
        {"Шайбы с шагом 0.05мм в диапазоне от 2.3мм до 3.5мм", "Диаметр шайб 9.48мм"},
        {"Шайбы с шагом 0.05мм в диапазоне от 2.15мм до 3.1мм", "Диаметр шайб 29.5мм"},
    }},
}};

// Designated initializers must follow the declaration order of Phrases; a field left out becomes
// an empty view or zero, and the asserts below catch that only for the widths they check.
inline constexpr Phrases kEnglish{
    .title = "                     Report file of Korvane utilite ",
    .planLines = {"", "Plan: exact, with spare shims", "Plan: fewer purchases (reuse within tolerance)",
                  "Plan: longest to next check (every valve inside its tolerance, as loose as the sinking asks)",
                  "Plan: exact, aimed at the job's clearances inside the tolerance"},
    .dateLabel = "Date: ",
    .timeLabel = "Time: ",
    .nominalExhaustLabel = "Normal clearance for exhaust valves:",
    .nominalIntakeLabel = "Normal clearance for intake valves :",
    .brandLines = {"Brand: Honda", "Brand: Yamaha", "Brand: Kawasaki", "Brand: Suzuki"},
    .catalogueLines = kEnglishCatalogueLines,
    .cylinderLines = {"1 Cyl. engine.", "2 Cyl. engine.", "4 Cyl. engine."},
    .selectionModeTitle = "Shim selection mode:",
    .selectionModeLines =
        {"Shim selection only for those valves, where clearances are beyond limits.",
         "Shims will be selected everywhere it is possible, even if valve clearance is in "
         "acceptable range."},
    .reuseAllNew = "All shims for corrections will be new, removed will not be used.",
    .reuseRemoved = {"Removed shims will be placed, where they fit best.", ""},
    .reuseRemovedLineCount = 1,
    .before = {{
        {"Table of clearances and shim numbers before correction", 49, kBlanks23,
         "Exhaust          I       II     ", "Intake           I       II     "},
        {"Table of clearances and shim numbers before correction", 49,
         "                 Cylinder 1        Cylinder 2    ",
         "Exhaust          I       II        I       II    ",
         "Intake           I       II        I       II    "},
        {"                       Table of clearances and shim numbers before correction", 81,
         "                 Cylinder 1        Cylinder 2       Cylinder 3       Cylinder 4",
         "Exhaust          I       II        I       II       I       II       I       II",
         "Intake           I       II        I       II       I       II       I       II"},
    }},
    .after = {{
        {"Table of clearances and shim numbers after correction", 49, kBlanks30,
         "Exhaust             I       II   ", "Intake              I       II         "},
        {"Table of clearances and shim numbers after correction", 52,
         "                    Cylinder 1        Cylinder 2       ",
         "Exhaust             I       II        I       II",
         "Intake              I       II        I       II"},
        {"                   Table of clearances and shim numbers after correction ", 84,
         "                    Cylinder 1       Cylinder 2       Cylinder 3       Cylinder 4",
         "Exhaust             I       II        I       II       I       II       I       II",
         "Intake              I       II        I       II       I       II       I       II"},
    }},
    .clearanceLabel = "    Clearance:  ",
    .shimLabel = "         Shim:  ",
    .deviationBeforeLabel = "Deviation  mm: ",
    .installLabel = "Install new shim:  ",
    .deviationAfterLabel = "  Deviation  mm*: ",
    .footnote = "* Values theoretically calculated",
    .interchangeTitle = "List of possible interchange with old shims",
    .interchangeHeader =
        "Where from             Shim number          Thickness      Where to install",
    .newShimTitle = "List of new shims to buy",
    .newShimHeader = "Part number            Shim number          Thickness     Where to install",
    .noPurchaseFirst = "You don't need to buy new shims, there is OK with clearances",
    .noPurchaseSecond = "or internal interchanges between valves correct all deviations.",
};

// Shares kBlanks23 and kBlanks30 with the English heads, and its newShimHeader keeps the English
// words "Part number".
inline constexpr Phrases kRussian{
    .title = "                     Файл отчета работы программы Korvane ",
    .planLines = {"", "План: точный, с шайбами из запаса",
                  "План: меньше покупок (перестановка в пределах допуска)",
                  "План: дольше до проверки (каждый клапан в допуске, свободнее там, где он проседает)",
                  "План: точный, к цели зазора задания внутри допуска"},
    .dateLabel = "Дата: ",
    .timeLabel = "Время: ",
    .nominalExhaustLabel = "Нормальный зазор на выпуск:",
    .nominalIntakeLabel = "Нормальный зазор на  впуск:",
    .brandLines = {"Фирма изготовитель двигателя: Honda", "Фирма изготовитель двигателя: Yamaha",
                   "Фирма изготовитель двигателя: Kawasaki",
                   "Фирма изготовитель двигателя: Suzuki"},
    .catalogueLines = kRussianCatalogueLines,
    .cylinderLines = {"Двигатель одноцилиндровый.", "Двигатель двухцилиндровый.",
                      "Двигатель четырехцилиндровый."},
    .selectionModeTitle = "Режим подбора шайб:",
    .selectionModeLines =
        {"Будут подобраны шайбы только в тех клапанах где зазоры не укладываются в допуски.",
         "Будут подобраны шайбы где это возможно, даже если зазоры укладываются в нормы."},
    .reuseAllNew =
        "Все шайбы будут устанавливаться новыми, установка старых на другие места исключена.",
    .reuseRemoved = {"Снятые шайбы по возможности будут установлены туда,",
                     "куда они подойдут, для уменьшения кол-ва закупки новых."},
    .reuseRemovedLineCount = 2,
    .before = {{
        {"Таблица зазоров и номеров шайб перед регулировкой", 49, kBlanks23,
         "Выпуск           I       II     ", "Впуск            I       II     "},
        {"Таблица зазоров и номеров шайб перед регулировкой", 49,
         "                 Цилиндр 1         Цилиндр 2     ",
         "Выпуск           I       II        I       II    ",
         "Впуск            I       II        I       II    "},
        {"                       Таблица зазоров и номеров шайб перед регулировкой", 81,
         "                 Цилиндр 1         Цилиндр 2        Цилиндр 3        Цилиндр 4",
         "Выпуск           I       II        I       II       I       II       I       II",
         "Впуск            I       II        I       II       I       II       I       II"},
    }},
    .after = {{
        {"Таблица зазоров и номеров шайб после регулировки ", 49, kBlanks30,
         "Выпуск              I       II   ", "Впуск               I       II         "},
        {"   Таблица зазоров и номеров шайб после регулировки ", 52,
         "                    Цилиндр 1         Цилиндр 2        ",
         "Выпуск              I       II        I       II",
         "Впуск               I       II        I       II"},
        {"                   Таблица зазоров и номеров шайб после регулировки ", 84,
         "                    Цилиндр 1         Цилиндр 2        Цилиндр 3        Цилиндр 4",
         "Выпуск              I       II        I       II       I       II       I       II",
         "Впуск               I       II        I       II       I       II       I       II"},
    }},
    .clearanceLabel = "        Зазор:  ",
    .shimLabel = "        Шайба:  ",
    .deviationBeforeLabel = "Отклонение мм: ",
    .installLabel = "Установить шайбу:  ",
    .deviationAfterLabel = "  Отклонение мм*: ",
    .footnote = "* Значения отклонений расчетные",
    .interchangeTitle = "Список возможных замен снятыми шайбами",
    .interchangeHeader =
        "Откуда снимать         Номер шайбы          Толщина        Куда ставить",
    .newShimTitle = "Список новых шайб на заказ",
    .newShimHeader = "Part number            Номер шайбы          Толщина       Куда ставить",
    .noPurchaseFirst = "Шайбы покупать не нужно, либо все в пределах нормы,",
    .noPurchaseSecond = "либо достаточно внутренних перестановок",
};

// The widths the layout depends on; a slip in a literal fails the build.
constexpr bool HeadHasWidths(const TableHead& head, int title, int cylinder, int exhaust,
                             int intake)
{
    // CharCount counts UTF-8 characters, so a Cyrillic letter of two bytes counts once: the
    // four-cylinder exhaust header is 79 in both languages.
    return CharCount(head.title) == title && CharCount(head.cylinderHeader) == cylinder &&
           CharCount(head.exhaustHeader) == exhaust && CharCount(head.intakeHeader) == intake;
}

// The one- and two-cylinder before heads share a 54-character title; the four-cylinder title is 77
// with its leading blanks.
static_assert(HeadHasWidths(kEnglish.before[0], 54, 23, 32, 32));
static_assert(HeadHasWidths(kEnglish.before[1], 54, 49, 49, 49));
static_assert(HeadHasWidths(kEnglish.before[2], 77, 79, 79, 79));
// The Russian before heads match the English header widths except the four-cylinder cylinder
// header, 78 against 79.
static_assert(HeadHasWidths(kRussian.before[0], 49, 23, 32, 32));
static_assert(HeadHasWidths(kRussian.before[1], 49, 49, 49, 49));
static_assert(HeadHasWidths(kRussian.before[2], 72, 78, 79, 79));
// In the one-cylinder after head the intake header, 39, is wider than the exhaust one, 33, through
// trailing blanks; Russian has the same widths.
static_assert(HeadHasWidths(kEnglish.after[0], 53, 30, 33, 39));
static_assert(HeadHasWidths(kEnglish.after[1], 53, 55, 48, 48));
static_assert(HeadHasWidths(kEnglish.after[2], 73, 81, 82, 82));
static_assert(HeadHasWidths(kRussian.after[0], 49, 30, 33, 39));
static_assert(HeadHasWidths(kRussian.after[1], 52, 55, 48, 48));
static_assert(HeadHasWidths(kRussian.after[2], 68, 81, 82, 82));

// Both titles begin with 21 blanks; the rest is 31 English and 37 Russian characters.
static_assert(CharCount(kEnglish.title) == 52 && CharCount(kRussian.title) == 58);
static_assert(CharCount(kEnglish.clearanceLabel) == 16 && CharCount(kRussian.clearanceLabel) == 16);
static_assert(CharCount(kEnglish.shimLabel) == 16 && CharCount(kRussian.shimLabel) == 16);
static_assert(CharCount(kEnglish.deviationBeforeLabel) == 15 &&
              CharCount(kRussian.deviationBeforeLabel) == 15);
static_assert(CharCount(kEnglish.installLabel) == 19 && CharCount(kRussian.installLabel) == 19);
static_assert(CharCount(kEnglish.deviationAfterLabel) == 18 &&
              CharCount(kRussian.deviationAfterLabel) == 18);
// The three lines that name a shim set of the mechanic's in place of the
// brand, its catalogue and diameter: "Shim set: <name>", "Shims from 1.2mm
// to 3.5mm, 93 in the set", "Shim diameter is 7.48mm".
struct ShimSetPhrases {
    std::string_view name;
    // The range line is rangeFrom, the smallest thickness, rangeTo, the largest, countBefore, the
    // count, then countAfter, which gives "Shims from 1.2mm to 3.5mm, 93 in the set".
    std::string_view rangeFrom;
    std::string_view rangeTo;
    std::string_view countBefore;
    std::string_view countAfter;
    std::string_view diameter;
    std::string_view millimetres;
};

inline constexpr ShimSetPhrases kEnglishShimSet{
    .name = "Shim set: ",
    .rangeFrom = "Shims from ",
    .rangeTo = "mm to ",
    .countBefore = "mm, ",
    .countAfter = " in the set",
    .diameter = "Shim diameter is ",
    .millimetres = "mm",
};
inline constexpr ShimSetPhrases kRussianShimSet{
    .name = "Набор шайб: ",
    .rangeFrom = "Шайбы в диапазоне от ",
    .rangeTo = "мм до ",
    .countBefore = "мм, ",
    .countAfter = " шт. в наборе",
    .diameter = "Диаметр шайб ",
    .millimetres = "мм",
};

// Every list header is shorter than its underline, kInterchangeUnderlineLength 76 and
// kNewShimUnderlineLength 77, in both languages.
static_assert(CharCount(kEnglish.interchangeHeader) == 75 &&
              CharCount(kRussian.interchangeHeader) == 71);
static_assert(CharCount(kEnglish.newShimHeader) == 74 && CharCount(kRussian.newShimHeader) == 70);

} // namespace korvane::report_phrases

// The printed sheets read back as a person or a search would: the PDF's text
// through pdftotext, its page rendered by pdftoppm.

#include "pdf_reading.h"

#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "calc/shim_plan.h"
#include "calc/spare_box.h"
#include "core/shim_set.h"
#include "job/job.h"
#include "job/job_reader.h"
#include "job/job_valve_set.h"
#include "report/report_file.h"
#include "ui/sheet/engine_map_painting.h"
#include "ui/sheet/measuring_sheet.h"
#include "ui/sheet/pdf_creation_date.h"
#include "ui/sheet/plan_sheet.h"
#include "ui/sheet/sheet_pdf.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <array>
#include <string>
#include <variant>

#include <ctime>

// Builds plan sheets and blank measuring sheets, paints them into PDF bytes with SheetPdf and
// reads them back through pdf_reading: text through PdfText, pixels through PdfPageImage, and page
// count and size. Kawasaki() reads the example job, recalculates it, hands off the selection and
// plans it; kKawasakiValves holds the row each slot should print. The regular expression helpers
// match words in order whatever spacing the layout leaves between them. Every sheet gets the fixed
// moment kMoment, so output does not depend on the clock. The file also checks saving beside an
// earlier file and the rewritten creation date, and it runs as its own program through QTEST_MAIN.
// UiLanguage is registered here as a meta-type so it can serve as a data column.
Q_DECLARE_METATYPE(korvane::UiLanguage)

namespace korvane::testing {

namespace {

// The worked example of the README: a Kawasaki of four cylinders whose
// changing valves swap shims among themselves and buy three.
struct ExpectedValve {
    int slot;
    // measured, deviation and deviationAfter are the strings exactly as the sheet prints them.
    const char* measured;
    const char* deviation;
    // installed and fitted are shim numbers, for example 270 and 260.
    int installed;
    int fitted;
    ShimSource source;
    // The slot the shim is taken from. It is set only for ShimSource::Removed and is 0 for every
    // other row.
    int fromSlot;
    const char* deviationAfter;
};

// One row per slot from 1 to 16. The shims move as the table shows: slot 1 takes the 260 removed
// from slot 5, slot 4 takes slot 1's 270, and slots 5, 10 and 14 each get a new 265. Those three
// new shims are the ones bought.
constexpr std::array<ExpectedValve, 16> kKawasakiValves{{
    {1, "0.18", "-0.08", 270, 260, ShimSource::Removed, 5, "0.02"},
    {2, "0.24", "-0.02", 265, 265, ShimSource::Kept, 0, "-0.02"},
    {3, "0.21", "0.02", 280, 280, ShimSource::Kept, 0, "0.02"},
    {4, "0.12", "-0.07", 275, 270, ShimSource::Removed, 1, "-0.02"},
    {5, "0.31", "0.05", 260, 265, ShimSource::New, 0, "0"},
    {6, "0.27", "0.01", 260, 260, ShimSource::Kept, 0, "0.01"},
    {7, "0.19", "0", 285, 285, ShimSource::Kept, 0, "0"},
    {8, "0.20", "0.01", 285, 285, ShimSource::Kept, 0, "0.01"},
    {9, "0.25", "-0.01", 270, 270, ShimSource::Kept, 0, "-0.01"},
    {10, "0.16", "-0.1", 275, 265, ShimSource::New, 0, "0"},
    {11, "0.14", "-0.05", 280, 275, ShimSource::Removed, 4, "0"},
    {12, "0.23", "0.04", 270, 275, ShimSource::Removed, 10, "-0.01"},
    {13, "0.29", "0.03", 265, 265, ShimSource::Kept, 0, "0.03"},
    {14, "0.22", "-0.04", 270, 265, ShimSource::New, 0, "0.01"},
    {15, "0.17", "-0.02", 280, 280, ShimSource::Kept, 0, "-0.02"},
    {16, "0.10", "-0.09", 290, 280, ShimSource::Removed, 11, "0.01"},
}};

QString SlotText(int slot, UiLanguage language)
{
    const bool russian = language == UiLanguage::Russian;
    return QStringLiteral("%1 %2 %3 %4")
        .arg(russian ? "Цилиндр" : "Cylinder")
        .arg(CylinderOf(slot))
        .arg(IsExhaustSlot(slot) ? (russian ? "вып." : "ex.") : (russian ? "вп." : "in."))
        .arg(IsValveOne(slot) ? "I" : "II");
}

QString SourceText(const ExpectedValve& valve, UiLanguage language)
{
    const bool russian = language == UiLanguage::Russian;
    switch (valve.source) {
    case ShimSource::Kept:
        return russian ? "своя" : "kept";
    case ShimSource::New:
        return russian ? "новая" : "new";
    case ShimSource::Box:
        return russian ? "из запаса" : "spare box";
    case ShimSource::Removed:
        break;
    }
    // Only Removed reaches this line. It names the slot the shim came from, in the same form as
    // SlotText.
    return (russian ? "снята: " : "removed from ") + SlotText(valve.fromSlot, language);
}

// Words one after the other, however many blanks the layout put between them.
QRegularExpression WordsOf(const QStringList& cells)
{
    // Each cell is split on spaces and each word is escaped, so 0.18 matches only a literal dot.
    // The words are joined by runs of spaces or tabs. For example, {"Cylinder 1", "0.18"} becomes
    // Cylinder[ \t]+1[ \t]+0\.18, and no newline can come between the words.
    QStringList words;
    for (const QString& cell : cells)
        for (const QString& word : cell.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            words << QRegularExpression::escape(word);
    return QRegularExpression(words.join(QStringLiteral("[ \\t]+")), QRegularExpression::UseUnicodePropertiesOption);
}

// The same on one line.
QRegularExpression LineOf(const QStringList& cells)
{
    // In multiline mode ^ and $ mark the ends of each line, and . does not cross a newline. The
    // match is therefore one whole line that holds the words in order, with anything before and
    // after them.
    return QRegularExpression(QStringLiteral("^.*") + WordsOf(cells).pattern() + QStringLiteral(".*$"),
                              QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption);
}

// A whole word, Cyrillic included.
QRegularExpression Word(const QString& word)
{
    // With Unicode properties, \b counts Cyrillic letters as word characters. Without it, a
    // Russian word would have no word boundaries to match.
    return QRegularExpression(QStringLiteral("\\b%1\\b").arg(word), QRegularExpression::UseUnicodePropertiesOption);
}

struct PlannedJob {
    Job job;
    ValveSet valveSet;
    FittingPlan plan;
};

// std::get throws std::bad_variant_access if the example file could not be read as a Job.
PlannedJob Kawasaki(UiLanguage language)
{
    JobReading reading = ReadJobFile(QStringLiteral(KORVANE_EXAMPLES_DIR "/kawasaki-4-cylinders.korvane"));
    PlannedJob planned{std::get<Job>(std::move(reading)), {}, {}};
    planned.valveSet = ValveSetFromJob(planned.job);
    // The language goes into the valve set's settings before recalculation, and the sheet reads it
    // from there.
    planned.valveSet.settings.uiLanguage = language;
    // Recalculation messages go to a callback that ignores them. The plan is then made from the
    // hand-off, with the job's own spare box and strategy.
    Recalculate(planned.valveSet, [](int, const std::string&) {});
    HandOffSelection(planned.valveSet);
    planned.plan = PlanShims(planned.valveSet, SpareBox{planned.job.spares}, planned.job.plan);
    return planned;
}

// The one instant given to every sheet and PDF here. In PDF date form it is D:20260101093000Z,
// which creationDateIsTheInstantGiven looks for.
const QDateTime kMoment(QDate(2026, 1, 1), QTime(9, 30), QTimeZone::utc());

QByteArray PdfOf(const PlanSheet& sheet, const QPageSize& size, SheetPlaces* places = nullptr)
{
    // SheetPdf calls the painter with its paged device. The painter returns the places it painted
    // and, when places is given, copies them out for the caller.
    return SheetPdf(
        [&](QPagedPaintDevice& device) {
            const SheetPlaces painted = PaintPlanSheet(device, sheet);
            if (places)
                *places = painted;
            return painted;
        },
        size, QStringLiteral("sheet"), kMoment);
}

// This overload always uses A4, and places must not be null, because the places are written
// through it unconditionally.
QByteArray PdfOf(const MeasuringSheet& sheet, SheetPlaces* places)
{
    return SheetPdf(
        [&](QPagedPaintDevice& device) {
            *places = PaintMeasuringSheet(device, sheet);
            return *places;
        },
        QPageSize(QPageSize::A4), QStringLiteral("sheet"), kMoment);
}

QColor PixelAt(const QImage& page, QPointF points, int dotsPerInch)
{
    // PDF places are in points, 72 to the inch. At 100 dpi, for example, a point at x = 72 becomes
    // pixel 100.
    return page.pixelColor(qRound(points.x() * dotsPerInch / 72.0), qRound(points.y() * dotsPerInch / 72.0));
}

bool Near(const QColor& seen, const QColor& wanted)
{
    // Each channel may differ by up to 8 out of 255 from the wanted colour.
    return qAbs(seen.red() - wanted.red()) <= 8 && qAbs(seen.green() - wanted.green()) <= 8 &&
           qAbs(seen.blue() - wanted.blue()) <= 8;
}

} // namespace

// Built as its own test program, separate from the placement tests.
class PlanSheetTest : public QObject {
    Q_OBJECT
private slots:
    void textHoldsEveryRowAndList_data();
    void textHoldsEveryRowAndList();
    void aShimSetIsNamedAsTheSet_data();
    void aShimSetIsNamedAsTheSet();
    void theLongestIntervalPlanSaysWhenTheNextCheckIsDue_data();
    void theLongestIntervalPlanSaysWhenTheNextCheckIsDue();
    void mapCirclesInTheirColoursAtTheirPlaces();
    void sixteenValvesOfLongestTextsFitOnePage_data();
    void sixteenValvesOfLongestTextsFitOnePage();
    void blankSheet_data();
    void blankSheet();
    void pdfKeepsTheEarlierFile();
    void creationDateIsTheInstantGiven();
    void unwritableFolderNamesThePath();
};

void PlanSheetTest::textHoldsEveryRowAndList_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QStringList>("fixed");
    QTest::newRow("Russian") << UiLanguage::Russian
                             << QStringList{"Лист замены шайб", "Задание: kawasaki-4-cylinders.korvane",
                                            "Фирма: Kawasaki, диаметр шайб 7.48 мм, цилиндров: 4",
                                            "План: точный;  Купить новых шайб: 3", "Новые шайбы", "Список покупок",
                                            "Замерил:", "Проверил:", "Выпуск", "Впуск", "Цилиндр 4"};
    QTest::newRow("English") << UiLanguage::English
                             << QStringList{"Shim replacement sheet", "Job: kawasaki-4-cylinders.korvane",
                                            "Brand: Kawasaki, shim diameter 7.48 mm, cylinders: 4",
                                            "Plan: exact;  New shims to buy: 3", "New shims", "Shopping list",
                                            "Measured by:", "Checked by:", "Exhaust", "Intake", "Cylinder 4"};
}

void PlanSheetTest::textHoldsEveryRowAndList()
{
    QFETCH(UiLanguage, language);
    QFETCH(QStringList, fixed);
    const PlannedJob planned = Kawasaki(language);
    // The sheet uses the C locale and names the example job file.
    const PlanSheet sheet = PlanSheetFor(planned.valveSet, planned.plan, planned.job.plan, planned.job.spares,
                                         kMoment, QLocale::c(), QStringLiteral("kawasaki-4-cylinders.korvane"));
    const QString text = PdfText(PdfOf(sheet, QPageSize(QPageSize::A4)));
    QVERIFY2(!text.isEmpty(), "pdftotext read nothing");

    // Each fixed caption must appear on a single line of the extracted text.
    for (const QString& words : fixed)
        QVERIFY2(text.contains(LineOf({words})), qPrintable(words));
    for (const ExpectedValve& valve : kKawasakiValves) {
        const QStringList row{SlotText(valve.slot, language), valve.measured, valve.deviation,
                              QString::number(valve.installed), QString::number(valve.fitted),
                              SourceText(valve, language), valve.deviationAfter};
        QVERIFY2(text.contains(LineOf(row)), qPrintable(row.join(QLatin1Char('|'))));
    }
    // Three new shims of one part number, each to its valve; bought as three.
    for (const int slot : {5, 10, 14})
        QVERIFY2(text.contains(LineOf({"92180-1020", "265", "2.650", SlotText(slot, language)})), qPrintable(SlotText(slot, language)));
    QVERIFY(text.contains(LineOf({"92180-1020", "265", "2.650", "3"})));
    // Four occurrences means the three new-shim rows plus the one purchase row, which buys 3.
    QCOMPARE(text.count(QStringLiteral("92180-1020")), 4);
}

void PlanSheetTest::theLongestIntervalPlanSaysWhenTheNextCheckIsDue_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<bool>("sinking");
    QTest::addColumn<QString>("planLine");
    QTest::addColumn<QRegularExpression>("dueLine");
    // The plan line is matched up to "New shims to buy:", so the count that follows it is not part
    // of the match.
    const QString russianPlan = "План: дольше до проверки (каждый клапан в допуске, свободнее там, где он "
                                "проседает);  Купить новых шайб:";
    const QString englishPlan = "Plan: longest to next check (every valve inside its tolerance, as loose as "
                                "the sinking asks);  New shims to buy:";
    QTest::newRow("Russian, miles") << UiLanguage::Russian << true << russianPlan
                                    << QRegularExpression("^Следующая проверка около 4\\d \\d00 миль "
                                                          "\\(точный план: 4\\d \\d00 миль\\)$",
                                                          QRegularExpression::MultilineOption);
    QTest::newRow("English, miles") << UiLanguage::English << true << englishPlan
                                    << QRegularExpression("^Next check due near 4\\d,\\d00 mi \\(exact plan: "
                                                          "4\\d,\\d00 mi\\)$",
                                                          QRegularExpression::MultilineOption);
    QTest::newRow("English, no sinking")
        << UiLanguage::English << false << englishPlan
        << QRegularExpression("^No sinking known for this engine: every valve is fitted as loose as its "
                              "tolerance allows\\.$",
                              QRegularExpression::MultilineOption);
}

// The sheet of a longest-interval plan names the plan and, under it, when
// its next check is due in the engine's unit, or that no sinking was known;
// the exact plan's sheet says nothing of it.
void PlanSheetTest::theLongestIntervalPlanSaysWhenTheNextCheckIsDue()
{
    QFETCH(UiLanguage, language);
    QFETCH(bool, sinking);
    QFETCH(QString, planLine);
    QFETCH(QRegularExpression, dueLine);
    const PlannedJob planned = Kawasaki(language);
    // The basis starts at odometer 40000 and gives every slot the same own sinking. When sinking
    // is false, an empty DueBasis goes to PlanShims instead, and the sheet prints the no-sinking
    // line.
    DueBasis basis;
    basis.fromOdometer = 40000;
    for (int slot = 1; slot <= kSlots; ++slot)
        basis.sinking[slot] = ValveSinking{ExactSlope{-1, 100}, SinkingOrigin::Own};
    const FittingPlan plan =
        PlanShims(planned.valveSet, SpareBox{planned.job.spares}, PlanStrategy::LongestInterval,
                  sinking ? basis : DueBasis{});
    const PlanSheet sheet = PlanSheetFor(planned.valveSet, plan, PlanStrategy::LongestInterval,
                                         planned.job.spares, kMoment, QLocale::c(), QString(), "mi");
    const QString text = PdfText(PdfOf(sheet, QPageSize(QPageSize::A4)));
    QVERIFY2(text.contains(LineOf({planLine})), qPrintable(text));
    QVERIFY2(text.contains(dueLine), qPrintable(text));

    // The job's own plan, exact as the captions in textHoldsEveryRowAndList show, must print no
    // due line and no no-sinking line.
    const PlanSheet exact = PlanSheetFor(planned.valveSet, planned.plan, planned.job.plan, planned.job.spares,
                                         kMoment, QLocale::c(), QString(), "mi");
    const QString exactText = PdfText(PdfOf(exact, QPageSize(QPageSize::A4)));
    QVERIFY(!exactText.contains(QStringLiteral("Next check")) && !exactText.contains(QStringLiteral("Следующая")));
    QVERIFY(!exactText.contains(QStringLiteral("No sinking")));
}

void PlanSheetTest::aShimSetIsNamedAsTheSet_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("setLine");
    QTest::addColumn<QString>("brandWord");
    QTest::newRow("Russian") << UiLanguage::Russian
                             << QStringLiteral("Набор шайб: Tie, диаметр шайб 9.48 мм, цилиндров: 1") << QStringLiteral("Фирма");
    QTest::newRow("English") << UiLanguage::English
                             << QStringLiteral("Shim set: Tie, shim diameter 9.48 mm, cylinders: 1") << QStringLiteral("Brand");
}

// The Honda example's valves on a set of the mechanic's, each on its 200.
void PlanSheetTest::aShimSetIsNamedAsTheSet()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, setLine);
    QFETCH(QString, brandWord);
    JobReading reading = ReadJobFile(QStringLiteral(KORVANE_EXAMPLES_DIR "/honda-1-cylinder.korvane"));
    Job job = std::get<Job>(std::move(reading));
    // The example's valves are moved onto a generated set named Tie, and each valve is given shim
    // 200 at 2.000. The sheet then names the set and must not use the word Brand anywhere.
    job.shimSet = GenerateShimSet("Tie", "9.48", 2000, 2400, 20);
    for (SlotInputs& valve : job.valves) {
        valve.shimNumberText = "200";
        valve.thicknessText = "2.000";
    }
    ValveSet valveSet = ValveSetFromJob(job);
    valveSet.settings.uiLanguage = language;
    Recalculate(valveSet, [](int, const std::string&) {});
    HandOffSelection(valveSet);
    // The spare box is empty and the job's plan strategy is used.
    const FittingPlan plan = PlanShims(valveSet, SpareBox{}, job.plan);
    const PlanSheet sheet = PlanSheetFor(valveSet, plan, job.plan, {}, kMoment, QLocale::c(), QStringLiteral("tie.korvane"));
    const QString text = PdfText(PdfOf(sheet, QPageSize(QPageSize::A4)));
    QVERIFY2(text.contains(LineOf({setLine})), qPrintable(text));
    QVERIFY2(!text.contains(Word(brandWord)), qPrintable(text));
}

void PlanSheetTest::mapCirclesInTheirColoursAtTheirPlaces()
{
    const PlannedJob planned = Kawasaki(UiLanguage::English);
    const PlanSheet sheet = PlanSheetFor(planned.valveSet, planned.plan, planned.job.plan, planned.job.spares,
                                         kMoment, QLocale::c(), QString());
    SheetPlaces places;
    // places receives each circle's centre in points, which PixelAt converts to pixels of the 100
    // dpi page.
    const QByteArray pdf = PdfOf(sheet, QPageSize(QPageSize::A4), &places);
    constexpr int kDpi = 100;
    const QImage page = PdfPageImage(pdf, kDpi);
    QVERIFY(!page.isNull());

    for (const ExpectedValve& valve : kKawasakiValves) {
        const int slot = valve.slot;
        // Above the number, inside the circle.
        const QColor seen = PixelAt(page, places.circleCentres[slot] - QPointF(0, 9), kDpi);
        const SlotColour colour = planned.valveSet.selection[slot].slotColour;
        // Only kept valves use the button-face colour. Every other source is filled with the
        // selection's own RGB colour.
        QCOMPARE(colour.isButtonFace(), valve.source == ShimSource::Kept);
        const QColor wanted = colour.isButtonFace() ? SheetButtonFace() : QColor(colour.rgb().red, colour.rgb().green, colour.rgb().blue);
        QVERIFY2(Near(seen, wanted), qPrintable(QStringLiteral("slot %1: %2, not %3").arg(slot).arg(seen.name(), wanted.name())));
        // Outside the circle the paper is white.
        QVERIFY(Near(PixelAt(page, places.circleCentres[slot] - QPointF(17, 0), kDpi), Qt::white));
    }
    // Exhaust above intake, valve I left of valve II, cylinders left to right.
    for (int cylinder = 1; cylinder <= 4; ++cylinder) {
        // SlotOf(cylinder, k) for k = 1 to 4 gives the cylinder's four valves, laid out in two
        // rows of two.
        const auto at = [&](int k) { return places.circleCentres[SlotOf(cylinder, k)]; };
        QVERIFY(at(1).x() < at(2).x() && at(3).x() < at(4).x());
        QCOMPARE(at(1).x(), at(3).x());
        QVERIFY(at(1).y() < at(3).y());
        // Each cylinder's first circle lies to the right of the previous cylinder's second, so the
        // cylinders do not overlap.
        if (cylinder > 1)
            QVERIFY(places.circleCentres[SlotOf(cylinder - 1, 2)].x() < at(1).x());
    }
}

void PlanSheetTest::sixteenValvesOfLongestTextsFitOnePage_data()
{
    QTest::addColumn<QPageSize>("size");
    QTest::addColumn<QSizeF>("points");
    // Page sizes in points; the PDF's page must match within one point.
    QTest::newRow("A4") << QPageSize(QPageSize::A4) << QSizeF(595.276, 841.89);
    QTest::newRow("Letter") << QPageSize(QPageSize::Letter) << QSizeF(612, 792);
}

// Every valve takes a shim removed from cylinder 4's exhaust II, the longest
// source; sixteen new shims of sixteen part numbers fill both lists; the
// longest-interval plan has the longest name, and its longest due line.
void PlanSheetTest::sixteenValvesOfLongestTextsFitOnePage()
{
    QFETCH(QPageSize, size);
    QFETCH(QSizeF, points);
    // The sheet is built by hand, with no engine calculation, using the widest values: deviation
    // -0.125, shims 3125 and 2975, and 99 to buy of each part.
    PlanSheet sheet;
    sheet.report.language = UiLanguage::Russian;
    sheet.report.plan = ReportPlan::LongestInterval;
    sheet.report.nextCheckLine = "Ни один клапан не дойдёт до границы допуска раньше 99 999 999 миль "
                                 "(точный план: после 99 999 999 миль)";
    sheet.report.dateText = "31.12.2026";
    sheet.report.timeText = "23:59:59";
    sheet.report.nominalExhaustText = "0.28";
    sheet.report.toleranceDigitExhaustText = "5";
    sheet.report.nominalIntakeText = "0.22";
    sheet.report.toleranceDigitIntakeText = "5";
    sheet.listing.brand = Brand::Kawasaki;
    sheet.listing.cylinderCount = 4;
    sheet.listing.newShimCount = 16;
    sheet.jobFileName = QStringLiteral("Очень длинное имя задания мастерской для мотоцикла клиента.korvane");
    for (int slot = 1; slot <= kSlots; ++slot) {
        ListedValve valve;
        valve.slot = slot;
        valve.measured = "0.33";
        valve.deviation = "-0.125";
        valve.installedShim = 3125;
        valve.shimFitted = 2975;
        valve.source = ShimSource::Removed;
        valve.fromSlot = 14;
        valve.deviationAfterPlan = "-0.045";
        sheet.listing.valves.push_back(valve);
        // Part numbers run from 14941-MBB-011 to 14941-MBB-026, one per slot. Slot 16's number 026
        // is the one checked below.
        sheet.listing.newShims.push_back({"14941-MBB-0" + std::to_string(10 + slot), 2975, "2.975", slot});
        sheet.listing.purchase.push_back({"14941-MBB-0" + std::to_string(10 + slot), 2975, "2.975", 99});
        sheet.fills[slot] = QColor(255, 0, 0);
        sheet.mapNumbers[slot] = QStringLiteral("2975");
    }

    SheetPlaces places;
    const QByteArray pdf = PdfOf(sheet, size, &places);
    QCOMPARE(PdfPageCount(pdf), 1);
    const QSizeF page = PdfPageSize(pdf);
    QVERIFY(qAbs(page.width() - points.width()) < 1 && qAbs(page.height() - points.height()) < 1);
    // Nothing may be painted below the printable area. Together with the page count of 1, this
    // shows that all sixteen rows and both lists fit on one page.
    QVERIFY2(places.bottom <= places.printableBottom,
             qPrintable(QStringLiteral("%1 > %2").arg(places.bottom).arg(places.printableBottom)));

    const QString text = PdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("План: дольше до проверки")));
    QVERIFY(text.contains(QStringLiteral("(точный план: после 99 999 999 миль)")));
    // Every valve names slot 14 as its source, so the removed text appears 16 times.
    QCOMPARE(text.count(WordsOf({"снята: Цилиндр 4 вып. II"})), 16);
    QVERIFY(text.contains(LineOf({"14941-MBB-026", "2975", "2.975", "Цилиндр 4 вп. II"})));
    QVERIFY(text.contains(LineOf({"14941-MBB-026", "2975", "2.975", "99"})));
    QVERIFY(text.contains(QStringLiteral("Проверил:")));
}

void PlanSheetTest::blankSheet_data()
{
    QTest::addColumn<int>("cylinders");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<bool>("withJob");
    QTest::newRow("1 cylinder, Russian, no job") << 1 << UiLanguage::Russian << false;
    QTest::newRow("2 cylinders, English, a job") << 2 << UiLanguage::English << true;
    QTest::newRow("4 cylinders, Russian, a job") << 4 << UiLanguage::Russian << true;
    QTest::newRow("4 cylinders, English, no job") << 4 << UiLanguage::English << false;
}

void PlanSheetTest::blankSheet()
{
    QFETCH(int, cylinders);
    QFETCH(UiLanguage, language);
    QFETCH(bool, withJob);
    const bool russian = language == UiLanguage::Russian;
    MeasuringSheet sheet;
    sheet.language = language;
    sheet.cylinderCount = cylinders;
    if (withJob)
        sheet.nominal = MeasuringSheet::Nominal{"0.28", "4", "0.16", "2"};
    SheetPlaces places;
    const QByteArray pdf = PdfOf(sheet, &places);
    QCOMPARE(PdfPageCount(pdf), 1);
    QVERIFY(places.bottom <= places.printableBottom);

    const QString text = PdfText(pdf);
    QVERIFY(text.contains(russian ? "Лист замера зазоров клапанов" : "Valve clearance measuring sheet"));
    for (const char* line : {russian ? "Дата:" : "Date:", russian ? "Двигатель:" : "Engine:"})
        QVERIFY(text.contains(QString::fromUtf8(line)));
    // Two boxes under every valve, each captioned; the nominal lines (and
    // the English title) say "clearance" too.
    QCOMPARE(text.count(Word(russian ? "шайба" : "shim")), 4 * cylinders);
    // Each valve has one shim box and one clearance box, so 4 per cylinder. On top of that, the
    // two nominal captions add 2, and the English title adds one more. Neither count depends on
    // withJob, so the captions print even without a job; withJob decides only whether their values
    // appear.
    QCOMPARE(text.count(Word(russian ? "зазор" : "clearance")), 4 * cylinders + (russian ? 2 : 3));
    for (int cylinder = 1; cylinder <= 4; ++cylinder)
        QCOMPARE(text.contains(QStringLiteral("%1 %2").arg(russian ? "Цилиндр" : "Cylinder").arg(cylinder)), cylinder <= cylinders);
    QCOMPARE(text.contains(LineOf({"0.28 ±0.04", russian ? "мм" : "mm"})), withJob);
    QCOMPARE(text.contains(LineOf({"0.16 ±0.02", russian ? "мм" : "mm"})), withJob);

    // Empty circles, one per valve, on the page.
    constexpr int kDpi = 100;
    const QImage page = PdfPageImage(pdf, kDpi);
    for (int slot = 1; slot <= 4 * cylinders; ++slot) {
        const QPointF centre = places.circleCentres[slot];
        QVERIFY(centre.x() > 0 && centre.y() > 0 && centre.y() < places.printableBottom);
        // The centre is white, so the circle is printed empty. 12 points above the centre falls on
        // the ring.
        QVERIFY(Near(PixelAt(page, centre, kDpi), Qt::white));
        QVERIFY(!Near(PixelAt(page, centre - QPointF(0, 12), kDpi), Qt::white)); // the ring
    }
}

void PlanSheetTest::pdfKeepsTheEarlierFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
    earlier.close();
    MeasuringSheet sheet;
    SheetPlaces places;
    const QByteArray pdf = PdfOf(sheet, &places);

    // Saving over an existing file moves the earlier file to "sheet (2).pdf" and writes the new
    // PDF at the path asked for.
    const SavedReport saved = SaveSheetPdf(path, pdf);
    QCOMPARE(saved.path, QDir(folder.path()).filePath("sheet.pdf"));
    QCOMPARE(saved.earlierPath, QDir(folder.path()).filePath("sheet (2).pdf"));
    QFile kept(saved.earlierPath);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("earlier"));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), pdf);
    // Hidden files are counted too, so exactly the two PDFs must remain and nothing else may be
    // left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// Whether every entry of the PDF's cross-reference table leads to its object
// and the table is where its end says: read here on its own, not by the code
// that moved them.
bool CrossReferencesHold(const QByteArray& pdf)
{
    // The number on the line after the last "startxref\n", which is 10 bytes long, is the table's
    // byte offset.
    const qsizetype start = pdf.lastIndexOf("startxref\n");
    const qsizetype table = pdf.mid(start + 10, pdf.indexOf('\n', start + 10) - start - 10).trimmed().toLongLong();
    if (start < 0 || !pdf.mid(table).startsWith("xref\n0 "))
        return false;
    // The object count follows "xref\n0 ", which is 7 bytes.
    const qsizetype countEnd = pdf.indexOf('\n', table + 7);
    const int count = pdf.mid(table + 7, countEnd - table - 7).toInt();
    // Each entry is 20 bytes, and entry n starts 20·n bytes after the count's line; its first 10
    // digits are the object's offset. Entry 0 is the free entry, so the loop starts at 1.
    for (int object = 1; object < count; ++object) {
        const qsizetype offset = pdf.mid(countEnd + 1 + 20 * object, 10).toLongLong();
        if (!pdf.mid(offset).startsWith(QByteArray::number(object) + " 0 obj"))
            return false;
    }
    // A table with only the free entry does not count as holding.
    return count > 1;
}

// The PDF is created at the instant given, written in UTC: the same sheet is
// the same bytes whatever the clock and the zone say, and still a whole PDF.
void PlanSheetTest::creationDateIsTheInstantGiven()
{
    MeasuringSheet sheet;
    SheetPlaces places;
    QByteArray pdfs[2];
    // The two zones have different offsets from UTC. Any local time in the output would make the
    // two runs differ.
    const char* zones[2] = {"Asia/Kolkata", "America/St_Johns"}; // +05:30, -03:30 or -02:30
    for (int run = 0; run < 2; ++run) {
        // Waiting over a second means a timestamp read from the clock would differ between the
        // runs.
        if (run > 0)
            QTest::qWait(1100);
        const QByteArray saved = qgetenv("TZ");
        // tzset makes the C library re-read TZ after each change. The old value is put back after
        // each run.
        qputenv("TZ", zones[run]);
        ::tzset();
        pdfs[run] = PdfOf(sheet, &places);
        qputenv("TZ", saved);
        ::tzset();
    }
    QVERIFY(pdfs[0] == pdfs[1]);
    QVERIFY(pdfs[0].contains("/CreationDate (D:20260101093000Z)"));
    QVERIFY(CrossReferencesHold(pdfs[0]));
    QCOMPARE(PdfPageCount(pdfs[0]), 1);
    QVERIFY(PdfText(pdfs[0]).contains(QStringLiteral("Лист замера зазоров клапанов")));

    // Anything but the layout of Qt's writer is refused, not half changed.
    QVERIFY_THROWS_EXCEPTION(PdfLayoutError, PdfWithCreationDate(QByteArray("%PDF-1.4\n"), kMoment));
    QByteArray moved = pdfs[0];
    // One space before object 2 shifts every later offset away from the table, so the rewrite is
    // refused rather than applied in part.
    moved.insert(moved.indexOf("2 0 obj"), ' ');
    QVERIFY_THROWS_EXCEPTION(PdfLayoutError, PdfWithCreationDate(moved, kMoment));
}

void PlanSheetTest::unwritableFolderNamesThePath()
{
    QTemporaryDir folder;
    // The folder "gone" does not exist, so the save must throw, and the error's message must end
    // with the path.
    const QString path = folder.filePath(QStringLiteral("gone/sheet.pdf"));
    try {
        SaveSheetPdf(path, QByteArray("%PDF"));
        QFAIL("saved into a missing folder");
    } catch (const ReportFileError& error) {
        QVERIFY2(QString::fromUtf8(error.what()).endsWith(path), error.what());
    }
}

} // namespace korvane::testing

// QTEST_MAIN supplies main for this class alone. The moc output is included because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(korvane::testing::PlanSheetTest)
#include "plan_sheet_test.moc"

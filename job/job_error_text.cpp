// The words of a refused job file in both interface languages.

#include "job/job_error.h"

#include "job/job_aim.h"

#include "core/field_rules.h"
#include "core/odometer.h"
#include "core/shim_catalogue.h"
#include "core/slots.h"
#include "job/job.h"
#include "job/job_file_words.h"
#include "job/job_reader.h"
#include "job/shim_set_file.h"

#include <string>
#include <string_view>

namespace korvane {

namespace {

namespace words = job_file_words;

bool English(UiLanguage language) { return language == UiLanguage::English; }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// "\"a\", \"b\" or \"c\"".
template <class Names>
std::string Choice(const Names& names, UiLanguage language)
{
    std::string text;
    // A separator goes before every name but the first. The last name gets " or " (" или " in
    // Russian) and the others get ", ", so one name stands alone, two give "\"a\" or \"b\"" and
    // three give "\"a\", \"b\" or \"c\"".
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? (English(language) ? " or " : " или ") : ", ";
        text += Quoted(names[i]);
    }
    return text;
}

// "Honda 7.48 mm".
std::string CatalogueName(Brand brand, int shimSize, UiLanguage language)
{
    // The brand's word comes from the file's own brand table, indexed by the enumeration, and the
    // diameter text from the catalogue for that brand and size. at() throws for a brand outside
    // the table.
    return std::string(words::kBrandNames.at(static_cast<std::size_t>(brand))) + " "
           + CatalogueFor(brand, shimSize).diameterText + (English(language) ? " mm" : " мм");
}

// A catalogue limit with all three decimals: "2.150".
std::string LimitText(long double thickness) { return BlankRepair(ThicknessText(thickness), 5); }

// "the shim set \"Kit\" (7.48 mm)".
std::string ShimSetName(const ShimSet& set, UiLanguage language)
{
    // The set's name is quoted as it stands and its diameter text is shown as stored, followed by
    // the unit in the chosen language.
    return (English(language) ? "the shim set " : "набор шайб ") + Quoted(set.name) + " ("
           + set.diameterText + (English(language) ? " mm)" : " мм)");
}

// "a shim number of the Honda 7.48 mm list, "100" to "300"", or of a shim set.
std::string ShimListText(const JobError& error, UiLanguage language)
{
    const bool en = English(language);
    std::string first;
    std::string last;
    std::string list;
    // A set with no shims has no first or last number. Like an error with no set, it falls back to
    // the brand and size catalogue held in the error.
    if (error.shimSet && !error.shimSet->shims.empty()) {
        const ShimSet& set = *error.shimSet;
        first = std::to_string(set.shims.front().number);
        // The ends are the first and last shims in the set's stored order; no minimum or maximum
        // is sought.
        last = std::to_string(set.shims.back().number);
        // In Russian the set's name follows "из списка" after a colon. In English it follows "of "
        // with no article, since ShimSetName already starts with "the shim set".
        list = (en ? "" : ": ") + ShimSetName(set, language);
    } else {
        const CatalogueEntry& catalogue = CatalogueFor(error.brand, error.shimSize);
        first = std::to_string(catalogue.selectorNumbers.front());
        last = std::to_string(catalogue.selectorNumbers.back());
        const std::string name = CatalogueName(error.brand, error.shimSize, language);
        // English reads "of the Honda 7.48 mm list"; Russian puts the catalogue name straight
        // after "из списка", separated by a space.
        list = en ? "the " + name + " list" : " " + name;
    }
    if (en)
        return "a shim number of " + list + ", " + Quoted(first) + " to " + Quoted(last);
    return "номер шайбы из списка" + list + ", от " + Quoted(first) + " до " + Quoted(last);
}

// "a thickness of the form d.ddd from 1.200 to 3.500 (NAME)", the catalogue's
// limits; with a shim set, any thickness a set's shim may have.
std::string ThicknessRangeText(const JobError& error, UiLanguage language)
{
    std::string low;
    std::string high;
    std::string name;
    if (error.shimSet && !error.shimSet->shims.empty()) {
        const ShimSet& set = *error.shimSet;
        // With a set, the limits are the bounds any shim of a set may have, not this set's own
        // thinnest and thickest shims. The set only supplies the name.
        low = SetThicknessText(kShimSetMinThickness);
        high = SetThicknessText(kShimSetMaxThickness);
        name = ShimSetName(set, language);
    } else {
        const CatalogueEntry& catalogue = CatalogueFor(error.brand, error.shimSize);
        low = LimitText(catalogue.minThickness);
        high = LimitText(catalogue.maxThickness);
        name = CatalogueName(error.brand, error.shimSize, language);
    }
    if (English(language))
        return "a thickness of the form d.ddd from " + low + " to " + high + " (" + name + ")";
    return "толщина вида d.ddd от " + low + " до " + high + " (" + name + ")";
}

std::string ExpectedText(const JobError& error, UiLanguage language)
{
    const bool en = English(language);
    // Each expectation has fixed words, except ShimNumber, Thickness and AimPoint. These read
    // further fields of the error: the brand and size or shim set, and the side's nominal and
    // digit.
    switch (error.expected) {
    case JobExpected::Object:
        return en ? "a JSON object {…}" : "объект JSON {…}";
    case JobExpected::FormatName:
        return Quoted(words::kFormatName);
    case JobExpected::Version:
        return en ? "1, the version of job files this program reads"
                  : "1 — версия файлов заданий, которую читает программа";
    case JobExpected::Nominal:
        return en ? "a nominal clearance of the form d.dd from 0.01 to 0.60"
                  : "номинальный зазор вида d.dd от 0.01 до 0.60";
    case JobExpected::ToleranceDigit:
        return en ? "a tolerance digit from \"1\" to \"9\"" : "цифра допуска от \"1\" до \"9\"";
    case JobExpected::SelectionMode:
        return Choice(words::kSelectionModeNames, language);
    case JobExpected::Boolean:
        return en ? "true or false" : "true или false";
    case JobExpected::Cylinders:
        return en ? "1, 2 or 4" : "1, 2 или 4";
    case JobExpected::Brand:
        return Choice(words::kBrandNames, language);
    case JobExpected::ShimSize:
        return Choice(words::kShimSizeNames, language);
    case JobExpected::ValveList:
        return en ? "an array of valve objects [{…}, …]" : "массив объектов клапанов [{…}, …]";
    case JobExpected::Cylinder:
        return en ? "a cylinder number from 1 to 4" : "номер цилиндра от 1 до 4";
    case JobExpected::Side:
        return Choice(words::kSideNames, language);
    case JobExpected::ValveName:
        return Choice(words::kValveNames, language);
    case JobExpected::Measured:
        return en ? "a clearance of the form d.dd from 0.00 to 0.90"
                  : "зазор вида d.dd от 0.00 до 0.90";
    case JobExpected::ShimNumber:
        return ShimListText(error, language);
    case JobExpected::Thickness:
        return ThicknessRangeText(error, language);
    case JobExpected::Plan:
        return Choice(words::kPlanNames, language);
    case JobExpected::SpareList:
        return en ? "an array of spare-shim objects [{…}, …]"
                  : "массив объектов запасных шайб [{…}, …]";
    case JobExpected::SpareCount:
        // The upper bound is printed from kMaxSpareCount, so the text follows that constant.
        return (en ? "a whole number from 1 to " : "целое число от 1 до ") + std::to_string(kMaxSpareCount);
    case JobExpected::EngineName:
        return en ? "the name of an engine of the logbook" : "название двигателя из журнала";
    case JobExpected::Odometer:
        // Likewise the upper bound follows kMaxOdometer.
        return (en ? "a whole number from 0 to " : "целое число от 0 до ") + std::to_string(kMaxOdometer);
    case JobExpected::AimPoint: {
        // Without the side's nominal or digit, no band or range can be shown, so only the general
        // wording is given.
        if (error.nominalText.empty() || error.toleranceDigitText.empty())
            return en ? "a clearance of the form d.dd strictly inside the tolerance"
                      : "зазор вида d.dd строго внутри допуска";
        const std::string range = AimRangeText(error.nominalText, error.toleranceDigitText);
        // The digit is written after "0.0" as hundredths: nominal "0.20" with digit "3" gives
        // "0.20 ± 0.03 (0.18–0.22)".
        const std::string band = error.nominalText + " ± 0.0" + error.toleranceDigitText;
        return en ? "a clearance of the form d.dd strictly inside the tolerance " + band + " (" + range + ")"
                  : "зазор вида d.dd строго внутри допуска " + band + " (" + range + ")";
    }
    }
    // Every JobExpected value returns inside the switch; only a value outside the enumeration
    // reaches here, giving an empty text.
    return {};
}

// "cylinder 2, intake, valve I".
std::string ValveText(int slot, UiLanguage language)
{
    // The cylinder, side and valve come from the slot helpers, so the text names the same valve
    // the slot numbering does.
    const std::string cylinder = std::to_string(CylinderOf(slot));
    const std::string valve = IsValveOne(slot) ? "I" : "II";
    if (English(language))
        return "cylinder " + cylinder + (IsExhaustSlot(slot) ? ", exhaust" : ", intake") + ", valve " + valve;
    return "цилиндр " + cylinder + (IsExhaustSlot(slot) ? ", выпуск" : ", впуск") + ", клапан " + valve;
}

std::string PlaceText(const JobError& error, UiLanguage language)
{
    const std::string line = std::to_string(error.line);
    const std::string column = std::to_string(error.column);
    // Line and column are printed as stored; the reader counts both from 1.
    return English(language) ? "line " + line + ", column " + column
                             : "строка " + line + ", столбец " + column;
}

std::string MessageText(const JobError& error, UiLanguage language)
{
    const bool en = English(language);
    switch (error.kind) {
    case JobErrorKind::TooLarge: {
        // The words say "1 MiB" whatever the constant holds; only the byte count in parentheses
        // follows kMaxJobFileBytes.
        const std::string bytes = std::to_string(kMaxJobFileBytes);
        return en ? "larger than 1 MiB (" + bytes + " bytes), the limit for a job file"
                  : "больше 1 МиБ (" + bytes + " байт) — предела для файла задания";
    }
    case JobErrorKind::ShimSetTooLarge: {
        // As above, but the byte count follows kMaxShimSetFileBytes.
        const std::string bytes = std::to_string(kMaxShimSetFileBytes);
        return en ? "larger than 1 MiB (" + bytes + " bytes), the limit for a shim set file"
                  : "больше 1 МиБ (" + bytes + " байт) — предела для файла набора шайб";
    }
    case JobErrorKind::Unreadable:
        // For Unreadable and Unwritable, found holds the system's reason, which is appended
        // untranslated in both languages.
        return (en ? "cannot be read: " : "не удаётся прочитать: ") + error.found;
    case JobErrorKind::Unwritable:
        return (en ? "cannot be written: " : "не удаётся записать: ") + error.found;
    case JobErrorKind::NotUtf8:
        return en ? "not UTF-8 text (invalid bytes at " + PlaceText(error, language) + ")"
                  : "текст не в кодировке UTF-8 (недопустимые байты: " + PlaceText(error, language) + ")";
    case JobErrorKind::NotJson:
        return en ? "not JSON text (error at " + PlaceText(error, language) + ")"
                  : "текст не в формате JSON (ошибка: " + PlaceText(error, language) + ")";
    case JobErrorKind::Missing:
        return (en ? "missing, expected " : "отсутствует, ожидается ") + ExpectedText(error, language);
    case JobErrorKind::Unexpected:
        // found is appended as is, not through Quoted, since it already carries the value's own
        // form, quotes included for a string.
        return en ? "expected " + ExpectedText(error, language) + ", found " + error.found
                  : "ожидается " + ExpectedText(error, language) + ", в файле " + error.found;
    case JobErrorKind::RepeatedKey:
        return en ? "the key appears twice in one object" : "ключ дважды встречается в одном объекте";
    case JobErrorKind::RepeatedValve:
        // The repeated valve is named from its slot; firstKey points to where the same valve first
        // appeared.
        return ValveText(error.slot, language) + (en ? " is already given at " : " уже задан в ")
               + error.firstKey;
    case JobErrorKind::RepeatedSpare:
        return error.found + (en ? " is already given at " : " уже задан в ") + error.firstKey;
    case JobErrorKind::ShimAndThickness:
        return en ? "expected either \"shim\" or \"thickness\", found both"
                  : "ожидается либо \"shim\", либо \"thickness\", в файле оба";
    case JobErrorKind::NoShimOrThickness:
        return en ? "expected \"shim\" or \"thickness\", found neither"
                  : "ожидается \"shim\" или \"thickness\", в файле нет ни того, ни другого";
    case JobErrorKind::BadShimSet:
        // The reason is held in found in English only, so the Russian text shows the same English
        // words.
        return error.found;
    case JobErrorKind::ShimSetAndBrand:
        return en ? "expected either \"shimSet\" or \"brand\" and \"shimSize\", found both"
                  : "ожидается либо \"shimSet\", либо \"brand\" и \"shimSize\", в файле оба";
    }
    // Every JobErrorKind returns inside the switch; only a value outside the enumeration reaches
    // here.
    return {};
}

} // namespace

std::string JobErrorText(const JobError& error, UiLanguage language)
{
    // Every message starts with the key and a colon, so whole-file problems read "(file): …" and
    // the caller adds only the path.
    return error.key + ": " + MessageText(error, language);
}

} // namespace korvane

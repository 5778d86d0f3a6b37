// The words of a refused job file in both languages, written out in full.

#include "job/job_error.h"

#include "job/job_reader.h"
#include "job_printing.h"
#include "job_test_files.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

using job_test::File;
using job_test::Valve;
using job_test::Valves;

// Reads the bytes as a job file and returns the error; if the reading succeeds, it records a
// non-fatal failure with the file's text and returns a default JobError so the caller can go on.
JobError ErrorOf(const QByteArray& bytes)
{
    const JobReading reading = ReadJob(bytes);
    // The reading holds either a job or a JobError.
    if (!std::holds_alternative<JobError>(reading)) {
        ADD_FAILURE() << "accepted:\n" << bytes.toStdString();
        return {};
    }
    return std::get<JobError>(reading);
}

// One error with its full text in each of the two interface languages.
struct TextCase {
    const char* name;
    JobError error;
    std::string english;
    std::string russian;
};

TEST(JobErrorText, NamesTheKeyWhatIsAllowedAndWhatTheFileHolds)
{
    // A valid valve body, reused so that only one value in each file is wrong.
    const std::string shim = R"("measured": "0.20", "shim": "120")";
    // The first case puts the bad valve fourth, so the key carries index 3; in the size cases the
    // file's shimSize "25" picks each brand's third size, and 202 is refused because that list
    // runs in half steps from 200.
    const TextCase cases[] = {
        {"measured clearance",
         ErrorOf(File(Valves(Valve(shim) + "," + Valve(shim, 1, "exhaust", "II") + "," + Valve(shim, 1, "intake", "I") + ","
                             + Valve(R"("measured": "0.255", "shim": "120")", 1, "intake", "II")))),
         R"(valves[3].measured: expected a clearance of the form d.dd from 0.00 to 0.90, found "0.255")",
         R"(valves[3].measured: ожидается зазор вида d.dd от 0.00 до 0.90, в файле "0.255")"},
        {"nominal clearance", ErrorOf(File(R"("nominalIntake": "0.00")")),
         R"(nominalIntake: expected a nominal clearance of the form d.dd from 0.01 to 0.60, found "0.00")",
         R"(nominalIntake: ожидается номинальный зазор вида d.dd от 0.01 до 0.60, в файле "0.00")"},
        {"aim point", ErrorOf(File(R"("aimIntake": "0.21", "toleranceIntake": "6")")),
         R"(aimIntake: expected a clearance of the form d.dd strictly inside the tolerance 0.15 ± 0.06 (0.10–0.20), found "0.21")",
         R"(aimIntake: ожидается зазор вида d.dd строго внутри допуска 0.15 ± 0.06 (0.10–0.20), в файле "0.21")"},
        {"tolerance digit", ErrorOf(File(R"("toleranceExhaust": "0")")),
         R"(toleranceExhaust: expected a tolerance digit from "1" to "9", found "0")",
         R"(toleranceExhaust: ожидается цифра допуска от "1" до "9", в файле "0")"},
        {"thickness of the third Suzuki size",
         ErrorOf(File(R"("brand": "Suzuki", "shimSize": "25", )"
                      + Valves(Valve(R"("measured": "0.20", "thickness": "3.2")")))),
         R"(valves[0].thickness: expected a thickness of the form d.ddd from 2.150 to 3.100 (Suzuki 29.5 mm), found "3.2")",
         R"(valves[0].thickness: ожидается толщина вида d.ddd от 2.150 до 3.100 (Suzuki 29.5 мм), в файле "3.2")"},
        {"shim of the third Kawasaki size",
         ErrorOf(File(R"("brand": "Kawasaki", "shimSize": "25", )"
                      + Valves(Valve(R"("measured": "0.20", "shim": "202")")))),
         R"(valves[0].shim: expected a shim number of the Kawasaki 13 mm list, "200" to "320", found "202")",
         R"(valves[0].shim: ожидается номер шайбы из списка Kawasaki 13 мм, от "200" до "320", в файле "202")"},
        {"brand", ErrorOf(File(R"("brand": "BMW")")),
         R"(brand: expected "Honda", "Yamaha", "Kawasaki" or "Suzuki", found "BMW")",
         R"(brand: ожидается "Honda", "Yamaha", "Kawasaki" или "Suzuki", в файле "BMW")"},
        {"cylinders", ErrorOf(File(R"("cylinders": 3)")), "cylinders: expected 1, 2 or 4, found 3",
         "cylinders: ожидается 1, 2 или 4, в файле 3"},
        {"spare count", ErrorOf(File(R"("spares": [{"shim": "120", "count": 100}])")),
         "spares[0].count: expected a whole number from 1 to 99, found 100",
         "spares[0].count: ожидается целое число от 1 до 99, в файле 100"},
        {"missing version", ErrorOf(R"({"format": "korvane-job"})"),
         "version: missing, expected 1, the version of job files this program reads",
         "version: отсутствует, ожидается 1 — версия файлов заданий, которую читает программа"},
        {"not an object", ErrorOf("[]"), "(file): expected a JSON object {…}, found […]",
         "(file): ожидается объект JSON {…}, в файле […]"},
        {"valve twice",
         ErrorOf(File(Valves(Valve(shim, 2, "intake", "II") + "," + Valve(shim, 2, "intake", "II")))),
         "valves[1]: cylinder 2, intake, valve II is already given at valves[0]",
         "valves[1]: цилиндр 2, впуск, клапан II уже задан в valves[0]"},
        {"spare number twice",
         ErrorOf(File(R"("spares": [{"shim": "125", "count": 1}, {"shim": "125", "count": 2}])")),
         R"(spares[1].shim: "125" is already given at spares[0])",
         R"(spares[1].shim: "125" уже задан в spares[0])"},
        {"key twice", ErrorOf(File(R"("plan": "exact", "plan": "exact")")),
         "plan: the key appears twice in one object", "plan: ключ дважды встречается в одном объекте"},
        {"shim and thickness",
         ErrorOf(File(Valves(Valve(R"("measured": "0.20", "shim": "120", "thickness": "1.2")")))),
         R"(valves[0]: expected either "shim" or "thickness", found both)",
         R"(valves[0]: ожидается либо "shim", либо "thickness", в файле оба)"},
        {"neither", ErrorOf(File(Valves(Valve(R"("measured": "0.20")")))),
         R"(valves[0]: expected "shim" or "thickness", found neither)",
         R"(valves[0]: ожидается "shim" или "thickness", в файле нет ни того, ни другого)"},
        {"not UTF-8", ErrorOf("{\n  \"\xC3\x28\": 1}"),
         "(file): not UTF-8 text (invalid bytes at line 2, column 4)",
         "(file): текст не в кодировке UTF-8 (недопустимые байты: строка 2, столбец 4)"},
        {"too large", ErrorOf(QByteArray(kMaxJobFileBytes + 1, ' ')),
         "(file): larger than 1 MiB (1048576 bytes), the limit for a job file",
         "(file): больше 1 МиБ (1048576 байт) — предела для файла задания"},
        {"unreadable", JobError{JobErrorKind::Unreadable, kWholeFileKey, {}, "No such file or directory", {}, 0, 0, 0, {}, 0, {}, {}, {}},
         "(file): cannot be read: No such file or directory",
         "(file): не удаётся прочитать: No such file or directory"},
        {"unwritable", JobError{JobErrorKind::Unwritable, kWholeFileKey, {}, "Permission denied", {}, 0, 0, 0, {}, 0, {}, {}, {}},
         "(file): cannot be written: Permission denied", "(file): не удаётся записать: Permission denied"},
    };
    // Both languages are checked for each case, so neither text can lag behind the other.
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JobErrorText(c.error, UiLanguage::English), c.english);
        EXPECT_EQ(JobErrorText(c.error, UiLanguage::Russian), c.russian);
    }
}

TEST(JobErrorText, ShowsALongOrOddTextShortenedAndEscaped)
{
    // A long value is cut to its first 40 characters and an ellipsis is added inside the quotes.
    const JobError longText = ErrorOf(File(R"("plan": "fewer-purchases-fewer-purchases-fewer-purchases")"));
    EXPECT_EQ(longText.found, R"("fewer-purchases-fewer-purchases-fewer-pu…")");

    const JobError oddText = ErrorOf(File(R"("brand": "Ho\"nda\n")"));
    EXPECT_EQ(oddText.found, R"("Ho\"nda\u000a")");

    // Letters outside ASCII pass through unchanged.
    const JobError cyrillic = ErrorOf(File(R"("brand": "Хонда")"));
    EXPECT_EQ(JobErrorText(cyrillic, UiLanguage::Russian),
              R"(brand: ожидается "Honda", "Yamaha", "Kawasaki" или "Suzuki", в файле "Хонда")");
}

} // namespace
} // namespace korvane

/*
 * Test helpers that run the command line and the placement window against jobs. RunKorvane calls
 * RunCommandLine in process and captures both output streams. ScopedEnvironment sets or clears an
 * environment variable and restores it when destroyed. TableJobs builds a named set of jobs: one
 * generated for each brand and shim size, two golden job files, and two one-cylinder jobs on which
 * the plan and spare box change the outcome. WindowReport opens a job in TForm3 through
 * OpenedJobSource and returns the path of the one report the window opened, or the text of an
 * error box. StartWithoutDisplay starts the built binary as a child process with the display
 * variables removed.
 */
#include "command_line_fixture.h"

#include "app/command_line.h"
#include "calc/recalculation.h"
#include "calc/selection_handoff.h"
#include "core/shim_catalogue.h"
#include "core/slots.h"
#include "job/job_reader.h"
#include "job/job_valve_set.h"
#include "job/job_writer.h"
#include "ui/kit/placement_source.h"
#include "ui/placement/placement_window.h"
#include "window_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <array>
#include <cstddef>
#include <sstream>
#include <utility>
#include <variant>

namespace korvane::testing {

namespace {

// The main window as the placement window sees it, holding an opened job.
class OpenedJobSource : public PlacementSource {
public:
    // The valve set takes the language, then Recalculate runs before HandOffSelection, and both
    // finish before any window reads the set.
    OpenedJobSource(const Job& job, UiLanguage language)
        : valveSet_(ValveSetFromJob(job)), brand_(job.brand), shimSize_(job.shimSize),
          plan_(job.plan), spares_(job.spares)
    {
        valveSet_.settings.uiLanguage = language;
        Recalculate(valveSet_, {});
        HandOffSelection(valveSet_);
    }

    ValveSet& currentValveSet() override { return valveSet_; }
    std::optional<Brand> shownBrand() const override { return brand_; }
    int shownShimSize() const override { return shimSize_; }
    PlanStrategy planStrategy() const override { return plan_; }
    std::vector<SpareBoxEntry> spareShims() const override { return spares_; }
    // The setters store the window's choices so that later reads return them.
    void setPlanStrategy(PlanStrategy strategy) override { plan_ = strategy; }
    void setSpareShims(std::vector<SpareBoxEntry> spares) override { spares_ = std::move(spares); }

private:
    ValveSet valveSet_;
    Brand brand_;
    int shimSize_;
    PlanStrategy plan_;
    std::vector<SpareBoxEntry> spares_;
};

// "0.15", "0.07": hundredths of a millimetre as a clearance text.
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// 7 gives "0.07" and 15 gives "0.15"; meant for values 0 to 99.
std::string ClearanceText(int hundredths) { return "0." + TwoDigits(hundredths); }

// The thickness text of a shim number that is a multiple of 5 (its
// thickness is the number in hundredths for every brand): "2.350".
std::string ThicknessText(ShimNumber number)
{
    // 235 gives "2" + "." + "35" + "0" = "2.350"; 205 gives "2.050".
    return std::to_string(number / 100) + "." + TwoDigits(number % 100) + "0";
}

// Valves on four neighbouring shims of the catalogue, their clearances off
// the nominal by up to a shim step or two either way, so that the shims one
// valve gives up are what others want; every fifth valve's shim typed as a
// thickness.
Job GeneratedJob(Brand brand, int shimSize, int cylinders, int variant)
{
    Job job = StartingJob();
    job.brand = brand;
    job.shimSize = shimSize;
    job.cylinderCount = cylinders;
    // An even variant gives out-of-tolerance-only selection and an odd one full selection; variant
    // % 4 == 3 makes all shims new.
    job.selectionMode = variant % 2 == 0 ? SelectionMode::OutOfToleranceOnly : SelectionMode::Full;
    job.allNew = variant % 4 == 3;
    job.nominalExhaustText = "0.20";
    job.nominalIntakeText = "0.15";
    job.toleranceDigitExhaustText = "3";
    // The intake tolerance digit is "2" when the variant is divisible by 3, else "4".
    job.toleranceDigitIntakeText = variant % 3 == 0 ? "2" : "4";

    std::vector<ShimNumber> numbers;
    // Keeps only selector numbers divisible by 5, the numbers ThicknessText can render.
    for (const ShimNumber number : CatalogueFor(brand, shimSize).selectorNumbers)
        if (number % 5 == 0)
            numbers.push_back(number);
    // Starts four numbers just below the middle; with 20 numbers, base is 8 and the valves use
    // numbers 8 to 11. There must be at least 4 numbers.
    const std::size_t base = numbers.size() / 2 - 2;
    constexpr std::array<int, 8> kOffsets{-10, 5, 0, 10, -5, 3, 2, -3};
    for (int slot = 1; slot <= kSlots; ++slot) {
        // (3 * slot + variant) % 4 spreads the four shims over the valves; slot 1 with variant 0
        // gives index 3.
        const ShimNumber installed = numbers.at(base + static_cast<std::size_t>((3 * slot + variant) % 4));
        const int nominal = IsExhaustSlot(slot) ? 20 : 15;
        SlotInputs& valve = job.valves[slot];
        // Offsets are in hundredths: nominal 20 with an offset of -10 gives "0.10", and with 5
        // gives "0.25".
        valve.measuredText = ClearanceText(nominal + kOffsets[static_cast<std::size_t>((slot + variant) % 8)]);
        // Slots whose remainder by 5 is 2 (2, 7, …) get a blank shim number and a typed thickness.
        if (slot % 5 == 2) {
            valve.shimNumberText = kBlankItem;
            valve.thicknessText = ThicknessText(installed);
        } else {
            valve.shimNumberText = std::to_string(installed);
        }
    }
    return job;
}

// One cylinder of a Honda 7.48 mm engine on which the job's plan and box
// matter. Exhaust I carries 125 at 0.25 and wants 130; intake I carries 128
// (1.275) at 0.21 and wants a new shim. The 128 it gives up leaves exhaust I
// at +0.025, inside ±0.03: the fewer-purchases plan buys one shim less. A
// 130 in the box goes to exhaust I in the exact plan.
Job OneCylinderJob(PlanStrategy plan, std::vector<SpareBoxEntry> spares)
{
    Job job = StartingJob();
    job.cylinderCount = 1;
    job.valves[1].measuredText = "0.25";
    job.valves[1].shimNumberText = "125";
    job.valves[3].measuredText = "0.21";
    job.valves[3].shimNumberText = "128";
    job.plan = plan;
    job.spares = std::move(spares);
    return job;
}

Job JobFromFile(const QString& path)
{
    const JobReading reading = ReadJobFile(path);
    // A refused file marks the test failed, and the starting job is returned so the caller can
    // carry on.
    if (!std::holds_alternative<Job>(reading)) {
        QTest::qFail(qPrintable("refused: " + path), __FILE__, __LINE__);
        return StartingJob();
    }
    return std::get<Job>(reading);
}

} // namespace

CommandRun RunKorvane(const QStringList& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    CommandRun run;
    // "korvane" is prepended as the program name the command line expects first.
    run.status = RunCommandLine(QStringList{"korvane"} + arguments, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

ScopedEnvironment::ScopedEnvironment(const char* name, const std::optional<QByteArray>& value)
    : name_(name)
{
    // The old value is saved only when the variable is set, so the destructor restores either that
    // value or its absence.
    if (qEnvironmentVariableIsSet(name))
        old_ = qgetenv(name);
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (old_)
        qputenv(name_, *old_);
    else
        qunsetenv(name_);
}

std::vector<TableJob> TableJobs()
{
    constexpr std::array<const char*, 4> kBrands{"Honda", "Yamaha", "Kawasaki", "Suzuki"};
    constexpr std::array<int, 3> kCylinders{1, 2, 4};
    std::vector<TableJob> jobs;
    int variant = 0;
    // The variant advances with each brand and size pair, rotating cylinders through 1, 2 and 4
    // and alternating the language. The name takes kBrands at the same index that is cast to
    // Brand, so the two orders must match.
    for (int brand = 0; brand < kBrandCount; ++brand) {
        for (int size = 0; size < kShimSizeCount; ++size, ++variant) {
            const int cylinders = kCylinders[static_cast<std::size_t>(variant % 3)];
            TableJob row;
            row.job = GeneratedJob(static_cast<Brand>(brand), size, cylinders, variant);
            row.language = variant % 2 == 0 ? UiLanguage::Russian : UiLanguage::English;
            row.name = std::string(kBrands[static_cast<std::size_t>(brand)]) + " size " +
                       std::to_string(size) + ", " + std::to_string(cylinders) + " cyl" +
                       (row.job.selectionMode == SelectionMode::Full ? ", full" : "") +
                       (row.job.allNew ? ", all new" : "") +
                       (row.language == UiLanguage::English ? ", en" : ", ru");
            jobs.push_back(row);
        }
    }
    // The golden folder comes from a build-time macro.
    const QDir golden(QStringLiteral(KORVANE_JOB_GOLDEN_DIR));
    jobs.push_back({"starting job file, ru", JobFromFile(golden.filePath("starting_job.korvane")),
                    UiLanguage::Russian});
    jobs.push_back({"Yamaha file with spares and fewer purchases, en",
                    JobFromFile(golden.filePath("yamaha_two_cylinders.korvane")), UiLanguage::English});
    // The box holds a number no valve wants too, which stays in it.
    jobs.push_back({"Honda 1 cyl, exact plan with spare box, ru",
                    OneCylinderJob(PlanStrategy::Exact, {{122, 2}, {130, 1}}), UiLanguage::Russian});
    jobs.push_back({"Honda 1 cyl, fewer purchases, en", OneCylinderJob(PlanStrategy::FewerPurchases, {}),
                    UiLanguage::English});
    return jobs;
}

QByteArray JobFileBytes(const Job& job) { return WriteJob(job); }

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the file opens and every byte is written; Truncate replaces any earlier
    // content.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList FilesIn(const QString& folder)
{
    // Files only, hidden ones included, sorted by name.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString WindowReport(const Job& job, UiLanguage language, const QString& folder, QString* errorBox)
{
    // For this call only, the working directory is the folder, opened links are recorded, and
    // modal boxes are answered.
    ScopedWorkingDirectory workingDirectory(folder);
    OpenedUrls desktop;
    ModalBoxAnswerer boxes;
    OpenedJobSource source(job, language);
    TForm3 window(source);
    window.show();
    window.ResultsReport();
    window.hide();
    // Any box counts as failure: the first box's text goes to errorBox when one is given, and the
    // result is empty.
    if (!boxes.boxes().empty()) {
        if (errorBox)
            *errorBox = boxes.boxes().front().text;
        return {};
    }
    // The result is empty unless exactly one link was opened.
    if (desktop.urls.size() != 1)
        return {};
    return desktop.urls.front().toLocalFile();
}

void StartWithoutDisplay(QProcess& process, const QString& folder, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing these variables makes the child start with no display to reach.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(KORVANE_BINARY), arguments);
}

} // namespace korvane::testing

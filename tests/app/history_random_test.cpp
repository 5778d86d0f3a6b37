// korvane --history's drift against a recomputation written plainly here in
// exact fractions, on random engines recorded in a logbook: valves falling,
// rising, flat (a least-squares slope of exactly 0 from uneven stacks),
// nearly flat (a projection past the largest odometer), noisy, checked once,
// checked twice at one odometer, near the odometer's end, above and below
// their limits.

#include "logbook_command_fixture.h"

#include "core/odometer.h"
#include "job/job.h"
#include "job/job_writer.h"
#include "logbook/logbook.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <map>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace korvane::logbook_command_test {
namespace {

__extension__ using Int = __int128;

Int Abs(Int value) { return value < 0 ? -value : value; }

Int Gcd(Int a, Int b)
{
    a = Abs(a);
    b = Abs(b);
    while (b != 0) {
        const Int rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// p / q in lowest terms, q > 0. Every value here stays far inside 128 bits:
// odometers below 10^8, stacks below 10^4, at most eight checks.
struct Fraction {
    Int p = 0;
    Int q = 1;
};

Fraction Of(Int p, Int q = 1)
{
    if (q < 0) {
        p = -p;
        q = -q;
    }
    const Int g = Gcd(p, q);
    return g > 1 ? Fraction{p / g, q / g} : Fraction{p, q};
}

Fraction operator+(Fraction a, Fraction b) { return Of(a.p * b.q + b.p * a.q, a.q * b.q); }
Fraction operator-(Fraction a, Fraction b) { return Of(a.p * b.q - b.p * a.q, a.q * b.q); }
Fraction operator*(Fraction a, Fraction b) { return Of(a.p * b.p, a.q * b.q); }
Fraction operator/(Fraction a, Fraction b) { return Of(a.p * b.q, a.q * b.p); }

// The nearest whole number, a half away from 0.
Int Rounded(Fraction f)
{
    const Int whole = (2 * Abs(f.p) + f.q) / (2 * f.q);
    return f.p < 0 ? -whole : whole;
}

std::string Mm(std::int64_t micrometres)
{
    const std::int64_t magnitude = micrometres < 0 ? -micrometres : micrometres;
    char decimals[4];
    std::snprintf(decimals, sizeof decimals, "%03lld", static_cast<long long>(magnitude % 1000));
    return (micrometres < 0 ? "-" : "") + std::to_string(magnitude / 1000) + "." + decimals;
}

struct Reading {
    std::int64_t odometer;
    CheckValve valve;
    std::int64_t limit; // of the check's job, for the valve's side
};

// A valve's drift row as it should read, and what kind of valve it is.
struct Expected {
    QJsonObject row;
    bool unevenFlat = false;  // a slope of exactly 0 from stacks that differ
    bool rising = false;
    bool pastTheEnd = false;  // falling, but reaching the limit past kMaxOdometer
};

// What the README says each drift figure is, from the readings of one valve
// (oldest first) and the engine's service interval.
Expected ExpectedDrift(int slot, const std::vector<Reading>& readings, std::optional<std::int64_t> interval)
{
    Expected expected;
    const auto stack = [](const Reading& r) { return r.valve.installedThickness + r.valve.measured; };
    const Reading& first = readings.front();
    const Reading& last = readings.back();
    const std::int64_t clearanceNow = last.valve.clearanceAfter.value_or(stack(last) - last.valve.fittedThickness);
    const std::int64_t drop = stack(first) - stack(last);
    QJsonObject& row = expected.row;
    row[QStringLiteral("cylinder")] = (slot - 1) / 4 + 1;
    row[QStringLiteral("side")] = (slot - 1) % 4 < 2 ? QStringLiteral("exhaust") : QStringLiteral("intake");
    row[QStringLiteral("valve")] = (slot - 1) % 2 == 0 ? QStringLiteral("I") : QStringLiteral("II");
    row[QStringLiteral("checks")] = static_cast<int>(readings.size());
    row[QStringLiteral("stackDrop")] = QString::fromStdString(Mm(drop));
    row[QStringLiteral("clearanceNow")] = QString::fromStdString(Mm(clearanceNow));
    row[QStringLiteral("limit")] = QString::fromStdString(Mm(last.limit));

    // The least-squares slope from the means: Σ(x - x̄)(h - h̄) / Σ(x - x̄)².
    const auto n = static_cast<Int>(readings.size());
    Fraction meanX;
    Fraction meanH;
    for (const Reading& r : readings) {
        meanX = meanX + Of(r.odometer, n);
        meanH = meanH + Of(stack(r), n);
    }
    Fraction covariance;
    Fraction variance;
    for (const Reading& r : readings) {
        const Fraction dx = Of(r.odometer) - meanX;
        covariance = covariance + dx * (Of(stack(r)) - meanH);
        variance = variance + dx * dx;
    }
    QJsonArray warnings;
    if (drop > 100)
        warnings.append(QStringLiteral("seat"));
    row[QStringLiteral("slopePer10000")] = QJsonValue::Null;
    row[QStringLiteral("limitAt")] = QJsonValue::Null;
    if (variance.p != 0) {
        const Fraction slope = covariance / variance;
        expected.unevenFlat = slope.p == 0 && drop != 0;
        expected.rising = slope.p > 0;
        row[QStringLiteral("slopePer10000")] =
            QString::fromStdString(Mm(static_cast<std::int64_t>(Rounded(slope * Of(10000)))));
        if (slope.p < 0) {
            const std::int64_t margin = clearanceNow - last.limit;
            const Int reached =
                margin <= 0 ? Int{last.odometer} : last.odometer + Rounded(Of(margin) / (Of(0) - slope));
            if (reached <= kMaxOdometer)
                row[QStringLiteral("limitAt")] = static_cast<qint64>(reached);
            expected.pastTheEnd = reached > kMaxOdometer;
            if (interval && reached < last.odometer + *interval)
                warnings.append(QStringLiteral("interval"));
        }
    }
    row[QStringLiteral("warnings")] = warnings;
    return expected;
}

// One engine of the random logbook, each check with its job's limits.
struct RandomCheck {
    CheckToRecord record;
    std::int64_t exhaustLimit = 0;
    std::int64_t intakeLimit = 0;
};

struct RandomEngine {
    QString name;
    std::optional<std::int64_t> interval;
    std::vector<RandomCheck> checks;
};

enum class Kind { Falling, Rising, Flat, NearlyFlat, Noisy };

class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    RandomEngine Engine(int number);

private:
    std::int64_t Between(std::int64_t low, std::int64_t high)
    {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random_);
    }
    bool OneIn(int n) { return Between(1, n) == 1; }
    // Stacks for `steps` (the odometers' units of `step`) of one valve.
    std::vector<std::int64_t> Stacks(const std::vector<std::int64_t>& steps);

    std::mt19937 random_;
};

// The stacks of a valve: a straight fall or rise with some noise, noise
// alone, a fall of 1 µm in all, or flat: a constant plus multiples of
// (u_j / g) e_k - (u_k / g) e_j, u_i = n t_i - Σt, g their divisor, each
// leaving Σ u_i h_i, and so the slope, at exactly 0.
std::vector<std::int64_t> Generator::Stacks(const std::vector<std::int64_t>& steps)
{
    const std::size_t n = steps.size();
    const std::int64_t base = Between(1900, 2500);
    std::vector<std::int64_t> stacks(n, base);
    const Kind kind = static_cast<Kind>(Between(0, 4));
    switch (kind) {
    case Kind::Falling:
    case Kind::Rising: {
        const std::int64_t rate = Between(1, 12) * (kind == Kind::Falling ? -1 : 1);
        for (std::size_t i = 0; i < n; ++i)
            stacks[i] += rate * steps[i] + Between(-6, 6);
        break;
    }
    case Kind::Noisy:
        for (std::int64_t& stack : stacks)
            stack += Between(-40, 40);
        break;
    case Kind::NearlyFlat:
        stacks.back() -= 1;
        break;
    case Kind::Flat: {
        std::int64_t sum = 0;
        for (std::int64_t t : steps)
            sum += t;
        std::vector<std::int64_t> u;
        for (std::int64_t t : steps)
            u.push_back(static_cast<std::int64_t>(n) * t - sum);
        for (int pair = 0; pair < 3; ++pair) {
            const auto j = static_cast<std::size_t>(Between(0, static_cast<std::int64_t>(n) - 1));
            const auto k = static_cast<std::size_t>(Between(0, static_cast<std::int64_t>(n) - 1));
            const auto g = static_cast<std::int64_t>(Gcd(u[j], u[k]));
            if (j == k || g == 0)
                continue;
            const std::int64_t times = Between(-3, 3);
            if (std::max(std::abs(u[j]), std::abs(u[k])) / g * std::abs(times) > 200)
                continue;
            stacks[k] += times * (u[j] / g);
            stacks[j] -= times * (u[k] / g);
        }
        break;
    }
    }
    return stacks;
}

RandomEngine Generator::Engine(int number)
{
    RandomEngine engine;
    engine.name = QStringLiteral("E%1").arg(number);
    const int checkCount = static_cast<int>(Between(1, 7));
    // Odometers x0 + step * t, t rising by 0 to 5 a check (0: twice at one
    // odometer), some near the largest odometer.
    std::vector<std::int64_t> steps{0};
    while (static_cast<int>(steps.size()) < checkCount)
        steps.push_back(steps.back() + (OneIn(8) ? 0 : Between(1, 5)));
    const std::int64_t step = Between(1, 6000);
    const std::int64_t span = step * steps.back();
    const std::int64_t start = OneIn(4) ? kMaxOdometer - span - Between(0, 3000) : Between(0, 60000);
    if (!OneIn(4))
        engine.interval = Between(1, std::max<std::int64_t>(2 * span, 12000));

    for (int i = 0; i < checkCount; ++i) {
        RandomCheck check;
        check.record.engineName = engine.name;
        check.record.serviceInterval = engine.interval;
        check.record.date = QDate(2020, 1, 1).addDays(30 * i);
        check.record.odometer = start + step * steps[static_cast<std::size_t>(i)];
        Job job = StartingJob();
        const std::int64_t exhaust = Between(10, 35);
        const std::int64_t intake = Between(10, 35);
        const std::int64_t exhaustDigit = Between(1, 9);
        const std::int64_t intakeDigit = Between(1, 9);
        job.nominalExhaustText = "0." + std::to_string(exhaust);
        job.nominalIntakeText = "0." + std::to_string(intake);
        job.toleranceDigitExhaustText = std::to_string(exhaustDigit);
        job.toleranceDigitIntakeText = std::to_string(intakeDigit);
        check.record.jobText = WriteJob(job);
        check.exhaustLimit = 10 * exhaust - 10 * exhaustDigit;
        check.intakeLimit = 10 * intake - 10 * intakeDigit;
        engine.checks.push_back(std::move(check));
    }

    // Each valve in every check, or in some, or in one only.
    const int slotCount = 4 * static_cast<int>(Between(1, 2));
    for (int slot = 1; slot <= slotCount; ++slot) {
        std::vector<std::size_t> in;
        const std::int64_t how = Between(0, 5);
        for (std::size_t i = 0; i < engine.checks.size(); ++i)
            if (how > 1 || (how == 1 && OneIn(2)))
                in.push_back(i);
        if (in.empty())
            in.push_back(static_cast<std::size_t>(Between(0, checkCount - 1)));
        std::vector<std::int64_t> valveSteps;
        for (std::size_t i : in)
            valveSteps.push_back(steps[i]);
        const std::vector<std::int64_t> stacks = Stacks(valveSteps);
        for (std::size_t r = 0; r < in.size(); ++r) {
            CheckValve valve;
            valve.slot = slot;
            valve.measured = Between(20, 450);
            valve.installedThickness = stacks[r] - valve.measured;
            valve.installedShim = static_cast<ShimNumber>(valve.installedThickness / 10);
            valve.fittedThickness = OneIn(2) ? valve.installedThickness : valve.installedThickness + 25 * Between(-8, 8);
            valve.fittedShim = static_cast<ShimNumber>(valve.fittedThickness / 10);
            if (OneIn(3))
                valve.clearanceAfter = Between(0, 320);
            engine.checks[in[r]].record.valves.push_back(valve);
        }
    }
    // A check no valve was put in is not recorded (a check needs a valve).
    std::erase_if(engine.checks, [](const RandomCheck& check) { return check.record.valves.empty(); });
    return engine;
}

TEST_F(LogbookCommandTest, HistoryDriftAgreesWithAnExactRecomputationOnRandomEngines)
{
    constexpr unsigned kSeed = 20260028;
    constexpr int kEngines = 60;
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    Generator generator(kSeed);
    std::vector<RandomEngine> engines;
    {
        auto opened = Logbook::Open(database(), LogbookAccess::Write);
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Logbook>>(opened));
        Logbook& logbook = *std::get<std::unique_ptr<Logbook>>(opened);
        for (int number = 1; number <= kEngines; ++number) {
            engines.push_back(generator.Engine(number));
            for (const RandomCheck& check : engines.back().checks) {
                const auto recorded = logbook.RecordCheck(check.record);
                ASSERT_TRUE(std::holds_alternative<std::int64_t>(recorded))
                    << LogbookErrorText(std::get<LogbookError>(recorded), UiLanguage::English);
            }
        }
    }

    int checkedOnce = 0;
    int unevenFlat = 0;
    int rising = 0;
    int pastTheEnd = 0;
    for (const RandomEngine& engine : engines) {
        SCOPED_TRACE(engine.name.toStdString());
        const Outcome run =
            InProcess({"--history", engine.name, "--format", "json", "--database", database()});
        ASSERT_EQ(run.status, 0) << run.err;
        const QJsonArray drift =
            QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object().value(QStringLiteral("drift")).toArray();

        std::map<int, std::vector<Reading>> bySlot;
        for (const RandomCheck& check : engine.checks)
            for (const CheckValve& valve : check.record.valves)
                bySlot[valve.slot].push_back(
                    {check.record.odometer, valve,
                     (valve.slot - 1) % 4 < 2 ? check.exhaustLimit : check.intakeLimit});
        ASSERT_EQ(drift.size(), static_cast<qsizetype>(bySlot.size())) << run.out;
        int row = 0;
        for (const auto& [slot, readings] : bySlot) {
            const Expected expected = ExpectedDrift(slot, readings, engine.interval);
            const QJsonObject shown = drift[row++].toObject();
            EXPECT_TRUE(shown == expected.row) << "slot " << slot << "\nshown:    "
                                               << QJsonDocument(shown).toJson(QJsonDocument::Compact).toStdString()
                                               << "\nexpected: "
                                               << QJsonDocument(expected.row).toJson(QJsonDocument::Compact).toStdString();
            checkedOnce += readings.size() == 1;
            unevenFlat += expected.unevenFlat;
            rising += expected.rising;
            pastTheEnd += expected.pastTheEnd;
        }
    }
    // The generator met each kind of valve, several times.
    EXPECT_GE(checkedOnce, 5);
    EXPECT_GE(unevenFlat, 5);
    EXPECT_GE(rising, 5);
    EXPECT_GE(pastTheEnd, 3);
}

} // namespace
} // namespace korvane::logbook_command_test

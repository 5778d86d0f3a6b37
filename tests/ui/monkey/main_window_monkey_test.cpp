// Thousands of random but repeatable user actions on the main window, each
// followed by the checks of what must always hold, and a full check of the
// window every few hundred actions.
//
// Replay one seed: KORVANE_MONKEY_SEED=<seed> (and KORVANE_MONKEY_ACTIONS=<n>
// for another number of actions; KORVANE_MONKEY_ECHO=1 prints every action
// as it happens).

#include "main_window_monkey.h"

#include "core/number_text.h"
#include "core/shim_set.h"
#include "app/application.h"
#include "app/program_windows.h"
#include "job/shim_set_store.h"

#include "window_test_support.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

namespace korvane::testing {

namespace {

constexpr std::array<std::uint32_t, 5> kSeeds{1, 20, 300, 4000, 50000};
constexpr int kActionsPerSeed = 2000;
constexpr int kActionsPerCheckpoint = 250;

// A whole number from the environment; nothing when the variable is unset.
std::optional<int> EnvironmentNumber(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return ParseInteger(qgetenv(name).toStdString());
}

// Sets an environment variable for as long as it lives, then puts the old
// value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (wasSet_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    bool wasSet_;
    QByteArray old_;
};

// The mechanic's shim sets the brand selector lists after the makers, by
// name: one with wide gaps, where a measured shim easily reads as the shim
// its valve needs, and a bucket kit whose numbers do not follow the
// thickness.
std::array<ShimSet, 2> StoredSets()
{
    return {ShimSet{"Bucket kit", "13.00", {{7, 2500, "BK-7"}, {3, 2550, ""}, {12, 2650, "BK-12"}, {5, 2800, ""},
                                            {9, 3000, ""}}},
            ShimSet{"Three shims", "7.48", {{204, 2040, "S-204"}, {206, 2060, "S-206"}, {215, 2150, ""}}}};
}

// Qt Test cuts long failure messages, so the actions go out line by line
// first and the failure names the seed to replay.
QString FailureReport(std::uint32_t seed, const QString& problem, const MainWindowMonkey& monkey)
{
    qInfo("seed %u, the last actions before the failure:", seed);
    for (const QString& line : monkey.recentActions().split(QLatin1Char('\n')))
        qInfo("%s", qPrintable(line));
    return QStringLiteral("seed %1: %2 (replay with KORVANE_MONKEY_SEED=%1)").arg(seed).arg(problem);
}

} // namespace

class MainWindowMonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomUse_data();
    void randomUse();
};

namespace {

QtMessageHandler testLogHandler = nullptr;

// The offscreen platform warns at every popup and window raised; thousands of
// those would use up Qt Test's message budget and hide a failure's trace.
void DropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    testLogHandler(type, context, message);
}

} // namespace

// Qt Test installs its own message handler when the run starts.
void MainWindowMonkeyTest::initTestCase() { testLogHandler = qInstallMessageHandler(DropPlatformNotices); }

void MainWindowMonkeyTest::cleanupTestCase() { qInstallMessageHandler(testLogHandler); }

void MainWindowMonkeyTest::randomUse_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<int>("actions");

    std::optional<int> replayed;
    std::optional<int> actions;
    try {
        replayed = EnvironmentNumber("KORVANE_MONKEY_SEED");
        actions = EnvironmentNumber("KORVANE_MONKEY_ACTIONS");
    } catch (const ParseError& error) {
        QFAIL(error.what());
    }
    if (replayed) {
        const auto seed = static_cast<std::uint32_t>(*replayed);
        QTest::addRow("seed %u", seed) << seed << actions.value_or(kActionsPerSeed);
        return;
    }
    for (const std::uint32_t seed : kSeeds)
        QTest::addRow("seed %u", seed) << seed << actions.value_or(kActionsPerSeed);
}

void MainWindowMonkeyTest::randomUse()
{
    QFETCH(std::uint32_t, seed);
    QFETCH(int, actions);

    QElapsedTimer clock;
    clock.start();
    // Reports and the job file go to a folder of their own, the reports
    // dated alike so that they can be compared, and nothing is shown.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ScopedWorkingDirectory workingDirectory(folder.path());
    OpenedUrls desktop;
    qputenv("SOURCE_DATE_EPOCH", "1765713600");
    // The shim sets of this user only, none of the system's.
    const QString sets = folder.filePath(QStringLiteral("shim-sets"));
    QStringList setNames;
    for (const ShimSet& set : StoredSets()) {
        QVERIFY(std::holds_alternative<QString>(StoreShimSet(set, sets)));
        setNames << QString::fromStdString(set.name);
    }
    const ScopedVariable userSets(kShimSetFolderVariable, sets.toUtf8());
    const ScopedVariable systemData("XDG_DATA_DIRS", folder.filePath(QStringLiteral("system")).toUtf8());
    const ProgramWindows windows = CreateProgramWindows();
    ModalBoxAnswerer boxes;
    windows.form1->show();
    QVERIFY(QTest::qWaitForWindowActive(windows.form1.get()));

    MainWindowMonkey monkey(windows, boxes, seed, setNames);
    monkey.setEcho(qEnvironmentVariableIsSet("KORVANE_MONKEY_ECHO"));
    for (int action = 1; action <= actions; ++action) {
        QString problem = monkey.step();
        if (problem.isEmpty() && action % kActionsPerCheckpoint == 0)
            problem = monkey.checkpoint();
        if (!problem.isEmpty())
            QFAIL(qPrintable(FailureReport(seed, problem, monkey)));
    }
    if (const QString problem = monkey.checkpoint(); !problem.isEmpty())
        QFAIL(qPrintable(FailureReport(seed, problem, monkey)));
    qInfo("seed %u, %lld ms: %s", seed, static_cast<long long>(clock.elapsed()), qPrintable(monkey.summary()));
}

} // namespace korvane::testing

// The program's own application object, so that an exception escaping a
// handler ends in the general error box, where the checks see it.
int main(int argc, char** argv)
{
    korvane::KorvaneApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    korvane::testing::MainWindowMonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_monkey_test.moc"

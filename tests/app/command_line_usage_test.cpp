// Exit status 2 for a wrong command line (checked before any file is read),
// exit 1 with the window's words for a refused job, help and version, and the
// choice between a run with and without the window.

#include "command_line_fixture.h"
#include "command_line_tests.h"

#include "app/command_line.h"
#include "job/job_error.h"
#include "job/job_reader.h"
#include "window_test_support.h"

#include <QTemporaryDir>
#include <QTest>

#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace korvane::testing {

namespace {

JobError ErrorOf(const JobReading& reading)
{
    if (const auto* error = std::get_if<JobError>(&reading))
        return *error;
    QTest::qFail("the job was accepted", __FILE__, __LINE__);
    return {};
}

} // namespace

void CommandLineUsageTest::badUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"--plan", "job", "--colour"} << "Unknown option 'colour'.";
    QTest::newRow("unknown short option") << QStringList{"-x", "job"} << "Unknown option 'x'.";
    QTest::newRow("no job for --plan") << QStringList{"--plan"} << "--plan needs a job file";
    QTest::newRow("no job for --report") << QStringList{"--report", "--lang", "en"} << "--report needs a job file";
    QTest::newRow("empty job name") << QStringList{"--plan", ""} << "--plan needs a job file, not an empty name";
    QTest::newRow("two modes") << QStringList{"--plan", "--report", "job"}
                               << "--plan and --report cannot be given together";
    QTest::newRow("a mode twice") << QStringList{"--plan", "job", "--plan"} << "--plan is given more than once";
    QTest::newRow("two jobs") << QStringList{"--plan", "a", "b"}
                              << "--plan takes one job file, not 2 ('b' is one too many)";
    QTest::newRow("unknown format") << QStringList{"--plan", "job", "--format", "xml"}
                                    << "--format must be one of text, json, csv, not 'xml'";
    QTest::newRow("format in capitals") << QStringList{"--plan", "job", "--format=JSON"}
                                        << "--format must be one of text, json, csv, not 'JSON'";
    QTest::newRow("unknown language") << QStringList{"--report", "job", "--lang", "de"}
                                      << "--lang must be one of en, ru, not 'de'";
    QTest::newRow("unknown strategy") << QStringList{"--plan", "job", "--strategy", "cheapest"}
                                      << "--strategy must be one of exact, fewer-purchases, longest-interval, not 'cheapest'";
    QTest::newRow("unknown encoding") << QStringList{"--report", "job", "--encoding", "latin1"}
                                      << "--encoding must be one of cp1251, utf-8, not 'latin1'";
    QTest::newRow("a value twice") << QStringList{"--plan", "job", "--format", "json", "--format", "csv"}
                                   << "--format is given more than once";
    QTest::newRow("no value") << QStringList{"--plan", "job", "--format"} << "Missing value after '--format'.";
    QTest::newRow("plan format with --report") << QStringList{"--report", "job", "--format", "json"}
                                               << "--format must be one of text, pdf, not 'json'";
    QTest::newRow("encoding with a PDF") << QStringList{"--report", "job", "--format", "pdf", "--encoding", "utf-8"}
                                         << "--encoding does not go with --format pdf";
    QTest::newRow("worksheet without a file") << QStringList{"--worksheet", "--lang", "en"}
                                              << "--worksheet needs --output FILE.pdf";
    QTest::newRow("three cylinders") << QStringList{"--worksheet", "--cylinders", "3", "--output", "a.pdf"}
                                     << "--cylinders must be one of 1, 2, 4, not '3'";
    QTest::newRow("worksheet and report") << QStringList{"--worksheet", "--report", "job", "--output", "a.pdf"}
                                          << "--report does not go with --worksheet";
    QTest::newRow("worksheet with a bare job") << QStringList{"--worksheet", "job", "--output", "a.pdf"}
                                               << "--worksheet takes a job with --job, not 'job'";
    QTest::newRow("cylinders without worksheet") << QStringList{"--report", "job", "--cylinders", "2"}
                                                 << "--cylinders needs --worksheet";
    QTest::newRow("job without worksheet") << QStringList{"--job", "job", "--output", "a.pdf"}
                                           << "--job needs --worksheet";
    QTest::newRow("strategy with --report") << QStringList{"--report", "job", "--strategy", "exact"}
                                            << "--strategy does not go with --report";
    QTest::newRow("output with --plan") << QStringList{"--plan", "job", "--output", "-"}
                                        << "--output does not go with --plan";
    QTest::newRow("encoding with --plan") << QStringList{"--plan", "job", "--encoding", "utf-8"}
                                          << "--encoding does not go with --plan";
    QTest::newRow("empty output") << QStringList{"--report", "job", "--output", ""}
                                  << "--output needs a file name, or - for standard output";
    QTest::newRow("an option without a mode") << QStringList{"job", "--lang", "ru"}
                                              << "--lang needs --plan or --report";
    QTest::newRow("no mode") << QStringList{"job"}
                             << "give --plan or --report to use a job without the window";
    // Qt's window options are named whole, with their value or without.
    QTest::newRow("window option with --plan") << QStringList{"--plan", "job", "-platform", "offscreen"}
                                               << "-platform is a window option and does not go with --plan";
    QTest::newRow("window option with a value attached")
        << QStringList{"--report", "job", "--style=fusion"} << "--style is a window option and does not go with --report";
    QTest::newRow("window flag with --version") << QStringList{"-reverse", "--version"}
                                                << "-reverse is a window option and does not go with --version";
    QTest::newRow("window option beside an unknown one")
        << QStringList{"--plan", "job", "-platform", "xcb", "--colour"} << "Unknown option 'colour'.";
}

void CommandLineUsageTest::badUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir folder;
    ScopedWorkingDirectory workingDirectory(folder.path());
    const CommandRun run = RunKorvane(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, std::string());
    QCOMPARE(run.err, "korvane: " + message.toStdString() + "\nTry 'korvane --help'.\n");
    QCOMPARE(FilesIn(folder.path()), QStringList());
}

void CommandLineUsageTest::refusedJob_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("language");
    QTest::addColumn<QString>("key");
    const QByteArray header = R"({"format": "korvane-job", "version": 1, )";
    const QByteArray badClearance =
        header + R"("valves": [{"cylinder": 1, "side": "exhaust", "valve": "I", "measured": "0.255", "shim": "120"}]})";
    const QByteArray badShim =
        header + R"("valves": [{"cylinder": 2, "side": "intake", "valve": "II", "measured": "0.15", "shim": "999"}]})";
    QTest::newRow("clearance, --plan") << badClearance << "--plan" << QStringList{} << "valves[0].measured";
    QTest::newRow("clearance, --report, in Russian")
        << badClearance << "--report" << QStringList{"--lang", "ru"} << "valves[0].measured";
    QTest::newRow("shim number, --report in English by default")
        << badShim << "--report" << QStringList{} << "valves[0].shim";
    QTest::newRow("brand, --plan in Russian")
        << header + R"("brand": "Ducati"})" << "--plan" << QStringList{"--lang", "ru"} << "brand";
    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << "--plan" << QStringList{"--format", "json"}
                              << "(file)";
    QTest::newRow("spare count") << header + R"("spares": [{"shim": "120", "count": 0}]})" << "--plan"
                                 << QStringList{} << "spares[0].count";
}

// The window's message - the path, then the reader's words - on standard
// error; nothing on standard output, no report.
void CommandLineUsageTest::refusedJob()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, mode);
    QFETCH(QStringList, language);
    QFETCH(QString, key);
    QTemporaryDir jobs, folder;
    const QString path = jobs.filePath("refused.korvane");
    QVERIFY(WriteFile(path, file));
    const UiLanguage words = language.contains("ru") ? UiLanguage::Russian : UiLanguage::English;

    ScopedWorkingDirectory workingDirectory(folder.path());
    const CommandRun run = RunKorvane(QStringList{mode, path} + language);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, std::string());
    QCOMPARE(run.err, path.toStdString() + ": " + JobErrorText(ErrorOf(ReadJob(file)), words) + "\n");
    QVERIFY(run.err.starts_with(path.toStdString() + ": " + key.toStdString() + ": "));
    QCOMPARE(FilesIn(folder.path()), QStringList());

    const QString missing = jobs.filePath("missing.korvane");
    const CommandRun unread = RunKorvane(QStringList{mode, missing} + language);
    QCOMPARE(unread.status, 1);
    QCOMPARE(unread.err,
             missing.toStdString() + ": " + JobErrorText(ErrorOf(ReadJobFile(missing)), words) + "\n");
}

void CommandLineUsageTest::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("start");
    const QString version = QStringLiteral("korvane " KORVANE_VERSION "\n");
    QTest::newRow("--help") << QStringList{"--help"} << "Usage: korvane [--database LOCATION] [JOB]\n";
    QTest::newRow("-h") << QStringList{"-h"} << "Usage: korvane [--database LOCATION] [JOB]\n";
    QTest::newRow("help wins") << QStringList{"--plan", "--report", "--help"} << "Usage: korvane [--database LOCATION] [JOB]\n";
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("-v") << QStringList{"-v"} << version;
}

void CommandLineUsageTest::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, start);
    const CommandRun run = RunKorvane(arguments);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, std::string());
    QVERIFY2(run.out.starts_with(start.toStdString()), run.out.c_str());
    if (start.startsWith("korvane "))
        QCOMPARE(run.out, start.toStdString());
    else
        QVERIFY(run.out.find("--plan") != std::string::npos && run.out.find("SOURCE_DATE_EPOCH") != std::string::npos);
}

void CommandLineUsageTest::runsWithoutWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withoutWindow");
    QTest::newRow("nothing") << QStringList{} << false;
    QTest::newRow("a job") << QStringList{"brakes.korvane"} << false;
    QTest::newRow("a job named -") << QStringList{"-"} << false;
    QTest::newRow("Qt's options") << QStringList{"-platform", "offscreen", "-style=fusion", "--reverse", "job"} << false;
    QTest::newRow("after --") << QStringList{"--", "--plan"} << false;
    QTest::newRow("--plan") << QStringList{"--plan", "job"} << true;
    QTest::newRow("--report") << QStringList{"job", "--report"} << true;
    QTest::newRow("-h") << QStringList{"-h"} << true;
    QTest::newRow("--help") << QStringList{"--help"} << true;
    QTest::newRow("-v") << QStringList{"-v"} << true;
    QTest::newRow("--version") << QStringList{"--version"} << true;
    QTest::newRow("an unknown option") << QStringList{"--colour"} << true;
    QTest::newRow("a mode's option alone") << QStringList{"job", "--format=json"} << true;
    QTest::newRow("after a Qt option's value") << QStringList{"-style", "fusion", "--plan", "job"} << true;
    QTest::newRow("the window's logbook") << QStringList{"--database", "shop.sqlite", "job"} << false;
    QTest::newRow("the window's logbook, attached") << QStringList{"--database=--plan"} << false;
    QTest::newRow("a logbook command") << QStringList{"--database", "shop.sqlite", "--engines"} << true;
}

void CommandLineUsageTest::runsWithoutWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, withoutWindow);
    std::vector<QByteArray> bytes{"korvane"};
    for (const QString& argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<const char*> argv;
    for (const QByteArray& argument : bytes)
        argv.push_back(argument.constData());
    argv.push_back(nullptr);
    QCOMPARE(RunsWithoutWindow(static_cast<int>(bytes.size()), argv.data()), withoutWindow);
}

void CommandLineUsageTest::windowArguments()
{
    std::ostringstream err;
    const auto none = ParseWindowArguments({"korvane"}, err);
    QVERIFY(none && !none->jobPath);
    const auto one = ParseWindowArguments({"korvane", "brakes.korvane"}, err);
    QVERIFY(one && one->jobPath == QString("brakes.korvane"));
    const auto dashed = ParseWindowArguments({"korvane", "--", "-odd.korvane"}, err);
    QVERIFY(dashed && dashed->jobPath == QString("-odd.korvane"));
    const auto logbook = ParseWindowArguments({"korvane", "--database", "--plan", "brakes.korvane"}, err);
    QVERIFY(logbook && logbook->database == QString("--plan") && logbook->jobPath == QString("brakes.korvane"));
    QVERIFY(!none->database);
    QCOMPARE(err.str(), std::string());

    QVERIFY(!ParseWindowArguments({"korvane", "--database="}, err));
    QCOMPARE(err.str(), std::string("korvane: --database needs a location\nTry 'korvane --help'.\n"));
    err.str({});
    QVERIFY(!ParseWindowArguments({"korvane", "--database", "postgresql://me:s3cret@host/shop?sslmode=often"}, err));
    QCOMPARE(err.str(), std::string("korvane: --database: 'postgresql://me:***@host/shop?sslmode=often' is not a "
                                    "logbook's server: sslmode must be one of disable, allow, prefer, require, "
                                    "verify-ca, verify-full, not 'often'\nTry 'korvane --help'.\n"));
    err.str({});

    QVERIFY(!ParseWindowArguments({"korvane", "a.korvane", "b.korvane"}, err));
    QCOMPARE(err.str(), std::string("korvane: the window opens one job file, not 2\nTry 'korvane --help'.\n"));
}

} // namespace korvane::testing

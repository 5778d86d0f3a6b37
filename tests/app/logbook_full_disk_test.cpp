// The real binary recording checks until the logbook's file can grow no
// further: the record that does not fit fails with an error naming the
// logbook, and the logbook keeps every check it printed, whole, and takes
// new ones once there is room again. The limit is the process's file size
// limit (RLIMIT_FSIZE), which a full disk answers the same way.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <csignal>
#include <map>
#include <sys/resource.h>

namespace {

struct Recording {
    int status = -1;
    QString out;
    QString err;
};

// `fileLimit` in bytes, or none.
Recording Record(const QStringList& arguments, rlim_t fileLimit)
{
    QProcess process;
    process.setChildProcessModifier([fileLimit] {
        // A write past the limit is then the error EFBIG, not the end of the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{fileLimit, fileLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(QStringLiteral(KORVANE_BINARY), arguments);
    Recording run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "korvane did not finish: " << arguments.join(' ').toStdString();
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TEST(LogbookFullDisk, TheCheckThatDoesNotFitIsRefusedAndTheOthersStayWhole)
{
    int argc = 1;
    char name[] = "korvane_logbook_full_disk_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv); // for Qt SQL's drivers
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString database = folder.filePath(QStringLiteral("logbook.sqlite"));
    const QString job = QStringLiteral(KORVANE_EXAMPLES_DIR "/honda-1-cylinder.korvane");
    const auto log = [&](int odometer) {
        return QStringList{QStringLiteral("--log"), job, QStringLiteral("--engine"),
                           QStringLiteral("Engine %1").arg(odometer % 5), QStringLiteral("--odometer"),
                           QString::number(odometer), QStringLiteral("--database"), database};
    };

    constexpr rlim_t kLimit = 96 * 1024;
    std::map<long long, int> printed; // check number -> odometer
    Recording refused;
    int odometer = 1;
    for (; odometer <= 400; ++odometer) {
        const Recording run = Record(log(odometer), kLimit);
        if (run.status != 0) {
            refused = run;
            break;
        }
        printed[run.out.trimmed().toLongLong()] = odometer;
    }
    ASSERT_LE(odometer, 400) << "the logbook never filled its " << kLimit << " bytes";
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.out.isEmpty()) << refused.out.toStdString();
    EXPECT_TRUE(refused.err.startsWith(QStringLiteral("korvane: ") + database + QStringLiteral(": ")))
        << refused.err.toStdString();

    // With room again the logbook takes the refused check.
    const Recording again = Record(log(odometer), RLIM_INFINITY);
    ASSERT_EQ(again.status, 0) << again.err.toStdString();
    printed[again.out.trimmed().toLongLong()] = odometer;

    {
        QSqlDatabase inspection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspection"));
        inspection.setDatabaseName(database);
        ASSERT_TRUE(inspection.open());
        QSqlQuery query(inspection);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next());
        EXPECT_EQ(query.value(0).toString(), QStringLiteral("ok"));
        // Every check with its four valves, and no other.
        ASSERT_TRUE(query.exec(QStringLiteral(
            "SELECT engine_check.id, engine_check.odometer, COUNT(check_valve.check_id) FROM engine_check "
            "LEFT JOIN check_valve ON check_valve.check_id = engine_check.id GROUP BY engine_check.id")));
        std::map<long long, int> stored;
        while (query.next()) {
            stored[query.value(0).toLongLong()] = query.value(1).toInt();
            EXPECT_EQ(query.value(2).toInt(), 4) << "check " << query.value(0).toLongLong();
        }
        EXPECT_EQ(stored, printed);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspection"));
}

} // namespace

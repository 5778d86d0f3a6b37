// How readers and a writer of one logbook file get in each other's way, with
// the rollback journal the logbook keeps and with WAL, which an earlier
// Korvane kept: one thread records checks one after another (each opening
// the logbook for writing and recording, as `korvane --log` does) while
// other threads read an engine's whole history again and again (opening for
// reading and listing its checks, as `korvane --history` does). The records
// follow one another at once, or after a pause. Printed per
// journal mode and number of readers: the medians, 90th percentiles and
// longest of the records and of the readings, in milliseconds, and how many
// readings went by.
//
// WAL is kept for its run by a connection of the bench's own, open
// throughout, so that the writer cannot turn the file back to the rollback
// journal.
//
//   korvane_bench_logbook_journal [records] [checks in the history] [pause between records, ms]

#include "job/job.h"
#include "job/job_writer.h"
#include "logbook/check_of_job.h"
#include "logbook/logbook.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using korvane::CheckToRecord;
using korvane::Logbook;
using korvane::LogbookAccess;
using korvane::LogbookError;

// A four-cylinder job, as a workshop records it.
CheckToRecord CheckAt(int number)
{
    korvane::Job job = korvane::StartingJob();
    for (int slot = 1; slot <= korvane::kSlots; ++slot)
        job.valves[slot].measuredText = "0." + std::to_string(10 + (slot * 3 + number) % 20);
    CheckToRecord check;
    check.engineName = QStringLiteral("Engine");
    check.date = QDate(2020, 1, 1).addDays(number / 10);
    check.odometer = number;
    check.jobText = korvane::WriteJob(job);
    check.valves = korvane::CheckValvesOfJob(job);
    return check;
}

template <class T>
T Must(korvane::LogbookResult<T> result)
{
    if (const auto* error = std::get_if<LogbookError>(&result)) {
        std::fprintf(stderr, "%s\n", korvane::LogbookErrorText(*error, korvane::UiLanguage::English).c_str());
        std::exit(1);
    }
    return std::get<T>(std::move(result));
}

struct Spread {
    double median = 0;
    double p90 = 0;
    double longest = 0;
};

Spread SpreadOf(std::vector<qint64> nanoseconds)
{
    if (nanoseconds.empty())
        return {};
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const auto at = [&](double share) {
        return static_cast<double>(nanoseconds[static_cast<std::size_t>(share * double(nanoseconds.size() - 1))]) / 1e6;
    };
    return {at(0.5), at(0.9), at(1.0)};
}

void Run(const QString& folder, bool wal, int readers, int records, int history, int pause)
{
    const QString path = folder + QStringLiteral("/%1-%2.sqlite").arg(wal ? "wal" : "rollback").arg(readers);
    {
        auto logbook = Must(Logbook::Open(path, LogbookAccess::Write));
        for (int number = 1; number <= history; ++number)
            Must(logbook->RecordCheck(CheckAt(number)));
    }
    const QString holder = QStringLiteral("holder");
    if (wal) {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holder);
        database.setDatabaseName(path);
        const bool open = database.open();
        QSqlQuery query(database);
        if (!open || !query.exec(QStringLiteral("PRAGMA journal_mode = WAL"))
            || !query.exec(QStringLiteral("SELECT COUNT(*) FROM engine"))) {
            std::fprintf(stderr, "the logbook could not be held open in WAL mode\n");
            std::exit(1);
        }
    }

    std::atomic<bool> done{false};
    std::mutex mutex;
    std::vector<qint64> readings;
    std::vector<std::thread> threads;
    for (int reader = 0; reader < readers; ++reader) {
        threads.emplace_back([&] {
            std::vector<qint64> own;
            while (!done) {
                QElapsedTimer timer;
                timer.start();
                {
                    auto logbook = Must(Logbook::Open(path, LogbookAccess::Read));
                    const auto engine = Must(logbook->FindEngine(QStringLiteral("Engine")));
                    Must(logbook->Checks(engine.id));
                }
                own.push_back(timer.nsecsElapsed());
            }
            const std::lock_guard<std::mutex> lock(mutex);
            readings.insert(readings.end(), own.begin(), own.end());
        });
    }
    std::vector<qint64> recordings;
    for (int record = 1; record <= records; ++record) {
        QElapsedTimer timer;
        timer.start();
        {
            auto logbook = Must(Logbook::Open(path, LogbookAccess::Write));
            Must(logbook->RecordCheck(CheckAt(history + record)));
        }
        recordings.push_back(timer.nsecsElapsed());
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    }
    done = true;
    for (std::thread& thread : threads)
        thread.join();
    if (wal) {
        QSqlQuery query(QSqlDatabase::database(holder, false));
        const QString mode = query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next() ? query.value(0).toString()
                                                                                            : QString();
        query.finish();
        if (mode != QLatin1String("wal"))
            std::fprintf(stderr, "the file left WAL mode during the run\n");
        QSqlDatabase::database(holder, false).close();
        QSqlDatabase::removeDatabase(holder);
    }
    const Spread record = SpreadOf(recordings);
    const Spread read = SpreadOf(readings);
    std::printf("%-9s %7d %9.1f %7.1f %7.1f %9.1f %7.1f %7.1f %8zu\n", wal ? "WAL" : "rollback", readers,
                record.median, record.p90, record.longest, read.median, read.p90, read.longest, readings.size());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int records = argc > 1 ? std::atoi(argv[1]) : 100;
    const int history = argc > 2 ? std::atoi(argv[2]) : 500;
    const int pause = argc > 3 ? std::atoi(argv[3]) : 0;
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    std::printf("%d records after %d checks of one engine, %d ms apart; milliseconds\n", records, history, pause);
    std::printf("%-9s %7s %9s %7s %7s %9s %7s %7s %8s\n", "journal", "readers", "record", "p90", "longest", "reading",
                "p90", "longest", "readings");
    for (const int readers : {0, 1, 3}) {
        for (const bool wal : {false, true})
            Run(folder.path(), wal, readers, records, history, pause);
    }
    return 0;
}

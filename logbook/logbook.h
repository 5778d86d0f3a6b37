#pragma once

// The engine logbook: every check of every engine, in an SQLite database
// file or on a PostgreSQL server through Qt SQL.
//
// A file keeps a rollback journal, with synchronous=FULL, foreign keys on
// and a busy timeout, so that several Korvane processes on one file wait for
// each other (logbook_open.cpp says why not WAL). Every change is one
// transaction: after a crash a check is there whole or not at all. A file
// that is not a Korvane logbook, or one of a newer schema, is refused and left
// byte for byte as it was; a logbook of an older schema is brought forward by
// its next writer, one transaction per version.
//
// Every operation returns its result or a LogbookError; none throws but
// bad_alloc. A Logbook belongs to the thread that opened it.

#include "logbook/logbook_error.h"
#include "logbook/logbook_types.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace korvane {

struct SqlDialect; // the logbook's own (internal/logbook_sql.h)

enum class LogbookAccess {
    Read,  // nothing is created or written; a missing file is a Missing error
    Write, // a missing file is created as a new logbook
};

class Logbook {
public:
    // Opens the logbook at `location`: a server's URL (server_location.h),
    // else a file path. On a server, the logbook is the tables of the
    // database's current schema; a database holding other tables is not a
    // logbook, and read access makes nothing in an empty one (Missing). Writes
    // there are serialisable transactions, retried when they conflict with
    // another bench's; location() and errors name the server as
    // user@host:port/dbname, never with its password.
    //
    // A file: read access never writes it nor makes a file beside it, and
    // needs no right to write it or its folder; a logbook of an older schema
    // is read as a copy in memory brought forward. A reader that cannot see
    // every committed check is refused saying why (WalUnread,
    // UnfinishedWrite). Every refusal of the file says the system's reason.
    static LogbookResult<std::unique_ptr<Logbook>> Open(const QString& location, LogbookAccess access);

    ~Logbook();
    Logbook(const Logbook&) = delete;
    Logbook& operator=(const Logbook&) = delete;

    const QString& location() const { return location_; }

    // Engines with their number of checks and last odometer, by name.
    LogbookResult<std::vector<EngineSummary>> Engines() const;
    // The engine of that name (compared as EngineNameKey does), or UnknownEngine.
    LogbookResult<Engine> FindEngine(const QString& name) const;
    // Adds an engine; EngineExists when the name is taken. Returns its id.
    LogbookResult<std::int64_t> AddEngine(const EngineFields& fields);
    // Changes an engine's fields; EngineExists when the new name is another's,
    // UnitDiffers when the unit changes on an engine with checks (their
    // odometers are in the unit they were recorded in).
    LogbookResult<Done> UpdateEngine(std::int64_t engineId, const EngineFields& fields);
    // How many checks deleting the engine takes with it.
    LogbookResult<int> CheckCount(std::int64_t engineId) const;
    // Deletes the engine and all its checks.
    LogbookResult<Done> DeleteEngine(std::int64_t engineId);

    // Records a check in one transaction, creating its engine when new (see
    // CheckToRecord). Refused, changing nothing: a bad name, date or
    // odometer, no valves, a unit or interval other than the engine's, a
    // second check of the engine at the same date and odometer, and a date
    // and odometer that contradict another check of the engine (a later date
    // with a lower odometer, or the reverse); the error names the other check.
    // Returns the check's number.
    LogbookResult<std::int64_t> RecordCheck(const CheckToRecord& check);
    // The engine's checks, oldest first (by date, odometer, number), each
    // with its valves and job; with CheckJobs::LastOfEachValve only the last
    // check holding each valve has its job (all the drift reads), the others'
    // stay empty, sparing a long history the reading of every job.
    enum class CheckJobs { All, LastOfEachValve };
    LogbookResult<std::vector<Check>> Checks(std::int64_t engineId, CheckJobs jobs = CheckJobs::All) const;
    // The job of a check, the job file's bytes as recorded.
    LogbookResult<QByteArray> CheckJob(std::int64_t checkId) const;
    LogbookResult<Done> DeleteCheck(std::int64_t checkId);

    // The shim tray (tray.cpp), by diameter (as a number) then thickness,
    // shims held only; a diameter as CanonicalTrayDiameter writes it.
    LogbookResult<std::vector<TrayShim>> Tray() const;
    // Puts and takes shims in one transaction, in order, a diameter written
    // any way ("7.480") being the tray's ("7.48"). Taking more than the tray
    // holds just then (TrayShort) or putting more than kMaxTrayCount of one
    // shim in it (TrayFull) refuses the whole change, naming the shim, what
    // the change asks of it in all and what the tray holds, as does a bad
    // diameter, thickness or count (BadTrayShim).
    LogbookResult<Done> ChangeTray(const std::vector<TrayChange>& changes);
    // Sets how many of a shim the tray holds (0..kMaxTrayCount).
    LogbookResult<Done> SetTrayCount(const TrayShim& shim);

private:
    friend struct LogbookFileOpening; // logbook_open.cpp

    Logbook(QString location, QString connection, const SqlDialect& dialect);
    static LogbookResult<std::unique_ptr<Logbook>> OpenServer(const QString& location, LogbookAccess access);

    QString location_;
    QString connection_; // the Qt SQL connection's name, this object's own
    const SqlDialect& dialect_;
};

} // namespace korvane

// The logbook's engines and checks.

#include "logbook/logbook.h"

#include "logbook/internal/logbook_query.h"
#include "logbook/internal/tray_change.h"
#include "logbook/logbook_values.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <map>
#include <optional>
#include <set>

namespace korvane {

namespace sql = logbook_sql;

namespace {

// A text for a NOT NULL column: Qt binds a null QString as NULL.
QVariant NotNull(const QString& text) { return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text); }

QString UnitText(OdometerUnit unit)
{
    const std::string_view name = OdometerUnitName(unit);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// An engine from the columns id, name, maker, model, vin, unit, interval,
// note, starting at `first`.
Engine EngineAt(const QSqlQuery& row, int first = 0)
{
    Engine engine;
    engine.id = row.value(first).toLongLong();
    EngineFields& fields = engine.fields;
    fields.name = row.value(first + 1).toString();
    fields.maker = row.value(first + 2).toString();
    fields.model = row.value(first + 3).toString();
    // A NULL vin leaves the optional empty, so "no VIN" stays distinct from an empty VIN text.
    if (!row.value(first + 4).isNull())
        fields.vin = row.value(first + 4).toString();
    // An empty or unrecognised unit name is read as Kilometres; the row is never refused for it.
    fields.unit = OdometerUnitNamed(row.value(first + 5).toString().toStdString()).value_or(OdometerUnit::Kilometres);
    fields.serviceInterval = OptionalInteger(row.value(first + 6));
    fields.note = row.value(first + 7).toString();
    return engine;
}

// The number the database gave the row an INSERT ... RETURNING id made.
std::int64_t InsertedId(QSqlQuery& insert)
{
    // Refuse throws a LogbookRefusal (RecordCheck catches one), so a missing RETURNING row ends
    // the whole operation with Failed rather than returning a made-up id.
    if (!insert.next())
        Refuse(LogbookErrorKind::Failed, {}, QStringLiteral("no number came back for a new row"));
    const std::int64_t id = insert.value(0).toLongLong();
    // Finishing releases the INSERT's result before the caller runs its next statement on the same
    // connection inside the transaction.
    insert.finish();
    return id;
}

Bindings::value_type Bound(const char* name, QVariant value) { return {name, std::move(value)}; }

std::optional<Engine> EngineByName(const Statements& statements, const QString& name)
{
    // The lookup goes by EngineNameKey, not by the name as typed, so two names with the same key
    // find the same engine.
    QSqlQuery row = statements.Run(sql::kEngineByKey, {Bound(":key", EngineNameKey(name))});
    if (!row.next())
        return std::nullopt;
    return EngineAt(row);
}

Engine EngineById(const Statements& statements, std::int64_t id)
{
    QSqlQuery row = statements.Run(sql::kEngineById, {Bound(":id", qlonglong(id))});
    if (!row.next()) {
        LogbookError error;
        error.kind = LogbookErrorKind::UnknownEngine;
        // The engine has no name to show, so the error names it by number: id 7 gives "#7".
        error.engineName = QStringLiteral("#%1").arg(id);
        Refuse(std::move(error));
    }
    return EngineAt(row);
}

EngineFields Checked(const EngineFields& fields)
{
    // Returns the fields as CheckedEngineFields gives them back; callers store these, not the
    // fields they passed in. A bad field throws instead.
    LogbookResult<EngineFields> checked = CheckedEngineFields(fields);
    if (auto* error = std::get_if<LogbookError>(&checked))
        Refuse(*error);
    return std::get<EngineFields>(std::move(checked));
}

// The name must be free, or the engine's own.
void RefuseTakenName(const Statements& statements, const EngineFields& fields, std::int64_t ownId)
{
    // UpdateEngine passes the engine's own id, so keeping its name, or writing it another way with
    // the same key, passes. AddEngine passes 0.
    if (const auto other = EngineByName(statements, fields.name); other && other->id != ownId) {
        LogbookError error;
        error.kind = LogbookErrorKind::EngineExists;
        error.engineName = other->fields.name;
        Refuse(std::move(error));
    }
}

std::int64_t InsertEngine(const Statements& statements, const EngineFields& fields)
{
    // maker, model and note go through NotNull and become empty text, while an absent vin binds a
    // null of type QString, which the database stores as NULL.
    QSqlQuery insert = statements.Run(
        sql::kInsertEngine,
        {Bound(":name", fields.name), Bound(":key", EngineNameKey(fields.name)), Bound(":maker", NotNull(fields.maker)),
         Bound(":model", NotNull(fields.model)), Bound(":vin", fields.vin ? QVariant(*fields.vin) : QVariant(QMetaType::fromType<QString>())),
         Bound(":unit", UnitText(fields.unit)), Bound(":interval", NullableInteger(fields.serviceInterval)),
         Bound(":note", NotNull(fields.note))});
    return InsertedId(insert);
}

LogbookError NamedError(LogbookErrorKind kind, const QString& engineName, const QString& detail = {})
{
    LogbookError error;
    error.kind = kind;
    error.engineName = engineName;
    error.detail = detail;
    return error;
}

// The engine a check goes to: found by name, its unit and interval as the
// check gives them; or made.
Engine EngineForCheck(const Statements& statements, const CheckToRecord& check)
{
    // Only the unit and interval the check gives are compared; one it leaves out takes the
    // engine's own. For example, an interval of 5000 against an engine with none is refused with
    // the detail "none".
    if (const auto engine = EngineByName(statements, check.engineName)) {
        const EngineFields& fields = engine->fields;
        if (check.unit && *check.unit != fields.unit)
            Refuse(NamedError(LogbookErrorKind::UnitDiffers, fields.name, UnitText(fields.unit)));
        // Both sides are optionals here, so a given interval differs both from another number and
        // from an engine without one.
        if (check.serviceInterval && check.serviceInterval != fields.serviceInterval) {
            const QString interval = fields.serviceInterval ? QString::number(*fields.serviceInterval) : QStringLiteral("none");
            Refuse(NamedError(LogbookErrorKind::IntervalDiffers, fields.name, interval));
        }
        return *engine;
    }
    // No engine has that key yet, so a new one is made from the name, the given unit (Kilometres
    // when none is given) and the interval. It goes through the same Checked rules as AddEngine.
    EngineFields fields;
    fields.name = check.engineName;
    fields.unit = check.unit.value_or(OdometerUnit::Kilometres);
    fields.serviceInterval = check.serviceInterval;
    Engine engine;
    engine.fields = Checked(fields);
    engine.id = InsertEngine(statements, engine.fields);
    return engine;
}

void RefuseBadCheck(const CheckToRecord& check)
{
    // The check's name and interval are held to the same rules as an engine's. Kilometres only
    // fills the field, since the unit is compared later, in EngineForCheck. The first failing rule
    // in this order is the one reported.
    Checked(EngineFields{check.engineName, {}, {}, {}, OdometerUnit::Kilometres, check.serviceInterval, {}});
    if (!check.date.isValid())
        Refuse(LogbookErrorKind::BadDate, {}, check.date.toString(Qt::ISODate));
    // The range is inclusive at both ends: 0 and kMaxOdometer pass.
    if (check.odometer < 0 || check.odometer > kMaxOdometer)
        Refuse(LogbookErrorKind::BadOdometer, {}, QString::number(check.odometer));
    if (check.valves.empty())
        Refuse(LogbookErrorKind::NoValves);
}

void RefuseContradiction(const Statements& statements, const Engine& engine, const CheckToRecord& check)
{
    const QString date = check.date.toString(Qt::ISODate);
    // The statement uses the date and the odometer twice each, so each is bound under two names.
    // The first row it returns is the check named in the error: its number, date and odometer, in
    // that order.
    QSqlQuery other = statements.Run(
        sql::kContradictingCheck,
        {Bound(":engine", qlonglong(engine.id)), Bound(":date", date), Bound(":odometer", qlonglong(check.odometer)),
         Bound(":date2", date), Bound(":odometer2", qlonglong(check.odometer))});
    if (other.next()) {
        LogbookError error = NamedError(LogbookErrorKind::Contradiction, engine.fields.name);
        error.checkId = other.value(0).toLongLong();
        error.checkDate = QDate::fromString(other.value(1).toString(), Qt::ISODate);
        error.checkOdometer = other.value(2).toLongLong();
        Refuse(std::move(error));
    }
}

// A check is recorded once: a second one of the same engine, date and
// odometer would count its drift twice and take its shims from the tray
// again.
void RefuseDuplicate(const Statements& statements, const Engine& engine, const CheckToRecord& check)
{
    // This runs before RefuseContradiction, so a check with exactly the same date and odometer is
    // reported as DuplicateCheck.
    QSqlQuery same = statements.Run(sql::kSameCheck, {Bound(":engine", qlonglong(engine.id)),
                                                      Bound(":date", check.date.toString(Qt::ISODate)),
                                                      Bound(":odometer", qlonglong(check.odometer))});
    if (same.next()) {
        LogbookError error = NamedError(LogbookErrorKind::DuplicateCheck, engine.fields.name);
        error.checkId = same.value(0).toLongLong();
        // The other check's date and odometer equal this one's by the query's own terms, so they
        // are taken from the check rather than from the row.
        error.checkDate = check.date;
        error.checkOdometer = check.odometer;
        Refuse(std::move(error));
    }
}

// Because this never returns, callers can go on to read the query row without a return after it.
[[noreturn]] void RefuseUnknownCheck(std::int64_t checkId)
{
    LogbookError error;
    error.kind = LogbookErrorKind::UnknownCheck;
    error.checkId = checkId;
    Refuse(std::move(error));
}

Check CheckAt(const QSqlQuery& row)
{
    Check check;
    // The columns are id, engine, date, odometer, note. An ISO date that fails to parse gives an
    // invalid QDate.
    check.id = IntegerOf(row.value(0));
    check.engineId = IntegerOf(row.value(1));
    check.date = QDate::fromString(row.value(2).toString(), Qt::ISODate);
    check.odometer = IntegerOf(row.value(3));
    check.note = row.value(4).toString();
    return check;
}

CheckValve ValveAt(const QSqlQuery& row)
{
    CheckValve valve;
    // Column 0 is the check's number; Checks reads it itself to find which check the valve belongs
    // to.
    valve.slot = static_cast<int>(IntegerOf(row.value(1)));
    valve.measured = IntegerOf(row.value(2));
    valve.installedShim = static_cast<ShimNumber>(IntegerOf(row.value(3)));
    valve.installedThickness = IntegerOf(row.value(4));
    valve.fittedShim = static_cast<ShimNumber>(IntegerOf(row.value(5)));
    valve.fittedThickness = IntegerOf(row.value(6));
    valve.clearanceAfter = OptionalInteger(row.value(7));
    valve.note = row.value(8).toString();
    return valve;
}

} // namespace

LogbookResult<std::vector<EngineSummary>> Logbook::Engines() const
{
    // Passing false finds the connection this Logbook already opened, by name, without opening it
    // again.
    const Statements statements(QSqlDatabase::database(connection_, false), location_);
    // Read returns the lambda's value, or the error of a refusal thrown inside it, as AddEngine's
    // Refuse of a Write error shows.
    return Statements::Read<std::vector<EngineSummary>>([&] {
        std::vector<EngineSummary> engines;
        QSqlQuery rows = statements.Run(sql::kEngineSummaries);
        while (rows.next()) {
            EngineSummary summary;
            summary.engine = EngineAt(rows);
            // Columns 8 and 9 follow the eight engine columns EngineAt reads.
            summary.checkCount = rows.value(8).toInt();
            summary.lastOdometer = OptionalInteger(rows.value(9));
            engines.push_back(std::move(summary));
        }
        return engines;
    });
}

LogbookResult<Engine> Logbook::FindEngine(const QString& name) const
{
    const Statements statements(QSqlDatabase::database(connection_, false), location_);
    return Statements::Read<Engine>([&] {
        const auto engine = EngineByName(statements, name);
        if (!engine)
            Refuse(NamedError(LogbookErrorKind::UnknownEngine, EngineName(name)));
        return *engine;
    });
}

LogbookResult<std::int64_t> Logbook::AddEngine(const EngineFields& fields)
{
    const Statements statements(QSqlDatabase::database(connection_, false), location_);
    return Statements::Read<std::int64_t>([&] {
        // The fields are checked before the transaction opens. An error from Write is thrown again
        // so that Read returns it as its own.
        const EngineFields checked = Checked(fields);
        const LogbookResult<std::int64_t> added = statements.Write<std::int64_t>(dialect_, [&] {
            RefuseTakenName(statements, checked, 0);
            return InsertEngine(statements, checked);
        });
        if (const auto* error = std::get_if<LogbookError>(&added))
            Refuse(*error);
        return std::get<std::int64_t>(added);
    });
}

LogbookResult<Done> Logbook::UpdateEngine(std::int64_t engineId, const EngineFields& fields)
{
    const Statements statements(QSqlDatabase::database(connection_, false), location_);
    // A bad field returns at once, before any transaction is opened.
    const LogbookResult<EngineFields> checked = CheckedEngineFields(fields);
    if (const auto* error = std::get_if<LogbookError>(&checked))
        return *error;
    const EngineFields& kept = std::get<EngineFields>(checked);
    return statements.Write<Done>(dialect_, [&] {
        // An unknown id is refused as UnknownEngine inside the transaction, before the name or
        // unit is looked at.
        const Engine before = EngineById(statements, engineId);
        RefuseTakenName(statements, kept, engineId);
        // The odometers recorded are in the engine's unit: once it has a
        // check, another unit would read them wrong, as --log refuses it.
        if (kept.unit != before.fields.unit) {
            // A unit change is allowed only while the engine has no checks; a count of 0, or no
            // row at all, lets it through.
            QSqlQuery count = statements.Run(sql::kEngineCheckCount, {Bound(":id", qlonglong(engineId))});
            if (count.next() && count.value(0).toLongLong() > 0)
                Refuse(NamedError(LogbookErrorKind::UnitDiffers, before.fields.name, UnitText(before.fields.unit)));
        }
        // Every field is written, and the key is computed again from the new name.
        statements.Run(sql::kUpdateEngine,
                       {Bound(":name", kept.name), Bound(":key", EngineNameKey(kept.name)), Bound(":maker", NotNull(kept.maker)),
                        Bound(":model", NotNull(kept.model)),
                        Bound(":vin", kept.vin ? QVariant(*kept.vin) : QVariant(QMetaType::fromType<QString>())),
                        Bound(":unit", UnitText(kept.unit)), Bound(":interval", NullableInteger(kept.serviceInterval)),
                        Bound(":note", NotNull(kept.note)), Bound(":id", qlonglong(engineId))});
        return Done{};
    });
}

LogbookResult<int> Logbook::CheckCount(std::int64_t engineId) const
{
    const Statements statements(QSqlDatabase::database(connection_, false), location_);
    return Statements::Read<int>([&] {
        QSqlQuery count = statements.Run(sql::kEngineCheckCount, {Bound(":id", qlonglong(engineId))});
        // No row counts as 0 checks.
        return count.next() ? count.value(0).toInt() : 0;
    });
}

LogbookResult<Done> Logbook::DeleteEngine(std::int64_t engineId)
{
    const Statements statements(QSqlDatabase::database(connection_, false), location_);
    return statements.Write<Done>(dialect_, [&] {
        // This call only refuses an unknown id; the engine it returns is not used.
        EngineById(statements, engineId);
        statements.Run(sql::kDeleteEngine, {Bound(":id", qlonglong(engineId))});
        return Done{};
    });
}

LogbookResult<std::int64_t> Logbook::RecordCheck(const CheckToRecord& check)
{
    const Statements statements(QSqlDatabase::database(connection_, false), location_);
    try {
        // The check is tested outside any transaction. Its refusal is caught here because Write's
        // lambda is not reached yet.
        RefuseBadCheck(check);
    } catch (const LogbookRefusal& refusal) {
        return refusal.error;
    }
    return statements.Write<std::int64_t>(dialect_, [&] {
        // The engine may be made here. That happens inside the same transaction, so a later
        // refusal of the check should not leave a new engine behind, as the header promises.
        const Engine engine = EngineForCheck(statements, check);
        RefuseDuplicate(statements, engine, check);
        RefuseContradiction(statements, engine, check);
        QSqlQuery insert = statements.Run(
            sql::kInsertCheck, {Bound(":engine", qlonglong(engine.id)), Bound(":date", check.date.toString(Qt::ISODate)),
                                Bound(":odometer", qlonglong(check.odometer)), Bound(":job", check.jobText),
                                Bound(":note", NotNull(check.note.trimmed()))});
        const std::int64_t id = InsertedId(insert);
        // Each valve row points at the check just inserted, so the valves need the id from
        // InsertedId first.
        for (const CheckValve& valve : check.valves) {
            statements.Run(sql::kInsertValve,
                           {Bound(":check", qlonglong(id)), Bound(":slot", valve.slot),
                            Bound(":measured", qlonglong(valve.measured)), Bound(":installedShim", valve.installedShim),
                            Bound(":installedThickness", qlonglong(valve.installedThickness)),
                            Bound(":fittedShim", valve.fittedShim),
                            Bound(":fittedThickness", qlonglong(valve.fittedThickness)),
                            Bound(":clearanceAfter", NullableInteger(valve.clearanceAfter)),
                            Bound(":note", NotNull(valve.note.trimmed()))});
        }
        // The tray changes share the check's transaction, so a TrayShort or TrayFull refusal takes
        // the check back with it.
        ApplyTrayChanges(statements, check.trayChanges);
        return id;
    });
}

LogbookResult<std::vector<Check>> Logbook::Checks(std::int64_t engineId, CheckJobs jobs) const
{
    const Statements statements(QSqlDatabase::database(connection_, false), location_);
    return Statements::Read<std::vector<Check>>([&] {
        std::vector<Check> checks;
        // Maps a check's number to its place in `checks`, which is set before push_back, so it is
        // the index the check gets.
        std::map<std::int64_t, std::size_t> indexOf;
        const bool allJobs = jobs == CheckJobs::All;
        // The statement without jobs returns no column 5, so jobText is read only with All.
        QSqlQuery rows = statements.Run(allJobs ? sql::kChecksOfEngine : sql::kChecksOfEngineWithoutJobs,
                                        {Bound(":engine", qlonglong(engineId))});
        while (rows.next()) {
            // A check number that comes twice would point at the later row.
            indexOf[IntegerOf(rows.value(0))] = checks.size();
            checks.push_back(CheckAt(rows));
            if (allJobs)
                checks.back().jobText = rows.value(5).toByteArray();
        }
        QSqlQuery valves = statements.Run(sql::kValvesOfEngine, {Bound(":engine", qlonglong(engineId))});
        // The valves come check by check: the check is looked up when the
        // number changes, not for every valve. A check has as many valves as
        // the one before, mostly: room for them at once, not grown valve by valve.
        std::vector<CheckValve>* filling = nullptr;
        // The valve count of the check filled before, used as the reserve for the next one: after
        // a check of 4 valves, the next reserves room for 4.
        std::size_t lastCount = 0;
        // An optional, so the first row always counts as a change of check, whatever its number.
        std::optional<std::int64_t> fillingId;
        while (valves.next()) {
            const std::int64_t checkId = IntegerOf(valves.value(0));
            if (checkId != fillingId) {
                fillingId = checkId;
                if (filling)
                    lastCount = filling->size();
                const auto found = indexOf.find(checkId);
                // Valve rows of a check that is not in `checks` are skipped.
                filling = found == indexOf.end() ? nullptr : &checks[found->second].valves;
                // A check whose valves come back again after another check's is not reserved
                // again.
                if (filling && filling->empty())
                    filling->reserve(lastCount);
            }
            if (filling)
                filling->push_back(ValveAt(valves));
        }
        if (!allJobs) {
            // The last check holding each valve, the latest first.
            std::set<std::size_t> last;
            std::set<int> seen;
            // The walk goes from the newest check back and stops once kSlots different slots have
            // been seen. Checks 0..2, with check 2 holding slots 1 and 2 and check 1 holding slots
            // 1 to 3, give last = {1, 2}.
            for (std::size_t i = checks.size(); i-- > 0 && seen.size() < static_cast<std::size_t>(kSlots);) {
                for (const CheckValve& valve : checks[i].valves)
                    if (seen.insert(valve.slot).second)
                        last.insert(i);
            }
            // One query per check kept; every other check's jobText stays empty.
            for (const std::size_t i : last) {
                QSqlQuery job = statements.Run(sql::kCheckJob, {Bound(":id", qlonglong(checks[i].id))});
                if (job.next())
                    checks[i].jobText = job.value(0).toByteArray();
            }
        }
        return checks;
    });
}

LogbookResult<QByteArray> Logbook::CheckJob(std::int64_t checkId) const
{
    const Statements statements(QSqlDatabase::database(connection_, false), location_);
    return Statements::Read<QByteArray>([&] {
        QSqlQuery job = statements.Run(sql::kCheckJob, {Bound(":id", qlonglong(checkId))});
        // An unknown number is UnknownCheck, not an empty job.
        if (!job.next())
            RefuseUnknownCheck(checkId);
        return job.value(0).toByteArray();
    });
}

LogbookResult<Done> Logbook::DeleteCheck(std::int64_t checkId)
{
    const Statements statements(QSqlDatabase::database(connection_, false), location_);
    return statements.Write<Done>(dialect_, [&] {
        QSqlQuery found = statements.Run(sql::kCheckById, {Bound(":id", qlonglong(checkId))});
        if (!found.next())
            RefuseUnknownCheck(checkId);
        // The lookup's result is released before the DELETE runs on the same connection.
        found.finish();
        statements.Run(sql::kDeleteCheck, {Bound(":id", qlonglong(checkId))});
        return Done{};
    });
}

} // namespace korvane

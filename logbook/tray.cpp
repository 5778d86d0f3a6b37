// The shim tray of the logbook's database.

#include "logbook/logbook.h"
#include "logbook/internal/tray_change.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace korvane {

namespace sql = logbook_sql;

namespace {

bool IsTrayShim(const QString& diameter, std::int64_t thickness)
{
    return IsTrayDiameter(diameter) && thickness >= kMinTrayThickness && thickness <= kMaxTrayThickness;
}

[[noreturn]] void RefuseAsBadShim(const QString& diameter, std::int64_t thickness, std::int64_t count)
{
    Refuse(LogbookErrorKind::BadTrayShim, {},
           QStringLiteral("%1:%2x%3").arg(diameter, QString::number(thickness / 1000.0, 'f', 3)).arg(count));
}

void RefuseBadShim(const QString& diameter, std::int64_t thickness, int count)
{
    if (IsTrayShim(diameter, thickness) && count >= 0 && count <= kMaxTrayCount)
        return;
    RefuseAsBadShim(diameter, thickness, count);
}

int HeldCount(const Statements& statements, const QString& diameter, std::int64_t thickness)
{
    QSqlQuery row = statements.Run(sql::kTrayCount, {{":diameter", diameter}, {":thickness", qlonglong(thickness)}});
    return row.next() ? row.value(0).toInt() : 0;
}

[[noreturn]] void RefuseFull(const QString& diameter, std::int64_t thickness, std::int64_t held, std::int64_t put)
{
    LogbookError error;
    error.kind = LogbookErrorKind::TrayFull;
    error.detail = TrayShimText(diameter, thickness);
    error.trayCount = static_cast<int>(held);
    error.trayAsked = put;
    error.trayAfter = held + put;
    Refuse(std::move(error));
}

[[noreturn]] void RefuseShort(const QString& diameter, std::int64_t thickness, std::int64_t held, std::int64_t taken)
{
    LogbookError error;
    error.kind = LogbookErrorKind::TrayShort;
    error.detail = TrayShimText(diameter, thickness);
    error.trayCount = static_cast<int>(held);
    error.trayAsked = taken;
    Refuse(std::move(error));
}

// One shim of the tray as a change goes through it.
struct ShimInChange {
    std::int64_t held = 0;  // before the change
    std::int64_t taken = 0; // by the whole change
    std::int64_t put = 0;   // by the whole change
    std::int64_t takenSoFar = 0;
    std::int64_t putSoFar = 0;
};

// Checks the whole change before anything is written: every shim and count,
// each take against what the tray holds at that point and each put against
// kMaxTrayCount. A refusal says what the change asks of that shim in all
// and what the tray holds: "3, fewer than the 4 taken" for two takes of 2.
void CheckChanges(const Statements& statements, const std::vector<TrayChange>& changes)
{
    std::map<std::pair<QString, std::int64_t>, ShimInChange> shims;
    for (const TrayChange& change : changes) {
        // The count as given, put or taken, before anything reckons with it.
        const std::int64_t count = change.count < 0 ? -std::int64_t{change.count} : change.count;
        if (!IsTrayShim(change.diameter, change.thickness) || count > kMaxTrayCount)
            RefuseAsBadShim(change.diameter, change.thickness, count);
        const auto [shim, first] = shims.try_emplace({CanonicalTrayDiameter(change.diameter), change.thickness});
        if (first)
            shim->second.held = HeldCount(statements, shim->first.first, change.thickness);
        (change.count < 0 ? shim->second.taken : shim->second.put) += count;
    }
    for (const TrayChange& change : changes) {
        const QString diameter = CanonicalTrayDiameter(change.diameter);
        ShimInChange& shim = shims.at({diameter, change.thickness});
        if (change.count < 0) {
            shim.takenSoFar -= change.count;
            if (shim.takenSoFar > shim.held + shim.putSoFar)
                RefuseShort(diameter, change.thickness, shim.held + shim.putSoFar, shim.taken);
        } else {
            shim.putSoFar += change.count;
            if (shim.held - shim.takenSoFar + shim.putSoFar > kMaxTrayCount)
                RefuseFull(diameter, change.thickness, shim.held - shim.takenSoFar, shim.put);
        }
    }
}

void Put(const Statements& statements, const QString& typed, std::int64_t thickness, int count)
{
    const QString diameter = CanonicalTrayDiameter(typed);
    const QSqlQuery update = statements.Run(
        sql::kTrayPut, {{":count", count}, {":diameter", diameter}, {":thickness", qlonglong(thickness)}});
    if (update.numRowsAffected() == 0)
        statements.Run(sql::kTrayInsert, {{":diameter", diameter}, {":thickness", qlonglong(thickness)}, {":count", count}});
    if (const int held = HeldCount(statements, diameter, thickness); held > kMaxTrayCount)
        RefuseFull(diameter, thickness, held - count, count);
}

void Take(const Statements& statements, const QString& typed, std::int64_t thickness, int count)
{
    const QString diameter = CanonicalTrayDiameter(typed);
    // The count guards itself: the row changes only while it holds enough.
    const QSqlQuery update = statements.Run(sql::kTrayTake, {{":count", count},
                                                              {":diameter", diameter},
                                                              {":thickness", qlonglong(thickness)},
                                                              {":count2", count}});
    if (update.numRowsAffected() == 1)
        return;
    RefuseShort(diameter, thickness, HeldCount(statements, diameter, thickness), count);
}

} // namespace

void ApplyTrayChanges(const Statements& statements, const std::vector<TrayChange>& changes)
{
    CheckChanges(statements, changes);
    for (const TrayChange& change : changes) {
        // The count's size is checked before its sign is dropped: the
        // smallest int has no positive counterpart for std::abs to give.
        if (change.count < -kMaxTrayCount)
            RefuseBadShim(change.diameter, change.thickness, change.count);
        RefuseBadShim(change.diameter, change.thickness, std::abs(change.count));
        if (change.count > 0)
            Put(statements, change.diameter, change.thickness, change.count);
        else if (change.count < 0)
            Take(statements, change.diameter, change.thickness, -change.count);
    }
    if (!changes.empty())
        statements.Run(sql::kTrayDropEmpty);
}

LogbookResult<std::vector<TrayShim>> Logbook::Tray() const
{
    const Statements statements(QSqlDatabase::database(connection_, false), location_);
    return Statements::Read<std::vector<TrayShim>>([&] {
        // A logbook of an earlier schema, read where it cannot be brought
        // forward, may hold one shim's diameter written two ways.
        std::map<std::pair<QString, std::int64_t>, int> counts;
        QSqlQuery rows = statements.Run(sql::kTrayShims);
        while (rows.next())
            counts[{CanonicalTrayDiameter(rows.value(0).toString()), rows.value(1).toLongLong()}] += rows.value(2).toInt();
        std::vector<TrayShim> shims;
        for (const auto& [shim, count] : counts)
            shims.push_back(TrayShim{shim.first, shim.second, count});
        std::stable_sort(shims.begin(), shims.end(), [](const TrayShim& a, const TrayShim& b) {
            return TrayDiameterLess(a.diameter, b.diameter);
        });
        return shims;
    });
}

LogbookResult<Done> Logbook::ChangeTray(const std::vector<TrayChange>& changes)
{
    const Statements statements(QSqlDatabase::database(connection_, false), location_);
    return statements.Write<Done>(dialect_, [&] {
        ApplyTrayChanges(statements, changes);
        return Done{};
    });
}

LogbookResult<Done> Logbook::SetTrayCount(const TrayShim& shim)
{
    const Statements statements(QSqlDatabase::database(connection_, false), location_);
    return statements.Write<Done>(dialect_, [&] {
        RefuseBadShim(shim.diameter, shim.thickness, shim.count);
        const QString diameter = CanonicalTrayDiameter(shim.diameter);
        const QSqlQuery update = statements.Run(
            sql::kTraySet, {{":count", shim.count}, {":diameter", diameter}, {":thickness", qlonglong(shim.thickness)}});
        if (update.numRowsAffected() == 0 && shim.count > 0)
            statements.Run(sql::kTrayInsert,
                           {{":diameter", diameter}, {":thickness", qlonglong(shim.thickness)}, {":count", shim.count}});
        statements.Run(sql::kTrayDropEmpty);
        return Done{};
    });
}

} // namespace korvane

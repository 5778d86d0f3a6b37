// The shim tray of the logbook's database.

#include "logbook/logbook.h"
#include "logbook/tray_change.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace korvane {

namespace sql = logbook_sql;

namespace {

void RefuseBadShim(const QString& diameter, std::int64_t thickness, int count)
{
    if (IsTrayDiameter(diameter) && thickness >= 1 && thickness <= kMaxTrayThickness && count >= 0
        && count <= kMaxTrayCount)
        return;
    Refuse(LogbookErrorKind::BadTrayShim, {},
           QStringLiteral("%1:%2x%3").arg(diameter, QString::number(thickness / 1000.0, 'f', 3)).arg(count));
}

int HeldCount(const Statements& statements, const QString& diameter, std::int64_t thickness)
{
    QSqlQuery row = statements.Run(sql::kTrayCount, {{":diameter", diameter}, {":thickness", qlonglong(thickness)}});
    return row.next() ? row.value(0).toInt() : 0;
}

void Put(const Statements& statements, const QString& typed, std::int64_t thickness, int count)
{
    const QString diameter = CanonicalTrayDiameter(typed);
    const QSqlQuery update = statements.Run(
        sql::kTrayPut, {{":count", count}, {":diameter", diameter}, {":thickness", qlonglong(thickness)}});
    if (update.numRowsAffected() == 0)
        statements.Run(sql::kTrayInsert, {{":diameter", diameter}, {":thickness", qlonglong(thickness)}, {":count", count}});
    if (HeldCount(statements, diameter, thickness) > kMaxTrayCount)
        RefuseBadShim(diameter, thickness, HeldCount(statements, diameter, thickness));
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
    LogbookError error;
    error.kind = LogbookErrorKind::TrayShort;
    error.detail = TrayShimText(diameter, thickness);
    error.trayCount = HeldCount(statements, diameter, thickness);
    Refuse(std::move(error));
}

} // namespace

void ApplyTrayChanges(const Statements& statements, const std::vector<TrayChange>& changes)
{
    for (const TrayChange& change : changes) {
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

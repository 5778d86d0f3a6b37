/*
 * Names logbook connections, identifies a database as a logbook of some schema version, and steps
 * an older one forward one version per schema change until it reaches kSchemaVersion.
 */
#include "logbook/internal/logbook_migrate.h"

#include "logbook/internal/logbook_schema.h"

#include <QAtomicInteger>

namespace korvane {

QString NewConnectionName()
{
    // The program and its separately loaded module each carry a copy of this
    // counter, and Qt's connection names are one list per process: the
    // counter's own address tells the two copies' names apart.
    static QAtomicInteger<quint64> counter;
    // Two names from one copy differ only in the last number, as in ...-0 and ...-1.
    return QStringLiteral("korvane-logbook-%1-%2")
        .arg(reinterpret_cast<quintptr>(&counter), 0, 16)
        .arg(counter.fetchAndAddRelaxed(1));
}

Identity Identify(const Statements& statements, const SqlDialect& dialect)
{
    Identity identity;
    QSqlQuery tables = statements.Run(dialect.tableNames);
    // A database with no tables at all is empty; any table clears that.
    identity.empty = true;
    while (tables.next()) {
        identity.empty = false;
        if (tables.value(0).toString() == QLatin1String(logbook_sql::kIdentifyingTable))
            identity.logbook = true;
    }
    if (!identity.logbook)
        return identity;
    QSqlQuery format = statements.Run(logbook_sql::kReadFormat);
    if (!format.next() || format.value(0).toString() != QLatin1String(kLogbookFormat))
        Refuse(LogbookErrorKind::NotALogbook, statements.location());
    // A version that is not a number reads as 0 and is refused below.
    identity.version = format.value(1).toInt();
    if (identity.version < 1)
        Refuse(LogbookErrorKind::NotALogbook, statements.location());
    return identity;
}

void RefuseNewer(const Identity& identity, const QString& location)
{
    if (identity.version > kSchemaVersion) {
        LogbookError error;
        error.kind = LogbookErrorKind::NewerSchema;
        error.location = location;
        error.version = identity.version;
        Refuse(std::move(error));
    }
}

void Migrate(const Statements& statements, const SqlDialect& dialect, bool mayCreate)
{
    for (;;) {
        // Each round identifies the database afresh inside the schema change, so it sees the
        // version the last round committed; from version 3 with kSchemaVersion 5 it runs the steps
        // to 4 and to 5, then a third round returns false.
        const LogbookResult<bool> step = statements.ChangeSchema<bool>(dialect, [&] {
            const Identity identity = Identify(statements, dialect);
            // Only an empty database may be created, and only when mayCreate.
            if (!identity.logbook && !(identity.empty && mayCreate))
                Refuse(LogbookErrorKind::NotALogbook, statements.location());
            RefuseNewer(identity, statements.location());
            if (identity.version == kSchemaVersion)
                return false;
            const int to = identity.version + 1;
            for (const QString& sql : MigrationStatements(dialect, to))
                statements.Run(sql);
            statements.Run(logbook_sql::kSetVersion, {{":version", to}});
            return true;
        });
        if (const auto* error = std::get_if<LogbookError>(&step))
            Refuse(*error);
        if (!std::get<bool>(step))
            return;
    }
}

} // namespace korvane

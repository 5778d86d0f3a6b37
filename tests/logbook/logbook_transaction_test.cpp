// A logbook transaction ends on every way out: committed when its body
// returns, rolled back when it refuses or throws anything else (bad_alloc,
// or the out_of_range of a schema step with no migration), and the exception
// goes on. Run on a connection of the test's own, to each back end.

#include "logbook_fixture.h"

#include "logbook/internal/logbook_query.h"
#include "logbook/server_location.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>
#include <new>
#include <stdexcept>

namespace korvane::logbook_test {
namespace {

class LogbookTransactionTest : public LogbookBackendTest {
protected:
    void TearDown() override
    {
        for (const QString& name : {first_, second_}) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }

    const SqlDialect& Dialect() const { return backend() == Backend::Postgres ? PostgresDialect() : SqliteDialect(); }

    // A connection named `name` to the database at `location`.
    QSqlDatabase Connect(const QString& name, const QString& location) const
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(Dialect().driver, name);
        if (backend() == Backend::Postgres) {
            const auto server = std::get<ServerLocation>(ParseServerLocation(location));
            database.setHostName(server.host);
            database.setPort(server.port);
            database.setDatabaseName(server.database);
            database.setUserName(server.user);
            database.setPassword(server.password);
            database.setConnectOptions(QStringLiteral("options='-c client_min_messages=error'"));
        } else {
            database.setDatabaseName(location);
            database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        }
        EXPECT_TRUE(database.open()) << database.lastError().text().toStdString();
        return database;
    }

    // The words in the table, one line.
    std::string Rows(const QSqlDatabase& database) const
    {
        QSqlQuery query(database);
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT word FROM note ORDER BY word"))) << query.lastError().text().toStdString();
        QStringList rows;
        while (query.next())
            rows << query.value(0).toString();
        return rows.join(QLatin1Char(' ')).toStdString();
    }

    QString first_ = QStringLiteral("transaction-first");
    QString second_ = QStringLiteral("transaction-second");
};

TEST_P(LogbookTransactionTest, AnyExceptionRollsTheTransactionBackAndGoesOn)
{
    ASSERT_TRUE(folder_.isValid());
    const QString location = Path("transaction.sqlite");
    const QSqlDatabase database = Connect(first_, location);
    const QSqlDatabase other = Connect(second_, location);
    const Statements statements(database, location);
    ASSERT_TRUE(QSqlQuery(database).exec(QStringLiteral("CREATE TABLE note (word TEXT NOT NULL)")));

    struct Case {
        const char* why;
        bool schema; // ChangeSchema, else Write
        std::function<void()> fail;
    };
    const Case cases[] = {
        {"bad_alloc in a write", false, [] { throw std::bad_alloc(); }},
        {"out_of_range in a schema step", true, [] { throw std::out_of_range("no migration to logbook schema 9"); }},
        {"any other exception", false, [] { throw 42; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto body = [&] {
            statements.Run("INSERT INTO note (word) VALUES ('lost')");
            c.fail();
            return Done{};
        };
        bool thrown = false;
        try {
            if (c.schema)
                (void)statements.ChangeSchema<Done>(Dialect(), body);
            else
                (void)statements.Write<Done>(Dialect(), body);
        } catch (...) {
            thrown = true;
        }
        EXPECT_TRUE(thrown) << "the exception goes on to the caller";
        // The next transaction on the connection is a transaction of its own:
        // it commits its row and nothing of the one that failed.
        const LogbookResult<Done> kept = statements.Write<Done>(Dialect(), [&] {
            statements.Run("INSERT INTO note (word) VALUES ('kept')");
            return Done{};
        });
        EXPECT_TRUE(std::holds_alternative<Done>(kept))
            << LogbookErrorText(std::get<LogbookError>(kept), UiLanguage::English);
        EXPECT_EQ(Rows(other), "kept");
        ASSERT_TRUE(QSqlQuery(database).exec(QStringLiteral("DELETE FROM note")));
    }
}

KORVANE_ON_BOTH_BACKENDS(LogbookTransactionTest);

} // namespace
} // namespace korvane::logbook_test

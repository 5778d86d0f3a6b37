// A logbook transaction ends on every way out: committed when its body
// returns, rolled back when it refuses or throws anything else (bad_alloc,
// or the out_of_range of a schema step with no migration), and the exception
// goes on. Run on a connection of the test's own, to each back end.

#include "logbook_fixture.h"

#include "logbook/internal/logbook_query.h"
#include "logbook/server_location.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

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

// A statement's values reach the database whole, and only where the
// statement itself names them: never inside a string literal, a quoted
// identifier, a comment or a dollar quote, and never as the type of a "::"
// cast; a '?' stays a character. On PostgreSQL the values are written into
// the text (WithValuesWritten), on SQLite bound to the prepared statement:
// both read the same. The rows marked PostgreSQL's are spelled only there.
TEST_P(LogbookTransactionTest, ValuesGoWhereTheStatementNamesThem)
{
    ASSERT_TRUE(folder_.isValid());
    const QString location = Path("statements.sqlite");
    const Statements statements(Connect(first_, location), location);
    struct Case {
        const char* sql;
        const char* expected; // each column as name=value, joined by |
        bool postgresOnly;
    };
    const Case cases[] = {
        {"SELECT :a AS one, 'x:a' AS two, ':a' AS three", "one=7|two=x:a|three=:a", false},
        {"SELECT 'it''s :a' AS one, :a AS two", "one=it's :a|two=7", false},
        {"SELECT '?' AS one, :a AS two, 'a?b:a' AS three", "one=?|two=7|three=a?b:a", false},
        {"SELECT :a AS \"col:a\", :quoted AS two", "col:a=7|two=it's: ?:a", false},
        {"SELECT :a AS one, :a AS two", "one=7|two=7", false},
        {"SELECT :number_2 AS one", "one=2", false},
        {"SELECT :a::text AS one, '5'::integer + :a AS two, CAST(:a AS text) AS three", "one=7|two=12|three=7",
         true},
        {"SELECT :quoted::text AS one", "one=it's: ?:a", true},
        {"SELECT E'it\\'s :missing' AS one, e'\\\\' AS two, :a AS three", "one=it's :missing|two=\\|three=7", true},
        {"SELECT $$ :missing 'x $$ AS one, $q$:missing$q$ AS two, :a AS three", "one= :missing 'x |two=:missing|three=7",
         true},
        {"SELECT :a AS one -- :missing\n, /* :missing /* nested */ :missing */ :a AS two", "one=7|two=7", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        if (c.postgresOnly && backend() != Backend::Postgres)
            continue;
        const QString sql = QString::fromUtf8(c.sql);
        const Bindings bindings{{":a", 7}, {":quoted", QStringLiteral("it's: ?:a")}, {":number_2", 2}};
        // Only the names a statement holds are bound on SQLite.
        std::vector<std::pair<const char*, QVariant>> used;
        for (const auto& binding : bindings) {
            const QString name = QString::fromLatin1(binding.first);
            if (sql.contains(QRegularExpression(QRegularExpression::escape(name) + QStringLiteral("(?![A-Za-z0-9_])"))))
                used.push_back(binding);
        }
        try {
            QSqlQuery query = [&] {
                switch (used.size()) {
                case 1:
                    return statements.Run(sql, {used[0]});
                case 2:
                    return statements.Run(sql, {used[0], used[1]});
                default:
                    return statements.Run(sql, bindings);
                }
            }();
            ASSERT_TRUE(query.next());
            QStringList columns;
            for (int i = 0; i < query.record().count(); ++i)
                columns << query.record().fieldName(i) + u'=' + query.value(i).toString();
            EXPECT_EQ(columns.join(u'|').toStdString(), c.expected);
        } catch (const LogbookRefusal& refusal) {
            ADD_FAILURE() << LogbookErrorText(refusal.error, UiLanguage::English);
        }
    }
    // A name the statement holds and no value is given for is refused.
    EXPECT_THROW(statements.Run("SELECT :a AS one, :none AS two", {{":a", 7}}), LogbookRefusal);
}

// Integer columns read straight from the driver's value are what
// QVariant::toLongLong makes of them, whatever integer type the back end
// gives (PostgreSQL: 32 bits for INTEGER, 64 for BIGINT; SQLite: 64), and a
// NULL is 0, or none where the column may hold none.
TEST_P(LogbookTransactionTest, IntegerColumnsReadAsTheirValues)
{
    ASSERT_TRUE(folder_.isValid());
    const QString location = Path("integers.sqlite");
    const Statements statements(Connect(first_, location), location);
    QSqlQuery row = statements.Run("SELECT CAST(-7 AS INTEGER), CAST(2147483647 AS INTEGER), "
                                   "CAST(-9223372036854775807 AS BIGINT), CAST(9007199254740993 AS BIGINT), "
                                   "CAST(NULL AS INTEGER), CAST(NULL AS BIGINT), CAST('12' AS TEXT)");
    ASSERT_TRUE(row.next());
    const std::int64_t expected[] = {-7, 2147483647, -9223372036854775807, 9007199254740993, 0, 0, 12};
    for (int column = 0; column < 7; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(IntegerOf(row.value(column)), expected[column]);
        EXPECT_EQ(IntegerOf(row.value(column)), row.value(column).toLongLong());
        EXPECT_EQ(OptionalInteger(row.value(column)),
                  column == 4 || column == 5 ? std::nullopt : std::optional<std::int64_t>(expected[column]));
    }
}

KORVANE_ON_BOTH_BACKENDS(LogbookTransactionTest);

} // namespace
} // namespace korvane::logbook_test

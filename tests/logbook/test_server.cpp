#include "test_server.h"

#include "logbook/server_location.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <variant>

namespace korvane {

std::optional<QString> TestServer()
{
    const QString url = qEnvironmentVariable(kTestServerVariable);
    if (url.isEmpty())
        return std::nullopt;
    return url;
}

std::string BackendName(const ::testing::TestParamInfo<Backend>& info)
{
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

namespace {

QString Query(const QString& url, const QString& sql, QStringList* column)
{
    const auto parsed = ParseServerLocation(url);
    if (const auto* why = std::get_if<QString>(&parsed))
        return *why;
    const ServerLocation& server = std::get<ServerLocation>(parsed);
    static QAtomicInteger<quint64> counter;
    const QString connection = QStringLiteral("test-server-%1").arg(counter.fetchAndAddRelaxed(1));
    QString failure;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        database.setHostName(server.host);
        database.setPort(server.port);
        database.setDatabaseName(server.database);
        database.setUserName(server.user);
        database.setPassword(server.password);
        if (!database.open()) {
            failure = database.lastError().text();
        } else {
            QSqlQuery query(database);
            if (!query.exec(sql))
                failure = query.lastError().text();
            while (column && query.next())
                *column << query.value(0).toString();
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return failure;
}

} // namespace

QString RunOnTestServer(const QString& url, const QString& sql) { return Query(url, sql, nullptr); }

QStringList ColumnOnTestServer(const QString& url, const QString& sql)
{
    QStringList column;
    const QString failure = Query(url, sql, &column);
    EXPECT_TRUE(failure.isEmpty()) << sql.toStdString() << ": " << failure.toStdString();
    return column;
}

ServerDatabases::~ServerDatabases()
{
    const std::optional<QString> server = TestServer();
    for (const QString& name : made_) {
        const QString failure = RunOnTestServer(*server, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    }
}

QString ServerDatabases::Url(const QString& name)
{
    if (const auto found = urls_.find(name); found != urls_.end())
        return found->second;
    const std::optional<QString> server = TestServer();
    if (!server) {
        ADD_FAILURE() << kNoTestServer;
        return {};
    }
    static QAtomicInteger<quint64> counter;
    const QString database = QStringLiteral("korvane_test_%1_%2")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(counter.fetchAndAddRelaxed(1));
    const QString failure = RunOnTestServer(*server, QStringLiteral("CREATE DATABASE %1").arg(database));
    if (!failure.isEmpty()) {
        ADD_FAILURE() << "cannot make a database on the test server: " << failure.toStdString();
        return {};
    }
    made_ << database;
    auto location = std::get<ServerLocation>(ParseServerLocation(*server));
    location.database = database;
    const QString url = ServerUrl(location, true);
    urls_[name] = url;
    return url;
}

} // namespace korvane

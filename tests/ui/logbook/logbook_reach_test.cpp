// The logbook window's connection: a server that accepts and stays silent
// (a real socket that never answers) leaves every window answering, is said
// to be out of reach instead of showing an empty list, and is not kept as
// the setting; a tab switch reads nothing; the status line names the
// logbook, a file or the test server (KORVANE_TEST_POSTGRES).

#include "ui/logbook/logbook_window.h"

#include "job/job.h"
#include "logbook/logbook.h"
#include "logbook/logbook_location.h"
#include "logbook/server_location.h"
#include "ui/database/database_setting.h"
#include "ui/kit/logbook_job_source.h"
#include "setting_dialog_support.h"
#include "window_test_support.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

using namespace korvane;
using korvane::testing::ModalBoxAnswerer;
using korvane::testing::NoJobs;
using korvane::testing::OnSettingDialog;

Q_DECLARE_METATYPE(korvane::UiLanguage)

namespace {

// A server that accepts every connection and never says a word.
class SilentServer {
public:
    SilentServer()
    {
        listening_ = server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                kept_.emplace_back(socket);
        });
    }
    bool listening() const { return listening_; }
    quint16 port() const { return server_.serverPort(); }
    QTcpServer& server() { return server_; }

private:
    QTcpServer server_;
    bool listening_ = false;
    std::vector<std::unique_ptr<QTcpSocket>> kept_;
};

template <class T>
T* Child(const QWidget& parent, const char* name)
{
    T* child = parent.findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("no %s", name);
    return child;
}

// Adds the engine unless the logbook has it.
void AddEngine(const QString& location, const QString& name)
{
    auto opened = Logbook::Open(location, LogbookAccess::Write);
    QVERIFY(std::holds_alternative<std::unique_ptr<Logbook>>(opened));
    EngineFields fields;
    fields.name = name;
    const auto added = std::get<std::unique_ptr<Logbook>>(opened)->AddEngine(fields);
    QVERIFY(std::holds_alternative<std::int64_t>(added)
            || std::get<LogbookError>(added).kind == LogbookErrorKind::EngineExists);
}

bool Lists(const LogbookWindow& window, const QString& engine)
{
    return !Child<QListWidget>(window, "EngineList")->findItems(engine, Qt::MatchExactly).isEmpty();
}

QString Prefix(UiLanguage language)
{
    return language == UiLanguage::English ? QStringLiteral("Logbook: ") : QStringLiteral("Журнал: ");
}

std::optional<QString> TestServerUrl()
{
    const QString url = qEnvironmentVariable("KORVANE_TEST_POSTGRES");
    return url.isEmpty() ? std::nullopt : std::optional<QString>(url);
}

// A name of this run's own: both locales' runs share the test server.
QString RunName(const char* name)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(QCoreApplication::applicationPid());
}

} // namespace

class LogbookReachTest : public QObject {
    Q_OBJECT
private slots:
    // Settings and data of this run's own: the test runs once per locale at once.
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral("data"))));
    }
    void init() { QSettings{QStringLiteral("Korvane"), QStringLiteral("Korvane")}.clear(); }

    void aSilentServerLeavesTheWindowsAnswering_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::newRow("English") << UiLanguage::English;
        QTest::newRow("Russian") << UiLanguage::Russian;
    }

    // The setting names a server that accepts and stays silent: the window
    // shows at once and the event loop keeps turning (a timer fires on time)
    // while a busy line with Cancel says whom it waits for; then "cannot be
    // reached" with Retry and "Use this computer's file" takes the place of
    // the engines (no empty list, no box), and a tab switch connects to
    // nothing. The file, chosen, is the setting's and the window's.
    void aSilentServerLeavesTheWindowsAnswering()
    {
        QFETCH(UiLanguage, language);
        SilentServer silent;
        QVERIFY(silent.listening());
        DatabaseSetting setting;
        setting.onServer = true;
        setting.server = ServerLocation{"bench", "", "127.0.0.1", silent.port(), "shop", "disable"};
        SaveDatabaseSetting(setting);
        const QString server = QStringLiteral("bench@127.0.0.1:%1/shop").arg(silent.port());

        NoJobs jobs;
        ModalBoxAnswerer boxes;
        LogbookWindow window(jobs, [language] { return language; }, DefaultLogbookPath());
        QElapsedTimer clock;
        qint64 firedAfter = -1;
        clock.start();
        QTimer::singleShot(50, [&] { firedAfter = clock.elapsed(); });
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(firedAfter >= 0, 30000);
        QVERIFY2(firedAfter < 200, qPrintable(QStringLiteral("the timer fired after %1 ms").arg(firedAfter)));
        QVERIFY(Child<QPushButton>(window, "CancelReachButton")->isVisible());
        QVERIFY(Child<QWidget>(window, "LogbookReachBusy")->isVisible());
        QVERIFY(Child<QLabel>(window, "LogbookReachText")->text().contains(server));
        QVERIFY(!Child<QListWidget>(window, "EngineList")->isVisible());
        QCOMPARE(Child<QLabel>(window, "LogbookLocation")->text(), Prefix(language) + server);

        auto* retry = Child<QPushButton>(window, "RetryReachButton");
        QTRY_VERIFY_WITH_TIMEOUT(retry->isVisible(), 20000);
        const QString said = Child<QLabel>(window, "LogbookReachText")->text();
        QVERIFY2(said.contains(language == UiLanguage::English ? QStringLiteral("cannot be reached")
                                                               : QStringLiteral("недоступен")),
                 qPrintable(said));
        QVERIFY(!Child<QPushButton>(window, "CancelReachButton")->isVisible());
        QVERIFY(!Child<QListWidget>(window, "EngineList")->isVisible());
        QVERIFY(boxes.boxes().empty());
        QVERIFY(!retry->text().isEmpty() && !retry->toolTip().isEmpty());

        QSignalSpy connections(&silent.server(), &QTcpServer::newConnection);
        auto* tabs = Child<QTabWidget>(window, "LogbookTabs");
        tabs->setCurrentIndex(1);
        tabs->setCurrentIndex(0);
        QTest::qWait(300);
        QCOMPARE(connections.count(), 0);

        QTest::mouseClick(Child<QPushButton>(window, "UseFileButton"), Qt::LeftButton);
        QVERIFY(Child<QListWidget>(window, "EngineList")->isVisible());
        QCOMPARE(Child<QLabel>(window, "LogbookLocation")->text(),
                 Prefix(language) + QDir::toNativeSeparators(DefaultLogbookPath()));
        QVERIFY(!LoadDatabaseSetting().onServer);
        QCOMPARE(LoadDatabaseSetting().server.host, QStringLiteral("127.0.0.1"));
        QVERIFY(boxes.boxes().empty());
    }

    void aServerChosenIsKeptOnlyOnceItAnswers_data()
    {
        QTest::addColumn<QString>("host");   // empty: the silent server
        QTest::addColumn<bool>("cancelled"); // Cancel pressed while waiting
        QTest::newRow("silent") << QString() << false;
        QTest::newRow("silent, cancelled") << QString() << true;
        QTest::newRow("unresolvable") << QStringLiteral("korvane-no-such-host.invalid") << false;
    }

    // A window on this computer's file; a server chosen in the setting that does not
    // answer (or is given up with Cancel) leaves the setting and the window
    // on the file, its engines listed, a box saying why unless cancelled.
    void aServerChosenIsKeptOnlyOnceItAnswers()
    {
        QFETCH(QString, host);
        QFETCH(bool, cancelled);
        SilentServer silent;
        QVERIFY(silent.listening());
        const QString file = DefaultLogbookPath();
        QVERIFY(MakeDefaultLogbookFolder());
        AddEngine(file, QStringLiteral("Bench engine"));

        NoJobs jobs;
        LogbookWindow window(jobs, [] { return UiLanguage::English; }, DefaultLogbookPath());
        window.show();
        QVERIFY(Lists(window, QStringLiteral("Bench engine")));
        OnSettingDialog([&](QDialog& dialog) {
            Child<QRadioButton>(dialog, "DatabaseServerRadio")->setChecked(true);
            Child<QLineEdit>(dialog, "ServerHostField")->setText(host.isEmpty() ? QStringLiteral("127.0.0.1") : host);
            Child<QSpinBox>(dialog, "ServerPortField")->setValue(silent.port());
            Child<QLineEdit>(dialog, "ServerDatabaseField")->setText(QStringLiteral("shop"));
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        ModalBoxAnswerer boxes;
        QElapsedTimer clock;
        clock.start();
        Child<QPushButton>(window, "DatabaseButton")->click();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QStringLiteral("the window waited %1 ms").arg(clock.elapsed())));
        if (cancelled) {
            auto* cancel = Child<QPushButton>(window, "CancelReachButton");
            QVERIFY(cancel->isVisible());
            QTest::mouseClick(cancel, Qt::LeftButton);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(int(boxes.boxes().size()), 1, 20000);
            const QString text = boxes.boxes().front().text;
            QVERIFY2(text.contains(QStringLiteral("cannot be reached")) && text.contains(QStringLiteral("stays as it was")),
                     qPrintable(text));
        }
        QVERIFY(Child<QListWidget>(window, "EngineList")->isVisible());
        QVERIFY(!Child<QWidget>(window, "LogbookReachPanel")->isVisible());
        QVERIFY(!LoadDatabaseSetting().onServer);
        QCOMPARE(Child<QLabel>(window, "LogbookLocation")->text(), Prefix(UiLanguage::English) + QDir::toNativeSeparators(file));
        QVERIFY(Lists(window, QStringLiteral("Bench engine")));
        if (cancelled)
            QVERIFY(boxes.boxes().empty());
    }

    void aTabSwitchReadsNothing_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<UiLanguage>("language");
        QTest::newRow("file") << false << UiLanguage::Russian;
        QTest::newRow("server") << true << UiLanguage::English;
    }

    // The window on a file or on the test server names it in its status line
    // (a server as user@host:port/dbname, never with a password). An engine
    // another bench adds appears with F5, not on a tab switch.
    void aTabSwitchReadsNothing()
    {
        QFETCH(bool, server);
        QFETCH(UiLanguage, language);
        QString location = home_.filePath(QStringLiteral("tabs.sqlite"));
        QString shown = QDir::toNativeSeparators(location);
        if (server) {
            const std::optional<QString> url = TestServerUrl();
            if (!url)
                QSKIP("KORVANE_TEST_POSTGRES is not set: no PostgreSQL server to test against");
            location = *url;
            shown = ServerName(std::get<ServerLocation>(ParseServerLocation(*url)));
        }
        const QString first = RunName("First");
        const QString second = RunName("Second");
        AddEngine(location, first);

        NoJobs jobs;
        ModalBoxAnswerer boxes;
        LogbookWindow window(jobs, [language] { return language; }, location);
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(Lists(window, first), 20000);
        AddEngine(location, second);
        auto* tabs = Child<QTabWidget>(window, "LogbookTabs");
        tabs->setCurrentIndex(1);
        QTest::qWait(50);
        tabs->setCurrentIndex(0);
        QTest::qWait(300);
        QVERIFY2(!Lists(window, second), "a tab switch read the logbook");
        QTest::keyClick(&window, Qt::Key_F5);
        QTRY_VERIFY_WITH_TIMEOUT(Lists(window, second), 20000);
        QVERIFY(boxes.boxes().empty());

        const QString line = Child<QLabel>(window, "LogbookLocation")->text();
        QCOMPARE(line, Prefix(language) + shown);
        const ServerLocation parsed = server ? std::get<ServerLocation>(ParseServerLocation(location)) : ServerLocation{};
        if (!parsed.password.isEmpty())
            QVERIFY(!line.contains(parsed.password));
    }

    // A server chosen that wants a password (the test server's korvane_bench,
    // "bench-secret"): the window asks once, while trying it, and reads with
    // the password given; the setting keeps the server, never the password.
    void aServerWantingAPasswordIsAskedOnce()
    {
        const std::optional<QString> url = TestServerUrl();
        if (!url)
            QSKIP("KORVANE_TEST_POSTGRES is not set: no PostgreSQL server to test against");
        qunsetenv("PGPASSWORD");
        ServerLocation server = std::get<ServerLocation>(ParseServerLocation(*url));
        NoJobs jobs;
        ModalBoxAnswerer boxes;
        LogbookWindow window(jobs, [] { return UiLanguage::English; }, DefaultLogbookPath());
        window.show();
        int asked = 0;
        QTimer answerer;
        answerer.setInterval(5);
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ++asked;
            dialog->setTextValue(QStringLiteral("bench-secret"));
            dialog->accept();
        });
        answerer.start();
        OnSettingDialog([&](QDialog& dialog) {
            Child<QRadioButton>(dialog, "DatabaseServerRadio")->setChecked(true);
            Child<QLineEdit>(dialog, "ServerHostField")->setText(server.host);
            Child<QSpinBox>(dialog, "ServerPortField")->setValue(server.port);
            Child<QLineEdit>(dialog, "ServerDatabaseField")->setText(server.database);
            Child<QLineEdit>(dialog, "ServerUserField")->setText(QStringLiteral("korvane_bench"));
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        Child<QPushButton>(window, "DatabaseButton")->click();
        server.user = QStringLiteral("korvane_bench");
        server.password.clear();
        QTRY_VERIFY_WITH_TIMEOUT(LoadDatabaseSetting().onServer, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(Child<QListWidget>(window, "EngineList")->isVisible(), 20000);
        QTest::qWait(100);
        QCOMPARE(asked, 1);
        QCOMPARE(Child<QLabel>(window, "LogbookLocation")->text(), Prefix(UiLanguage::English) + ServerName(server));
        QVERIFY(boxes.boxes().empty());
        QSettings settings{QStringLiteral("Korvane"), QStringLiteral("Korvane")};
        settings.sync();
        QFile file(settings.fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("bench-secret"));
    }

private:
    QTemporaryDir home_;
};

QTEST_MAIN(LogbookReachTest)
#include "logbook_reach_test.moc"

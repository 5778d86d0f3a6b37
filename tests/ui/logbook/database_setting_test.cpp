// The logbook window's database setting: the dialog in both languages, what
// QSettings keeps (never a password), the location the window opens, and a
// window over a logbook on the test server (KORVANE_TEST_POSTGRES).

#include "ui/database/database_setting.h"
#include "ui/logbook/database_setting_dialog.h"
#include "ui/logbook/logbook_window.h"

#include "job/job.h"
#include "logbook/logbook.h"
#include "logbook/logbook_location.h"
#include "ui/kit/logbook_job_source.h"
#include "setting_dialog_support.h"
#include "window_test_support.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace korvane;
using korvane::testing::ModalBoxAnswerer;
using korvane::testing::NoJobs;
using korvane::testing::OnSettingDialog;

namespace {

// Looks up a descendant widget by object name and stops the whole test process with qFatal when
// there is none, so a renamed control fails at once with its name instead of being dereferenced as
// null in the callbacks below.
template <class T>
T* Child(QWidget& parent, const char* name)
{
    T* child = parent.findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("no %s", name);
    return child;
}

// Reads the raw text of the settings file that QSettings keeps for Korvane/Korvane; sync() first
// flushes what SaveDatabaseSetting wrote, so the text holds it. An unreadable file gives an empty
// string, and the password checks search this text under any key.
QString SettingsText()
{
    QSettings settings{QStringLiteral("Korvane"), QStringLiteral("Korvane")};
    settings.sync();
    QFile file(settings.fileName());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Each test gets settings of its own: initTestCase points XDG_CONFIG_HOME at a temporary directory
// that lives as long as the object, and init empties the settings before every test function.
class DatabaseSettingTest : public QObject {
    Q_OBJECT
private slots:
    // Settings of this run's own: the test runs once per locale at once.
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        // Set before any QSettings is built in this process, so the settings file lands in the
        // temporary directory on platforms where QSettings follows XDG_CONFIG_HOME, and parallel
        // runs per locale do not share one file.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    }
    // Without this, a setting saved by one test function would be loaded by the next; after clear,
    // LoadDatabaseSetting starts from its defaults.
    void init() { QSettings{QStringLiteral("Korvane"), QStringLiteral("Korvane")}.clear(); }

    void aServerIsKeptWithoutItsPassword()
    {
        DatabaseSetting setting;
        setting.onServer = true;
        // The fields go in the order user, password, host, port, database, TLS mode, as the URL
        // checked below shows: user bench, host db.workshop, port 5433, database korvane_workshop,
        // sslmode verify-full, with "s3cret" as the password.
        setting.server = ServerLocation{"bench", "s3cret", "db.workshop", 5433, "korvane_workshop", "verify-full"};
        SaveDatabaseSetting(setting);
        QVERIFY(!SettingsText().contains(QStringLiteral("s3cret")));
        // Checking that the host is present shows the file really holds the setting, so the
        // missing password is not just an empty or unwritten file.
        QVERIFY(SettingsText().contains(QStringLiteral("db.workshop")));
        DatabaseSetting expected = setting;
        // What is loaded back equals what was saved except for the password, which comes back
        // empty.
        expected.server.password.clear();
        QCOMPARE(LoadDatabaseSetting(), expected);
        // The window opens the server, unless --database or KORVANE_DATABASE names a logbook.
        QCOMPARE(WindowLogbookLocation(DefaultLogbookPath()),
                 QStringLiteral("postgresql://bench@db.workshop:5433/korvane_workshop?sslmode=verify-full"));
        // A path other than the default one wins over the saved server and is returned unchanged.
        QCOMPARE(WindowLogbookLocation(QStringLiteral("/tmp/other.sqlite")), QStringLiteral("/tmp/other.sqlite"));
        setting.onServer = false;
        SaveDatabaseSetting(setting);
        // With onServer false, the window falls back to the path it was given.
        QCOMPARE(WindowLogbookLocation(DefaultLogbookPath()), DefaultLogbookPath());
    }

    // Russian first: a server without its database is refused with a box and
    // the dialog stays; then filled, in English.
    void theDialogChoosesAServer()
    {
        for (const UiLanguage language : {UiLanguage::Russian, UiLanguage::English}) {
            // Made inside the loop, so the box count and the filled flag start afresh for each
            // language.
            ModalBoxAnswerer boxes;
            bool filled = false;
            // The callback runs on the setting dialog that AskDatabaseSetting opens below, so it
            // has to be registered before that modal call.
            OnSettingDialog([&](QDialog& dialog) {
                auto* server = Child<QRadioButton>(dialog, "DatabaseServerRadio");
                // A default DatabaseSetting opens on the file option, with the server fields
                // disabled until the server option is checked.
                QVERIFY(Child<QRadioButton>(dialog, "DatabaseFileRadio")->isChecked());
                QVERIFY(!Child<QLineEdit>(dialog, "ServerHostField")->isEnabled());
                QVERIFY(!server->toolTip().isEmpty());
                server->setChecked(true);
                Child<QLineEdit>(dialog, "ServerHostField")->setText(QStringLiteral(" 10.0.0.5 "));
                Child<QSpinBox>(dialog, "ServerPortField")->setValue(6432);
                Child<QComboBox>(dialog, "ServerTlsSelector")->setCurrentText(QStringLiteral("require"));
                auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
                ok->click(); // no database yet
                // QTRY_COMPARE waits for the refusal box raised by the first OK, which had no
                // database name; the dialog must still be open after it.
                QTRY_COMPARE(int(boxes.boxes().size()), 1);
                QVERIFY(dialog.isVisible());
                Child<QLineEdit>(dialog, "ServerDatabaseField")->setText(QStringLiteral("shop"));
                ok->click();
                filled = true;
            });
            const auto chosen = AskDatabaseSetting(nullptr, DatabaseSetting{}, language);
            QVERIFY(filled);
            QVERIFY(chosen);
            QVERIFY(chosen->onServer);
            // User and password stay empty because they were never typed; port 6432 and TLS mode
            // "require" come from the spin box and combo box.
            QCOMPARE(chosen->server, (ServerLocation{"", "", "10.0.0.5", 6432, "shop", "require"}));
            // The front box is the one raised by the first OK, in the language being tested.
            const QString text = boxes.boxes().front().text;
            QCOMPARE(text, language == UiLanguage::English ? QStringLiteral("Give the server's host and the database's name.")
                                                           : QStringLiteral("Укажите сервер и имя базы данных."));
        }
    }

    // A logbook named at the start stays the window's after the setting is
    // changed, as it stays the other windows'; a box says so, naming it.
    void aLogbookNamedAtTheStartStays()
    {
        const QString named = config_.filePath(QStringLiteral("named.sqlite"));
        {
            // The scope closes the logbook before the window opens the same file.
            auto opened = Logbook::Open(named, LogbookAccess::Write);
            // Open returns a variant; holding the unique_ptr alternative means it opened.
            QVERIFY(std::holds_alternative<std::unique_ptr<Logbook>>(opened));
            EngineFields fields;
            fields.name = QStringLiteral("Named engine");
            QVERIFY(std::holds_alternative<std::int64_t>(std::get<std::unique_ptr<Logbook>>(opened)->AddEngine(fields)));
        }
        DatabaseSetting onServer;
        onServer.onServer = true;
        onServer.server = ServerLocation{"", "", "db.workshop", 5432, "shop", ""};
        // The server is saved before the window is built, yet the window is given the named path.
        // The single engine listed shows that it opened the named file.
        SaveDatabaseSetting(onServer);
        NoJobs jobs;
        LogbookWindow window(jobs, [] { return UiLanguage::English; }, named);
        window.show();
        const auto* engines = window.findChild<QListWidget*>(QStringLiteral("EngineList"));
        QCOMPARE(engines->count(), 1);
        // Registered before the click, because the button opens the setting dialog modally; the
        // callback switches to the file option and confirms.
        OnSettingDialog([&](QDialog& dialog) {
            Child<QRadioButton>(dialog, "DatabaseFileRadio")->setChecked(true);
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        ModalBoxAnswerer boxes;
        window.findChild<QPushButton*>(QStringLiteral("DatabaseButton"))->click();
        // The new choice is saved even though this window keeps its logbook.
        QVERIFY(!LoadDatabaseSetting().onServer);
        QCOMPARE(boxes.boxes().size(), std::size_t{1});
        // The box names the kept logbook with native separators, as the platform shows paths.
        QVERIFY2(boxes.boxes().front().text.contains(QDir::toNativeSeparators(named)),
                 qPrintable(boxes.boxes().front().text));
        QVERIFY(!engines->findItems(QStringLiteral("Named engine"), Qt::MatchExactly).isEmpty());
    }

    // The file option shows the file and chooses another in Qt's file dialog:
    // a file that is not a Korvane logbook is refused saying so and left byte
    // for byte as it was; a logbook, or a name not yet made, is taken.
    void theFileOptionChoosesAFile()
    {
        // A file with a logbook-like name but plain text inside, used to see a refusal that leaves
        // its bytes alone.
        const QString stranger = config_.filePath(QStringLiteral("notes.sqlite"));
        const QByteArray bytes("Bench notes, not a logbook\n");
        {
            QFile file(stranger);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        const QString other = config_.filePath(QStringLiteral("other.sqlite"));
        // One entry is taken per file dialog: the stranger first, which is refused, then
        // other.sqlite, which is taken.
        QStringList picks{stranger, other};
        // The file dialog blocks in its own event loop, so a 5 ms timer polls for it. It acts only
        // when the active modal widget is a QFileDialog and picks remain, so the setting dialog is
        // left alone.
        QTimer picker;
        picker.setInterval(5);
        QObject::connect(&picker, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || picks.isEmpty())
                return;
            QCOMPARE(dialog->objectName(), QStringLiteral("LogbookFileDialog"));
            dialog->selectFile(picks.takeFirst());
            // Called through QDialog, where accept is public; being virtual, it still runs the
            // file dialog's own accept.
            static_cast<QDialog*>(dialog)->accept();
        });
        picker.start();
        for (const UiLanguage language : {UiLanguage::Russian, UiLanguage::English}) {
            // Refilled for each language, because the previous pass used up both picks.
            picks = QStringList{stranger, other};
            ModalBoxAnswerer boxes;
            QString shownFirst;
            QString shownRefused;
            QString shownTaken;
            OnSettingDialog([&](QDialog& dialog) {
                auto* field = Child<QLineEdit>(dialog, "DatabaseFileField");
                auto* choose = Child<QPushButton>(dialog, "DatabaseFileButton");
                // The field is read before each choice, so the three strings show the default, the
                // text after the refusal and the text after the take.
                shownFirst = field->text();
                QVERIFY(choose->text().contains(u'&') && !choose->toolTip().isEmpty());
                choose->click();
                shownRefused = field->text();
                choose->click();
                shownTaken = field->text();
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            const auto chosen = AskDatabaseSetting(nullptr, DatabaseSetting{}, language);
            // A default setting shows the default logbook path with native separators.
            QCOMPARE(shownFirst, QDir::toNativeSeparators(DefaultLogbookPath()));
            QCOMPARE(shownRefused, shownFirst);
            QCOMPARE(shownTaken, QDir::toNativeSeparators(other));
            QVERIFY(chosen);
            QVERIFY(!chosen->onServer);
            QCOMPARE(chosen->file, other);
            QCOMPARE(boxes.boxes().size(), std::size_t{1});
            const QString text = boxes.boxes().front().text;
            // Either form of the path is accepted in the refusal text.
            QVERIFY2(text.contains(QDir::toNativeSeparators(stranger)) || text.contains(stranger), qPrintable(text));
            QVERIFY2(text.contains(language == UiLanguage::English ? QStringLiteral("not a Korvane logbook")
                                                                   : QStringLiteral("не журнал Korvane")),
                     qPrintable(text));
            QCOMPARE(korvane::testing::FileBytes(stranger), bytes);
            // Choosing a name creates no file. With the setting's file kept, the window location
            // for the default path below becomes that file.
            QVERIFY(!QFile::exists(other)); // made by the first record, not by choosing it
        }
        // Kept, the setting's file is the windows' logbook.
        DatabaseSetting setting;
        setting.file = other;
        SaveDatabaseSetting(setting);
        QCOMPARE(LoadDatabaseSetting(), setting);
        QCOMPARE(WindowLogbookLocation(DefaultLogbookPath()), other);
    }

    // A logbook on the test server, chosen in the window: its engines are listed.
    void theWindowReadsTheServerItIsGiven()
    {
        const std::optional<QString> url = TestServerUrl();
        // The server tests need KORVANE_TEST_POSTGRES; without it they are skipped, not failed.
        if (!url)
            QSKIP("KORVANE_TEST_POSTGRES is not set: no PostgreSQL server to test against");
        {
            auto opened = Logbook::Open(*url, LogbookAccess::Write);
            QVERIFY(std::holds_alternative<std::unique_ptr<Logbook>>(opened));
            EngineFields fields;
            fields.name = QStringLiteral("Server engine");
            const auto added = std::get<std::unique_ptr<Logbook>>(opened)->AddEngine(fields);
            // EngineExists is accepted, so repeated runs against the same server database still
            // pass.
            QVERIFY(std::holds_alternative<std::int64_t>(added) ||
                    std::get<LogbookError>(added).kind == LogbookErrorKind::EngineExists);
        }
        NoJobs jobs;
        // The window is given the default path with settings cleared, so it starts on a file
        // logbook, and the server is reached only through the button.
        LogbookWindow window(jobs, [] { return UiLanguage::English; }, DefaultLogbookPath());
        auto* button = window.findChild<QPushButton*>(QStringLiteral("DatabaseButton"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Database…"));
        const ServerLocation server = std::get<ServerLocation>(ParseServerLocation(*url));
        OnSettingDialog([&](QDialog& dialog) {
            Child<QRadioButton>(dialog, "DatabaseServerRadio")->setChecked(true);
            Child<QLineEdit>(dialog, "ServerHostField")->setText(server.host);
            Child<QSpinBox>(dialog, "ServerPortField")->setValue(server.port);
            Child<QLineEdit>(dialog, "ServerDatabaseField")->setText(server.database);
            Child<QLineEdit>(dialog, "ServerUserField")->setText(server.user);
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        ModalBoxAnswerer boxes;
        button->click();
        // Tried in a worker thread: the engines come with its answer.
        const auto* engines = window.findChild<QListWidget*>(QStringLiteral("EngineList"));
        // The connection is tried in a worker thread, so the list is polled for up to 20 seconds
        // instead of being read right after the click.
        QTRY_VERIFY_WITH_TIMEOUT(!engines->findItems(QStringLiteral("Server engine"), Qt::MatchExactly).isEmpty(),
                                 20000);
        // No box means no error was reported, and the server choice is saved.
        QVERIFY(boxes.boxes().empty());
        QVERIFY(LoadDatabaseSetting().onServer);
    }

    // The test server wants korvane_bench's password ("bench-secret"): asked
    // for until it is right, then kept for the next opening; never shown.
    void aServerWantingAPasswordGetsItAskedFor()
    {
        const std::optional<QString> url = TestServerUrl();
        if (!url)
            QSKIP("KORVANE_TEST_POSTGRES is not set: no PostgreSQL server to test against");
        // Removed so libpq cannot take a password from the environment, and the prompt is the only
        // source.
        qunsetenv("PGPASSWORD");
        ServerLocation server = std::get<ServerLocation>(ParseServerLocation(*url));
        server.user = QStringLiteral("korvane_bench");
        // With the user forced to korvane_bench and no password, the server has to ask for one.
        server.password.clear();
        // The first answer is wrong and the second right; prompts records each label, and an empty
        // answer list makes the timer reject the question.
        QStringList answers{QStringLiteral("wrong-one"), QStringLiteral("bench-secret")};
        QStringList prompts;
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            prompts << dialog->labelText();
            // Each prompt must hide what is typed.
            QCOMPARE(dialog->textEchoMode(), QLineEdit::Password);
            if (answers.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->setTextValue(answers.takeFirst());
            dialog->accept();
        });
        timer.start();
        QString password;
        // The password is passed in and comes back out: empty going in, it holds the accepted
        // answer afterwards.
        auto opened = OpenAskingPassword(nullptr, ServerUrl(server), LogbookAccess::Read, password, UiLanguage::English);
        // In: the logbook, or (a database the user may not read) none yet.
        if (const auto* error = std::get_if<LogbookError>(&opened))
            QCOMPARE(error->kind, LogbookErrorKind::Missing);
        QCOMPARE(password, QStringLiteral("bench-secret"));
        // Two prompts: one for "wrong-one", which the server refuses, then one for "bench-secret".
        QCOMPARE(prompts.size(), 2);
        QCOMPARE(prompts.front(), QStringLiteral("Password for %1:").arg(ServerName(server)));
        // The kept password asks nothing; a cancelled question leaves the server's refusal.
        prompts.clear();
        // Here the password already holds "bench-secret", so no prompt is expected.
        OpenAskingPassword(nullptr, ServerUrl(server), LogbookAccess::Read, password, UiLanguage::English);
        QVERIFY(prompts.isEmpty());
        QString none;
        // With an empty password and no answers left, the prompt is rejected, and the server's
        // refusal comes back as CannotOpen.
        opened = OpenAskingPassword(nullptr, ServerUrl(server), LogbookAccess::Read, none, UiLanguage::English);
        QCOMPARE(prompts.size(), 1);
        QCOMPARE(std::get<LogbookError>(opened).kind, LogbookErrorKind::CannotOpen);
        QVERIFY(!SettingsText().contains(QStringLiteral("bench-secret")));
    }

private:
    QTemporaryDir config_;
    static std::optional<QString> TestServerUrl()
    {
        // An unset or empty variable both give nullopt.
        const QString url = qEnvironmentVariable("KORVANE_TEST_POSTGRES");
        return url.isEmpty() ? std::nullopt : std::optional<QString>(url);
    }
};

QTEST_MAIN(DatabaseSettingTest)
#include "database_setting_test.moc"

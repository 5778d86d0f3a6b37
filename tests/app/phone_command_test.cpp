// The real korvane binary serving a job's page to a phone (--phone): the
// pairing address first on standard output, a value from the phone written
// into the job file as the window's field makes it, and an end with status 0
// on SIGTERM and SIGINT; a job that does not read is refused before anything
// listens.

#include "app/command_line_phone.h"
#include "job/job.h"
#include "job/job_reader.h"
#include "job/job_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <clocale>
#include <csignal>
#include <functional>

namespace korvane {
namespace {

// Runs the built program as a child process and checks what it prints, what it answers and what it
// leaves on disk, and calls its listen-address reader directly. WaitFor turns the Qt event loop in
// 20 ms slices until a condition holds or the time runs out, so socket and process signals arrive
// while the test waits. The first test follows one session in order: it reads the address line,
// fetches the page over plain HTTP for the session secret, opens a WebSocket with that secret,
// sends one value, checks the job file, then signals the process. The refusal tests compare the
// job file's bytes before and after each run. The listen-address test walks a table of accepted
// and refused texts.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

QString WriteStartingJob(const QTemporaryDir& folder)
{
    const QString path = folder.filePath("job.korvane");
    QFile file(path);
    // The path is returned even if the open fails, so a test then meets a missing job later rather
    // than an error here.
    if (file.open(QIODevice::WriteOnly))
        file.write(WriteJob(StartingJob()));
    return path;
}

TEST(PhoneCommand, PrintsTheAddressTakesAValueAndEndsOnASignal)
{
    // Each signal gets its own folder, job and process, so the two runs share nothing.
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        QTemporaryDir folder;
        const QString jobPath = WriteStartingJob(folder);
        QProcess korvane;
        // Port 0 lets the system choose a free port; the test learns it only from the printed
        // address.
        korvane.start(KORVANE_BINARY, {"--phone", jobPath, "--listen", "127.0.0.1:0", "--lang", "en"});
        ASSERT_TRUE(korvane.waitForStarted());
        // Waiting for a whole line keeps a partly written address from being read.
        ASSERT_TRUE(WaitFor([&] { return korvane.canReadLine(); }));
        const QString address = QString::fromUtf8(korvane.readLine()).trimmed();
        // Group 1 is the port and group 2 is the 22-character token that the GET request below
        // reuses as its path.
        const QRegularExpressionMatch match =
            QRegularExpression("^http://127\\.0\\.0\\.1:([0-9]+)/j/([A-Za-z0-9_-]{22})$").match(address);
        ASSERT_TRUE(match.hasMatch()) << address.toStdString();
        const QByteArray authority = "127.0.0.1:" + match.captured(1).toLatin1();

        // The page, pairing this phone.
        QTcpSocket http;
        http.connectToHost(QHostAddress::LocalHost, quint16(match.captured(1).toInt()));
        ASSERT_TRUE(http.waitForConnected(5000));
        http.write("GET /j/" + match.captured(2).toLatin1() + " HTTP/1.1\r\nHost: " + authority + "\r\n\r\n");
        QByteArray page;
        // Reads until 5 seconds pass with nothing new, so the whole page is in hand before it is
        // searched.
        while (http.waitForReadyRead(5000))
            page += http.readAll();
        ASSERT_TRUE(page.startsWith("HTTP/1.1 200 OK\r\n")) << page.left(200).toStdString();
        // The 43-character session secret is taken from a meta tag of the page, and the WebSocket
        // needs it in its query.
        const QString secret = QRegularExpression("name=\"korvane-session\" content=\"([A-Za-z0-9_-]{43})\"")
                                   .match(QString::fromLatin1(page)).captured(1);
        ASSERT_FALSE(secret.isEmpty());

        QWebSocket phone;
        QList<QJsonObject> received;
        // Connected before open, so the first message the server sends is not missed.
        QObject::connect(&phone, &QWebSocket::textMessageReceived,
                         [&](const QString& text) { received.append(QJsonDocument::fromJson(text.toUtf8()).object()); });
        phone.open(QUrl("ws://" + authority + "/ws?s=" + secret));
        // Exactly one message is expected on connecting: the server's state.
        ASSERT_TRUE(WaitFor([&] { return received.size() == 1; }));
        EXPECT_EQ(received[0].value("type").toString(), "state");
        // The value is sent with a comma, and the reply and the file must hold "0.30", so the
        // server rewrites it as the window's field would.
        phone.sendTextMessage(R"({"type":"value","field":"measured-2-intake-II","value":"0,3","seq":1})");
        ASSERT_TRUE(WaitFor([&] { return received.size() == 2; }));
        EXPECT_EQ(received[1].value("type").toString(), "saved");
        EXPECT_EQ(received[1].value("value").toString(), "0.30");
        // Reading the file after "saved" shows that the value reached the disk, not only the
        // reply; the test expects this field at index 8 of the valves.
        const JobReading written = ReadJobFile(jobPath);
        ASSERT_TRUE(std::holds_alternative<Job>(written));
        EXPECT_EQ(std::get<Job>(written).valves[8].measuredText, "0.30");

        ::kill(static_cast<pid_t>(korvane.processId()), signal);
        ASSERT_TRUE(WaitFor([&] { return korvane.state() == QProcess::NotRunning; }));
        EXPECT_EQ(korvane.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(korvane.exitCode(), 0);
        // The address line was already consumed by readLine, so any output here would be something
        // printed after it.
        EXPECT_TRUE(korvane.readAllStandardOutput().isEmpty()); // nothing after the address
    }
}

TEST(PhoneCommand, RefusesAJobThatDoesNotReadAndAnAddressNotPrivate)
{
    QTemporaryDir folder;
    const QString jobPath = folder.filePath("broken.korvane");
    {
        QFile file(jobPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A job holding only a cylinder count, which the program is expected to refuse to read.
        file.write("{\"cylinders\": 3}");
    }
    // Status 1 is expected for a job that cannot be read and 2 for bad arguments; message is a
    // fragment that must appear on standard error.
    const struct {
        const char* what;
        QStringList arguments;
        int status;
        const char* message;
    } cases[]{
        {"a job that does not read", {"--phone", jobPath, "--listen", "127.0.0.1:0"}, 1, "broken.korvane: "},
        {"a missing job", {"--phone", folder.filePath("missing.korvane"), "--listen", "127.0.0.1:0"}, 1, "missing.korvane: "},
        {"a public address", {"--phone", jobPath, "--listen", "8.8.8.8:8080"}, 2, "no address of a private network"},
        {"all addresses", {"--phone", jobPath, "--listen", "0.0.0.0"}, 2, "no address of a private network"},
        {"no job", {"--phone", "--listen", "127.0.0.1:0"}, 2, "--phone needs a job file"},
        {"a bad port", {"--phone", jobPath, "--listen", "127.0.0.1:70000"}, 2, "the port must be"},
        {"a name that is no host name", {"--phone", jobPath, "--listen", "127.0.0.1:0", "--name", "10.0.0.1"}, 2,
         "--name takes a host name"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        // The job's bytes before each run; comparing them afterwards shows that no refused run
        // rewrote the file.
        const QByteArray before = QFile::exists(jobPath) ? [&] { QFile f(jobPath); f.open(QIODevice::ReadOnly); return f.readAll(); }() : QByteArray();
        QProcess korvane;
        korvane.start(KORVANE_BINARY, entry.arguments);
        // Each case must end by itself, since a refused run starts no server.
        ASSERT_TRUE(korvane.waitForFinished(10000));
        EXPECT_EQ(korvane.exitCode(), entry.status);
        EXPECT_TRUE(korvane.readAllStandardOutput().isEmpty());
        EXPECT_TRUE(korvane.readAllStandardError().contains(entry.message));
        QFile after(jobPath);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), before);
    }
}

// The page server is in the separately loaded module: a copy of the program
// with no module beside it, nor in Qt's library paths, says which file it
// missed and where it looked, serves nothing and leaves the job alone.
TEST(PhoneCommand, MissingModuleIsAnErrorNamingIt)
{
    QTemporaryDir folder;
    const QString program = folder.filePath("korvane");
    // The copy sits in a folder of its own, away from the module beside the built binary.
    ASSERT_TRUE(QFile::copy(KORVANE_BINARY, program));
    const QString jobPath = WriteStartingJob(folder);
    QFile job(jobPath);
    ASSERT_TRUE(job.open(QIODevice::ReadOnly));
    const QByteArray before = job.readAll();
    job.close();

    QProcess korvane;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without this variable the child cannot find the module through Qt's plugin path either.
    environment.remove("QT_PLUGIN_PATH");
    korvane.setProcessEnvironment(environment);
    korvane.start(program, {"--phone", jobPath, "--listen", "127.0.0.1:0"});
    ASSERT_TRUE(korvane.waitForFinished(10000));
    EXPECT_EQ(korvane.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(korvane.exitCode(), 1);
    EXPECT_TRUE(korvane.readAllStandardOutput().isEmpty());
    const QString error = QString::fromLocal8Bit(korvane.readAllStandardError());
    EXPECT_TRUE(error.startsWith("korvane: --phone needs the program's module korvane_later.so")) << error.toStdString();
    // The message must name the folder it searched, written with the platform's separators.
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(folder.path()))) << error.toStdString();
    ASSERT_TRUE(job.open(QIODevice::ReadOnly));
    EXPECT_EQ(job.readAll(), before);
}

TEST(ReadListenAddress, TakesOnePrivateAddressAndItsPort)
{
    const struct {
        const char* text;
        const char* address; // nullptr: refused
        // Port 0 is expected where the text gives none.
        quint16 port;
    } cases[]{
        {"127.0.0.1:0", "127.0.0.1", 0},   {"192.168.1.20", "192.168.1.20", 0}, {"10.0.0.5:8080", "10.0.0.5", 8080},
        {"172.16.0.1:1", "172.16.0.1", 1}, {"172.31.255.1", "172.31.255.1", 0}, {"[fd00::1]:8080", "fd00::1", 8080},
        {"fe80::1", "fe80::1", 0},          {"::1", "::1", 0},
        {"172.32.0.1", nullptr, 0},         {"8.8.8.8", nullptr, 0},            {"0.0.0.0:80", nullptr, 0},
        {"[::]:80", nullptr, 0},            {"localhost:80", nullptr, 0},       {"192.168.1.20:", nullptr, 0},
        {"192.168.1.20:99999", nullptr, 0}, {"[192.168.1.20]:80", nullptr, 0}, {"", nullptr, 0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.text);
        const auto read = ReadListenAddress(QString::fromLatin1(entry.text));
        if (!entry.address) {
            EXPECT_TRUE(std::holds_alternative<std::string>(read));
            continue;
        }
        // On an unexpected refusal the reader's own message is printed.
        ASSERT_TRUE(std::holds_alternative<ListenAddress>(read)) << std::get<std::string>(read);
        EXPECT_EQ(std::get<ListenAddress>(read).address, QHostAddress(QString::fromLatin1(entry.address)));
        EXPECT_EQ(std::get<ListenAddress>(read).port, entry.port);
    }
}

} // namespace
} // namespace korvane

int main(int argc, char** argv)
{
    // The application object must exist before any test uses QProcess, sockets or the event loop.
    QCoreApplication app(argc, argv);
    // Takes the locale from the environment, as the program itself would run.
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

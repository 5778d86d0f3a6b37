// The phone's page in a real browser: headless Chromium through chromedriver,
// against the real `korvane --phone` serving a job file on 127.0.0.1 under
// the name korvane.test (which the browser resolves to 127.0.0.1, so that the
// page is no secure context, as on a phone on the workshop's Wi-Fi).

#include "browser.h"

#include "job/job.h"
#include "job/job_reader.h"
#include "job/job_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <vector>
#include <memory>

namespace korvane {
namespace {

using browser::Browser;
using browser::Chromedriver;
using browser::PhoneServerProcess;

// One chromedriver and one browser for the program; each test its own
// korvane (its own port, so its own storage in the browser).
Chromedriver* driver = nullptr;
Browser* phone = nullptr;

const QString kEnter = QStringLiteral("\uE007");

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PhoneBrowserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // main() sets `phone` around every test; the check keeps a test run
        // without it from reading a null one.
        // cppcheck-suppress knownConditionTrueFalse
        ASSERT_TRUE(phone && phone->ok()) << (phone ? phone->error() : driver->error()).toStdString();
        ASSERT_TRUE(folder_.isValid());
        jobPath_ = folder_.filePath("job.korvane");
        Job job = StartingJob();
        job.cylinderCount = 2;
        QFile file(jobPath_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WriteJob(job));
        file.close();
        server_ = std::make_unique<PhoneServerProcess>(jobPath_, QStringList{"--lang", "en"});
        ASSERT_TRUE(server_->ok()) << server_->error().toStdString();
    }

    void TearDown() override
    {
        // The page of this test's server goes before the server does.
        if (phone && phone->ok()) {
            phone->setOffline(false);
            phone->open("about:blank");
        }
    }

    // The pairing address opened: the page, its fields built from the state.
    void OpenPaired()
    {
        ASSERT_TRUE(phone->open(server_->pairing())) << phone->error().toStdString();
        ASSERT_TRUE(phone->waitUntil("return document.getElementById('measured-2-intake-II') !== null"))
            << "the page shows: " << phone->run("return document.body.innerText").toString().toStdString();
    }

    QString State(const QString& id) { return phone->run(QString("return document.getElementById('%1').dataset.state || ''").arg(id)).toString(); }
    QString Value(const QString& id) { return phone->run(QString("return document.getElementById('%1').value").arg(id)).toString(); }

    bool WaitState(const QString& id, const char* state, int milliseconds = 10000)
    {
        return phone->waitUntil(QString("return document.getElementById('%1').dataset.state === '%2'").arg(id, state),
                                milliseconds);
    }

    Job JobOnDisk() const
    {
        const JobReading reading = ReadJobFile(jobPath_);
        return std::holds_alternative<Job>(reading) ? std::get<Job>(reading) : Job{};
    }

    QTemporaryDir folder_;
    QString jobPath_;
    std::unique_ptr<PhoneServerProcess> server_;
};

TEST_F(PhoneBrowserTest, TypedValuesReachTheJobAsTheDesktopMakesThem)
{
    OpenPaired();
    // As on a phone: no secure context, and the token gone from the address.
    EXPECT_FALSE(phone->run("return window.isSecureContext").toBool());
    EXPECT_EQ(phone->run("return location.href").toString(), server_->origin() + "/");

    const struct {
        const char* field;
        const char* typed;
        const char* saved;
        const char* next; // focused after Enter
    } cases[]{
        {"measured-1-exhaust-I", "0,3", "0.30", "shim-1-exhaust-I"},
        {"measured-2-intake-II", ".25", "0.25", "shim-2-intake-II"},
        {"shim-1-intake-I", "265", "265", "measured-1-intake-II"},
        {"shim-2-intake-II", "2,668", "2.668", ""}, // the last field: none
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.field);
        ASSERT_TRUE(phone->type(entry.field, entry.typed + kEnter)) << phone->error().toStdString();
        ASSERT_TRUE(WaitState(entry.field, "saved")) << State(entry.field).toStdString();
        EXPECT_EQ(Value(entry.field), entry.saved);
        EXPECT_EQ(phone->run("return document.activeElement.id").toString(), entry.next);
    }
    const Job job = JobOnDisk();
    EXPECT_EQ(job.valves[1].measuredText, "0.30");
    EXPECT_EQ(job.valves[8].measuredText, "0.25");
    EXPECT_EQ(job.valves[3].shimNumberText, "265");
    EXPECT_EQ(job.valves[8].thicknessText, "2.668");
}

TEST_F(PhoneBrowserTest, ARefusedValueShowsItsReasonAndChangesNothing)
{
    OpenPaired();
    const QByteArray before = ReadBytes(jobPath_);
    for (const char* typed : {"0,3x", "0.305"}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(phone->type("measured-1-exhaust-I", QString(typed) + kEnter));
        ASSERT_TRUE(WaitState("measured-1-exhaust-I", "refused")) << State("measured-1-exhaust-I").toStdString();
        EXPECT_FALSE(phone->run("return document.getElementById('reason-measured-1-exhaust-I').textContent").toString().isEmpty());
        EXPECT_EQ(ReadBytes(jobPath_), before);
        phone->run("document.getElementById('measured-1-exhaust-I').value = ''");
    }
    // A good value afterwards clears the reason.
    ASSERT_TRUE(phone->type("measured-1-exhaust-I", "0.2" + kEnter));
    ASSERT_TRUE(WaitState("measured-1-exhaust-I", "saved"));
    EXPECT_TRUE(phone->run("return document.getElementById('reason-measured-1-exhaust-I').textContent").toString().isEmpty());
    EXPECT_EQ(JobOnDisk().valves[1].measuredText, "0.20");
}

// The phone out of the Wi-Fi's reach: Chromium's network emulation keeps the
// page from connecting (it leaves an open WebSocket open), and the server
// drops the page's socket as it does when another connection with the
// session takes its place, here this test's own.
TEST_F(PhoneBrowserTest, ValuesTypedOfflineWaitOnThePhoneAndArriveWhenItIsBack)
{
    OpenPaired();
    ASSERT_TRUE(phone->waitUntil("return document.getElementById('status').dataset.online === 'yes'"));
    const QString secret = phone->run("return JSON.parse(localStorage.getItem('korvane.session'))").toString();
    ASSERT_TRUE(phone->setOffline(true)) << phone->error().toStdString();
    {
        // An upgrade by hand, naming the server as the page does.
        QTcpSocket other;
        other.connectToHost(QHostAddress::LocalHost, server_->port());
        ASSERT_TRUE(browser::WaitFor([&] { return other.state() == QAbstractSocket::ConnectedState; }));
        other.write(QString("GET /ws?s=%1 HTTP/1.1\r\nHost: %2:%3\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                            "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n")
                        .arg(secret, browser::kPhoneHost).arg(server_->port()).toLatin1());
        QByteArray answer;
        ASSERT_TRUE(browser::WaitFor([&] {
            answer += other.readAll();
            return answer.contains("\r\n\r\n");
        }));
        ASSERT_TRUE(answer.startsWith("HTTP/1.1 101")) << answer.toStdString();
        ASSERT_TRUE(phone->waitUntil("return document.getElementById('status').dataset.online === 'no'"));
    }
    // The page is offline, and stays so (the socket above is gone too).
    const QByteArray before = ReadBytes(jobPath_);
    ASSERT_TRUE(phone->type("measured-1-intake-II", "0,28" + kEnter));
    ASSERT_TRUE(phone->type("shim-1-intake-II", "270" + kEnter));
    EXPECT_EQ(State("measured-1-intake-II"), "sent");
    EXPECT_EQ(State("shim-1-intake-II"), "sent");
    // Kept in the phone's storage, and not on the desktop.
    const QString kept = phone->run("return localStorage.getItem('korvane.pending')").toString();
    EXPECT_TRUE(kept.contains("\"measured-1-intake-II\":{\"value\":\"0,28\"")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("\"shim-1-intake-II\":{\"value\":\"270\"")) << kept.toStdString();
    browser::WaitFor([] { return false; }, 1500); // a retry or two, failed
    EXPECT_EQ(ReadBytes(jobPath_), before);
    EXPECT_EQ(phone->run("return document.getElementById('status').dataset.online").toString(), "no");

    ASSERT_TRUE(phone->setOffline(false));
    ASSERT_TRUE(WaitState("measured-1-intake-II", "saved", 15000)) << State("measured-1-intake-II").toStdString();
    ASSERT_TRUE(WaitState("shim-1-intake-II", "saved", 5000));
    EXPECT_EQ(Value("measured-1-intake-II"), "0.28");
    EXPECT_EQ(phone->run("return localStorage.getItem('korvane.pending')").toString(), "{}");
    const Job job = JobOnDisk();
    EXPECT_EQ(job.valves[4].measuredText, "0.28");
    EXPECT_EQ(job.valves[4].shimNumberText, "270");
}

TEST_F(PhoneBrowserTest, CalculateShowsTheShimPerValve)
{
    OpenPaired();
    ASSERT_TRUE(phone->type("measured-1-exhaust-I", "0,35" + kEnter));
    ASSERT_TRUE(WaitState("measured-1-exhaust-I", "saved"));
    ASSERT_TRUE(phone->click("calculate"));
    ASSERT_TRUE(phone->waitUntil("return !document.getElementById('plan').hidden && "
                                 "document.querySelectorAll('#planRows tr').length === 9"))
        << phone->run("return document.getElementById('plan').innerText").toString().toStdString();
    const QJsonArray first = phone->run("return Array.from(document.querySelectorAll('#planRows tr')[1].cells)"
                                        ".map(c => c.textContent)").toArray();
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first[0].toString(), "cylinder 1, exhaust I");
    EXPECT_FALSE(first[1].toString().isEmpty());
    EXPECT_NE(first[1].toString(), "120"); // 0.35 is out of tolerance: another shim
    EXPECT_FALSE(first[2].toString().isEmpty());
    EXPECT_TRUE(phone->run("return document.getElementById('planReason').textContent").toString().isEmpty());
    EXPECT_TRUE(phone->run("return document.getElementById('planWarnings').hidden").toBool());
    // The page's own language switch redraws the plan.
    ASSERT_TRUE(phone->click("language"));
    EXPECT_EQ(phone->run("return document.getElementById('calculate').textContent").toString(), "Рассчитать");
    EXPECT_EQ(phone->run("return document.querySelector('#planRows th').textContent").toString(), "Клапан");
}

TEST_F(PhoneBrowserTest, AWrongOrSpentLinkAndASecondBrowserAreRefused)
{
    const QString wrong = server_->origin() + "/j/AAAAAAAAAAAAAAAAAAAAAA";
    ASSERT_TRUE(phone->open(wrong));
    EXPECT_TRUE(phone->run("return document.body.innerText").toString().contains("expired or is wrong"));

    OpenPaired();
    Browser second(*driver);
    ASSERT_TRUE(second.ok()) << second.error().toStdString();
    ASSERT_TRUE(second.open(server_->pairing()));
    const QString refusal = second.run("return document.body.innerText").toString();
    EXPECT_TRUE(refusal.contains("paired with another phone")) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains("другой телефон"));
    EXPECT_EQ(second.run("return document.getElementById('calculate')").toString(), QString());
    // The first phone still works.
    ASSERT_TRUE(phone->type("measured-2-exhaust-II", "0,2" + kEnter));
    EXPECT_TRUE(WaitState("measured-2-exhaust-II", "saved"));
}

// A page of another site, served by this test on another port of the same
// computer: its requests carry its own Origin.
class ForeignSite {
public:
    ForeignSite()
    {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    const QByteArray body = "<!DOCTYPE html><title>other</title><p>other site</p>";
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                                  QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        server_.listen(QHostAddress::LocalHost, 0);
    }
    QString origin() const { return QStringLiteral("http://%1:%2").arg(browser::kOtherHost).arg(server_.serverPort()); }

private:
    QTcpServer server_;
};

TEST_F(PhoneBrowserTest, AForeignHostOrOriginIsForbidden)
{
    OpenPaired();
    const QString secret = phone->run("return localStorage.getItem('korvane.session')").toString().remove('"');
    ASSERT_FALSE(secret.isEmpty());

    // The server's own port under another name (DNS rebinding) and under its
    // address: the page is not served.
    for (const QString& url : {server_->origin(browser::kOtherHost) + "/", QStringLiteral("http://127.0.0.1:%1/").arg(server_->port())}) {
        SCOPED_TRACE(url.toStdString());
        ASSERT_TRUE(phone->open(url));
        EXPECT_EQ(phone->run("return document.body.innerText").toString().trimmed(), "Forbidden");
    }

    // Another site's page: a form it posts to the server, and a WebSocket it
    // opens with the right secret, carry its Origin and are turned away.
    ForeignSite site;
    ASSERT_TRUE(phone->open(site.origin() + "/"));
    const QString socketTo = QString("ws://%1:%2/ws?s=%3").arg(browser::kPhoneHost).arg(server_->port()).arg(secret);
    const auto opens = [&] {
        return phone->run("return new Promise(done => {"
                          "  const socket = new WebSocket(arguments[0]);"
                          "  socket.onopen = () => { done('open'); socket.close(); };"
                          "  socket.onclose = e => done('closed ' + e.code);"
                          "});",
                          {socketTo}).toString();
    };
    const QString foreign = opens();
    EXPECT_EQ(foreign, "closed 1006");
    phone->run(QString("const f = document.createElement('form'); f.method = 'post'; f.action = '%1/';"
                       "document.body.appendChild(f); f.submit();").arg(server_->origin()));
    ASSERT_TRUE(phone->waitUntil(QString("return location.origin === '%1'").arg(server_->origin())));
    ASSERT_TRUE(phone->waitUntil("return document.readyState === 'complete'"));
    EXPECT_EQ(phone->run("return document.body.innerText").toString().trimmed(), "Forbidden");

    // The same socket from the page's own origin opens: the secret was right.
    ASSERT_TRUE(phone->open(server_->origin() + "/"));
    EXPECT_EQ(opens(), "open");
}

TEST_F(PhoneBrowserTest, AnOversizedMessageClosesTheSocket)
{
    OpenPaired();
    const QByteArray before = ReadBytes(jobPath_);
    // The page's own socket is out of reach of a script; one more of the
    // same page, with its secret, takes its place and sends 5 KiB.
    const QJsonValue closed = phone->run(
        "const session = JSON.parse(localStorage.getItem('korvane.session'));"
        "return new Promise(done => {"
        "  const socket = new WebSocket('ws://' + location.host + '/ws?s=' + session);"
        "  let state = false;"
        "  socket.onmessage = e => {"
        "    if (state) return; state = true;"
        "    socket.send(JSON.stringify({type: 'value', field: 'measured-1-exhaust-I', value: '0.30', seq: 99,"
        "                                padding: 'x'.repeat(5000)}));"
        "  };"
        "  socket.onclose = e => done((state ? 'state, ' : '') + 'closed ' + e.code);"
        "  setTimeout(() => done('still open'), 5000);"
        "});");
    EXPECT_EQ(closed.toString(), "state, closed 1009");
    EXPECT_EQ(ReadBytes(jobPath_), before);
}

} // namespace
} // namespace korvane

namespace korvane {
namespace {

// --screenshots DIR: the page at 360 x 640 in English and Russian, once its
// fields are drawn from the desktop's state. (Chromium's own --screenshot
// and --dump-dom take the page at its load, before the WebSocket's first
// message has come: the page then still waits for the computer.)
// --bench N: the page's first load and a value's round trip, medians of N.
int Extra(const QStringList& arguments)
{
    QTemporaryDir folder;
    const QString jobPath = folder.filePath("job.korvane");
    {
        QFile file(jobPath);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(WriteJob(StartingJob()));
    }
    browser::Chromedriver driver;
    Browser page(driver);
    if (!page.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(page.error()));
        return 1;
    }
    const auto paired = [&](PhoneServerProcess& server) {
        return page.open(server.pairing()) &&
               page.waitUntil("return document.getElementById('measured-4-intake-II') !== null");
    };
    if (arguments[1] == "--screenshots") {
        for (const char* language : {"en", "ru"}) {
            PhoneServerProcess server(jobPath, {"--lang", language});
            if (!server.ok() || !paired(server))
                return 1;
            QFile file(QDir(arguments[2]).filePath(QString("phone-%1.png").arg(language)));
            if (!file.open(QIODevice::WriteOnly) || !page.screenshot(file))
                return 1;
            page.open("about:blank");
        }
        return 0;
    }
    const int runs = arguments[2].toInt();
    std::vector<double> loads, trips;
    for (int run = 0; run < runs; ++run) {
        PhoneServerProcess server(jobPath, {"--lang", "en"});
        if (!server.ok())
            return 1;
        QElapsedTimer timer;
        timer.start();
        if (!paired(server))
            return 1;
        loads.push_back(timer.nsecsElapsed() / 1e6);
        // In the page: from the change of a field to its "saved".
        const QJsonValue trip = page.run(
            "const input = document.getElementById('measured-1-exhaust-I');"
            "return new Promise(done => {"
            "  const start = performance.now();"
            "  new MutationObserver(() => { if (input.dataset.state === 'saved') done(performance.now() - start); })"
            "    .observe(input, {attributes: true});"
            "  input.value = arguments[0]; input.dispatchEvent(new Event('change'));"
            "});",
            {QString("0.%1").arg(10 + run % 40)});
        trips.push_back(trip.toDouble());
        page.open("about:blank");
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    std::printf("phone page first load (pairing address opened -> fields drawn from the state): median %.1f ms of %d\n",
                median(loads), runs);
    std::printf("phone value round trip (field changed -> desktop wrote the job -> \"saved\"): median %.2f ms of %d\n",
                median(trips), runs);
    return 0;
}

} // namespace
} // namespace korvane

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_ALL, "");
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && (arguments[1] == "--screenshots" || arguments[1] == "--bench"))
        return korvane::Extra(arguments);
    ::testing::InitGoogleTest(&argc, argv);
    int status = 1;
    {
        korvane::browser::Chromedriver driver;
        korvane::driver = &driver;
        korvane::browser::Browser phone(driver);
        korvane::phone = &phone;
        status = RUN_ALL_TESTS();
        korvane::phone = nullptr;
    }
    return status;
}

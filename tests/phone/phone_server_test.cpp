// The page server on 127.0.0.1 against clients of this test: raw HTTP over a
// QTcpSocket and the page's WebSocket through QWebSocket, with a job file
// behind it.

#include "job/job.h"
#include "job/job_plan.h"
#include "job/job_reader.h"
#include "job/job_writer.h"
#include "phone/job_phone_desk.h"
#include "phone/server/phone_page.h"
#include "phone/server/phone_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvane {
namespace {

// Runs the event loop in 20 ms slices until done() holds or the time runs out, returning false on
// timeout. The server and every client of these tests live on this one thread, so nothing happens
// on either side except inside processEvents. done() is checked before the clock, so a condition
// that already holds returns true at once.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000)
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

// One HTTP answer as read off the socket. head keeps the status line and the header lines up to
// the blank line, and body keeps everything after it.
struct Response {
    int status = 0;
    QByteArray head;
    QByteArray body;
    // The match ignores case and checks that the line starts with "name:". The first such line
    // wins, and its value is trimmed, which also drops the "\r" that splitting on '\n' leaves
    // behind. A missing header gives an empty array, so an expectation fails on the value instead
    // of crashing.
    QByteArray header(const QByteArray& name) const
    {
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith(name.toLower() + ":"))
                return line.mid(name.size() + 1).trimmed();
        return {};
    }
};

// Gives an empty array when the file cannot be opened. The tests compare whole files before and
// after a refused edit, to the byte.
QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets a fresh temporary folder, a job file of two cylinders, a desk over that file and
// a server on a port chosen by the system.
class PhoneServerTest : public ::testing::Test {
protected:
    // The order is fixed. The job is written first, then read back through the reader, so the desk
    // starts from what is on disk. The desk is built before the server, which is given the desk.
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        jobPath_ = folder_.filePath("job.korvane");
        Job job = StartingJob();
        // Two cylinders give eight valves. The tests rely on that count: sixteen fields, eight
        // plan entries, and no cylinder 3.
        job.cylinderCount = 2;
        {
            QFile file(jobPath_);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(WriteJob(job));
        }
        const JobReading reading = ReadJobFile(jobPath_);
        ASSERT_TRUE(std::holds_alternative<Job>(reading));
        desk_ = std::make_unique<JobPhoneDesk>(jobPath_, std::get<Job>(reading), UiLanguage::English);
        server_ = std::make_unique<PhoneServer>(*desk_);
        // Port 0 lets the system pick a free port. The real port is then read back from the
        // authority, after its last colon.
        ASSERT_TRUE(server_->listen(QHostAddress::LocalHost, 0)) << server_->errorString().toStdString();
        authority_ = server_->authority();
    }

    QByteArray tokenPath() { return server_->pairingAddress().toLatin1().mid(7 + authority_.size()); }

    // Sends raw bytes on a new connection and reads until the server closes it. The server answers
    // with "Connection: close", so the close marks the end of the answer.
    Response Request(const QByteArray& bytes)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(authority_.split(':').last().toInt()));
        // Writing is only attempted once the connection is up. A failed wait is recorded, but the
        // test goes on.
        EXPECT_TRUE(WaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
        socket.write(bytes);
        QByteArray all;
        // Bytes are read on each pass, and once more after the close, because data can still sit
        // in the buffer after the state turns unconnected.
        EXPECT_TRUE(WaitFor([&] {
            all += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        }));
        all += socket.readAll();
        Response response;
        // With no blank line, end is -1: the head takes all the bytes and the body stays empty.
        const qsizetype end = all.indexOf("\r\n\r\n");
        response.head = all.left(end);
        response.body = end < 0 ? QByteArray() : all.mid(end + 4);
        // "HTTP/1.1 403 Forbidden" splits on blanks into "HTTP/1.1", "403" and "Forbidden", so the
        // status is 403. An answer without a status line gives 0.
        const QList<QByteArray> first = all.left(all.indexOf("\r\n")).split(' ');
        response.status = first.size() > 1 ? first[1].toInt() : 0;
        return response;
    }

    // Each line in more must end in CRLF. The last CRLF added here ends the head.
    Response Get(const QByteArray& target, const QByteArray& more = {})
    {
        return Request("GET " + target + " HTTP/1.1\r\nHost: " + authority_ + "\r\n" + more + "\r\n");
    }

    // The session secret of a page load that paired the phone.
    QByteArray Pair()
    {
        // The first load of the token's address is the one that pairs. A second load of it answers
        // 409.
        const Response page = Get(tokenPath());
        EXPECT_EQ(page.status, 200);
        // The session secret is taken from the meta tag in the page; the WebSocket address needs
        // it as ?s=.
        const QRegularExpressionMatch match =
            QRegularExpression("name=\"korvane-session\" content=\"([A-Za-z0-9_-]+)\"").match(QString::fromLatin1(page.body));
        EXPECT_TRUE(match.hasMatch());
        return match.captured(1).toLatin1();
    }

    // A phone's WebSocket, open, its first message (the state) taken.
    std::unique_ptr<QWebSocket> Phone(const QByteArray& secret, QJsonObject* state = nullptr)
    {
        // Every text message the socket receives is parsed into received_. That list is shared
        // with Answer.
        auto socket = std::make_unique<QWebSocket>();
        QObject::connect(socket.get(), &QWebSocket::textMessageReceived,
                         [this](const QString& text) { received_.push_back(QJsonDocument::fromJson(text.toUtf8()).object()); });
        socket->open(QUrl("ws://" + authority_ + "/ws?s=" + secret));
        // The server sends the state as its first message. It is handed back if asked for, then
        // cleared, so the next Answer starts from an empty list.
        EXPECT_TRUE(WaitFor([&] { return !received_.empty(); }));
        if (!received_.empty() && state)
            *state = received_.front();
        received_.clear();
        return socket;
    }

    // Clears the list before sending, so the first message that arrives afterwards is taken as the
    // reply. On timeout the result is an empty object.
    QJsonObject Answer(QWebSocket& socket, const QJsonObject& message)
    {
        received_.clear();
        socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
        EXPECT_TRUE(WaitFor([&] { return !received_.empty(); }));
        // The socket's handler fills the list while the events are processed.
        // cppcheck-suppress knownConditionTrueFalse
        return received_.empty() ? QJsonObject() : received_.front();
    }

    // A "value" message. Its seq comes back in the "saved" or "refused" reply, and edits of a
    // field with an older seq are dropped.
    static QJsonObject Value(const char* field, const char* value, int seq)
    {
        return {{"type", "value"}, {"field", field}, {"value", value}, {"seq", seq}};
    }

    // Reads the file again on each call, so the checks see what reached disk and not what the desk
    // holds. If the file cannot be read, a default Job comes back.
    Job JobOnDisk() const
    {
        const JobReading reading = ReadJobFile(jobPath_);
        return std::holds_alternative<Job>(reading) ? std::get<Job>(reading) : Job{};
    }

    // Members are destroyed in reverse order. server_ goes before desk_, which it was given, and
    // the folder goes last, after everything that used the file.
    QTemporaryDir folder_;
    QString jobPath_;
    std::unique_ptr<JobPhoneDesk> desk_;
    std::unique_ptr<PhoneServer> server_;
    QByteArray authority_;
    std::vector<QJsonObject> received_;
};

// Checks the page's headers, its policy, the nonce tying the two together, and that a link pairs
// only once.
TEST_F(PhoneServerTest, ServesThePageWithItsHeadersOnceForTheLink)
{
    const QByteArray path = tokenPath();
    const Response page = Get(path);
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(page.header("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(page.header("Cache-Control"), "no-store");
    EXPECT_EQ(page.header("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(page.header("Referrer-Policy"), "no-referrer");
    EXPECT_EQ(page.header("Connection"), "close");
    // Content-Length must match the body exactly, because the reader takes everything up to the
    // close as the body.
    EXPECT_EQ(page.header("Content-Length").toInt(), page.body.size());
    EXPECT_LT(page.body.size(), kMaxPhonePage);

    // The policy lets in the page's own style and script, by this response's
    // nonce, and its one WebSocket; nothing else.
    const QByteArray policy = page.header("Content-Security-Policy");
    // The nonce is captured from the policy so the page's tags can be checked against it.
    const QRegularExpressionMatch nonce = QRegularExpression("'nonce-([A-Za-z0-9+/=]{24})'").match(QString::fromLatin1(policy));
    ASSERT_TRUE(nonce.hasMatch()) << policy.toStdString();
    for (const QByteArray& directive : {QByteArray("default-src 'none'"), "connect-src ws://" + authority_,
                                        QByteArray("base-uri 'none'"), QByteArray("form-action 'none'"),
                                        QByteArray("frame-ancestors 'none'")})
        EXPECT_TRUE(policy.contains(directive)) << directive.toStdString();
    EXPECT_FALSE(policy.contains("unsafe-inline"));
    const QByteArray nonceAttribute = "nonce=\"" + nonce.captured(1).toLatin1() + "\"";
    // One script tag and one style tag, and the nonce attribute appears twice. So each of the two
    // tags carries this response's nonce.
    EXPECT_EQ(page.body.count("<script"), 1);
    EXPECT_EQ(page.body.count("<style"), 1);
    EXPECT_EQ(page.body.count(nonceAttribute), 2);
    // No "{{" may be left in the page once it is filled in.
    EXPECT_FALSE(page.body.contains("{{"));
    EXPECT_FALSE(page.body.contains("src=\"http"));
    EXPECT_TRUE(page.body.contains("id=\"calculate\""));
    // In the desk's language from the first paint, before its first message.
    EXPECT_TRUE(page.body.contains("<html lang=\"en\">"));
    // The session secret is 43 characters, all from the URL-safe base64 alphabet.
    EXPECT_TRUE(QRegularExpression("name=\"korvane-session\" content=\"[A-Za-z0-9_-]{43}\"")
                    .match(QString::fromLatin1(page.body)).hasMatch());

    // A second load of the address: this job has its phone.
    const Response again = Get(path);
    // The second load answers 409. It is marked no-store like every other answer, so it is not
    // kept in a cache either.
    EXPECT_EQ(again.status, 409);
    EXPECT_TRUE(again.body.contains("paired with another phone"));
    EXPECT_TRUE(again.body.contains("revoke it on the computer") || again.body.contains("Revoke it on the computer"));
    EXPECT_EQ(again.header("Cache-Control"), "no-store");
    // "/" is the page too, without a session of its own to hand.
    const Response plain = Get("/");
    EXPECT_EQ(plain.status, 200);
    EXPECT_TRUE(plain.body.contains("name=\"korvane-session\" content=\"\""));
    // A nonce per response.
    EXPECT_NE(plain.header("Content-Security-Policy"), policy);
}

// Every refusal below still carries no-store and a correct Content-Length.
TEST_F(PhoneServerTest, RefusesWhatIsNotThePageOrItsSocket)
{
    // Pairing first gives the upgrade cases a real secret. Their refusals must then come from the
    // Host, the Origin or the path, and not from an unknown secret.
    const QByteArray secret = Pair();
    const QByteArray upgrade = "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";
    // Each case holds the label shown on failure, the raw request and the status expected for it.
    const struct {
        const char* what;
        QByteArray request;
        int status;
    } cases[]{
        {"a wrong link", "GET /j/AAAAAAAAAAAAAAAAAAAAAA HTTP/1.1\r\nHost: " + authority_ + "\r\n\r\n", 404},
        {"a foreign Host", "GET / HTTP/1.1\r\nHost: korvane.test:" + authority_.split(':').last() + "\r\n\r\n", 403},
        {"a foreign Origin", "GET / HTTP/1.1\r\nHost: " + authority_ + "\r\nOrigin: http://evil.example\r\n\r\n", 403},
        {"the upgrade with a foreign Host",
         "GET /ws?s=" + secret + " HTTP/1.1\r\nHost: evil.example\r\n" + upgrade + "\r\n", 403},
        {"the upgrade with a foreign Origin",
         "GET /ws?s=" + secret + " HTTP/1.1\r\nHost: " + authority_ + "\r\nOrigin: http://evil.example\r\n" + upgrade + "\r\n", 403},
        {"the upgrade without the session",
         "GET /ws?s=AAAA HTTP/1.1\r\nHost: " + authority_ + "\r\n" + upgrade + "\r\n", 403},
        {"another path", "GET /logbook HTTP/1.1\r\nHost: " + authority_ + "\r\n\r\n", 404},
        {"a POST", "POST / HTTP/1.1\r\nHost: " + authority_ + "\r\nContent-Length: 2\r\n\r\nhi", 405},
        {"a malformed head", "GET / HTTP/1.1\r\nHost " + authority_ + "\r\n\r\n", 400},
        {"a head over 8 KiB", "GET / HTTP/1.1\r\nHost: " + authority_ + "\r\nX: " + QByteArray(9000, 'a') + "\r\n\r\n", 431},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        const Response response = Request(entry.request);
        EXPECT_EQ(response.status, entry.status);
        EXPECT_EQ(response.header("Cache-Control"), "no-store");
        EXPECT_EQ(response.header("Content-Length").toInt(), response.body.size());
    }
    // A second request for the unknown link, to check that the 404 page tells the user what to do.
    const Response unknown = Get("/j/AAAAAAAAAAAAAAAAAAAAAA");
    EXPECT_TRUE(unknown.body.contains("Scan the code on the computer again"));
}

TEST_F(PhoneServerTest, ValuesReachTheJobFileAsTheFieldsMakeThem)
{
    QJsonObject state;
    const std::unique_ptr<QWebSocket> phone = Phone(Pair(), &state);
    // The first message describes the whole job: the language, the number of cylinders and every
    // field with its text.
    EXPECT_EQ(state.value("type").toString(), "state");
    EXPECT_EQ(state.value("language").toString(), "en");
    EXPECT_EQ(state.value("cylinders").toInt(), 2);
    EXPECT_EQ(state.value("fields").toObject().size(), 16); // two fields of each of eight valves
    EXPECT_EQ(state.value("fields").toObject().value("shim-2-intake-II").toString(), "120");
    ASSERT_TRUE(server_->phoneConnected());

    // A comma is taken as the decimal separator and the value is written with two decimals. In the
    // job, index 1 is the valve "1-exhaust-I".
    QJsonObject saved = Answer(*phone, Value("measured-1-exhaust-I", "0,3", 1));
    EXPECT_EQ(saved, QJsonObject({{"type", "saved"}, {"field", "measured-1-exhaust-I"}, {"value", "0.30"}, {"seq", 1}}));
    EXPECT_EQ(JobOnDisk().valves[1].measuredText, "0.30");
    // A typed thickness sets the thickness and blanks the shim number; index 8 is "2-intake-II".
    // Each field keeps its own seq, so seq 1 is new here.
    saved = Answer(*phone, Value("shim-2-intake-II", "2,668", 1));
    EXPECT_EQ(saved.value("value").toString(), "2.668");
    EXPECT_EQ(JobOnDisk().valves[8].thicknessText, "2.668");
    EXPECT_EQ(JobOnDisk().valves[8].shimNumberText, kBlankItem);
    // A number from the catalogue sets the shim number. Index 3 is "1-intake-I".
    saved = Answer(*phone, Value("shim-1-intake-I", "265", 4));
    EXPECT_EQ(saved.value("value").toString(), "265");
    EXPECT_EQ(JobOnDisk().valves[3].shimNumberText, "265");

    // Refused: nothing changes, on disk or in the desk.
    const QByteArray before = ReadFileBytes(jobPath_);
    // The refusal echoes the seq and quotes the typed text in its reason.
    const QJsonObject refused = Answer(*phone, Value("measured-1-exhaust-I", "0.3x", 2));
    EXPECT_EQ(refused.value("type").toString(), "refused");
    EXPECT_EQ(refused.value("seq").toInt(), 2);
    EXPECT_TRUE(refused.value("reason").toString().contains("0.3x"));
    // 266 is not a shim of the list, and cylinder 3 does not exist with two cylinders. Both are
    // refused, and the file stays as it was.
    EXPECT_EQ(Answer(*phone, Value("shim-1-exhaust-II", "266", 1)).value("type").toString(), "refused");
    EXPECT_EQ(Answer(*phone, Value("measured-3-exhaust-I", "0.30", 1)).value("type").toString(), "refused");
    EXPECT_EQ(ReadFileBytes(jobPath_), before);

    // An edit overtaken by a newer one of the same field is dropped.
    received_.clear();
    phone->sendTextMessage(QJsonDocument(Value("measured-1-exhaust-I", "0.25", 1)).toJson(QJsonDocument::Compact));
    EXPECT_EQ(Answer(*phone, Value("measured-1-exhaust-II", "0.25", 1)).value("field").toString(), "measured-1-exhaust-II");
    EXPECT_EQ(JobOnDisk().valves[1].measuredText, "0.30");
}

TEST_F(PhoneServerTest, CalculateAnswersThePlanPerValve)
{
    const std::unique_ptr<QWebSocket> phone = Phone(Pair());
    // Valve 1 starts at shim 120. Measured at 0.35, it should get a different shim.
    Answer(*phone, Value("measured-1-exhaust-I", "0.35", 1)); // out of tolerance: a new shim
    const QJsonObject plan = Answer(*phone, QJsonObject{{"type", "calculate"}});
    ASSERT_EQ(plan.value("type").toString(), "plan");
    const QJsonArray valves = plan.value("valves").toArray();
    ASSERT_EQ(valves.size(), 8);
    EXPECT_EQ(valves[0].toObject().value("valve").toString(), "1-exhaust-I");
    EXPECT_EQ(valves[7].toObject().value("valve").toString(), "2-intake-II");
    const Job job = JobOnDisk();
    // The expected plan comes from the same file through PlanJob. The plan's array index is slot
    // minus one, while fitted is indexed by slot from 1 to 8.
    const JobPlan expected = PlanJob(job, UiLanguage::English);
    for (int slot = 1; slot <= 8; ++slot) {
        SCOPED_TRACE(slot);
        const QJsonObject valve = valves[slot - 1].toObject();
        EXPECT_EQ(valve.value("shim").toString(), QString::number(expected.plan.fitted[slot].shim));
        EXPECT_FALSE(valve.value("source").toString().isEmpty());
        EXPECT_FALSE(valve.value("name").toString().isEmpty());
    }
    // Shows the answer is a calculation, not the starting shim echoed back.
    EXPECT_NE(valves[0].toObject().value("shim").toString(), "120");
}

TEST_F(PhoneServerTest, AnOversizedMessageClosesTheSocketAndChangesNothing)
{
    const std::unique_ptr<QWebSocket> phone = Phone(Pair());
    const QByteArray before = ReadFileBytes(jobPath_);
    QJsonObject big = Value("measured-1-exhaust-I", "0.30", 1);
    // A padding of kMaxPhoneMessage characters, plus the rest of the message, puts the text over
    // the limit.
    big.insert("padding", QString(kMaxPhoneMessage, QLatin1Char('x')));
    phone->sendTextMessage(QString::fromUtf8(QJsonDocument(big).toJson(QJsonDocument::Compact)));
    EXPECT_TRUE(WaitFor([&] { return phone->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(received_.empty());
    EXPECT_EQ(ReadFileBytes(jobPath_), before);
    // The server must also stop counting the phone as connected, not just close the socket.
    EXPECT_TRUE(WaitFor([&] { return !server_->phoneConnected(); }));
}

TEST_F(PhoneServerTest, RevokingClosesThePhoneAndSpendsItsSession)
{
    const QByteArray secret = Pair();
    const std::unique_ptr<QWebSocket> phone = Phone(secret);
    // Revoking must close the open socket. The old secret then gets 403 on a new upgrade, and
    // tokenPath reads the new pairing address.
    server_->revoke();
    EXPECT_TRUE(WaitFor([&] { return phone->state() == QAbstractSocket::UnconnectedState; }));
    const QByteArray upgrade = "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";
    EXPECT_EQ(Request("GET /ws?s=" + secret + " HTTP/1.1\r\nHost: " + authority_ + "\r\n" + upgrade + "\r\n").status, 403);
    EXPECT_EQ(Get(tokenPath()).status, 200); // a new address pairs anew
}

// Fills the connection limit and checks that only the connection past it is closed.
TEST_F(PhoneServerTest, TakesEightConnectionsAtOnceAndClosesTheNinth)
{
    const quint16 port = quint16(authority_.split(':').last().toInt());
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    // kMaxPhoneConnections plus one sockets. Each one waits for connected or unconnected, because
    // the system can complete the TCP connect before the server closes it.
    for (int i = 0; i < kMaxPhoneConnections + 1; ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        sockets.back()->connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(WaitFor([&] {
            const auto state = sockets.back()->state();
            return state == QAbstractSocket::ConnectedState || state == QAbstractSocket::UnconnectedState;
        }));
        // Each accepted before the next, so that the ninth is the one closed.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_TRUE(WaitFor([&] { return sockets.back()->state() == QAbstractSocket::UnconnectedState; }));
    // Extra time, so that a wrong close of any of the first eight would show up before they are
    // checked.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    for (int i = 0; i < kMaxPhoneConnections; ++i)
        EXPECT_EQ(sockets[i]->state(), QAbstractSocket::ConnectedState) << i;
    // One gone, one more is taken.
    sockets.front()->abort();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    sockets.push_back(std::make_unique<QTcpSocket>());
    sockets.back()->connectToHost(QHostAddress::LocalHost, port);
    sockets.back()->write("GET / HTTP/1.1\r\nHost: " + authority_ + "\r\n\r\n");
    QByteArray answer;
    EXPECT_TRUE(WaitFor([&] {
        answer += sockets.back()->readAll();
        return answer.startsWith("HTTP/1.1 200");
    }));
}

TEST_F(PhoneServerTest, APhoneThatComesBackOftenIsNotCountedAgainstTheConnections)
{
    // A phone on a poor Wi-Fi reconnects many times in a session: each
    // WebSocket, once gone, frees its place among the connections.
    const QByteArray secret = Pair();
    // The loop runs kMaxPhoneConnections plus one times. If closed sockets were still counted, the
    // last round would find no place left.
    for (int again = 0; again <= kMaxPhoneConnections; ++again) {
        SCOPED_TRACE(again);
        std::unique_ptr<QWebSocket> phone = Phone(secret);
        ASSERT_EQ(phone->state(), QAbstractSocket::ConnectedState);
        phone->close();
        // Waits until the server has seen the close before opening the next socket.
        ASSERT_TRUE(WaitFor([&] { return !server_->phoneConnected(); }));
    }
    EXPECT_EQ(Get("/").status, 200);
}

TEST_F(PhoneServerTest, ClosesAConnectionThatDoesNotUpgradeInTime)
{
    // The limit is cut to 300 ms. The request line never ends its head, and the wait allows 3000
    // ms for the close.
    server_->setUpgradeTimeLimit(std::chrono::milliseconds(300));
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(authority_.split(':').last().toInt()));
    ASSERT_TRUE(WaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    socket.write("GET / HTTP/1.1\r\n"); // and no more
    EXPECT_TRUE(WaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 3000));
}

// The wildcard addresses and the null address are refused, and each failure leaves an error text.
TEST(PhoneServer, ListensOnOneAddressOnly)
{
    Job job = StartingJob();
    // An empty path gives a desk with no file. These tests only listen and never save.
    JobPhoneDesk desk(QString(), job, UiLanguage::Russian);
    for (const QHostAddress& any : {QHostAddress(QHostAddress::Any), QHostAddress(QHostAddress::AnyIPv4),
                                    QHostAddress(QHostAddress::AnyIPv6), QHostAddress()}) {
        PhoneServer server(desk);
        EXPECT_FALSE(server.listen(any, 0));
        EXPECT_FALSE(server.errorString().isEmpty());
    }
}

// Under a host name, the authority and the pairing address use that name. A request must give the
// name with its port, as the Host and as the Origin; the IP form or a bare name without the port
// gets 403.
TEST(PhoneServer, UnderAHostNameRequestsMustNameItAndNotTheAddress)
{
    Job job = StartingJob();
    JobPhoneDesk desk(QString(), job, UiLanguage::Russian);
    PhoneServer server(desk);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0, "workshop.lan")) << server.errorString().toStdString();
    const QByteArray port = server.authority().split(':').last();
    EXPECT_EQ(server.authority(), "workshop.lan:" + port);
    EXPECT_TRUE(server.pairingAddress().startsWith("http://workshop.lan:" + port + "/j/"));
    const auto status = [&](const QByteArray& host, const QByteArray& origin) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(port.toInt()));
        EXPECT_TRUE(WaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
        socket.write("GET / HTTP/1.1\r\nHost: " + host + "\r\n" + (origin.isEmpty() ? QByteArray() : "Origin: " + origin + "\r\n") + "\r\n");
        QByteArray all;
        EXPECT_TRUE(WaitFor([&] {
            all += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        }));
        all += socket.readAll();
        // "HTTP/1.1 " is 9 bytes, so the three bytes from there are the status, as in "200".
        return all.mid(9, 3).toInt();
    };
    EXPECT_EQ(status("workshop.lan:" + port, {}), 200);
    EXPECT_EQ(status("workshop.lan:" + port, "http://workshop.lan:" + port), 200);
    EXPECT_EQ(status("127.0.0.1:" + port, {}), 403);
    EXPECT_EQ(status("workshop.lan:" + port, "http://127.0.0.1:" + port), 403);
    EXPECT_EQ(status("workshop.lan", {}), 403);
}

// Only lowercase ASCII letters, digits and inner hyphens are taken, in dot-separated labels. IP
// addresses, uppercase, an empty label, a trailing dot, a port, brackets and non-ASCII are
// refused.
TEST(PhoneServer, TakesOnlyAHostNameForTheName)
{
    const struct {
        const char* name;
        bool taken;
    } cases[]{
        {"workshop.lan", true}, {"korvane.test", true}, {"bench-2", true}, {"a1.b2.c3", true},
        {"Workshop.lan", false}, {"192.168.1.20", false}, {"10.0.0.1.", false}, {"", false},
        {"-bench.lan", false}, {"bench-.lan", false}, {"work shop", false}, {"bench..lan", false},
        {"b\u00e4nk.lan", false}, {"host:80", false}, {"[::1]", false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(IsPhoneHostName(QString::fromUtf8(entry.name)), entry.taken);
    }
    // A label of 63 characters is taken and one of 64 is refused.
    EXPECT_TRUE(IsPhoneHostName(QString(63, 'a') + ".lan"));
    EXPECT_FALSE(IsPhoneHostName(QString(64, 'a') + ".lan"));
    Job job = StartingJob();
    JobPhoneDesk desk(QString(), job, UiLanguage::Russian);
    PhoneServer server(desk);
    // listen refuses a name that fails the same rule, and leaves an error text.
    EXPECT_FALSE(server.listen(QHostAddress::LocalHost, 0, "evil example"));
    EXPECT_FALSE(server.errorString().isEmpty());
}

} // namespace
} // namespace korvane

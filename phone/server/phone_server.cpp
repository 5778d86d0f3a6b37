/*
 * Serves the phone's page and its WebSocket on one address. Each TCP connection is counted and
 * timed while its request head is peeked; DecideRequest then picks an HTTP answer, or the
 * untouched socket goes to the WebSocket server as an upgrade. takePhone admits a socket only with
 * a secret the pairing still accepts, makes it the one phone and sends it the desk's state.
 * phoneMessage passes the phone's edits and calculate requests to the desk and answers each one.
 * listen must succeed first, because the authority_ it sets goes into links, policies and request
 * decisions.
 */
#include "phone/server/phone_server.h"

#include "phone/phone_gate.h"
#include "phone/phone_message.h"
#include "phone/phone_desk_texts.h"
#include "phone/server/phone_page.h"
#include "phone/request_head.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>

#include <algorithm>
#include <memory>
#include <utility>
#include <variant>

namespace korvane {

namespace {

using Clock = Pairing::Clock;

// Set on a socket once its answer is written or it is handed on.
constexpr const char* kDoneProperty = "korvanePhoneDone";

const char* Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 431: return "Request Header Fields Too Large";
    default: return "Error";
    }
}

QByteArray Json(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

QString LanguageCode(UiLanguage language) { return language == UiLanguage::English ? "en" : "ru"; }

} // namespace

PhoneServer::PhoneServer(PhoneDesk& desk, QObject* parent)
    : QObject(parent),
      desk_(desk),
      webSockets_(QStringLiteral("Korvane"), QWebSocketServer::NonSecureMode),
      pairing_(Clock::now())
{
    connect(&tcp_, &QTcpServer::newConnection, this, &PhoneServer::takeConnections);
    connect(&webSockets_, &QWebSocketServer::newConnection, this, &PhoneServer::takePhone);
}

PhoneServer::~PhoneServer()
{
    // The socket is aborted rather than closed, so no close handshake is waited for.
    if (phone_)
        phone_->abort();
}

bool IsPhoneHostName(const QString& name)
{
    // 253 and 63 are the DNS limits for a whole name and for one label.
    if (name.isEmpty() || name.size() > 253)
        return false;
    const QStringList labels = name.split(QLatin1Char('.'));
    for (const QString& label : labels) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith(QLatin1Char('-')) || label.endsWith(QLatin1Char('-')))
            return false;
        for (const QChar c : label)
            if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-'))
                return false;
    }
    const QString& last = labels.constLast();
    return std::any_of(last.begin(), last.end(), [](QChar c) { return c < u'0' || c > u'9'; });
}

bool PhoneServer::listen(const QHostAddress& address, quint16 port, const QString& hostName)
{
    // An empty hostName means that links name the address itself.
    if (!hostName.isEmpty() && !IsPhoneHostName(hostName)) {
        error_ = QStringLiteral("'%1' is no host name (lower-case letters, digits, hyphens and dots)").arg(hostName);
        return false;
    }
    // Wildcard and null addresses are refused, so the page is reachable only on the one chosen
    // address.
    if (address.isNull() || address == QHostAddress::Any || address == QHostAddress::AnyIPv4
        || address == QHostAddress::AnyIPv6) {
        error_ = QStringLiteral("the page is served on one address of this computer, not on all of them");
        return false;
    }
    if (!tcp_.listen(address, port)) {
        error_ = tcp_.errorString();
        return false;
    }
    // IPv6 literals are bracketed. serverPort gives the port actually bound, also when port 0 was
    // asked for.
    const QString host = !hostName.isEmpty() ? hostName
                         : address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                             : address.toString();
    // authority_ is passed to DecideRequest and to the page's policy.
    authority_ = (host + QLatin1Char(':') + QString::number(tcp_.serverPort())).toLatin1();
    return true;
}

QString PhoneServer::pairingAddress()
{
    return QStringLiteral("http://%1/j/%2")
        .arg(QString::fromLatin1(authority_), QString::fromLatin1(pairing_.token(Clock::now())));
}

QHostAddress PhoneServer::phoneAddress() const
{
    return phone_ ? phone_->peerAddress() : QHostAddress();
}

void PhoneServer::revoke()
{
    pairing_.revoke(Clock::now());
    // Cleared so that a newly paired phone's edit counts start afresh instead of being dropped as
    // old.
    newestSequence_.clear();
    if (phone_)
        phone_->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("revoked"));
}

void PhoneServer::takeConnections()
{
    while (QTcpSocket* socket = tcp_.nextPendingConnection()) {
        // Over the cap, the connection is dropped without an answer.
        if (connections_ >= kMaxPhoneConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++connections_;
        // Counted until the connection is gone, whoever ends it: the answer
        // written, the time limit, the peer, or the WebSocket it became (whose
        // socket is closed, not always deleted, when it goes): once.
        auto counted = std::make_shared<bool>(true);
        // The lambda is connected to both destroyed and disconnected; the shared flag lets only
        // the first of them lower the count.
        const auto uncount = [this, counted] {
            if (std::exchange(*counted, false))
                --connections_;
        };
        connect(socket, &QObject::destroyed, this, uncount);
        connect(socket, &QTcpSocket::disconnected, this, uncount);
        // Keeps what the socket buffers, while its head is awaited, to just past the head limit.
        socket->setReadBufferSize(kMaxRequestHead + 1);
        auto* limit = new QTimer(socket);
        limit->setObjectName(QStringLiteral("upgradeTimeLimit"));
        limit->setSingleShot(true);
        // A connection that neither finishes its head nor is upgraded in time is aborted.
        connect(limit, &QTimer::timeout, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        limit->start(upgradeTimeLimit_);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readHead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Reads at once, for bytes that arrived before readyRead was connected.
        readHead(socket);
    }
}

void PhoneServer::readHead(QTcpSocket* socket)
{
    // Once the socket is answered, further bytes from the peer are ignored.
    if (socket->property(kDoneProperty).toBool())
        return;
    // Peeked, not read: an upgrade goes to the WebSocket server untouched.
    const QByteArray bytes = socket->peek(qMin<qint64>(socket->bytesAvailable(), kMaxRequestHead + 1));
    const HeadResult result = ReadRequestHead(bytes);
    switch (result.reading) {
    case HeadReading::Incomplete:
        return;
    case HeadReading::TooLarge:
        answer(socket, 431, "Request header fields too large\n", false);
        return;
    case HeadReading::Malformed:
        answer(socket, 400, "Bad request\n", false);
        return;
    case HeadReading::Complete:
        break;
    }
    const GateDecision decision = DecideRequest(result.head, authority_, pairing_, Clock::now());
    using Kind = GateDecision::Kind;
    switch (decision.kind) {
    case Kind::Page: {
        const QByteArray nonce = PhonePageNonce();
        // The nonce is kept on the socket because answer reads it back for the policy header, so
        // it must be set before answer runs.
        socket->setProperty("korvaneNonce", nonce);
        answer(socket, 200, PhonePageHtml(nonce, decision.secret, desk_.state().language), true);
        return;
    }
    case Kind::Taken:
    case Kind::UnknownLink: {
        const QByteArray nonce = PhonePageNonce();
        socket->setProperty("korvaneNonce", nonce);
        answer(socket, decision.kind == Kind::Taken ? 409 : 404,
               PhoneRefusalHtml(decision.kind == Kind::Taken ? PhoneRefusal::Taken : PhoneRefusal::UnknownLink, nonce),
               true);
        return;
    }
    case Kind::Forbidden:
        answer(socket, 403, "Forbidden\n", false);
        return;
    case Kind::NotFound:
        answer(socket, 404, "Not found\n", false);
        return;
    case Kind::BadMethod:
        answer(socket, 405, "Only GET is served\n", false);
        return;
    case Kind::Upgrade:
        break;
    }
    // Marked done so that a readyRead still queued does not read the head again.
    socket->setProperty(kDoneProperty, true);
    // Only the head's reading ends here: the count of connections goes on
    // until the WebSocket it becomes is gone.
    disconnect(socket, SIGNAL(readyRead()), this, nullptr);
    // The WebSocket server now owns the socket's life, so the link from disconnect to delete and
    // the time limit are removed; the uncount connections stay.
    disconnect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    delete socket->findChild<QTimer*>(QStringLiteral("upgradeTimeLimit"), Qt::FindDirectChildrenOnly);
    // A read buffer size of 0 lifts the head's buffer limit for the WebSocket traffic.
    socket->setReadBufferSize(0);
    webSockets_.handleConnection(socket);
}

void PhoneServer::answer(QTcpSocket* socket, int status, const QByteArray& body, bool page)
{
    socket->setProperty(kDoneProperty, true);
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + Reason(status) + "\r\n";
    if (page) {
        const QByteArray nonce = socket->property("korvaneNonce").toByteArray();
        head += "Content-Type: text/html; charset=utf-8\r\n";
        head += "Content-Security-Policy: " + PhoneContentSecurityPolicy(nonce, authority_) + "\r\n";
    } else {
        head += "Content-Type: text/plain; charset=utf-8\r\n";
        head += "Content-Security-Policy: default-src 'none'; base-uri 'none'; form-action 'none'; "
                "frame-ancestors 'none'\r\n";
    }
    if (status == 405)
        head += "Allow: GET\r\n";
    head += "Cache-Control: no-store\r\n"
            "X-Content-Type-Options: nosniff\r\n"
            "Referrer-Policy: no-referrer\r\n"
            "Connection: close\r\n"
            "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    socket->write(head + body);
    // Every answer ends the connection: Connection: close is sent and the socket disconnects after
    // writing, which then deletes it and lowers the count.
    socket->disconnectFromHost();
}

void PhoneServer::takePhone()
{
    while (QWebSocket* socket = webSockets_.nextPendingConnection()) {
        // Frames and messages are capped at the same 4 KiB that the message reader accepts.
        socket->setMaxAllowedIncomingFrameSize(kMaxPhoneMessage);
        socket->setMaxAllowedIncomingMessageSize(kMaxPhoneMessage);
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        // Revoked between the upgrade's head and its handshake.
        const QString secret = QUrlQuery(socket->requestUrl()).queryItemValue(QStringLiteral("s"));
        // A socket refused here is closed, and deleted on disconnect, but never becomes phone_.
        if (!pairing_.admits(secret.toLatin1())) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            continue;
        }
        // One phone socket at a time: the newest (a phone back after a
        // lost connection) takes the place of the last.
        if (phone_) {
            // The old socket's connections to this server are cut first, so its closing neither
            // reports the phone as gone nor delivers its messages.
            phone_->disconnect(this);
            phone_->close(QWebSocketProtocol::CloseCodeNormal, QStringLiteral("replaced"));
        }
        phone_ = socket;
        connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString& text) {
            // A message from any socket but the current phone is ignored.
            if (socket == phone_)
                phoneMessage(text);
        });
        // Binary messages are not read; the socket is closed instead.
        connect(socket, &QWebSocket::binaryMessageReceived, socket,
                [socket] { socket->close(QWebSocketProtocol::CloseCodeDatatypeNotSupported); });
        connect(socket, &QWebSocket::disconnected, this, [this] {
            // Reports the phone as gone only when no connected phone remains.
            if (!phone_ || phone_->state() != QAbstractSocket::ConnectedState)
                emit phoneConnectedChanged(false);
        });

        // A new phone is first sent the desk's whole state: its language, its cylinder count and
        // every field text, keyed by the field's id.
        const PhoneState state = desk_.state();
        QJsonObject fields;
        for (const PhoneFieldText& field : state.fields)
            fields.insert(QString::fromLatin1(PhoneFieldId(field.field)), field.text);
        sendToPhone(Json({{"type", "state"},
                          {"language", LanguageCode(state.language)},
                          {"cylinders", state.cylinderCount},
                          {"fields", fields}}));
        emit phoneConnectedChanged(true);
    }
}

void PhoneServer::phoneMessage(const QString& text)
{
    // A PhoneMessageError falls through both branches below and gets no reply.
    const PhoneMessage message = ReadPhoneMessage(text.toUtf8());
    if (const auto* value = std::get_if<PhoneValue>(&message)) {
        const QByteArray id = PhoneFieldId(value->field);
        // Only the newest edit of a field counts: one overtaken on the way
        // (sent again after a reconnect, say) is dropped.
        const auto newest = newestSequence_.find(id);
        // For example, after seq 7 of a field, a resent 7 or a 6 is dropped without a reply, while
        // 8 is applied.
        if (newest != newestSequence_.end() && value->sequence <= newest->second)
            return;
        // The mark rises before the desk applies the value, so a refused edit also overtakes older
        // ones.
        newestSequence_[id] = value->sequence;
        const PhoneApplied applied = desk_.apply(value->field, value->value);
        // The seq is echoed as a JSON number, which stays exact because it is at most 2^53 - 1.
        const auto sequence = static_cast<double>(value->sequence);
        if (applied.saved)
            sendToPhone(Json({{"type", "saved"}, {"field", QString::fromLatin1(id)}, {"value", applied.text},
                              {"seq", sequence}}));
        else
            sendToPhone(Json({{"type", "refused"}, {"field", QString::fromLatin1(id)},
                              {"reason", applied.reason}, {"seq", sequence}}));
        return;
    }
    if (std::holds_alternative<PhoneCalculate>(message)) {
        const PhonePlan plan = desk_.calculate();
        const UiLanguage language = desk_.state().language;
        QJsonArray valves;
        for (const PhonePlanValve& valve : plan.valves) {
            QByteArray id = PhoneFieldId({PhoneFieldKind::Shim, valve.slot});
            // "shim-1-exhaust-I" becomes "1-exhaust-I", which names the valve rather than its
            // field.
            id.remove(0, 5); // "shim-"
            valves.append(QJsonObject{{"valve", QString::fromLatin1(id)},
                                      {"name", PhoneValveName(valve.slot, language)},
                                      {"shim", valve.shim},
                                      {"source", valve.source}});
        }
        QJsonArray warnings;
        for (const QString& warning : plan.warnings)
            warnings.append(warning);
        // One plan message carries the valves, the reason and the warnings together, whichever of
        // them are empty.
        sendToPhone(Json({{"type", "plan"}, {"valves", valves}, {"reason", plan.reason}, {"warnings", warnings}}));
    }
    // Anything else is no message of the page's: nothing changes.
}

void PhoneServer::sendToPhone(const QByteArray& json)
{
    // Without a phone, the message is dropped.
    if (phone_)
        phone_->sendTextMessage(QString::fromUtf8(json));
}

} // namespace korvane

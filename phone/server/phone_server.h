#pragma once

// The page server a phone's browser reaches on the workshop's network: a
// QTcpServer on one address (never all of them) that reads each request's
// head itself, within kMaxRequestHead and with the connection's time
// bounded, answers the page, a refusal or an error, and hands the paired
// phone's WebSocket upgrade, untouched, to a QWebSocketServer that never
// listens itself. What the phone reaches goes through a PhoneDesk.
//
// Server -> phone messages, JSON objects:
//   {"type":"state","language":"ru","cylinders":4,"fields":{"measured-1-exhaust-I":"0.30",...}}
//   {"type":"saved","field":"measured-1-exhaust-I","value":"0.30","seq":7}
//   {"type":"refused","field":"measured-1-exhaust-I","reason":"...","seq":7}
//   {"type":"plan","valves":[{"valve":"1-exhaust-I","name":"...","shim":"265","source":"..."}],"reason":""}

#include "phone/pairing.h"
#include "phone/phone_desk.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QWebSocketServer>

#include <chrono>
#include <cstdint>
#include <map>

class QTcpSocket;
class QWebSocket;

namespace korvane {

inline constexpr int kMaxPhoneConnections = 8;
inline constexpr std::chrono::seconds kUpgradeTimeLimit{60};

// A DNS name the page may be served under: labels of lower-case letters,
// digits and inner hyphens, 1 to 63 each, at most 253 in all, the last not
// all digits (no address in disguise).
bool IsPhoneHostName(const QString& name);

class PhoneServer : public QObject {
    Q_OBJECT

public:
    explicit PhoneServer(PhoneDesk& desk, QObject* parent = nullptr);
    ~PhoneServer() override;

    // Listens on the one address given (port 0: a free port); the any
    // addresses are refused. Requests then name the server by that address,
    // or by hostName where one is given (the workshop's DNS name for this
    // computer, lower case, see IsPhoneHostName): one name, never both.
    // False with errorString() when it cannot.
    bool listen(const QHostAddress& address, quint16 port, const QString& hostName = {});
    QString errorString() const { return error_; }

    // "ADDRESS:PORT" (or "NAME:PORT") as requests must name the server.
    QByteArray authority() const { return authority_; }
    // http://ADDRESS:PORT/j/TOKEN, with a token valid for kTokenLifetime.
    QString pairingAddress();

    bool phoneConnected() const { return !phone_.isNull(); }
    // The connected phone's address; null when none is connected.
    QHostAddress phoneAddress() const;
    // Forgets the paired phone and closes its socket; the next pairing
    // address is a new one.
    void revoke();

    // How long a connection may stay without upgrading (tests shorten it).
    void setUpgradeTimeLimit(std::chrono::milliseconds limit) { upgradeTimeLimit_ = limit; }

signals:
    void phoneConnectedChanged(bool connected);

private:
    void takeConnections();
    void readHead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, int status, const QByteArray& body, bool page);
    void takePhone();
    void phoneMessage(const QString& text);
    void sendToPhone(const QByteArray& json);

    PhoneDesk& desk_;
    QTcpServer tcp_;
    QWebSocketServer webSockets_;
    Pairing pairing_;
    QByteArray authority_;
    QString error_;
    QPointer<QWebSocket> phone_;
    int connections_ = 0;
    std::chrono::milliseconds upgradeTimeLimit_ = kUpgradeTimeLimit;
    std::map<QByteArray, std::int64_t> newestSequence_;
};

} // namespace korvane

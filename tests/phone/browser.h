#pragma once

// Headless Chromium driven through chromedriver's WebDriver protocol, spoken
// with QNetworkAccessManager, and the real `korvane --phone` it is pointed
// at: for the phone page's tests and its benchmark.
//
// Everything either starts (chromedriver, the Chromium it starts, korvane)
// runs in a process group of its own that is killed when the object goes, and
// when this program ends on SIGINT, SIGTERM, SIGABRT, SIGSEGV or a failed
// assertion's exit; the profile, HOME and TMPDIR of the browsers are a
// temporary folder removed with it.

#include <QByteArray>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace korvane::browser {

// Polls `done` on the event loop for up to `milliseconds`.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 10000);

// The host names the browser resolves to 127.0.0.1 (--host-resolver-rules),
// so that its pages are, as on a phone, no secure context (a page of
// http://127.0.0.1 would be one), and a page of another site on this
// computer can be made.
inline constexpr const char* kPhoneHost = "korvane.test";
inline constexpr const char* kOtherHost = "other.test";

class Chromedriver;

// One browser (a WebDriver session: one Chromium with its own profile).
class Browser {
public:
    explicit Browser(Chromedriver& driver);
    ~Browser();
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    bool ok() const { return !session_.isEmpty(); }
    QString error() const { return error_; }

    bool open(const QString& url);
    // The script's return value (a function body, arguments as `arguments`).
    QJsonValue run(const QString& script, const QJsonArray& arguments = {});
    // Until the script returns true, polled.
    bool waitUntil(const QString& script, int milliseconds = 10000);
    // Types into the element of that id as keys would ("\uE007" is Enter),
    // in place of what it holds.
    bool type(const QString& id, const QString& keys);
    bool click(const QString& id);
    // The window as a PNG file.
    bool screenshot(QIODevice& file);
    // Chromium's network emulation: offline or back on.
    bool setOffline(bool offline);

private:
    QJsonValue call(const QByteArray& method, const QString& path, const QJsonObject& body = {});
    QString element(const QString& id);

    Chromedriver& driver_;
    QString session_;
    QString error_;
};

// chromedriver, on a free port of 127.0.0.1, once per program.
class Chromedriver {
public:
    Chromedriver();
    ~Chromedriver();
    Chromedriver(const Chromedriver&) = delete;
    Chromedriver& operator=(const Chromedriver&) = delete;

    bool ok() const { return port_ != 0; }
    QString error() const { return error_; }

    // A WebDriver command; the reply's "value" (an error sets `error`).
    QJsonValue call(const QByteArray& method, const QString& path, const QJsonObject& body, QString* error);
    QString profileRoot() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QProcess process_;
    QNetworkAccessManager network_;
    quint16 port_ = 0;
    QString error_;
};

// `korvane --phone JOB --listen 127.0.0.1:0 --name korvane.test`.
class PhoneServerProcess {
public:
    explicit PhoneServerProcess(const QString& jobPath, const QStringList& more = {});
    ~PhoneServerProcess();
    PhoneServerProcess(const PhoneServerProcess&) = delete;
    PhoneServerProcess& operator=(const PhoneServerProcess&) = delete;

    bool ok() const { return !pairing_.isEmpty(); }
    QString error() const { return error_; }
    // http://korvane.test:PORT/j/TOKEN as printed.
    QString pairing() const { return pairing_; }
    quint16 port() const { return port_; }
    // http://HOST:PORT
    QString origin(const char* host = kPhoneHost) const;
    QByteArray standardError();

private:
    QProcess process_;
    QString pairing_;
    quint16 port_ = 0;
    QString error_;
};

} // namespace korvane::browser

/*
 * Starts chromedriver and the phone server as child processes and drives a headless Chromium
 * through WebDriver's JSON over HTTP. Chromedriver picks its own port and reports it in its
 * output; Browser opens a session on that port, and every later request goes through
 * Chromedriver::call with the session path in front. Each child leads its own process group,
 * recorded in a fixed table so that a fatal signal or a normal exit kills it, while destructors
 * unregister and kill their own group. Failures are collected in error_ strings, and Browser::call
 * clears error_ first, so each method reports only on its own requests.
 */
#include "browser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTimer>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>

#include <sys/prctl.h>
#include <unistd.h>

namespace korvane::browser {

namespace {

// The process groups started, for the signal handler: 0 is a free place.
std::array<std::atomic<pid_t>, 8> groups{};

// exchange(0) takes each slot only once, so a signal handler and the atexit hook both running
// never kill the same group twice; the negative pid signals the whole group.
void KillGroups()
{
    for (std::atomic<pid_t>& group : groups)
        if (const pid_t pid = group.exchange(0); pid > 0)
            ::kill(-pid, SIGKILL);
}

// Once the groups are dead, the default action is restored and the signal raised again, so the
// program ends by that signal just as it would have without the handler.
extern "C" void KillGroupsAndEnd(int signal)
{
    KillGroups();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void WatchGroup(pid_t pid)
{
    // The static initialiser runs on the first call only, so the handlers and the atexit hook are
    // installed once, however many groups are watched.
    static const bool handlers = [] {
        for (const int signal : {SIGINT, SIGTERM, SIGABRT, SIGSEGV, SIGBUS, SIGFPE})
            ::signal(signal, KillGroupsAndEnd);
        std::atexit(KillGroups);
        return true;
    }();
    (void)handlers;
    // Takes the first slot still holding 0; if all eight are taken the group goes unrecorded, and
    // only EndGroup or the parent-death signal ends it.
    for (std::atomic<pid_t>& group : groups) {
        pid_t free = 0;
        if (group.compare_exchange_strong(free, pid))
            return;
    }
}

void EndGroup(QProcess& process)
{
    const auto pid = static_cast<pid_t>(process.processId());
    if (pid <= 0)
        return;
    // The slot is freed before the kill, so a later handler cannot signal a pid the system has
    // since reused.
    for (std::atomic<pid_t>& group : groups) {
        pid_t same = pid;
        group.compare_exchange_strong(same, 0);
    }
    ::kill(-pid, SIGKILL);
    // Waiting lets QProcess collect the killed child instead of leaving it running in its object.
    process.waitForFinished(5000);
}

// Each child leads a process group of its own (what it starts stays in it),
// and dies with this program even when this one is killed outright.
void OwnGroup(QProcess& process)
{
    // The modifier runs in the child between fork and exec; setpgid(0, 0) makes the child's pid
    // its group id, which kill(-pid) in KillGroups and EndGroup depends on.
    process.setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
}

// The key under which WebDriver returns an element reference in a found element's JSON.
constexpr const char* kElementKey = "element-6066-11e4-a52e-4f735466cecf";

} // namespace

// Polls done, handling Qt events for up to 10 ms at a time so that network replies and process
// output still arrive; returns false once more than milliseconds have passed without done holding.
bool WaitFor(const std::function<bool()>& done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

Chromedriver::Chromedriver()
{
    if (!folder_.isValid()) {
        error_ = "no temporary folder";
        return;
    }
    // Chromium's profile, caches and crash folders land here, not in HOME.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "TMPDIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        environment.insert(name, folder_.path());
    // With no display variables set, nothing started here can open a window on the desktop.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    process_.setProcessEnvironment(environment);
    // Merged channels let readAll see the port message whichever stream the driver writes it to.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    OwnGroup(process_);
    // Port 0 leaves the choice of port to the driver; the constructor reads the chosen port from
    // its output below.
    process_.start(QStringLiteral("chromedriver"), {"--port=0"});
    if (!process_.waitForStarted(10000)) {
        error_ = "chromedriver does not start (tools/setup.sh installs chromium and chromium-driver): " +
                 process_.errorString();
        return;
    }
    WatchGroup(static_cast<pid_t>(process_.processId()));
    QByteArray said;
    static const QRegularExpression started("started successfully on port ([0-9]+)");
    QRegularExpressionMatch match;
    // Output accumulates in said because the message can arrive in pieces; the wait ends on a
    // match or when the driver exits.
    WaitFor([&] {
        said += process_.readAll();
        match = started.match(QString::fromLatin1(said));
        return match.hasMatch() || process_.state() == QProcess::NotRunning;
    });
    if (!match.hasMatch()) {
        error_ = "chromedriver said: " + QString::fromLatin1(said);
        return;
    }
    port_ = quint16(match.captured(1).toInt());
}

Chromedriver::~Chromedriver() { EndGroup(process_); }

QJsonValue Chromedriver::call(const QByteArray& method, const QString& path, const QJsonObject& body, QString* error)
{
    // If the constructor failed, port_ was never set, and requests go to whatever port_ holds.
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    request.setTransferTimeout(30000);
    QNetworkReply* reply = network_.sendCustomRequest(
        request, method, method == "GET" || method == "DELETE" ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The local loop blocks until the reply finishes; the 30 s transfer timeout stops it waiting
    // forever on a silent driver.
    loop.exec();
    // WebDriver wraps every result in "value", and a failure comes back as an object holding
    // "error".
    const QJsonValue value = QJsonDocument::fromJson(reply->readAll()).object().value("value");
    // error is written only when a pointer is given; the value is returned either way.
    if (reply->error() != QNetworkReply::NoError || (value.isObject() && value.toObject().contains("error"))) {
        if (error)
            *error = QString("%1 %2: %3 %4").arg(QString::fromLatin1(method), path, reply->errorString(),
                                                 value.toObject().value("message").toString().left(300));
    }
    reply->deleteLater();
    return value;
}

Browser::Browser(Chromedriver& driver) : driver_(driver)
{
    if (!driver.ok()) {
        error_ = driver.error();
        return;
    }
    const QJsonArray arguments{
        "--headless=new", "--no-sandbox", "--disable-gpu", "--no-proxy-server", "--no-first-run",
        "--disable-background-networking", "--disable-extensions", "--disable-dev-shm-usage",
        "--window-size=360,640",
        QString("--host-resolver-rules=MAP %1 127.0.0.1, MAP %2 127.0.0.1").arg(kPhoneHost, kOtherHost)};
    const QJsonObject options{{"binary", "/usr/bin/chromium"}, {"args", arguments}};
    const QJsonObject capabilities{
        {"alwaysMatch", QJsonObject{{"browserName", "chrome"}, {"goog:chromeOptions", options}}}};
    const QJsonValue value = driver_.call("POST", "/session", {{"capabilities", capabilities}}, &error_);
    if (error_.isEmpty())
        session_ = value.toObject().value("sessionId").toString();
    // A reply with no error and no sessionId still counts as a failure.
    if (session_.isEmpty() && error_.isEmpty())
        error_ = "no WebDriver session";
}

Browser::~Browser()
{
    if (!session_.isEmpty())
        driver_.call("DELETE", "/session/" + session_, {}, nullptr);
}

QJsonValue Browser::call(const QByteArray& method, const QString& path, const QJsonObject& body)
{
    error_.clear();
    return driver_.call(method, "/session/" + session_ + path, body, &error_);
}

bool Browser::open(const QString& url)
{
    call("POST", "/url", {{"url", url}});
    return error_.isEmpty();
}

QJsonValue Browser::run(const QString& script, const QJsonArray& arguments)
{
    return call("POST", "/execute/sync", {{"script", script}, {"args", arguments}});
}

bool Browser::waitUntil(const QString& script, int milliseconds)
{
    return WaitFor([&] { return run(script).toBool(); }, milliseconds);
}

QString Browser::element(const QString& id)
{
    const QJsonValue found = call("POST", "/element", {{"using", "css selector"}, {"value", "#" + id}});
    // On a failed lookup, the driver's reply is appended to error_ so the caller's message shows
    // why.
    if (found.toObject().value(kElementKey).toString().isEmpty())
        error_ += QJsonDocument(found.toObject()).toJson(QJsonDocument::Compact);
    return found.toObject().value(kElementKey).toString();
}

bool Browser::type(const QString& id, const QString& keys)
{
    const QString reference = element(id);
    if (reference.isEmpty()) {
        error_ += " (no element " + id + ")";
        return false;
    }
    // Control+A first: the keys replace what the field holds, as a thumb
    // that selects it all would (a WebDriver clear would fire a change).
    call("POST", "/element/" + reference + "/value", {{"text", QStringLiteral("\uE009a\uE000") + keys}});
    return error_.isEmpty();
}

bool Browser::click(const QString& id)
{
    const QString reference = element(id);
    if (reference.isEmpty()) {
        error_ += " (no element " + id + ")";
        return false;
    }
    call("POST", "/element/" + reference + "/click", {});
    return error_.isEmpty();
}

bool Browser::screenshot(QIODevice& file)
{
    // A phone's screen of 360 x 640 CSS pixels (a headless window is wider
    // than asked for).
    call("POST", "/goog/cdp/execute",
         {{"cmd", "Emulation.setDeviceMetricsOverride"},
          {"params", QJsonObject{{"width", 360}, {"height", 640}, {"deviceScaleFactor", 1}, {"mobile", true}}}});
    if (!error_.isEmpty())
        return false;
    // Events keep being handled for 300 ms so the page can lay itself out at the new size before
    // the shot.
    WaitFor([] { return false; }, 300);
    // The screenshot arrives as base64 text inside "value".
    const QByteArray png = QByteArray::fromBase64(call("GET", "/screenshot").toString().toLatin1());
    // call() sets error_ when the driver refuses.
    // cppcheck-suppress knownConditionTrueFalse
    return error_.isEmpty() && !png.isEmpty() && file.write(png) == png.size();
}

bool Browser::setOffline(bool offline)
{
    call("POST", "/chromium/network_conditions",
         {{"network_conditions",
           QJsonObject{{"offline", offline}, {"latency", 0}, {"download_throughput", -1}, {"upload_throughput", -1}}}});
    return error_.isEmpty();
}

PhoneServerProcess::PhoneServerProcess(const QString& jobPath, const QStringList& more)
{
    OwnGroup(process_);
    // Listening on port 0 lets the system choose the port; the server prints its pairing address
    // as the first line of its standard output.
    process_.start(QStringLiteral(KORVANE_BINARY),
                   QStringList{"--phone", jobPath, "--listen", "127.0.0.1:0", "--name", kPhoneHost} + more);
    if (!process_.waitForStarted(10000)) {
        error_ = "korvane does not start: " + process_.errorString();
        return;
    }
    WatchGroup(static_cast<pid_t>(process_.processId()));
    // Waits for a full line or for the server to exit; the second check catches a server that
    // exited without printing a line.
    if (!WaitFor([&] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; })
        || !process_.canReadLine()) {
        error_ = "korvane printed no address: " + QString::fromUtf8(process_.readAllStandardError());
        return;
    }
    const QString line = QString::fromUtf8(process_.readLine()).trimmed();
    // The line must be exactly an http address on kPhoneHost with a port and a /j/ path; the host
    // is escaped because it is inserted into the pattern.
    const QRegularExpressionMatch match =
        QRegularExpression(QString("^http://%1:([0-9]+)/j/[A-Za-z0-9_-]+$").arg(QRegularExpression::escape(kPhoneHost)))
            .match(line);
    if (!match.hasMatch()) {
        error_ = "korvane printed: " + line;
        return;
    }
    port_ = quint16(match.captured(1).toInt());
    pairing_ = line;
}

PhoneServerProcess::~PhoneServerProcess() { EndGroup(process_); }

QString PhoneServerProcess::origin(const char* host) const
{
    return QStringLiteral("http://%1:%2").arg(QString::fromLatin1(host)).arg(port_);
}

QByteArray PhoneServerProcess::standardError() { return process_.readAllStandardError(); }

} // namespace korvane::browser

// korvane --phone: the page server for a job file, without a window.

#include "app/command_line_phone.h"

#include "app/command_line.h"
#include "app/command_line_arguments.h"
#include "app/command_line_usage.h"
#include "job/job_error.h"
#include "job/job_reader.h"
#include "phone/job_phone_desk.h"
#include "phone/server/phone_addresses.h"
#include "phone/server/phone_server.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <vector>
#include <ostream>

#include <sys/socket.h>
#include <unistd.h>

namespace korvane {

namespace {

// The signal handler's way into the event loop: it writes a byte to one end,
// a notifier reads the other.
int signalSockets[2] = {-1, -1};

// Runs inside the signal handler, so it only writes one byte to the pair's first end; the event
// loop is quit later, outside the handler. The write's result is ignored.
extern "C" void WriteSignalByte(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

} // namespace

std::variant<ListenAddress, std::string> ReadListenAddress(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(?:\\[([0-9A-Fa-f:.]+)\\]|([^:\\[\\]]+)|([0-9A-Fa-f:.]*:[0-9A-Fa-f:.]*))(?::([0-9]{1,5}))?$"));
    const std::string wrong = "--listen takes ADDRESS[:PORT] (as 192.168.1.20:8080, or [fd00::1]:8080), not '" +
                              text.toStdString() + "'";
    // An IPv6 address without brackets takes no port.
    const QHostAddress bare(text);
    ListenAddress listen;
    if (!bare.isNull() && text.contains(QLatin1Char(':'))) {
        listen.address = bare;
    } else {
        const QRegularExpressionMatch match = form.match(text);
        if (!match.hasMatch())
            return wrong;
        const QString host = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        listen.address = QHostAddress(host);
        if (listen.address.isNull() || (!match.captured(1).isEmpty() && listen.address.protocol() != QAbstractSocket::IPv6Protocol))
            return wrong;
        if (!match.captured(4).isEmpty()) {
            // The pattern allows at most five digits, so 99999 is the largest value toInt sees
            // here; anything above 65535 gets its own message.
            const int port = match.captured(4).toInt();
            if (port > 65535)
                return "--listen: the port must be 0 to 65535, not " + match.captured(4).toStdString();
            listen.port = static_cast<quint16>(port);
        }
    }
    if (!IsPrivateOrOwnAddress(listen.address))
        return "--listen: " + listen.address.toString().toStdString() +
               " is no address of a private network (10.x, 172.16-31.x, 192.168.x, 169.254.x, fc00::/7, fe80::/10) "
               "nor of this computer; the page is plain HTTP and is never served on all addresses or a public one";
    return listen;
}

// Returns the first address that UpInterfaceAddresses gives, or nothing when it gives none;
// whether that address is private is checked by the caller.
std::optional<QHostAddress> DefaultPhoneAddress()
{
    const std::vector<QHostAddress> up = UpInterfaceAddresses();
    if (up.empty())
        return std::nullopt;
    return up.front();
}

// Serves the phone page until SIGINT or SIGTERM. It checks the arguments, reads the job, picks an
// address and starts listening. It then prints the pairing address and waits in the Qt event loop,
// so a QCoreApplication must already exist.
int RunPhoneCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err)
{
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption phone{"phone"};
    const QCommandLineOption listenOption{"listen", {}, "address"};
    const QCommandLineOption lang{"lang", {}, "language"};
    const QCommandLineOption nameOption{"name", {}, "host"};
    parser.addOptions({phone, listenOption, lang, nameOption});
    if (!parser.parse(arguments))
        return UsageExit(err, parser.errorText().toStdString());
    const QStringList jobs = parser.positionalArguments();
    if (jobs.isEmpty() || jobs.constFirst().isEmpty())
        return UsageExit(err, "--phone needs a job file");
    if (jobs.size() > 1)
        return UsageExit(err, "--phone takes one job file, not " + std::to_string(jobs.size()) + " ('" +
                                  jobs[1].toStdString() + "' is one too many)");
    std::optional<UiLanguage> language;
    std::optional<ListenAddress> listen;
    QString hostName;
    try {
        RefuseRepeatedFlag(parser, phone);
        // OneOf throws a UsageError for any value other than ru or en, and the catch below turns
        // it into the usage exit.
        if (const auto given = OptionalValue(parser, lang))
            language = OneOf(lang, *given, {"ru", "en"}) == QLatin1String("en") ? UiLanguage::English : UiLanguage::Russian;
        if (const auto given = OptionalValue(parser, listenOption)) {
            auto read = ReadListenAddress(*given);
            if (auto* message = std::get_if<std::string>(&read))
                return UsageExit(err, *message);
            listen = std::get<ListenAddress>(read);
        }
        if (const auto given = OptionalValue(parser, nameOption)) {
            hostName = given->toLower();
            if (!IsPhoneHostName(hostName))
                return UsageExit(err, "--name takes a host name of letters, digits, hyphens and dots (as "
                                      "workshop.lan), not '" + given->toStdString() + "'");
        }
    } catch (const UsageError& usage) {
        return UsageExit(err, usage.message);
    }

    // The job first: a job that does not read is refused before anything
    // listens, and nothing is written.
    const QString jobPath = jobs.constFirst();
    // Messages about the job default to English, while the page itself defaults to Russian.
    const UiLanguage messageLanguage = language.value_or(UiLanguage::English);
    JobReading reading = ReadJobFile(jobPath);
    if (const auto* error = std::get_if<JobError>(&reading)) {
        err << QDir::toNativeSeparators(jobPath).toStdString() << ": " << JobErrorText(*error, messageLanguage) << "\n";
        return kExitFailed;
    }
    if (!listen) {
        const std::optional<QHostAddress> address = DefaultPhoneAddress();
        if (!address) {
            err << "korvane: no network interface is up with an IPv4 address for the phone to reach; "
                   "connect to the workshop's network, or give --listen ADDRESS[:PORT]\n";
            return kExitFailed;
        }
        if (!IsPrivateOrOwnAddress(*address)) {
            err << "korvane: " << address->toString().toStdString()
                << " is no address of a private network; give --listen with the workshop network's address\n";
            return kExitFailed;
        }
        // Port 0 asks the system for any free port.
        listen = ListenAddress{*address, 0};
    }

    // The page follows the window's start language unless --lang says.
    JobPhoneDesk desk(jobPath, std::get<Job>(std::move(reading)), language.value_or(UiLanguage::Russian));
    PhoneServer server(desk);
    // hostName stays empty unless --name was given.
    if (!server.listen(listen->address, listen->port, hostName)) {
        err << "korvane: cannot serve the phone's page on " << listen->address.toString().toStdString() << ":"
            << listen->port << ": " << server.errorString().toStdString() << "\n";
        return kExitFailed;
    }

    // Set up only after listening succeeds, so the earlier failures leave no sockets to close.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0) {
        err << "korvane: cannot set up the signal handling\n";
        return kExitFailed;
    }
    // The notifier reads the second end in the event loop's thread, where quitting the application
    // is allowed.
    QSocketNotifier notifier(signalSockets[1], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&notifier] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(signalSockets[1], &byte, 1);
        // Disabled after the first byte, so a second signal does not call quit again.
        notifier.setEnabled(false);
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);

    // The address, and a new one whenever the token is renewed (spent by a
    // revoked phone, or expired unused).
    QString shown;
    // Prints the pairing address only when it differs from the last one printed; std::endl
    // flushes, so a program reading a pipe sees each line at once.
    const auto show = [&] {
        const QString address = server.pairingAddress();
        if (address == shown)
            return;
        shown = address;
        out << address.toStdString() << std::endl;
    };
    show();
    QTimer renewal;
    QObject::connect(&renewal, &QTimer::timeout, show);
    // Polled every 30 seconds, so a renewed token is printed at most that long after it changes.
    renewal.start(std::chrono::seconds(30));
    QObject::connect(&server, &PhoneServer::phoneConnectedChanged, [&err](bool connected) {
        err << (connected ? "korvane: the phone is connected\n" : "korvane: the phone has left\n") << std::flush;
    });

    // Returns once the loop quits, as the notifier's handler makes it do on a signal.
    QCoreApplication::exec();
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    // The handlers are back to their defaults before the sockets close, so no handler writes to a
    // closed descriptor; -1 marks both ends as unset again.
    signalSockets[0] = signalSockets[1] = -1;
    return kExitDone;
}

} // namespace korvane

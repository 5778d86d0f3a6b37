#pragma once

// korvane --phone JOB [--listen ADDRESS[:PORT]] [--name HOST] [--lang ru|en]: the phone's
// page for JOB without a window, until SIGINT or SIGTERM. Built into the
// separately loaded module (app/command_line_phone_module.h), which the
// program reaches through app/command_line_phone_loader.h.

#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

namespace korvane {

struct ListenAddress {
    QHostAddress address;
    quint16 port = 0; // 0: a free port
};

// "ADDRESS[:PORT]" (an IPv6 address in brackets when a port follows): an
// address of a private network or of this computer itself (loopback,
// 10/8, 172.16/12, 192.168/16, 169.254/16, fc00::/7, fe80::/10); the usage
// message otherwise.
std::variant<ListenAddress, std::string> ReadListenAddress(const QString& text);

// The first interface that is up and not the loopback, its first IPv4
// address; none when there is none.
std::optional<QHostAddress> DefaultPhoneAddress();

// Serves until SIGINT or SIGTERM; prints the pairing address as the first
// line of `out` (again whenever it is renewed).
int RunPhoneCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err);

} // namespace korvane

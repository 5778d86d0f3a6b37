#pragma once

// Where the phone's page may be served: one address of this computer on the
// workshop's network, never all of them, never a public one.

#include <QHostAddress>

#include <vector>

namespace korvane {

// An address of a private network (10/8, 172.16/12, 192.168/16, 169.254/16,
// fc00::/7, fe80::/10) or of this computer itself (loopback).
bool IsPrivateOrOwnAddress(const QHostAddress& address);

// The IPv4 addresses of the interfaces that are up and running and not the
// loopback, in the interfaces' order; all of them, private or not.
std::vector<QHostAddress> UpInterfaceAddresses();

// Those of them a phone on the workshop's network may be shown: the private ones.
std::vector<QHostAddress> PhoneAddresses();

} // namespace korvane

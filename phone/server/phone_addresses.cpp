/*
 * Lists this computer's IPv4 interface addresses and keeps the private ones, which are the
 * candidates for serving the phone's page.
 */
#include "phone/server/phone_addresses.h"

#include <QNetworkInterface>

#include <algorithm>
#include <iterator>

namespace korvane {

bool IsPrivateOrOwnAddress(const QHostAddress& address)
{
    if (address.isLoopback() || address.isLinkLocal() || address.isUniqueLocalUnicast())
        return true;
    bool ipv4 = false;
    const quint32 value = address.toIPv4Address(&ipv4);
    // An IPv6 address not matched above is refused.
    if (!ipv4)
        return false;
    return (value >> 24) == 10 || (value >> 20) == ((172u << 4) | 1u) || (value >> 16) == ((192u << 8) | 168u);
}

std::vector<QHostAddress> UpInterfaceAddresses()
{
    std::vector<QHostAddress> found;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        // Interfaces that are down, not running or loopback are skipped, whatever their addresses.
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !entry.ip().isLoopback())
                found.push_back(entry.ip());
    }
    return found;
}

std::vector<QHostAddress> PhoneAddresses()
{
    const std::vector<QHostAddress> up = UpInterfaceAddresses();
    std::vector<QHostAddress> found;
    std::copy_if(up.begin(), up.end(), std::back_inserter(found), IsPrivateOrOwnAddress);
    return found;
}

} // namespace korvane

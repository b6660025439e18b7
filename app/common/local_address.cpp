/*
 * Lists the machine's network interfaces and picks from such a list the one address to show. The
 * picking receives its list through a function, so its order rules work on any list, and
 * getLocalIpAddress plugs in the system's.
 */
#include "app/common/local_address.h"

#include <QNetworkInterface>

#include <algorithm>

namespace common {

std::vector<NetworkInterfaceInfo> listNetworkInterfaces(IncludeLoopback includeLoopback)
{
    std::vector<NetworkInterfaceInfo> result;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const bool isLoopback = interface.flags().testFlag(QNetworkInterface::IsLoopBack);
        if (isLoopback && includeLoopback == IncludeLoopback::No)
            continue;
        NetworkInterfaceInfo info{interface.name().toStdString(), {}};
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            const bool isIPv4 = address.protocol() == QAbstractSocket::IPv4Protocol;
            // Scope ids are a local routing detail; the address is what the user reads.
            QHostAddress bare = address;
            // Otherwise a link-local IPv6 address would print with its interface, as in
            // "fe80::1%eth0".
            bare.setScopeId({});
            info.addresses.push_back(
                {bare.toString().toStdString(),
                 isIPv4 ? InterfaceAddress::Family::IPv4 : InterfaceAddress::Family::IPv6});
        }
        result.push_back(std::move(info));
    }
    return result;
}

namespace {

// "wlan" and "wi-fi" match anywhere in the name, but en0 and eth0 must be the whole name, so
// "veth0" is not preferred.
bool isPreferredName(const std::string& name)
{
    const QString lower = QString::fromStdString(name).toLower();
    return lower.contains(QLatin1String("wlan")) || lower.contains(QLatin1String("wi-fi")) ||
           lower == QLatin1String("en0") || lower == QLatin1String("eth0");
}

bool hasIPv4(const NetworkInterfaceInfo& info)
{
    return std::any_of(info.addresses.begin(), info.addresses.end(), [](const auto& address) {
        return address.family == InterfaceAddress::Family::IPv4;
    });
}

} // namespace

std::string localIpAddress(const InterfaceLister& list)
{
    std::vector<NetworkInterfaceInfo> interfaces = list(IncludeLoopback::No);
    // The name counts before the family: a preferred interface with IPv6 alone comes ahead of
    // another with IPv4. The stable sort keeps the listed order among equals.
    std::stable_sort(interfaces.begin(), interfaces.end(), [](const auto& a, const auto& b) {
        return std::pair(isPreferredName(a.name), hasIPv4(a)) >
               std::pair(isPreferredName(b.name), hasIPv4(b));
    });
    for (NetworkInterfaceInfo& info : interfaces) {
        // A preferred interface without addresses must not end the search; the next one in order
        // takes over.
        if (info.addresses.empty())
            continue;
        std::stable_partition(info.addresses.begin(), info.addresses.end(), [](const auto& a) {
            return a.family == InterfaceAddress::Family::IPv4;
        });
        return info.addresses.front().text;
    }
    return {};
}

std::string getLocalIpAddress()
{
    return localIpAddress(listNetworkInterfaces);
}

} // namespace common

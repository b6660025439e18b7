/*
 * Turns the machine's live interfaces into the distinct kinds of connection they offer. One half
 * asks Qt for the interfaces and keeps a readable name and a type for each that passes its flag
 * test; the other half judges such links by name and type and gathers the kinds in a set. The
 * halves share no state, so a list of links built by hand can be classified just as well.
 */
#include "app/plugins/connectivity/network_link.h"

#include <QStringList>

#include <algorithm>
#include <set>

namespace plugins {
namespace {

bool nameStartsWithAny(const QString& name, const QStringList& prefixes)
{
    // Only the name is lowered, so the prefixes have to be given in lower case to match.
    const QString lower = name.toLower();
    return std::ranges::any_of(prefixes,
                               [&](const QString& prefix) { return lower.startsWith(prefix); });
}

ConnectivityResult kindOfLink(const NetworkLink& link)
{
    static const QStringList tunnelNames = {"tun", "utun", "tap", "wg", "ppp", "ipsec", "vpn"};
    static const QStringList bluetoothNames = {"bnep", "bt-pan", "bluetooth"};
    // The name is tested before the type: "bnep0" reported as Ethernet gives Bluetooth, where the
    // switch below would give Ethernet.
    if (nameStartsWithAny(link.name, bluetoothNames))
        return ConnectivityResult::Bluetooth;
    switch (link.type) {
    case QNetworkInterface::Wifi:
        return ConnectivityResult::Wifi;
    case QNetworkInterface::Ppp:
    case QNetworkInterface::Virtual:
        return ConnectivityResult::Vpn;
    case QNetworkInterface::Phonet:
    case QNetworkInterface::Ieee80216:
        return ConnectivityResult::Mobile;
    case QNetworkInterface::Ethernet:
    case QNetworkInterface::Fddi:
        // With the type Ethernet, "tap0" gives Vpn and "eth0" gives Ethernet.
        return nameStartsWithAny(link.name, tunnelNames) ? ConnectivityResult::Vpn
                                                         : ConnectivityResult::Ethernet;
    default:
        return nameStartsWithAny(link.name, tunnelNames) ? ConnectivityResult::Vpn
                                                         : ConnectivityResult::Other;
    }
}

} // namespace

std::vector<NetworkLink> listNetworkLinks()
{
    std::vector<NetworkLink> links;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        // An interface can be up without running, as with an unplugged cable, so both flags are
        // asked for.
        if (flags.testFlag(QNetworkInterface::IsLoopBack) ||
            !flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        links.push_back({interface.humanReadableName(), interface.type()});
    }
    return links;
}

ConnectivityResults classifyLinks(const std::vector<NetworkLink>& links)
{
    std::set<ConnectivityResult> kinds;
    for (const NetworkLink& link : links)
        kinds.insert(kindOfLink(link));
    if (kinds.empty())
        return {ConnectivityResult::None};
    return {kinds.begin(), kinds.end()};
}

} // namespace plugins

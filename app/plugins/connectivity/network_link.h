#pragma once

#include "app/plugins/connectivity/connectivity_result.h"

#include <QNetworkInterface>
#include <QString>

#include <functional>
#include <vector>

namespace plugins {

// One interface that is up and running, as the operating system reports it.
struct NetworkLink {
    QString name;
    QNetworkInterface::InterfaceType type = QNetworkInterface::Unknown;

    friend bool operator==(const NetworkLink&, const NetworkLink&) = default;
};

using NetworkLinkLister = std::function<std::vector<NetworkLink>()>;

// The machine's interfaces that are up and running, loopback left out.
[[nodiscard]] std::vector<NetworkLink> listNetworkLinks();

// The kinds of the links, each once, in the enumeration's order; [None] without any link.
// Tunnels are told by their type or, where the system reports them as plain Ethernet or
// unknown, by their usual names; Bluetooth tethering by its names too.
[[nodiscard]] ConnectivityResults classifyLinks(const std::vector<NetworkLink>& links);

} // namespace plugins

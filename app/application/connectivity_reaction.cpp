/*
 * Logs each connectivity report, refreshes the local address and compares VPN presence with the
 * previous report to tell a network change from a VPN link coming or going.
 */
#include "app/application/connectivity_reaction.h"

#include "app/common/common_print.h"
#include "app/common/debouncer.h"

#include <algorithm>

namespace application {

void ConnectivityReaction::handle(const plugins::ConnectivityResults& results)
{
    std::string names;
    for (const plugins::ConnectivityResult result : results)
        names += (names.empty() ? "" : ", ") + std::string(plugins::connectivityName(result));
    common::commonPrint().log("connectivityChanged [" + names + "]");
    m_ports.refreshLocalIp();
    const bool vpnNow =
        std::ranges::find(results, plugins::ConnectivityResult::Vpn) != results.end();
    // The flag starts false, so a first report with a VPN only records it, while a first one
    // without counts as a change.
    if (vpnNow == m_vpnPresent) {
        m_ports.noteNetworkChange();
        m_ports.debouncer.call(common::FunctionTag::NetworkChange, m_ports.reportNetworkChange,
                               kNetworkChangeQuiet);
    }
    m_vpnPresent = vpnNow;
}

} // namespace application

/*
 * Copies the exit IP provider's state into the card's status and asks its notifier for a new
 * check.
 */
#include "app/xboard/shell/adapters/xb_network_adapter.h"

#include "app/xboard/providers/xb_exit_ip_provider.h"

#include "reactive/container.h"
#include "reactive/ref.h"

namespace xbpanel {

const reactive::Provider<XbNetworkAdapter> xbNetworkAdapterProvider{
    [](reactive::Ref&) { return XbNetworkAdapter(); }, reactive::Lifetime::Kept};

XbIpStatus XbNetworkAdapter::status(reactive::Ref& ref) const
{
    const XbExitIpState& exit = ref.watch(xbExitIpProvider);
    XbIpStatus status;
    status.checking = exit.loading;
    status.failed = exit.failed;
    // The result is copied whatever loading and failed say, so an address can stand beside either
    // flag; without a result both fields stay unset.
    if (exit.result) {
        status.ip = exit.result->ip;
        status.countryCode = exit.result->countryCode;
    }
    return status;
}

void XbNetworkAdapter::refresh(reactive::Container& container) const
{
    container.notifier(xbExitIpProvider)->refresh({.immediate = true, .preserveResult = false});
}

} // namespace xbpanel

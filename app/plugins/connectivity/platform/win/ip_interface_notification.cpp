#include "app/plugins/connectivity/platform/win/ip_interface_notification.h"

// Winsock and the IP definitions must come before the rest: the IP helper declares its interface
// rows only after them.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <windows.h>

#include <iphlpapi.h>
#include <netioapi.h>

namespace plugins::win {
namespace {

VOID NETIOAPI_API_ interfaceChanged(PVOID context, PMIB_IPINTERFACE_ROW, MIB_NOTIFICATION_TYPE)
{
    (*static_cast<std::function<void()>*>(context))();
}

} // namespace

IpInterfaceNotification::IpInterfaceNotification(std::function<void()> changed)
    : m_changed(std::move(changed))
{}

std::unique_ptr<IpInterfaceNotification>
IpInterfaceNotification::start(std::function<void()> changed)
{
    std::unique_ptr<IpInterfaceNotification> notification(
        new IpInterfaceNotification(std::move(changed)));
    HANDLE handle = nullptr;
    if (NotifyIpInterfaceChange(AF_UNSPEC, interfaceChanged, &notification->m_changed, FALSE,
                                &handle) != NO_ERROR)
        return nullptr;
    notification->m_handle = handle;
    return notification;
}

IpInterfaceNotification::~IpInterfaceNotification()
{
    if (m_handle)
        CancelMibChangeNotify2(static_cast<HANDLE>(m_handle));
}

} // namespace plugins::win

#include "app/plugins/connectivity/link_change_watch.h"

#include <QSocketNotifier>

#include <cerrno>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace plugins {
namespace {

// A bound read per wake-up, so that a flood of messages cannot hold the event loop; what is
// left wakes the notifier again.
constexpr int kReadsPerWake = 64;

// The kernel's routing messages for links and for IPv4 and IPv6 addresses. Their content is not
// read: any of them means the interfaces are worth looking at again.
class NetlinkLinkChangeWatch final : public LinkChangeWatch {
public:
    NetlinkLinkChangeWatch(int socket, std::function<void()> changed)
        : m_socket(socket), m_changed(std::move(changed)), m_notifier(socket, QSocketNotifier::Read)
    {
        QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] { drain(); });
    }
    ~NetlinkLinkChangeWatch() override
    {
        m_notifier.setEnabled(false);
        ::close(m_socket);
    }

private:
    void drain()
    {
        char buffer[8192];
        bool heard = false;
        for (int read = 0; read < kReadsPerWake; ++read) {
            const ssize_t count = ::recv(m_socket, buffer, sizeof buffer, MSG_DONTWAIT);
            // A full receive queue drops messages (ENOBUFS): a change was missed, so it counts.
            if (count > 0 || (count < 0 && errno == ENOBUFS)) {
                heard = true;
                continue;
            }
            if (count < 0 && errno == EINTR)
                continue;
            break;
        }
        if (heard)
            m_changed();
    }

    int m_socket;
    std::function<void()> m_changed;
    QSocketNotifier m_notifier;
};

} // namespace

std::unique_ptr<LinkChangeWatch> openSystemLinkChangeWatch(std::function<void()> changed)
{
    const int socket = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (socket < 0)
        return nullptr;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return nullptr;
    }
    return std::make_unique<NetlinkLinkChangeWatch>(socket, std::move(changed));
}

} // namespace plugins

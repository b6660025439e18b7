#include "app/core/native/platform/linux/socket_table_query.h"

#include <chrono>
#include <cstring>
#include <vector>

#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace core {

namespace {

class NetlinkSocket final {
public:
    NetlinkSocket() : m_fd(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)) {}
    ~NetlinkSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    NetlinkSocket(const NetlinkSocket&) = delete;
    NetlinkSocket& operator=(const NetlinkSocket&) = delete;

    [[nodiscard]] int fd() const noexcept { return m_fd; }

private:
    int m_fd;
};

// The kernel answers from its own tables at once: the time bound only guards against a lost
// reply, and the size bound against a table no desktop has.
constexpr std::chrono::milliseconds kAnswerTimeout{500};
constexpr std::size_t kMaxAnswerBytes = 16u << 20;
// Larger than any datagram the kernel puts a dump into, so no reply is cut.
constexpr std::size_t kReceiveBufferBytes = 64u << 10;

enum class Reading { Continue, Ended, Failed };

Reading readDatagram(std::span<const std::byte> datagram, unsigned sequence, SocketTableScope scope,
                     const std::function<void(std::span<const std::byte>)>& onSocket)
{
    std::size_t offset = 0;
    while (datagram.size() - offset >= sizeof(nlmsghdr)) {
        nlmsghdr header{};
        std::memcpy(&header, datagram.data() + offset, sizeof header);
        if (header.nlmsg_len < sizeof header || header.nlmsg_len > datagram.size() - offset ||
            header.nlmsg_seq != sequence)
            return Reading::Failed;
        if (header.nlmsg_type == NLMSG_DONE)
            return Reading::Ended;
        if (header.nlmsg_type != SOCK_DIAG_BY_FAMILY)
            return Reading::Failed;
        onSocket(datagram.subspan(offset + NLMSG_HDRLEN, header.nlmsg_len - NLMSG_HDRLEN));
        if (scope == SocketTableScope::One)
            return Reading::Ended;
        offset += std::min<std::size_t>(NLMSG_ALIGN(header.nlmsg_len), datagram.size() - offset);
    }
    return offset == datagram.size() ? Reading::Continue : Reading::Failed;
}

} // namespace

bool querySocketTable(std::span<const std::byte> request, unsigned sequence, SocketTableScope scope,
                      const std::function<void(std::span<const std::byte>)>& onSocket)
{
    const NetlinkSocket netlink;
    if (netlink.fd() < 0)
        return false;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(netlink.fd(), request.data(), request.size(), 0,
                 reinterpret_cast<sockaddr*>(&kernel),
                 sizeof kernel) != static_cast<ssize_t>(request.size()))
        return false;

    const auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
    std::vector<std::byte> buffer(kReceiveBufferBytes);
    std::size_t answered = 0;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd watched{netlink.fd(), POLLIN, 0};
        if (left.count() <= 0 || ::poll(&watched, 1, static_cast<int>(left.count())) <= 0)
            return false;
        // MSG_TRUNC gives the datagram's whole length, so a cut reply is seen as one.
        const ssize_t length = ::recv(netlink.fd(), buffer.data(), buffer.size(), MSG_TRUNC);
        if (length <= 0 || static_cast<std::size_t>(length) > buffer.size())
            return false;
        answered += static_cast<std::size_t>(length);
        if (answered > kMaxAnswerBytes)
            return false;
        const std::span<const std::byte> datagram(buffer.data(), static_cast<std::size_t>(length));
        switch (readDatagram(datagram, sequence, scope, onSocket)) {
        case Reading::Continue:
            break;
        case Reading::Ended:
            return true;
        case Reading::Failed:
            return false;
        }
    }
}

} // namespace core

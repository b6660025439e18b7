#include "helper/src/platform/caller_identity.h"

#include "helper/src/platform/linux/account_sid.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace helper {

namespace {

// The kernel answers an exact lookup at once; the bound only guards against a lost reply.
constexpr int kReplyTimeoutMs = 200;

struct Ipv4Endpoint {
    std::uint32_t address = 0; // network order
    std::uint16_t port = 0;    // network order
};

std::optional<Ipv4Endpoint> endpointOf(int socket, bool peer)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int result = peer ? ::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                            : ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    if (result != 0 || address.ss_family != AF_INET)
        return std::nullopt;
    const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
    return Ipv4Endpoint{ipv4.sin_addr.s_addr, ipv4.sin_port};
}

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

// Asks the kernel for the one TCP socket whose local end is `client` and remote end `server`:
// the client's own end. An IPv4 client may hold an IPv6 socket, where its addresses are the
// IPv4-mapped forms.
std::optional<std::uint32_t> lookupOwnerUid(std::uint8_t family, Ipv4Endpoint client,
                                            Ipv4Endpoint server)
{
    // One socket per checking thread; a reply that came late is drained before each query.
    thread_local NetlinkSocket netlink;
    if (netlink.fd() < 0)
        return std::nullopt;
    alignas(nlmsghdr) std::array<char, 1024> reply{};
    while (::recv(netlink.fd(), reply.data(), reply.size(), MSG_DONTWAIT) > 0) {
    }

    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } query{};
    query.header.nlmsg_len = sizeof query;
    query.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    query.header.nlmsg_flags = NLM_F_REQUEST;
    thread_local std::uint32_t sequence = 0;
    query.header.nlmsg_seq = ++sequence;
    query.request.sdiag_family = family;
    query.request.sdiag_protocol = IPPROTO_TCP;
    query.request.idiag_states = ~0u;
    query.request.id.idiag_sport = client.port;
    query.request.id.idiag_dport = server.port;
    query.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    query.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    if (family == AF_INET) {
        query.request.id.idiag_src[0] = client.address;
        query.request.id.idiag_dst[0] = server.address;
    } else {
        query.request.id.idiag_src[2] = htonl(0x0000FFFF);
        query.request.id.idiag_src[3] = client.address;
        query.request.id.idiag_dst[2] = htonl(0x0000FFFF);
        query.request.id.idiag_dst[3] = server.address;
    }
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(netlink.fd(), &query, sizeof query, 0, reinterpret_cast<sockaddr*>(&kernel),
                 sizeof kernel) != static_cast<ssize_t>(sizeof query))
        return std::nullopt;

    pollfd watched{netlink.fd(), POLLIN, 0};
    if (::poll(&watched, 1, kReplyTimeoutMs) <= 0)
        return std::nullopt;
    const ssize_t length = ::recv(netlink.fd(), reply.data(), reply.size(), 0);
    if (length < static_cast<ssize_t>(NLMSG_LENGTH(sizeof(inet_diag_msg))))
        return std::nullopt;
    const auto* header = reinterpret_cast<const nlmsghdr*>(reply.data());
    if (!NLMSG_OK(header, static_cast<unsigned>(length)) ||
        header->nlmsg_type != SOCK_DIAG_BY_FAMILY || header->nlmsg_seq != sequence ||
        header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
        return std::nullopt;
    inet_diag_msg message{};
    std::memcpy(&message, NLMSG_DATA(header), sizeof message);
    // The kernel may match a socket loosely; only the exact pair is the client's end. An end that
    // no process holds any more (a closed one, whose remains the kernel reports as uid 0) tells
    // nothing about who connected.
    constexpr std::uint8_t kTimeWait = 6;
    if (message.id.idiag_sport != client.port || message.id.idiag_dport != server.port ||
        message.idiag_state == kTimeWait || message.idiag_inode == 0)
        return std::nullopt;
    return message.idiag_uid;
}

} // namespace

std::optional<std::string> connectionClientSid(NativeSocket socket)
{
    const auto server = endpointOf(socket, false);
    const auto client = endpointOf(socket, true);
    if (!server || !client)
        return std::nullopt;
    auto owner = lookupOwnerUid(AF_INET, *client, *server);
    if (!owner)
        owner = lookupOwnerUid(AF_INET6, *client, *server);
    if (!owner)
        return std::nullopt;
    return accountSid(*owner);
}

} // namespace helper

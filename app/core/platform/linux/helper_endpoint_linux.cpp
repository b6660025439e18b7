/*
 * Finds the helper service's port and owner key in files below a service root, and tells whether
 * the socket listening on a port belongs to the service account. HelperLocation carries the root
 * and the uid that the other functions build paths from and compare with. The port file says where
 * the helper should be, while isHelperListener asks the kernel who holds that port now, so the two
 * answers are independent. Failures are not told apart: readHelperPort answers 0 and readOwnerKey
 * an empty optional.
 */
#include "app/core/helper_endpoint.h"

#include "app/core/native/platform/linux/socket_table_query.h"

#include "helper/include/helper_wire.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

#include <fcntl.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

std::string portFilePath(const HelperLocation& location)
{
    return location.serviceRoot + "/" + std::string(helper_wire::kRuntimeDirectory) + "/" +
           std::string(helper_wire::kRuntimePortFile);
}

// Trailing newlines and spaces are dropped, then the rest must be a plain decimal number from 1 to
// 65535. "8080\n" gives 8080; "80a", " 80", "70000" and an empty text give none.
std::optional<int> parsePort(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // from_chars stops quietly at the first character that is no digit, so the end pointer has to
    // be compared as well: for "80a" it reports success with 80.
    if (error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

// The account of the socket that a connection to 127.0.0.1:port reaches, asked of the kernel
// for that one socket (the listener it would hand the connection to, whatever address that
// listener is bound to); none when nothing listens there or the kernel does not tell.
std::optional<std::uint32_t> loopbackListenerUid(int port)
{
    // Header and request lie back to back, as the kernel expects one netlink message. The zero
    // initialisation leaves the remote address, remote port and interface unset.
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } query{};
    query.header.nlmsg_len = sizeof query;
    query.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    // Without NLM_F_DUMP the kernel looks up a single socket instead of listing the table.
    query.header.nlmsg_flags = NLM_F_REQUEST;
    query.header.nlmsg_seq = 1;
    query.request.sdiag_family = AF_INET;
    query.request.sdiag_protocol = IPPROTO_TCP;
    // The field is a bit mask of states: TCP_LISTEN is 10, so the bit is 1 << 10 = 1024.
    query.request.idiag_states = 1u << TCP_LISTEN;
    // The source fields describe the local side of the socket, in network byte order.
    query.request.id.idiag_src[0] = htonl(INADDR_LOOPBACK);
    query.request.id.idiag_sport = htons(static_cast<std::uint16_t>(port));
    // Both halves say that no cookie is known; left at zero they would be compared with the
    // socket's own cookie.
    query.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    query.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;

    std::optional<std::uint32_t> uid;
    const auto readListener = [&](std::span<const std::byte> socket) {
        inet_diag_msg message{};
        if (socket.size() < sizeof message)
            return;
        // Copied out because the bytes in the span need not be aligned for inet_diag_msg.
        std::memcpy(&message, socket.data(), sizeof message);
        // The port in the reply is still in network order, so the wanted port is converted rather
        // than the reply.
        if (message.idiag_state == TCP_LISTEN &&
            message.id.idiag_sport == htons(static_cast<std::uint16_t>(port)))
            uid = message.idiag_uid;
    };
    if (!querySocketTable(std::as_bytes(std::span(&query, 1)), query.header.nlmsg_seq,
                          SocketTableScope::One, readListener))
        return std::nullopt;
    return uid;
}

} // namespace

HelperLocation HelperLocation::system()
{
    const char* root = std::getenv(std::string(helper_wire::kServiceRootEnvironment).c_str());
    // A variable that is set but empty counts as unset.
    return HelperLocation{root != nullptr && *root != '\0'
                              ? std::string(root)
                              : std::string(helper_wire::kDefaultServiceRoot),
                          0};
}

// Returns 0 for every failure, which cannot be mistaken for a port because parsePort refuses
// values below 1.
int readHelperPort(const HelperLocation& location)
{
    // Opened without following links, then checked through the descriptor, so the file that
    // is read is the file whose owner was checked.
    const int fd = ::open(portFilePath(location).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    struct stat status {};
    // 15 bytes are enough for five digits and a line end.
    char buffer[16] = {};
    // Stays -1 when a check below fails, so a refused file leaves by the same exit as a failed
    // read.
    ssize_t count = -1;
    // Must be a regular file of the service account that neither group nor others may write: mode
    // 0644 passes, 0664 does not.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_uid == location.serviceUid && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0)
        count = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (count <= 0)
        return 0;
    return parsePort(std::string_view(buffer, static_cast<std::size_t>(count))).value_or(0);
}

std::optional<std::string> readOwnerKey(const HelperLocation& location)
{
    const std::string path = location.serviceRoot + "/" +
                             std::string(helper_wire::kOwnerKeyDirectory) + "/" +
                             std::string(helper_wire::kOwnerKeyFile);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    char buffer[helper_wire::kOwnerKeyLength] = {};
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    // A file shorter than the key is refused here. The buffer has no terminating zero, hence the
    // explicit sizes.
    if (count != static_cast<ssize_t>(sizeof buffer) || !isOwnerKey({buffer, sizeof buffer}))
        return std::nullopt;
    return std::string(buffer, sizeof buffer);
}

bool isHelperListener(const HelperLocation& location, int port)
{
    if (port < 1 || port > 65535)
        return false;
    // An empty optional equals no uid, so a port without a listener gives false.
    return loopbackListenerUid(port) == location.serviceUid;
}

} // namespace core

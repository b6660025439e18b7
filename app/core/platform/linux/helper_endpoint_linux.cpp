#include "app/core/helper_endpoint.h"

#include "helper/include/helper_wire.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

std::string portFilePath(const HelperLocation& location)
{
    return location.serviceRoot + "/" + std::string(helper_wire::kRuntimeDirectory) + "/" +
           std::string(helper_wire::kRuntimePortFile);
}

std::optional<int> parsePort(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

// Checks every LISTEN row of port in one /proc/net table: all must belong to uid. Returns
// the number of such rows, or -1 when one belongs to somebody else.
int listenRowsOwnedBy(const char* table, int port, std::uint32_t uid)
{
    std::ifstream file(table);
    std::string line;
    std::getline(file, line); // column titles
    int rows = 0;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits;
        std::uint32_t owner = 0;
        if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >>
              owner))
            continue;
        const auto colon = local.rfind(':');
        if (colon == std::string::npos || state != "0A")
            continue;
        const std::string_view portText = std::string_view(local).substr(colon + 1);
        int rowPort = 0;
        std::from_chars(portText.data(), portText.data() + portText.size(), rowPort, 16);
        if (rowPort != port)
            continue;
        if (owner != uid)
            return -1;
        ++rows;
    }
    return rows;
}

} // namespace

HelperLocation HelperLocation::system()
{
    const char* root = std::getenv(std::string(helper_wire::kServiceRootEnvironment).c_str());
    return HelperLocation{root != nullptr && *root != '\0'
                              ? std::string(root)
                              : std::string(helper_wire::kDefaultServiceRoot),
                          0};
}

int readHelperPort(const HelperLocation& location)
{
    // Opened without following links, then checked through the descriptor, so the file that
    // is read is the file whose owner was checked.
    const int fd = ::open(portFilePath(location).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    struct stat status {};
    char buffer[16] = {};
    ssize_t count = -1;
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
    if (count != static_cast<ssize_t>(sizeof buffer) || !isOwnerKey({buffer, sizeof buffer}))
        return std::nullopt;
    return std::string(buffer, sizeof buffer);
}

bool isHelperListener(const HelperLocation& location, int port)
{
    if (port < 1 || port > 65535)
        return false;
    const int v4 = listenRowsOwnedBy("/proc/net/tcp", port, location.serviceUid);
    const int v6 = listenRowsOwnedBy("/proc/net/tcp6", port, location.serviceUid);
    return v4 >= 0 && v6 >= 0 && v4 + v6 > 0;
}

} // namespace core

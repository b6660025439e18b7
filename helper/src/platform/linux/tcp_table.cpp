#include "helper/src/platform/linux/tcp_table.h"

#include <arpa/inet.h>
#include <charconv>
#include <sstream>
#include <string>
#include <vector>

namespace helper {

namespace {

std::optional<std::uint32_t> parseHex32(std::string_view text)
{
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "0100007F:1F90" (IPv4) or 32 hex digits of four 32-bit words and a port (IPv6); the words are
// printed as the kernel holds them in memory, so they compare directly with s_addr.
std::optional<Ipv4Endpoint> parseEndpoint(std::string_view text, bool ipv6)
{
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view address = text.substr(0, colon);
    const auto port = parseHex32(text.substr(colon + 1));
    if (!port || *port > 0xFFFF)
        return std::nullopt;
    if (!ipv6) {
        const auto value = address.size() == 8 ? parseHex32(address) : std::nullopt;
        if (!value)
            return std::nullopt;
        return Ipv4Endpoint{*value, static_cast<std::uint16_t>(*port)};
    }
    if (address.size() != 32)
        return std::nullopt;
    std::uint32_t words[4];
    for (int i = 0; i < 4; ++i) {
        const auto word = parseHex32(address.substr(static_cast<std::size_t>(i) * 8, 8));
        if (!word)
            return std::nullopt;
        words[i] = *word;
    }
    if (words[0] != 0 || words[1] != 0 || words[2] != htonl(0x0000FFFF))
        return std::nullopt;
    return Ipv4Endpoint{words[3], static_cast<std::uint16_t>(*port)};
}

bool sameEndpoint(const Ipv4Endpoint& a, const Ipv4Endpoint& b)
{
    return a.address == b.address && a.port == b.port;
}

} // namespace

std::optional<std::uint32_t> findTcpRowOwner(std::string_view table, bool ipv6Table,
                                             Ipv4Endpoint local, Ipv4Endpoint remote)
{
    std::istringstream lines{std::string(table)};
    std::string line;
    std::getline(lines, line); // column titles
    while (std::getline(lines, line)) {
        std::istringstream columns(line);
        std::vector<std::string> fields;
        for (std::string field; columns >> field && fields.size() < 8;)
            fields.push_back(field);
        if (fields.size() < 8)
            continue;
        const auto rowLocal = parseEndpoint(fields[1], ipv6Table);
        const auto rowRemote = parseEndpoint(fields[2], ipv6Table);
        if (!rowLocal || !rowRemote || !sameEndpoint(*rowLocal, local) ||
            !sameEndpoint(*rowRemote, remote))
            continue;
        std::uint32_t uid = 0;
        const auto [end, error] =
            std::from_chars(fields[7].data(), fields[7].data() + fields[7].size(), uid);
        if (error != std::errc{} || end != fields[7].data() + fields[7].size())
            return std::nullopt;
        return uid;
    }
    return std::nullopt;
}

} // namespace helper

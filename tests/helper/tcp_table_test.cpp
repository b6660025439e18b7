#include "helper/src/platform/linux/tcp_table.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

namespace helper {
namespace {

// Rows as the kernel prints them; 127.0.0.1 is 0100007F, port 0xC350 is 50000.
constexpr const char* kTcpTable =
    "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout "
    "inode\n"
    "   0: 0100007F:1F90 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 1\n"
    "   1: 0100007F:1F90 0100007F:C350 01 00000000:00000000 00:00000000 00000000     0        0 2\n"
    "   2: 0100007F:C350 0100007F:1F90 01 00000000:00000000 00:00000000 00000000  1000        0 "
    "3\n";

constexpr const char* kTcp6Table =
    "  sl  local_address                         remote_address                        st tx_queue "
    "rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
    "   0: 0000000000000000FFFF00000100007F:C351 0000000000000000FFFF00000100007F:1F90 01 "
    "00000000:00000000 00:00000000 00000000  1001        0 4\n";

TEST(TcpTable, FindsTheClientsOwnEndOfTheConnection)
{
    const std::uint32_t loopback = htonl(INADDR_LOOPBACK);
    const Ipv4Endpoint server{loopback, 8080};
    EXPECT_EQ(findTcpRowOwner(kTcpTable, false, {loopback, 50000}, server), 1000u);
    // The helper's own end of the same connection must never be mistaken for the client.
    EXPECT_FALSE(findTcpRowOwner(kTcpTable, false, {loopback, 50002}, server));
    EXPECT_EQ(findTcpRowOwner(kTcp6Table, true, {loopback, 50001}, server), 1001u);
    EXPECT_FALSE(findTcpRowOwner(kTcp6Table, true, {loopback, 50000}, server));
    EXPECT_FALSE(findTcpRowOwner("", false, {loopback, 50000}, server));
}

} // namespace
} // namespace helper

#include "app/common/local_port.h"

#include <QTcpServer>

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(LocalPort, APortHeldOnEitherAddressIsTakenAndOneNobodyHoldsIsFree)
{
    const struct {
        const char* name;
        QHostAddress held;
    } cases[] = {{"loopback", QHostAddress(QHostAddress::LocalHost)},
                 {"every address", QHostAddress(QHostAddress::AnyIPv4)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTcpServer other;
        ASSERT_TRUE(other.listen(c.held, 0));
        const quint16 port = other.serverPort();
        EXPECT_FALSE(isLocalPortFree(port));
        other.close();
        EXPECT_TRUE(isLocalPortFree(port));
    }
    EXPECT_FALSE(isLocalPortFree(0));
    EXPECT_FALSE(isLocalPortFree(65536));
}

} // namespace
} // namespace common

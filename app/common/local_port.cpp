#include "app/common/local_port.h"

#include <QHostAddress>
#include <QTcpServer>

namespace common {

bool isLocalPortFree(std::int64_t port)
{
    if (port <= 0 || port > 65535)
        return false;
    // A program on one address keeps the port from the other on some systems only, so both
    // are tried, one after the other.
    for (const QHostAddress& address :
         {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::AnyIPv4)}) {
        QTcpServer probe;
        if (!probe.listen(address, quint16(port)))
            return false;
    }
    return true;
}

} // namespace common

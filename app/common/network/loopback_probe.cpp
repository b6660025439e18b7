#include "app/common/network/loopback_probe.h"

#include <QCoroSignal>

#include <QHostAddress>
#include <QTcpSocket>

namespace network {

// Follows the socket's state rather than waiting for its connection alone, so that a refused
// port answers as soon as the refusal arrives instead of at the end of the timeout.
QCoro::Task<bool> isLoopbackPortServed(quint16 port)
{
    if (port == 0)
        co_return false;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + kLoopbackProbeTimeout;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    while (socket.state() != QAbstractSocket::ConnectedState &&
           socket.state() != QAbstractSocket::UnconnectedState) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        auto changing = qCoro(&socket, &QAbstractSocket::stateChanged, left);
        if (!co_await std::move(changing))
            break;
    }
    const bool connected = socket.state() == QAbstractSocket::ConnectedState;
    socket.abort();
    co_return connected;
}

} // namespace network

#pragma once

#include "tests/support/core/standin_core_fixture.h"

#include <httplib.h>

#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <thread>

namespace core_test {

// A loopback HTTP server the proxy dials; by default it serves "/hello".
class OriginServer {
public:
    explicit OriginServer(const std::function<void(httplib::Server&)>& routes = {})
    {
        if (routes) {
            routes(m_server);
        } else {
            m_server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
                response.set_content("hello", "text/plain");
            });
        }
        port = m_server.bind_to_any_port("127.0.0.1");
        // Bound already: connections wait in the backlog until the loop runs.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~OriginServer()
    {
        m_server.stop();
        m_thread.join();
    }
    [[nodiscard]] QByteArray authority() const { return "127.0.0.1:" + QByteArray::number(port); }

    int port = 0;

private:
    httplib::Server m_server;
    std::thread m_thread;
};

inline QByteArray readUntilClosed(QTcpSocket& socket)
{
    QByteArray all;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
        all += socket.readAll();
    return all + socket.readAll();
}

inline QByteArray readSome(QTcpSocket& socket, qsizetype count)
{
    QByteArray all;
    while (all.size() < count && socket.waitForReadyRead(5000))
        all += socket.readAll();
    return all;
}

// The stand-in core serving its mixed port: configured, then its listeners started.
class ProxiedCore : public StandinCore {
public:
    explicit ProxiedCore(const QStringList& faults = {})
        : StandinCore(faults), port(serveMixedPort())
    {}

    // A client connected to the mixed port.
    [[nodiscard]] std::unique_ptr<QTcpSocket> connectClient() const
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, port);
        EXPECT_TRUE(socket->waitForConnected(5000));
        return socket;
    }

    quint16 port;
};

// A SOCKS5 greeting without authentication and a CONNECT request for host:port.
inline QByteArray socksConnect(const QByteArray& host, quint16 port)
{
    QByteArray request("\x05\x01\x00\x05\x01\x00", 6);
    const QHostAddress literal(QString::fromLatin1(host));
    if (literal.protocol() == QAbstractSocket::IPv4Protocol) {
        const quint32 address = literal.toIPv4Address();
        request.append('\x01');
        for (int shift = 24; shift >= 0; shift -= 8)
            request.append(char((address >> shift) & 0xff));
    } else {
        request.append('\x03').append(char(host.size())).append(host);
    }
    return request.append(char(port >> 8)).append(char(port & 0xff));
}

// The SOCKS5 reply with status and no bound address.
inline QByteArray socksReplyOf(char status)
{
    return QByteArray("\x05", 1) + status + QByteArray("\x00\x01\x00\x00\x00\x00\x00\x00", 8);
}

} // namespace core_test

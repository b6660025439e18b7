#pragma once

#include "standin/core/chunked_body.h"

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>

class QTcpSocket;
class QThreadPool;

namespace standin {

class CapturedExchange;
class MitmRecorder;
class RelayLoop;
struct RelayCounters;

// What a proxy connection needs from its listener.
struct ProxyRules {
    // "user:pass" pairs; empty means no authentication.
    QStringList credentials;
    // Outbound only to loopback addresses unless set.
    bool allowRemote = false;
    // Records plain HTTP exchanges while it is capturing; none records nothing.
    MitmRecorder* capture = nullptr;
};

// The services a connection borrows from its listener, which outlives it.
struct ProxyServices {
    RelayLoop& relay;
    QThreadPool& lookups;
};

// One client of the mixed port: reads an HTTP CONNECT, an absolute-form HTTP request or a
// SOCKS5 greeting on the event loop, resolves and dials the target without blocking it, and
// then hands both sockets to the relay. A plain HTTP request is passed on with
// "Connection: close" both ways, so that every request on a kept-alive client connection
// reaches its own target: the next one comes on a new connection.
class ProxyConnection final : public QObject {
    Q_OBJECT
public:
    ProxyConnection(QTcpSocket* client, QString id, const ProxyRules& rules, ProxyServices services,
                    QObject* parent);

    [[nodiscard]] const QString& id() const { return m_id; }
    [[nodiscard]] const QString& host() const { return m_host; }
    [[nodiscard]] quint16 port() const { return m_port; }
    [[nodiscard]] const QDateTime& start() const { return m_start; }
    [[nodiscard]] std::int64_t uploaded() const;
    [[nodiscard]] std::int64_t downloaded() const;
    [[nodiscard]] quint16 sourcePort() const { return m_sourcePort; }
    // Its exchange is recorded for the inspector.
    [[nodiscard]] bool captured() const { return m_exchangeId.has_value(); }
    // Ends the connection; finished() follows once both sides are closed.
    void closeBoth();

signals:
    // The target was dialled; the connection now carries traffic.
    void established(standin::ProxyConnection* connection);
    void looked(const QString& host, const QStringList& answers, const QString& error);
    void logLine(const QString& level, const QString& payload);
    void finished(standin::ProxyConnection* connection);

private:
    enum class Stage { Greeting, SocksAuth, SocksRequest, HttpHead, Dialing, Relayed, Done };
    enum class Protocol { Http, Socks };
    // Why a target could not be reached; each has its own SOCKS5 reply.
    enum class Refusal { Failure, NotAllowed, Unreachable, Refused };

    void readClient();
    void readGreeting();
    void readSocksGreeting();
    void readSocksAuth();
    void readSocksRequest();
    void readHttpHead();
    void forwardHttpRequest(const QByteArray& method, const QByteArray& target,
                            const QByteArray& version, const QByteArrayList& headers,
                            QByteArray body);
    bool authorised(const QString& user, const QString& password) const;
    void dial(const QString& host, quint16 port);
    void connectToNext();
    void handOver();
    void handOverCaptured(QByteArray early);
    [[nodiscard]] static char socksStatus(Refusal refusal);
    void refuse(Refusal refusal, const QString& reason);
    void fail(const QString& reason);
    void finishNow();

    QTcpSocket* m_client;
    QTcpSocket* m_target = nullptr;
    QString m_id;
    ProxyRules m_rules;
    ProxyServices m_services;
    Stage m_stage = Stage::Greeting;
    Protocol m_protocol = Protocol::Http;
    QByteArray m_buffer;
    QString m_host;
    quint16 m_port = 0;
    // Addresses of the target still to try, in the order the lookup gave them.
    QList<QHostAddress> m_addresses;
    QHostAddress m_peer;
    quint16 m_sourcePort = 0;
    QDateTime m_start = QDateTime::currentDateTimeUtc();
    QTimer m_handshakeLimit;
    // What the relay starts with.
    QByteArray m_toTarget;
    QByteArray m_toClient;
    std::int64_t m_uploadLimit = -1;
    std::optional<ChunkedBody> m_uploadChunks;
    bool m_closesAfterReply = false;
    std::shared_ptr<RelayCounters> m_counters;
    std::optional<std::uint64_t> m_relayId;
    std::optional<std::int64_t> m_exchangeId;
    CapturedExchange* m_captured = nullptr;
    bool m_greeted = false;
    bool m_finished = false;
};

} // namespace standin

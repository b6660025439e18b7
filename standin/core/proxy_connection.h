#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>

class QTcpSocket;

namespace standin {

// What a proxy connection needs from its listener.
struct ProxyRules {
    // "user:pass" pairs; empty means no authentication.
    QStringList credentials;
    // Outbound only to loopback addresses unless set.
    bool allowRemote = false;
};

// One client of the mixed port: reads an HTTP CONNECT, an absolute-form HTTP request or a
// SOCKS5 greeting, dials the target directly and relays bytes both ways.
class ProxyConnection final : public QObject {
    Q_OBJECT
public:
    ProxyConnection(QTcpSocket* client, QString id, const ProxyRules& rules, QObject* parent);

    [[nodiscard]] const QString& id() const { return m_id; }
    [[nodiscard]] const QString& host() const { return m_host; }
    [[nodiscard]] quint16 port() const { return m_port; }
    [[nodiscard]] const QDateTime& start() const { return m_start; }
    [[nodiscard]] std::int64_t uploaded() const { return m_uploaded; }
    [[nodiscard]] std::int64_t downloaded() const { return m_downloaded; }
    [[nodiscard]] quint16 sourcePort() const;
    void closeBoth();

signals:
    // The target was dialled; the connection now carries traffic.
    void established(standin::ProxyConnection* connection);
    void looked(const QString& host, const QStringList& answers, const QString& error);
    void logLine(const QString& level, const QString& payload);
    void finished(standin::ProxyConnection* connection);

private:
    enum class Stage { Greeting, SocksAuth, SocksRequest, HttpHead, Relaying, Done };

    void readClient();
    void readSocksGreeting();
    void readSocksAuth();
    void readSocksRequest();
    void readHttpHead();
    bool authorised(const QString& user, const QString& password) const;
    void dial(const QString& host, quint16 port, QByteArray replay, QByteArray clientReply);
    void relay();
    void fail(const QString& reason);

    QTcpSocket* m_client;
    QPointer<QTcpSocket> m_target;
    QString m_id;
    ProxyRules m_rules;
    Stage m_stage = Stage::Greeting;
    QByteArray m_buffer;
    QString m_host;
    quint16 m_port = 0;
    QDateTime m_start = QDateTime::currentDateTimeUtc();
    std::int64_t m_uploaded = 0;
    std::int64_t m_downloaded = 0;
    bool m_socksFailureReply = false;
    bool m_greeted = false;
    bool m_closed = false;
};

} // namespace standin

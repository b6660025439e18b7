#pragma once

#include "standin/core/proxy_connection.h"
#include "standin/core/relay_loop.h"

#include <nlohmann/json.hpp>

#include <QObject>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QThreadPool>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>

namespace standin {

// The local mixed port: HTTP and SOCKS5 on one listener, every target dialled directly.
class MixedProxy final : public QObject {
    Q_OBJECT
public:
    MixedProxy();
    ~MixedProxy() override;

    // Listens on 127.0.0.1:port (0 picks a free one); answers the bound port, or 0 on failure.
    quint16 listen(quint16 port, const ProxyRules& rules);
    void stop();
    [[nodiscard]] quint16 port() const;

    // The open connections as the core reports them.
    [[nodiscard]] nlohmann::ordered_json connections() const;
    [[nodiscard]] std::size_t connectionCount() const { return m_open.size(); }
    void closeConnection(const QString& id);
    void closeAll();
    // Bytes each open connection moved since the last call: [{"id","upload","download"}].
    [[nodiscard]] nlohmann::ordered_json takeTrafficDeltas();
    [[nodiscard]] std::int64_t totalUpload() const { return m_totalUpload; }
    [[nodiscard]] std::int64_t totalDownload() const { return m_totalDownload; }
    void resetTotals();

signals:
    void opened(const nlohmann::ordered_json& tracker);
    // The last open connection ended.
    void allClosed();
    void looked(const nlohmann::ordered_json& query);
    void logLine(const QString& level, const QString& payload);

private:
    void accept();
    void adopt(QTcpSocket* socket);
    [[nodiscard]] nlohmann::ordered_json tracker(const ProxyConnection& connection) const;

    QTcpServer m_server;
    std::unique_ptr<RelayLoop> m_relay = RelayLoop::create();
    QThreadPool m_lookups;
    std::unique_ptr<QSocketNotifier> m_acceptor;
    QTimer m_acceptPause;
    // Kept open so that, out of descriptors, one can be freed to accept a waiting client and
    // close it at once instead of leaving it hanging.
    int m_spare = -1;
    ProxyRules m_rules;
    std::uint64_t m_nextId = 0;
    std::map<QString, ProxyConnection*> m_open;
    std::map<QString, std::pair<std::int64_t, std::int64_t>> m_reported;
    std::int64_t m_totalUpload = 0;
    std::int64_t m_totalDownload = 0;
};

} // namespace standin
